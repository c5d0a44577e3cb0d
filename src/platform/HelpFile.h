#pragma once
// The help file quillbay.hlp: CP932 text with CR LF line ends, made of
// numbered topics that windows open by number, and an index.
//
//   # a comment                 lines starting with "#" are skipped anywhere
//   @index                      starts the index text (at most one)
//   text of the index ...
//   @topic 3000 タイトル         starts topic 3000 with its title
//   text of the topic ...       every line up to the next "@topic" or "@index"
//
// The number is 1 to 9 digits; the title follows after blanks and may be
// empty. Lines before the first marker are skipped, and so are trailing empty
// lines of a topic or of the index. A damaged marker (no number, a bad number,
// a number already used, a second "@index") is skipped together with its text,
// so that text never lands in the topic before it.
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct HelpTopic {
    int number = 0;
    std::string title;
    std::vector<std::string> lines;

    bool operator==(const HelpTopic&) const = default;
};

class HelpFile {
public:
    // Nothing when the file cannot be read.
    static std::optional<HelpFile> Load(const std::string& path);
    static HelpFile Parse(const std::vector<std::string>& lines);

    const HelpTopic* topic(int number) const;
    const std::vector<HelpTopic>& topics() const { return m_topics; }  // in number order
    const std::vector<std::string>& indexText() const { return m_index; }

private:
    std::vector<HelpTopic> m_topics;
    std::vector<std::string> m_index;
};

}  // namespace platform
