/*
 * Pins down the bytes that a MailMessage turns into: header fields, mbox separator and quoting,
 * transfer encoding, encoded words and address atoms. Most cases take Response(), change the
 * fields under test and compare what AppendMessage writes. Written in pieces, a body first goes
 * through BodyCheck as a whole, because its answer decides both the head and the way BodyEncoder
 * writes. FoldedLines and Decoded take the output apart again, so line lengths and contents can be
 * checked separately.
 */
#include "mailexport/MailMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Text.h"

namespace mailexport {
namespace {

// The body holds a bare "From " line and one that is already quoted, so quoting has to add one ">"
// to each.
MailMessage Response() {
    MailMessage m;
    m.from = {"QLB00005", "ゆうこ"};
    m.date = {{1997, 4, 10}, 20, 0, 0};
    m.subject = "ログの文字化け";
    m.messageId = "3.1.FCOMM@forum.invalid";
    m.inReplyTo = "3.0.FCOMM@forum.invalid";
    m.body = "From here on\n>From there\n";
    return m;
}

TEST(MailMessageTest, WritesTheHeaderAndQuotesFromLinesForAnMbox) {
    // Handle and subject are not ASCII and become base64 words; each three-byte character gives
    // four base64 characters, as ゆ gives "44KG". The header is the same for both kinds of quoting.
    const std::string header =
        "From: =?UTF-8?B?44KG44GG44GT?= <QLB00005@member.invalid>\n"
        "Date: Thu, 10 Apr 1997 20:00:00 +0900\n"
        "Subject: =?UTF-8?B?44Ot44Kw44Gu5paH5a2X5YyW44GR?=\n"
        "Message-ID: <3.1.FCOMM@forum.invalid>\n"
        "In-Reply-To: <3.0.FCOMM@forum.invalid>\n"
        "References: <3.0.FCOMM@forum.invalid>\n"
        "MIME-Version: 1.0\n"
        "Content-Type: text/plain; charset=UTF-8\n"
        "Content-Transfer-Encoding: 8bit\n"
        "\n";
    std::string mbox, maildir;
    AppendMessage(mbox, Response(), FromQuoting::Mboxrd);
    AppendMessage(maildir, Response(), FromQuoting::None);
    EXPECT_EQ(mbox, header + ">From here on\n>>From there\n");
    EXPECT_EQ(maildir, header + "From here on\n>From there\n");
    // The separator gives the local time without a zone, while the Date field carries +0900.
    EXPECT_EQ(MboxFromLine(Response()), "From QLB00005@member.invalid Thu Apr 10 20:00:00 1997");
}

TEST(MailMessageTest, ABodyInPiecesIsWrittenAsTheWholeBodyIs) {
    // Cut at every byte, in two pieces and in pieces of one byte: "From "
    // lines, ">"s, blanks before a line end and quoted-printable lines whose
    // cuts fall anywhere.
    const std::string longLine(1000, 'x');
    for (const std::string& body : std::vector<std::string>{"From a\n>>From b\nFro\n>\n>>\nFrom", ">From x \n \nFrom  \nlast ",
                                   longLine + " \nFrom =\r\n" + longLine + " ", std::string("a\0 \n>From", 11)}) {
        MailMessage m = Response();
        m.body = body;
        for (const FromQuoting quoting : {FromQuoting::Mboxrd, FromQuoting::None}) {
            std::string whole;
            AppendMessage(whole, m, quoting);
            BodyCheck check;
            // The whole body has to be checked before the head is written, since the head names
            // the transfer encoding and a byte near the end can still change it.
            for (const char c : body) check.add(std::string_view(&c, 1));
            std::string head;
            AppendHead(head, m, check.quotedPrintable());
            ASSERT_TRUE(whole.starts_with(head)) << body;
            // What follows the head in the message written at once is the encoded body that the
            // pieces must reproduce.
            const std::string expected = whole.substr(head.size());
            // The cuts include 0 and the full length, so an empty first piece and an empty last
            // piece are tried too.
            for (std::size_t cut = 0; cut <= body.size(); ++cut) {
                std::string out;
                BodyEncoder encoder(quoting, check.quotedPrintable());
                encoder.add(out, std::string_view(body).substr(0, cut));
                encoder.add(out, std::string_view(body).substr(cut));
                // A body without a final line end still gets one, and the encoder can add it only
                // when told that nothing more comes.
                encoder.finish(out);
                ASSERT_EQ(out, expected) << body << " cut at " << cut;
            }
            std::string out;
            BodyEncoder encoder(quoting, check.quotedPrintable());
            for (const char c : body) encoder.add(out, std::string_view(&c, 1));
            encoder.finish(out);
            EXPECT_EQ(out, expected) << body;
        }
    }
}

TEST(MailMessageTest, ABaseNoteStartsAThreadAndPlainTextsStayPlain) {
    MailMessage m = Response();
    m.inReplyTo.clear();
    // The blank and the quote in the id become =20 and =22, so "QLB=200=221" reads as QLB, =20, 0,
    // =22, 1. The handle is plain ASCII and becomes a quoted string with backslashes instead of
    // base64.
    m.from = {"QLB 0\"1", "Taro \"T\" Yamada"};
    m.subject = "";
    m.date = {{2005, 3, 1}, 9, 5, 0};
    m.body = "no line end";
    std::string out;
    AppendMessage(out, m, FromQuoting::Mboxrd);
    EXPECT_EQ(out.substr(0, out.find("Message-ID")),
              "From: \"Taro \\\"T\\\" Yamada\" <QLB=200=221@member.invalid>\n"
              "Date: Tue, 1 Mar 2005 09:05:00 +0900\n"
              "Subject:\n");
    EXPECT_EQ(out.find("In-Reply-To"), std::string::npos);
    EXPECT_TRUE(out.ends_with("\n\nno line end\n"));
    // The mbox line pads the day to two columns ("Mar  1"), while the Date field above writes a
    // bare "1 Mar".
    EXPECT_EQ(MboxFromLine(m), "From QLB=200=221@member.invalid Tue Mar  1 09:05:00 2005");
}

// A line is quoted if it starts with any number of ">" followed by "From" and a blank. "From:x", a
// bare "From" and a line with a leading blank stay as they are.
TEST(MailMessageTest, QuotesOnlyLinesThatAMailboxCouldTakeForASeparator) {
    const struct {
        const char* body;
        const char* quoted;
    } cases[] = {
        {"From x\n", ">From x\n"},
        {">>From x\n", ">>>From x\n"},
        {"From:x\nFrom\n", "From:x\nFrom\n"},
        {" From x\n>From\n", " From x\n>From\n"},
        {"a\nFrom b\n\nFrom c\n", "a\n>From b\n\n>From c\n"},
    };
    for (const auto& c : cases) {
        MailMessage m = Response();
        m.body = c.body;
        std::string out;
        AppendMessage(out, m, FromQuoting::Mboxrd);
        // The first empty line ends the header, so the body starts two characters after the place
        // found.
        EXPECT_EQ(out.substr(out.find("\n\n") + 2), c.quoted) << c.body;
    }
}

// Undoes HeaderText as a mail reader does: unfolds, then decodes the words.
std::string Unfolded(const std::string& text) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        // With no fold left, find gives npos, and min turns that into the end of the text.
        const std::size_t end = std::min(text.find("\n ", pos), text.size());
        out += text.substr(pos, end - pos);
        // The blank that starts a continuation line is the one the text had at the fold, so it is
        // put back while the newline is dropped.
        if (end < text.size()) out += ' ';
        pos = end + 2;
    }
    return out;
}

