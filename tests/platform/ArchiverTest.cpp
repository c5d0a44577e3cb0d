/*
 * Tests the LZH archiver from its command line down to the bytes on disk. Test data is written to
 * a temporary folder, RunArchiver adds it with an "a archive file" command, and ListArchive,
 * ExtractMember and CheckMember read the result back. Archives with older headers are built by
 * hand here, so that reading and extending them does not depend on the archiver's own writer.
 * Failure cases compare the archive's bytes before and after, and the last test has the lha
 * program read the archives where it is installed.
 */
#include "platform/Archiver.h"

#include "common/Cp932.h"
#include "common/TextFile.h"
#include "platform/Crc16.h"
#include "platform/Lh5.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace platform {
namespace {

using platformtest::ReadBytes;
using platformtest::TempDir;

// Going through u8string makes the path UTF-8 whatever the locale, which the Japanese file name in
// the round trip cases needs.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    out << bytes;
}

// The same seed gives the same bytes on each run, so a failing case can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(size, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

// Text with the repetition of a real past log: lines drawn from a small vocabulary.
std::string LogLikeText(std::size_t size) {
    const char* words[] = {"Note ", "Title: ",    "Bytes: 1234\r\n", "\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd",
                           "\r\n",  "ASCII net ", "01/12/95 ",       "response "};
    std::mt19937 gen(7);
    std::string s;
    while (s.size() < size) s += words[gen() % 8];
    // The loop stops only after a whole word, so the text can be a few bytes too long. The cut
    // gives the exact size and may split a two-byte character, which does not matter for packing.
    s.resize(size);
    return s;
}

// Least significant byte first: 0x1234 in 2 bytes becomes 34 12.
void PutLittle(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A member with a level 0 or 1 header, as older archivers write them; the
// level 1 one carries an attribute extension after its header.
std::string OldStyleMember(int level, const std::string& name, const std::string& data,
                           const std::string& method = "-lh5-") {
    // For any other method the data goes in unpacked under that method's name, which is enough for
    // a member that must be kept but not extracted.
    std::string packed = method == "-lh5-" ? lha::Lh5Compress(data) : data;
    std::string extension;
    if (level == 1) {
        // The length has to be given because the text holds a zero byte. The two zero bytes added
        // next say that no further extension follows, which makes 5 bytes in all.
        extension = std::string("\x40\x20\x00", 3);
        PutLittle(extension, 0, 2);
    }
    std::string h = method;
    // At level 1 this size counts the extension as well as the packed data. At level 0 the
    // extension is empty, so the same sum serves both.
    PutLittle(h, static_cast<std::uint32_t>(packed.size() + extension.size()), 4);
    PutLittle(h, static_cast<std::uint32_t>(data.size()), 4);
    PutLittle(h, 0x21A26000, 4);  // a DOS time in 1996
    h.push_back(0x20);
    h.push_back(static_cast<char>(level));
    h.push_back(static_cast<char>(name.size()));
    h += name;
    // The CRC is taken over the unpacked data, so it checks the result of extraction.
    PutLittle(h, lha::Crc16(data), 2);
    if (level == 1) {
        h.push_back('M');
        // Size of the first extension, 5 here. A reader needs it to find where the packed data
        // starts.
        PutLittle(h, static_cast<std::uint32_t>(extension.size()), 2);
    }
    // Size and checksum cover h alone, not their own two bytes and not the extension. A 12
    // character name gives 5 + 4 + 4 + 4 + 3 + 12 + 2 = 34 at level 0, and 3 more at level 1. The
    // size is a single byte, so names must stay short.
    unsigned sum = 0;
    for (unsigned char c : h) sum += c;
    return std::string(1, static_cast<char>(h.size())) + static_cast<char>(sum & 0xFF) + h + extension + packed;
}

// The zero byte at the end stands where the next header's size would be and marks the end of the
// archive.
std::string OldStyleArchive() {
    return OldStyleMember(0, "%0019512.log", LogLikeText(3000)) + OldStyleMember(1, "%0029601.log", "short") +
           std::string(1, '\0');
}

struct RoundTripCase {
    const char* label;
    std::string name;  // UTF-8
    std::string data;
};

// Shared by the round trip test and the lhasa test. The names must differ, since the latter puts
// all cases into one archive, where a repeated name would replace the earlier member.
std::vector<RoundTripCase> RoundTripCases() {
    return {
        {"empty", "empty.log", ""},
        {"one byte", "one.log", "x"},
        {"repetitive", "%1239512.log", std::string(300000, 'a')},
        {"random", "random.log", RandomBytes(70000, 1)},
        {"log text over 64 KiB", "%0019601.log", LogLikeText(200000)},
        {"one full block of literals", "block.log", RandomBytes(16384, 2)},
        {"two full blocks of literals", "blocks.log", RandomBytes(32768, 3)},
        {"period longer than the window", "period.log",
         [] {
             // The -lh5- window is 8192 bytes, so with a period of 9000 the previous copy is
             // already out of reach when the next one starts.
             std::string unit = RandomBytes(9000, 4);
             return unit + unit + unit;
         }()},
        {"Japanese name", "過去ログ表.log", LogLikeText(5000)},
    };
}

class ArchiverRoundTrip : public ::testing::TestWithParam<RoundTripCase> {
protected:
    TempDir dir;
};

TEST_P(ArchiverRoundTrip, AddsListsAndExtracts) {
    const RoundTripCase& c = GetParam();
    std::string file = dir / c.name;
    WriteBytes(file, c.data);
    std::string archive = dir / "C9512.lzh";
    ArchiverResult r = RunArchiver("a " + archive + " " + file);
    ASSERT_EQ(r.code, kArchiverOk) << r.output;

    std::vector<ArchiveMember> members = ListArchive(archive);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].name, c.name);
    EXPECT_EQ(members[0].size, c.data.size());
    EXPECT_EQ(members[0].method, "-lh5-");
    EXPECT_EQ(ExtractMember(archive, c.name), c.data);
}

