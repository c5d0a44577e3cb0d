#pragma once
// The in-memory record of every key of quillbay.ini, one field per key.
#include <array>
#include <optional>
#include <string>

namespace settings {

inline constexpr const char* kProgramVersion = "Quillbay ver1.00";

// What a patrol does with past logs (logmoveflg=).
enum class PastLogHandling { None = 0, Move = 1, Delete = 2, Copy = 3 };
// Whether moved or copied logs are compressed, and under which archive name (logmovecmp=).
enum class PastLogPacking { None = 0, CreationDate = 1, CommentDate = 2 };

struct Settings {
    std::string tovver = kProgramVersion;
    std::string tovdir;
    std::string hidetermdir;
    std::string logdir;
    std::string uploaddir;
    std::string downloaddir;
    std::string userid;
    std::string password;  // in the clear in memory only
    std::string pastpassword;
    std::string hndl;
    std::string editor;
    long long basecount = 1;
    long long rescount = 1;
    long long mailcount = 1;
    std::array<std::string, 4> lineleftcheck;  // line1leftcheck= ... line4leftcheck=
    // line1check1= ... line4check4=, by header line and position; ten cells are used.
    std::array<std::array<std::string, 4>, 4> linecheck;
    bool logmemorycheck = false;
    bool logcommentonly = false;
    long long logmaxline = 20000;
    std::array<bool, 4> linecheckon{true, true, true, true};  // line1check= ... line4check=
    long long windowsbackcount = 0;
    bool header = true;
    std::string headerres;
    std::string headermail;
    bool tovbuster = true;
    bool tovbusterchan = true;
    bool tovbustersun = true;
    bool tovbusterkun = true;
    bool footer = false;
    // Multi-line texts, each line followed by CR LF.
    std::string footerbase;
    std::string footerres;
    std::string footermail;
    bool tovadvok = true;
    double fontsize = 13.8;  // points
    bool deleteflg = false;
    bool junkaionce = false;
    bool junkaiedit = false;
    long long lowspeedrescount = 512;
    long long highspeedrescount = 4096;
    bool editseikei = false;
    long long limitline = 60;
    long long libralylisttype = 0;
    std::string fonttype;
    bool centerscreen = false;  // "on": every window opens centred
    // The main window's top and left edge in twips; none until a place is remembered.
    std::optional<long long> itop;
    std::optional<long long> ileft;
    PastLogHandling logmoveflg = PastLogHandling::None;
    long long logmoveyear = 0;
    long long logmovemonth = 0;
    std::string logmovedir;
    PastLogPacking logmovecmp = PastLogPacking::None;
    std::string pastlogmove;
    std::string pastwindows;
    // The service ID of the support desk: the addressee of mail to support and
    // the contact named when the settings cannot be read.
    std::string supportid = "QLB00001";
};

// The values the rest of the program compares against to see what changed.
struct LastSaved {
    std::string tovdir, hidetermdir, logdir, uploaddir, userid, hndl, editor;
    bool operator==(const LastSaved&) const = default;
};

LastSaved TakeLastSaved(const Settings& s);

// A settings window's edited copy over the live record. The window place stays
// as it is: every window that closes meanwhile (a picker) remembers its own.
void StoreEdited(Settings& live, const Settings& edited);

// Keywords and viewer keys back to their installation values; does not save.
void ResetLogEnvironmentDefaults(Settings& s);

}  // namespace settings