std::vector<std::string> FoldedLines(const std::string& text) {
    std::vector<std::string> lines;
    // The comparison includes the end of the text, so a text ending in a newline yields a last
    // empty line, and an empty text yields one empty line.
    for (std::size_t pos = 0; pos <= text.size();) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

// Undoes quoted-printable.
std::string Decoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            out += text[i];
        } else if (text[i + 1] == '\n') {
            ++i;
        } else {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
    }
    return out;
}

TEST(MailMessageTest, BodiesThatEightBitTextCannotHoldGoQuotedPrintable) {
    // One byte over the limit: 998 characters in a line stay 8bit, 999 do not, with or without a
    // line end after them.
    const std::string longLine(999, 'x');
    const struct {
        std::string body;
        bool quoted;
    } cases[] = {
        {std::string(998, 'x') + "\nshort\n", false},
        {"a\n" + longLine + "\n", true},
        {longLine, true},
        {"lone\rCR\n", true},
        {std::string("NUL\0byte\n", 9), true},
        {"From a= \n" + std::string(400, ' ') + "\n" + std::string(1200, '\xE3') + "\n", true},
    };
    for (const auto& c : cases) {
        MailMessage m = Response();
        m.body = c.body;
        std::string out;
        AppendMessage(out, m, FromQuoting::None);
        const std::size_t start = out.find("\n\n") + 2;
        EXPECT_EQ(out.find("Content-Transfer-Encoding: quoted-printable\n") != std::string::npos, c.quoted);
        if (!c.quoted) continue;
        const std::string body = out.substr(start);
        for (const std::string& line : FoldedLines(body)) {
            // The 76 columns include the "=" of a soft break, so at most 25 escapes of three
            // characters fit before it (75 + 1).
            EXPECT_LE(line.size(), 76u);
            // Blanks at a line end may be lost on the way, so the last one must be escaped or
            // followed by a soft break.
            EXPECT_FALSE(line.ends_with(" ")) << line;
        }
        // The encoder ends an unfinished last line, so the decoded text has one line end more than
        // such a body.
        const std::string expected = c.body.ends_with('\n') ? c.body : c.body + "\n";
        EXPECT_EQ(Decoded(body), expected);
    }
}