// The tests are numbered because the labels contain blanks, which GoogleTest does not allow in
// test names.
INSTANTIATE_TEST_SUITE_P(Inputs, ArchiverRoundTrip, ::testing::ValuesIn(RoundTripCases()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Archiver, CompressesRepetitiveData) {
    TempDir dir;
    WriteBytes(dir / "a.log", LogLikeText(100000));
    ASSERT_EQ(RunArchiver("a " + (dir / "a.lzh") + " " + (dir / "a.log")).code, kArchiverOk);
    EXPECT_LT(ReadBytes(dir / "a.lzh").size(), 100000u / 3);
}

TEST(Archiver, ExtendsAndReplacesMembersOfTheSameName) {
    TempDir dir;
    std::string archive = dir / "D199512.lzh";
    WriteBytes(dir / "a.log", "first");
    WriteBytes(dir / "b.log", "second");
    ASSERT_EQ(RunArchiver("a " + archive + " " + (dir / "a.log")).code, kArchiverOk);
    ASSERT_EQ(RunArchiver("a " + archive + " " + (dir / "b.log")).code, kArchiverOk);
    WriteBytes(dir / "a.log", "first, longer");
    ASSERT_EQ(RunArchiver("a " + archive + " " + (dir / "a.log")).code, kArchiverOk);

    std::vector<ArchiveMember> members = ListArchive(archive);
    ASSERT_EQ(members.size(), 2u);
    // A replaced member does not keep its place: the old a.log is dropped and the new one goes to
    // the end, behind b.log.
    EXPECT_EQ(members[0].name, "b.log");
    EXPECT_EQ(members[1].name, "a.log");
    EXPECT_EQ(ExtractMember(archive, "a.log"), "first, longer");
    EXPECT_EQ(ExtractMember(archive, "b.log"), "second");
    // No temporary file may stay beside the archive after a successful run.
    EXPECT_FALSE(std::filesystem::exists(archive + ".tmp"));
}

TEST(Archiver, ReadsAndExtendsArchivesWithOlderHeaders) {
    TempDir dir;
    std::string archive = dir / "C9601.lzh";
    WriteBytes(archive, OldStyleArchive());
    std::vector<ArchiveMember> members = ListArchive(archive);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].name, "%0019512.log");
    EXPECT_EQ(members[1].name, "%0029601.log");
    EXPECT_EQ(ExtractMember(archive, "%0019512.log"), LogLikeText(3000));
    EXPECT_EQ(ExtractMember(archive, "%0029601.log"), "short");

    WriteBytes(dir / "new.log", "new");
    ASSERT_EQ(RunArchiver("a " + archive + " " + (dir / "new.log")).code, kArchiverOk);
    std::string extended = ReadBytes(archive);
    std::string old = OldStyleArchive();
    // The last byte is left out of the comparison because it is the end mark, and the new member
    // starts in its place.
    EXPECT_EQ(extended.substr(0, old.size() - 1), old.substr(0, old.size() - 1))
        << "older members are kept as they are";
    EXPECT_EQ(ListArchive(archive).size(), 3u);

    // A member of a method we do not unpack is kept as it is.
    WriteBytes(archive, OldStyleMember(0, "a.log", "text", "-lh7-") + std::string(1, '\0'));
    ASSERT_EQ(RunArchiver("a " + archive + " " + (dir / "new.log")).code, kArchiverOk);
    members = ListArchive(archive);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].method, "-lh7-");
    EXPECT_THROW(ExtractMember(archive, "a.log"), common::FileError);
}

