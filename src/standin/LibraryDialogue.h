#pragma once
// The dialogue at a library's prompts: POOL(NAME)>> and its sub-prompts for
// the search conditions, the kind menu KIND>, and the listing they select.
//   all / new            search all files / the files of the last 30 days
//   kind [CODE]          the kind menu, or the kind condition
//   key, author, name    lists of texts, one per line up to an empty line
//   size, date, access   a value, then 1 (equal / that day), 2 (at least /
//                        on or after) or 3 (at most / on or before)
//   dir                  the listing under the conditions
//   info, get NNNNN, q   information, a download, back to the menu
#include <optional>
#include <string>
#include <string_view>

#include "standin/ServiceModel.h"

namespace standin {

class LibraryDialogue {
public:
    struct Reply {
        common::Lines output;
        bool leave = false;  // back to the main menu
        bool info = false;   // show the library's information
        std::optional<LibraryFile> download;
    };

    LibraryDialogue(Library library, common::Date today);

    const Library& library() const { return m_library; }
    std::string libraryPrompt() const;
    const std::string& prompt() const { return m_prompt; }
    Reply send(std::string_view text);

private:
    enum class Input { Command, Kind, Keywords, Authors, Names, Value, Comparison };
    enum class Measure { Size, Date, Access };
    struct Condition {
        long long value = 0;  // bytes, count, or yyyymmdd
        int comparison = 0;   // 1 equal, 2 at least, 3 at most
    };

    Reply command(std::string_view text);
    Reply listText(std::string_view text);
    Reply value(std::string_view text);
    Reply comparison(std::string_view text);
    Reply kindMenu(std::string_view text);
    void ask(Input input, std::string prompt);
    bool passes(const LibraryFile& file) const;

    Library m_library;
    common::Date m_today;
    std::string m_prompt;
    Input m_input = Input::Command;
    Measure m_measure = Measure::Size;
    long long m_pendingValue = 0;

    bool m_newOnly = false;
    std::string m_kind;
    common::Lines m_keywords, m_authors, m_names;
    std::optional<Condition> m_size, m_date, m_access;
};

}  // namespace standin
