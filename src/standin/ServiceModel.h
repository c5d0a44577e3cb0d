#pragma once
// What the simulated service knows, as plain values.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "common/TextFile.h"

namespace standin {

inline constexpr std::size_t kProfileItems = 13;
inline constexpr std::size_t kHandleItem = 2, kSexItem = 3;

struct Account {
    std::string id;  // 8 characters, kept in capitals
    std::string handle;
    std::string passwordCheck;  // Secret.h
};

// Items in the order of the profile files: name, reading, handle, sex (m/f),
// birth date YYYYMMDD, occupation, hobbies, machine, postal code, prefecture,
// city, street, telephone.
struct Profile {
    std::string id;
    std::array<std::string, kProfileItems> items;
    std::array<bool, kProfileItems> shown{};
    common::Lines introduction;
};

struct Forum {
    std::string id, title;
    std::string file;  // the state file holding its notes
};

// A base note (response 0) or one of its responses.
struct Note {
    int base = 0, response = 0;
    std::string author, handle;
    common::DateTime at;
    std::string title;    // base notes only; responses show their base note's
    bool closed = false;  // base notes only: responses are refused
    common::Lines body;
};

// One recipient's copy of a mail; a mail to several members has a copy in
// each mailbox, each with the other recipients in `alsoTo`.
struct Mail {
    int number = 0;
    std::string from, to;
    common::DateTime sent;
    std::optional<common::DateTime> opened;
    std::string subject;
    common::Lines body;
    std::vector<std::string> alsoTo = {};
};

struct Bulletin {
    int number = 0;
    common::DateTime at;
    std::string title;
    common::Lines body;
};

struct FileKind {
    int number = 0;
    std::string code, description;
};

struct LibraryFile {
    int number = 0;
    std::string name;  // 8.3, at most 12 characters
    char type = 'B';   // B binary, T text
    std::string author;
    common::Date date;
    int access = 0;
    std::string kind, description;
    long long bytes = 0;  // the size of the stored file
};

struct Library {
    std::string name;  // at most 8 letters or digits
    std::string title;
    common::Lines info;
    std::vector<FileKind> kinds;
    std::vector<LibraryFile> files;
};

// What one member has read: per forum and base note the last response read
// (0: the base note itself); for bulletins (area kInfoArea) the last number.
struct ReadMark {
    std::string member, area;
    int number = 0, last = 0;
};

inline constexpr const char* kInfoArea = "*info";

// The member at the terminal: the ID and password a first connection records.
struct SignUp {
    std::string memberId, password;
};

}  // namespace standin