TEST(Archiver, ChecksAMemberAgainstItsFile) {
    TempDir dir;
    std::string archive = dir / "C9512.lzh";
    WriteBytes(dir / "a.log", "text");
    // CheckMember returns an empty text when the member matches the file and a message otherwise.
    // It must object to a missing archive, to a file that has changed since, and to b.log, which
    // has the text that was archived but is not a member.
    EXPECT_NE(CheckMember(archive, dir / "a.log"), "");  // no archive yet
    ASSERT_EQ(RunArchiver("a " + archive + " " + (dir / "a.log")).code, kArchiverOk);
    EXPECT_EQ(CheckMember(archive, dir / "a.log"), "");
    WriteBytes(dir / "a.log", "text, grown since");
    EXPECT_NE(CheckMember(archive, dir / "a.log"), "");
    WriteBytes(dir / "b.log", "text");
    EXPECT_NE(CheckMember(archive, dir / "b.log"), "");
}

TEST(Archiver, TakesPathsWithBlanks) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "my logs");
    std::string file = dir / "my logs/a b.log";
    WriteBytes(file, "text");
    std::string archive = dir / "my logs/C9601.lzh";
    // The command carries no quotes, so cutting it at the first blank would break both paths.
    ASSERT_EQ(RunArchiver("a " + archive + " " + file).code, kArchiverOk);
    EXPECT_EQ(ExtractMember(archive, "a b.log"), "text");
}

// One "a" command that must fail. An empty archiveBytes still creates an archive file, of 0 bytes,
// which counts as damaged; only "-" leaves it out.
struct FailureCase {
    const char* label;
    std::string archiveBytes;  // what is there before; "-" for no archive
    bool fileMissing;
    int code;
};

class ArchiverFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ArchiverFailure, ReportsAndLeavesTheArchiveAlone) {
    const FailureCase& c = GetParam();
    TempDir dir;
    std::string archive = dir / "C9512.lzh";
    if (c.archiveBytes != "-") WriteBytes(archive, c.archiveBytes);
    if (!c.fileMissing) WriteBytes(dir / "a.log", "text");
    ArchiverResult r = RunArchiver("a " + archive + " " + (dir / "a.log"));
    EXPECT_EQ(r.code, c.code);
    EXPECT_FALSE(r.output.empty());
    // A failed run must not create an archive that was not there, nor change a byte of one that
    // was.
    if (c.archiveBytes == "-")
        EXPECT_FALSE(std::filesystem::exists(archive));
    else
        EXPECT_EQ(ReadBytes(archive), c.archiveBytes);
}

std::string SoundArchive() {
    TempDir dir;
    WriteBytes(dir / "x.log", LogLikeText(3000));
    RunArchiver("a " + (dir / "x.lzh") + " " + (dir / "x.log"));
    return ReadBytes(dir / "x.lzh");
}

// XOR with a nonzero value changes the byte whatever it was, while a fixed value might already be
// there. The position must lie inside the bytes.
std::string Corrupted(std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
    return bytes;
}

