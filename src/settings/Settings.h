#pragma once
// The in-memory record of every key of quillbay.ini, one field per key.
#include <array>
#include <string>

namespace settings {

inline constexpr const char* kProgramVersion = "Quillbay ver1.00";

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
    long long logmemorycheck = 0;
    long long logcommentonly = 0;
    long long logmaxline = 20000;
    std::array<long long, 4> linecheckon{1, 1, 1, 1};  // line1check= ... line4check=
    long long windowsbackcount = 0;
    long long header = 1;
    std::string headerres;
    std::string headermail;
    long long tovbuster = 1;
    long long tovbusterchan = 1;
    long long tovbustersun = 1;
    long long tovbusterkun = 1;
    long long footer = 0;
    // Multi-line texts, each line followed by CR LF.
    std::string footerbase;
    std::string footerres;
    std::string footermail;
    long long tovadvok = 1;
    std::string fontsize = "13.8";
    long long deleteflg = 0;
    long long junkaionce = 0;
    long long junkaiedit = 0;
    long long lowspeedrescount = 512;
    long long highspeedrescount = 4096;
    long long editseikei = 0;
    long long limitline = 60;
    long long libralylisttype = 0;
    std::string fonttype;
    std::string centerscreen;
    std::string itop = "0";
    std::string ileft = "0";
    long long logmoveflg = 0;
    long long logmoveyear = 0;
    long long logmovemonth = 0;
    std::string logmovedir;
    long long logmovecmp = 0;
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

// Keywords and viewer keys back to their installation values; does not save.
void ResetLogEnvironmentDefaults(Settings& s);

}  // namespace settings
