/*
 * Lays out the service's records as lines for a fixed-width terminal: notes, indexes, mail,
 * bulletins, profiles and library lists. The functions work only on the data passed in and keep no
 * state, so they can be called in whatever order suits. The small helpers at the top line up the
 * columns by padding and do not cut, so a value too wide for its column pushes the rest along
 * unless the function limits it first, as IndexLines() does.
 */
#include "standin/Screens.h"

#include "common/Cp932.h"
#include "common/Text.h"

#include <algorithm>
#include <array>

namespace standin {

namespace {

// Indexed with common::Weekday(), which must therefore give 0 for Sunday.
constexpr std::array<const char*, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Entry i labels items[i] of a profile, so the order must follow those items. With fewer labels
// than kProfileItems the rest would be null pointers.
constexpr std::array<const char*, kProfileItems> kProfileLabels{
    "名前(漢字)", "ふりがな", "ハンドル", "性別",     "生年月日", "職業",    "趣味",
    "使用機種",   "郵便番号", "都道府県", "市/区/郡", "所番地",   "電話番号"};

// 7 in a width of 3 gives two blanks and "7", while 1234 stays whole. The size test also keeps the
// subtraction from wrapping.
std::string RightAligned(long long number, std::size_t width, char fill = ' ') {
    std::string text = std::to_string(number);
    return text.size() >= width ? text : std::string(width - text.size(), fill) + text;
}

// Pads with blanks to `columns` columns of the fixed-width screen.
std::string Padded(const std::string& text, std::size_t columns) {
    // Measured in screen columns and not in bytes, because the two differ for Japanese text.
    std::size_t width = common::ColumnWidth(text);
    return width >= columns ? text : text + std::string(columns - width, ' ');
}

// Keeps the last two digits, so 5 gives "05" and a four-digit year fits a two-digit column.
std::string TwoDigits(int value) { return RightAligned(value % 100, 2, '0'); }

std::string HourMinute(const common::DateTime& at) { return TwoDigits(at.hour) + ":" + TwoDigits(at.minute); }

void Append(common::Lines& lines, const common::Lines& more) { lines.insert(lines.end(), more.begin(), more.end()); }

}  // namespace

// Counts the text as CP932, with two more bytes for each line: "abc" and an empty line give 3 + 2
// + 0 + 2 = 7.
long long TextBytes(const common::Lines& text) {
    long long bytes = 0;
    for (const auto& line : text) bytes += static_cast<long long>(common::EncodeCp932(line).size()) + 2;
    return bytes;
}

// A response number of 0 marks the base note. The title line shows `baseTitle` and not the
// message's own title, so the caller must look it up for responses too.
common::Lines NoteLines(const Forum& forum, const Note& message, const std::string& baseTitle, int responseCount) {
    // The month must lie between 1 and 12, since kMonths is indexed with month - 1.
    const common::Date& d = message.at.date;
    common::Lines lines{
        " Note " + std::to_string(message.base) + " " + forum.title + " (" + forum.id + ")",
        message.response == 0
            ? std::string("[ BASENOTE ]")
            : "[ RESPONSE: " + std::to_string(message.response) + " of " + std::to_string(responseCount) + " ]",
        "Title:" + baseTitle,
        "Bytes:" + RightAligned(TextBytes(message.body), 6) + "  Date : " + kWeekdays[common::Weekday(d)] + " " +
            kMonths[d.month - 1] + " " + common::ServiceDateText(d) + " " + HourMinute(message.at) +
            "  Author:" + message.author + " (" + message.handle + ")",
        ""};
    Append(lines, message.body);
    lines.push_back("");
    return lines;
}

common::Lines ForumListLines(const std::vector<Forum>& forums) {
    common::Lines lines;
    for (const auto& forum : forums) lines.push_back(Padded(forum.id, 12) + forum.title);
    return lines;
}

common::Lines IndexLines(const Forum& forum, const std::vector<Note>& messages) {
    common::Lines lines{"[ INDEX ] " + forum.title + "(" + forum.id + ")", "Date___No_Creator_Res_Title______________"};
    for (const auto& note : messages) {
        // Only base notes get a row. A number above 999 would not fit the three columns of "No",
        // so such notes are left out.
        if (note.response != 0 || note.base > 999) continue;
        // Responses are counted in the same list, so `messages` must contain them for the Res
        // column to be right.
        auto responses = std::count_if(messages.begin(), messages.end(),
                                       [&](const Note& m) { return m.base == note.base && m.response != 0; });
        const common::Date& d = note.at.date;
        // Note 7 with 12 responses shows "  7" before the author and " 12" after; 1500 responses
        // show as 999, which keeps the title in its column.
        lines.push_back(TwoDigits(d.year) + TwoDigits(d.month) + TwoDigits(d.day) + RightAligned(note.base, 3) + " " +
                        note.author + RightAligned(std::min<long long>(responses, 999), 3) + " " + note.title);
    }
    lines.push_back("** End **");
    return lines;
}

common::Lines MailLines(const Mail& mail, int index, int count, const HandleOf& handleOf) {
    auto who = [&](const std::string& id) { return id + " (" + handleOf(id) + ")"; };
    std::string number = "Mail " + std::to_string(index) + "/" + std::to_string(count);
    std::string date = "Date: " + common::ServiceDateText(mail.sent.date) + " " + HourMinute(mail.sent);
    common::Lines lines;
    // Tested first, so a service notice keeps its own heading even if it has further recipients.
    if (mail.from == kServiceNoticeId) {
        lines = {
            number + " Notice", "To: " + who(mail.to), "Subject: " + mail.subject, "From: " + who(mail.from), date, ""};
    } else if (!mail.alsoTo.empty()) {
        std::string to = "To: " + who(mail.to);
        for (const auto& id : mail.alsoTo) to += ", " + who(id);
        // alsoTo does not count the addressee in mail.to, so two entries there make "(3
        // recipients)".
        lines = {number + " (" + std::to_string(mail.alsoTo.size() + 1) + " recipients)",
                 "From: " + who(mail.from),
                 "Subject: " + mail.subject,
                 to,
                 date,
                 ""};
    } else {
        lines = {number + " From: " + mail.from, "From: " + who(mail.from) + "  To: " + who(mail.to), date,
                 "Subject: " + mail.subject, ""};
    }
    Append(lines, mail.body);
    lines.push_back("");
    return lines;
}

common::Lines BulletinLines(const Bulletin& bulletin) {
    common::Lines lines{"Title:" + bulletin.title,
                        "Bytes:" + RightAligned(TextBytes(bulletin.body), 6) +
                            "  Date: " + common::ServiceDateText(bulletin.at.date) + " " + HourMinute(bulletin.at) +
                            "  No." + std::to_string(bulletin.number),
                        ""};
    Append(lines, bulletin.body);
    lines.push_back("");
    return lines;
}

common::Lines OpenCheckLines(const std::vector<Mail>& sent) {
    if (sent.empty()) return {"送信したメールはありません。"};
    common::Lines lines{"ID       Sent             Opened        Subject"};
    for (const auto& m : sent) {
        // The dashes fill the same 11 characters as a month, day and time, so the subjects stay
        // aligned.
        std::string opened = m.opened ? TwoDigits(m.opened->date.month) + "/" + TwoDigits(m.opened->date.day) + " " +
                                            HourMinute(*m.opened)
                                      : "--/-- --:--";
        lines.push_back(m.to + " [" + common::ServiceDateText(m.sent.date) + " " + HourMinute(m.sent) + "] [" + opened +
                        "] " + m.subject);
    }
    return lines;
}

// There are three outcomes: an unknown member gives one message, a member without a profile gives
// the heading and handle, and otherwise the items and introduction follow.
common::Lines ProfileLines(const std::string& id, const std::optional<Account>& member,
                           const std::optional<Profile>& profile) {
    if (!member) return {"ユーザーID " + id + " は登録されていません。"};
    common::Lines lines{"**** " + member->id + " のプロフィール ****", Padded("ハンドル", 12) + ": " + member->handle};
    if (!profile) return lines;
    for (std::size_t i = 0; i < kProfileItems; ++i) {
        // The handle was already printed from the account, so the profile's copy is passed over,
        // as are items not marked as shown.
        if (i == kHandleItem || !profile->shown[i]) continue;
        std::string value = profile->items[i];
        // Only "m" and "f" are translated; other values appear as stored.
        if (i == kSexItem) value = value == "m" ? "男性" : value == "f" ? "女性" : value;
        lines.push_back(Padded(kProfileLabels[i], 12) + ": " + value);
    }
    // The introduction has no shown flag of its own, so it goes out with every profile.
    lines.push_back("自己紹介:");
    for (const auto& line : profile->introduction) lines.push_back("  " + line);
    return lines;
}

common::Lines LibraryMenuLines(const std::vector<Library>& libraries) {
    common::Lines lines{"*** ASCII net ライブラリ ***", "Your available Libraries..."};
    std::string line;
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        // Eight cells of eight columns; the last cell of a line is not padded.
        bool lineEnds = i % 8 == 7 || i + 1 == libraries.size();
        // Ten libraries give one line of eight names and one of two. The test for the last library
        // is what writes out a line that is not full.
        line += lineEnds ? libraries[i].name : Padded(libraries[i].name, 8);
        if (lineEnds) {
            lines.push_back(line);
            line.clear();
        }
    }
    return lines;
}