// Each damaged case changes one thing in an archive that would otherwise be accepted. The last one
// drops just the final byte, the end mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiverFailure,
    ::testing::Values(FailureCase{"missing file", "-", true, kArchiverCannotRead},
                      FailureCase{"not an archive", "hello, this is text", false, kArchiverDamaged},
                      FailureCase{"empty archive file", "", false, kArchiverDamaged},
                      FailureCase{"truncated", SoundArchive().substr(0, 100), false, kArchiverDamaged},
                      FailureCase{"header byte changed", Corrupted(SoundArchive(), 30), false, kArchiverDamaged},
                      FailureCase{"data byte changed", Corrupted(SoundArchive(), 80), false, kArchiverDamaged},
                      FailureCase{"no end mark", SoundArchive().substr(0, SoundArchive().size() - 1), false,
                                  kArchiverDamaged}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Archiver, ReportsAnUnwritableArchive) {
    TempDir dir;
    WriteBytes(dir / "a.log", "text");
    // The folder "missing" is not made, so the archive cannot be created although the file to add
    // is readable. The message has to name the archive.
    ArchiverResult r = RunArchiver("a " + (dir / "missing/C9512.lzh") + " " + (dir / "a.log"));
    EXPECT_EQ(r.code, kArchiverCannotWrite);
    EXPECT_NE(r.output.find("C9512"), std::string::npos) << r.output;
}

// Covers no command at all, unknown letters with and without arguments, and "a" with one or both
// paths left out.
TEST(Archiver, RefusesCommandsItDoesNotKnow) {
    for (const char* command : {"", "x ", "a ", "a only.lzh", "z a.lzh b.log"})
        EXPECT_EQ(RunArchiver(command).code, kArchiverUsage) << command;
}

// Debian's lhasa, an independent reader, lists and extracts what we write.
class LhasaInterop : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (std::system("command -v lha >/dev/null 2>&1") != 0) GTEST_SKIP() << "lhasa (lha) is not installed";
    }
    // Changing folder first lets the arguments use plain names and puts redirected output into the
    // temporary folder. The result is 0 only if both cd and lha succeed.
    int Lha(const std::string& args) {
        return std::system(("cd '" + dir.path().string() + "' && lha " + args).c_str());
    }
    TempDir dir;
};

TEST_F(LhasaInterop, ExtractsEveryMemberByteForByte) {
    std::filesystem::create_directory(dir.path() / "in");
    std::filesystem::create_directory(dir.path() / "out");
    std::string archive = dir / "C9512.lzh";
    std::vector<RoundTripCase> cases = RoundTripCases();
    // The archive grows by one member per run, so this also covers extending an archive that
    // already has several.
    for (const RoundTripCase& c : cases) {
        WriteBytes(dir / ("in/" + c.name), c.data);
        ASSERT_EQ(RunArchiver("a " + archive + " " + (dir / ("in/" + c.name))).code, kArchiverOk) << c.label;
    }
    ASSERT_EQ(Lha("t C9512.lzh >lha-test.txt 2>&1"), 0) << ReadBytes(dir / "lha-test.txt");
    ASSERT_EQ(Lha("xfw=out C9512.lzh >lha-x.txt 2>&1"), 0) << ReadBytes(dir / "lha-x.txt");
    for (const RoundTripCase& c : cases) {
        // lhasa writes the stored CP932 bytes as the name.
        std::string stored = common::EncodeCp932(c.name);
        // On Linux a path made from a std::string keeps its bytes as they are, so the CP932 name
        // finds the file that lhasa wrote.
        EXPECT_EQ(ReadBytes((dir.path() / "out" / stored).string()), c.data) << c.label;
    }
    ASSERT_EQ(Lha("l C9512.lzh >lha-l.txt 2>&1"), 0);
    // Older headers, extended by us, read by lhasa too.
    WriteBytes(dir / "C9601.lzh", OldStyleArchive());
    // cases[0] is the empty file, so a member without data follows the two older ones.
    ASSERT_EQ(RunArchiver("a " + (dir / "C9601.lzh") + " " + (dir / ("in/" + cases[0].name))).code, kArchiverOk);
    ASSERT_EQ(Lha("xfw=old C9601.lzh >lha-old.txt 2>&1"), 0) << ReadBytes(dir / "lha-old.txt");
    EXPECT_EQ(ReadBytes(dir / "old/%0019512.log"), LogLikeText(3000));
    EXPECT_EQ(ReadBytes(dir / "old/%0029601.log"), "short");
    std::string listing = ReadBytes(dir / "lha-l.txt");
    EXPECT_NE(listing.find("%1239512.log"), std::string::npos) << listing;
}

}  // namespace
}  // namespace platform