// Plain text is encoded too when a reader would otherwise change it: something shaped like an
// encoded word would be decoded, and leading blanks, double blanks or tabs might not survive
// folding.
TEST(MailMessageTest, HeaderTextsAreEncodedWhereNeededAndFoldedWithinTheLine) {
    const std::string longAscii =
        "A rather long subject line of plain words that must be folded somewhere before the end of it";
    const struct {
        std::string text;
        bool encoded;
    } cases[] = {
        {"Re: modem", false},
        {longAscii, false},
        {"=?UTF-8?B?QQ==?=", true},
        {" leading blank", true},
        {"two  blanks", true},
        {"tab\there", true},
        {"通信ソフトとモデムのフォーラムでの長い題名ですがどうでしょう", true},
        {"mixed 漢字 and ASCII \U0010FF81 escape", true},
    };
    for (const auto& c : cases) {
        // The 9 is the room taken before the text on the first line, as by "Subject: ", which
        // leaves 78 - 9 = 69 columns there; later lines have all 78.
        const std::string text = HeaderText(c.text, 9);
        const std::vector<std::string> lines = FoldedLines(text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size() + (i == 0 ? 9 : 0), 78u) << c.text;
            if (i > 0) {
                EXPECT_EQ(lines[i][0], ' ') << c.text;
            }
        }
        EXPECT_EQ(text.starts_with("=?UTF-8?B?"), c.encoded) << c.text;
        if (!c.encoded) {
            EXPECT_EQ(Unfolded(text), c.text);
        }
    }
    // Makes sure that the long subject really was folded, since the checks on continuation lines
    // pass over a text of one line.
    EXPECT_GT(FoldedLines(HeaderText(longAscii, 9)).size(), 1u);
}

TEST(MailMessageTest, EncodedWordsSplitBetweenCharacters) {
    // 30 three-byte characters: 36 bytes (12 characters) per word.
    std::string text;
    for (int i = 0; i < 30; ++i) text += "あ";
    const std::string encoded = HeaderText(text, 9);
    const std::vector<std::string> lines = FoldedLines(encoded);
    ASSERT_EQ(lines.size(), 3u);
    // 12 times "あ" (E3 81 82) is four times "44GC" per three characters.
    std::string word;
    // Each character encodes to "44GC" by itself, so a full word holds 12 x 4 = 48 base64
    // characters. The 30 characters split as 12, 12 and 6, and the last six take 24.
    for (int i = 0; i < 12; ++i) word += "44GC";
    EXPECT_EQ(lines[0], "=?UTF-8?B?" + word + "?=");
    EXPECT_EQ(lines[1], " =?UTF-8?B?" + word + "?=");
    EXPECT_EQ(lines[2], " =?UTF-8?B?" + word.substr(0, 24) + "?=");
}

// "=" starts an escape and is therefore escaped itself, which keeps "a=3D" and "a=" apart. A
// character outside ASCII gives one escape for each UTF-8 byte, three for 会.
TEST(MailMessageTest, AtomsKeepTheirCharactersAndEscapeTheRest) {
    const struct {
        const char* text;
        const char* atom;
    } cases[] = {
        {"FCOMM", "FCOMM"},  {"F.PC", "F=2EPC"},
        {"a=b", "a=3Db"},    {"x y<z>@", "x=20y=3Cz=3E=40"},
        {"会", "=E4=BC=9A"}, {"#$%&'*+-/?^_`{|}~", "#$%&'*+-/?^_`{|}~"},
    };
    for (const auto& c : cases) EXPECT_EQ(AtomText(c.text), c.atom) << c.text;
}

}  // namespace
}  // namespace mailexport