common::Lines KindLines(const std::vector<FileKind>& kinds) {
    common::Lines lines;
    std::string line;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // A cell takes 2 + 2 + 21 + 12 + 1 = 38 columns, two cells to a line. Three kinds give two
        // lines, the second with one cell; RTrim drops the padding at the end.
        line += RightAligned(kinds[i].number, 2) + "  " + Padded(kinds[i].description, 21) + Padded(kinds[i].code, 12) +
                " ";
        if (i % 2 == 1 || i + 1 == kinds.size()) {
            lines.push_back(common::RTrim(line));
            line.clear();
        }
    }
    return lines;
}

common::Lines ListingLines(const std::vector<LibraryFile>& files) {
    common::Lines lines{"No. File Name             Type Author   YY/MM/DD Bytes  Access Kind",
                        "----- ------------------------ - -------- -------- ------- ----- --------"};
    for (const auto& f : files) {
        std::string date = TwoDigits(f.date.year) + "/" + TwoDigits(f.date.month) + "/" + TwoDigits(f.date.day);
        // The widths follow the dashes of the heading, so change both together. Type and author
        // are not padded here and must already have their full width. RTrim removes the blank that
        // an empty kind would leave.
        lines.push_back(common::RTrim(RightAligned(f.number, 5, '0') + " " + Padded(f.name, 24) + " " + f.type + " " +
                                      f.author + " " + date + " " + RightAligned(f.bytes, 7) + " " +
                                      RightAligned(f.access, 5) + " " + f.kind));
        lines.push_back("      Desc: " + f.description);
    }
    lines.push_back(std::to_string(files.size()) + " files");
    return lines;
}

}  // namespace standin
