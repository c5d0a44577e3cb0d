/*
 * Parses the help text into an index and numbered topics in one pass over its lines. Load reads
 * the file and hands its lines to Parse, where each marker decides which list the following text
 * lines go to. Topics are sorted only after the pass, and topic() then finds one by number.
 */
#include "platform/HelpFile.h"

#include "common/Text.h"
#include "common/TextFile.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kTopicMarker = "@topic";
constexpr std::string_view kIndexMarker = "@index";

// Blanks here are spaces and tabs only.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The marker word alone, or followed by a blank.
bool IsMarker(std::string_view line, std::string_view marker) {
    return common::StartsWith(line, marker) && (line.size() == marker.size() || IsBlank(line[marker.size()]));
}

struct TopicHeading {
    int number;
    std::string title;
};

// The line must already have passed IsMarker for the topic marker. "@topic 3000 Setup" gives 3000
// and "Setup"; "@topic 12ab" gives nothing. The limit of nine digits keeps the number at 999999999
// or less, which fits an int.
std::optional<TopicHeading> ParseHeading(std::string_view line) {
    std::string_view rest = line.substr(kTopicMarker.size());
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    if (digits == 0 || digits > 9 || (digits < rest.size() && !IsBlank(rest[digits]))) return std::nullopt;
    int number = 0;
    for (std::size_t i = 0; i < digits; ++i) number = number * 10 + (rest[i] - '0');
    std::string title(rest.substr(digits));
    while (!title.empty() && IsBlank(title.front())) title.erase(title.begin());
    while (!title.empty() && IsBlank(title.back())) title.pop_back();
    return TopicHeading{number, std::move(title)};
}

// Lines of white space count as empty here; empty lines between text lines stay.
void DropTrailingEmptyLines(std::vector<std::string>& lines) {
    while (!lines.empty() && common::Trim(lines.back()).empty()) lines.pop_back();
}

}  // namespace

std::optional<HelpFile> HelpFile::Load(const std::string& path) {
    try {
        return Parse(common::ReadLines(path));
    } catch (const common::FileError&) {
        return std::nullopt;
    }
}

HelpFile HelpFile::Parse(const std::vector<std::string>& lines) {
    HelpFile help;
    bool haveIndex = false;
    std::set<int> numbers;  // a lookup per marker would make a long file quadratic
    // Where text lines go; nowhere when null. It points at the last topic only,
    // so adding a topic (which may move the others) always resets it.
    std::vector<std::string>* body = nullptr;
    for (const std::string& line : lines) {
        if (common::StartsWith(line, "#")) continue;
        if (IsMarker(line, kIndexMarker)) {
            // A second index marker sets body to null, so its text is dropped and the first index
            // stays.
            body = haveIndex ? nullptr : &help.m_index;
            haveIndex = true;
        } else if (IsMarker(line, kTopicMarker)) {
            const auto heading = ParseHeading(line);
            body = nullptr;
            // The number is entered only for a valid heading, and insert reports whether it was
            // new, so the first topic with a number wins. "007" and "7" are the same number.
            if (heading && numbers.insert(heading->number).second) {
                help.m_topics.push_back({heading->number, heading->title, {}});
                body = &help.m_topics.back().lines;
            }
        } else if (body) {
            body->push_back(line);
        }
    }
    DropTrailingEmptyLines(help.m_index);
    for (HelpTopic& topic : help.m_topics) DropTrailingEmptyLines(topic.lines);
    // Sorting moves the topics, so it has to wait until body is no longer used.
    std::sort(help.m_topics.begin(), help.m_topics.end(),
              [](const HelpTopic& a, const HelpTopic& b) { return a.number < b.number; });
    return help;
}

// Returns null for an unknown number. The pointer leads into this object's own list and must not
// outlive it.
const HelpTopic* HelpFile::topic(int number) const {
    const auto found =
        std::find_if(m_topics.begin(), m_topics.end(), [number](const HelpTopic& t) { return t.number == number; });
    return found == m_topics.end() ? nullptr : &*found;
}

}  // namespace platform
