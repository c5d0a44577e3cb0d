/*
 * Ties the keys of quillbay.ini to their fields in the settings record, so that code handling the
 * file can walk one table instead of naming the fields itself. An entry holds the key text with
 * its equals sign, a Kind for the form of the value, and a function that takes a record and
 * returns a pointer to the field in it. KeyOfLine() finds the entry for a line, and its function
 * then leads to the field to fill. Since the record is passed in, the table is bound to no single
 * one and works on a live record as well as on a copy.
 */
#include "settings/SettingsKeys.h"

#include "common/Text.h"

namespace settings {

// The table is built on the first call and shared from then on, so the reference stays good until
// the program ends. Each lambda names F as its return type, because the fields have different
// types: pointers to strings, numbers, flags, enums and optionals all have to come back as the one
// Field type.
const std::vector<SettingsKey>& SettingsKeys() {
    using K = SettingsKey::Kind;
    using F = SettingsKey::Field;
    // A new setting needs a row here besides its field in Settings. Kind and field type go
    // together: Text, Password and Footer rows lead to strings, Place rows to the optional window
    // edges, OnOff to a bool, and Number covers integers, bools, the font size and the two enums.
    // Digits in a key count from 1 and indexes from 0, so line4check3= is linecheck[3][2]. The
    // first three header lines have two cells each and the fourth has four, which makes the ten in
    // use. line1check= without a second digit is a different field, linecheckon[0].
    static const std::vector<SettingsKey> keys = {
        {"tovver=", K::Text, [](Settings& s) -> F { return &s.tovver; }},
        {"tovdir=", K::Text, [](Settings& s) -> F { return &s.tovdir; }},
        {"hidetermdir=", K::Text, [](Settings& s) -> F { return &s.hidetermdir; }},
        {"logdir=", K::Text, [](Settings& s) -> F { return &s.logdir; }},
        {"uploaddir=", K::Text, [](Settings& s) -> F { return &s.uploaddir; }},
        {"downloaddir=", K::Text, [](Settings& s) -> F { return &s.downloaddir; }},
        {"userid=", K::Text, [](Settings& s) -> F { return &s.userid; }},
        {"password=", K::Password, [](Settings& s) -> F { return &s.password; }},
        {"pastpassword=", K::Text, [](Settings& s) -> F { return &s.pastpassword; }},
        {"hndl=", K::Text, [](Settings& s) -> F { return &s.hndl; }},
        {"editor=", K::Text, [](Settings& s) -> F { return &s.editor; }},
        {"basecount=", K::Number, [](Settings& s) -> F { return &s.basecount; }},
        {"rescount=", K::Number, [](Settings& s) -> F { return &s.rescount; }},
        {"mailcount=", K::Number, [](Settings& s) -> F { return &s.mailcount; }},
        {"line1leftcheck=", K::Text, [](Settings& s) -> F { return &s.lineleftcheck[0]; }},
        {"line2leftcheck=", K::Text, [](Settings& s) -> F { return &s.lineleftcheck[1]; }},
        {"line3leftcheck=", K::Text, [](Settings& s) -> F { return &s.lineleftcheck[2]; }},
        {"line4leftcheck=", K::Text, [](Settings& s) -> F { return &s.lineleftcheck[3]; }},
        {"line1check1=", K::Text, [](Settings& s) -> F { return &s.linecheck[0][0]; }},
        {"line1check2=", K::Text, [](Settings& s) -> F { return &s.linecheck[0][1]; }},
        {"line2check1=", K::Text, [](Settings& s) -> F { return &s.linecheck[1][0]; }},
        {"line2check2=", K::Text, [](Settings& s) -> F { return &s.linecheck[1][1]; }},
        {"line3check1=", K::Text, [](Settings& s) -> F { return &s.linecheck[2][0]; }},
        {"line3check2=", K::Text, [](Settings& s) -> F { return &s.linecheck[2][1]; }},
        {"line4check1=", K::Text, [](Settings& s) -> F { return &s.linecheck[3][0]; }},
        {"line4check2=", K::Text, [](Settings& s) -> F { return &s.linecheck[3][1]; }},
        {"line4check3=", K::Text, [](Settings& s) -> F { return &s.linecheck[3][2]; }},
        {"line4check4=", K::Text, [](Settings& s) -> F { return &s.linecheck[3][3]; }},
        {"logmemorycheck=", K::Number, [](Settings& s) -> F { return &s.logmemorycheck; }},
        {"logcommentonly=", K::Number, [](Settings& s) -> F { return &s.logcommentonly; }},
        {"logmaxline=", K::Number, [](Settings& s) -> F { return &s.logmaxline; }},
        {"line1check=", K::Number, [](Settings& s) -> F { return &s.linecheckon[0]; }},
        {"line2check=", K::Number, [](Settings& s) -> F { return &s.linecheckon[1]; }},
        {"line3check=", K::Number, [](Settings& s) -> F { return &s.linecheckon[2]; }},
        {"line4check=", K::Number, [](Settings& s) -> F { return &s.linecheckon[3]; }},
        {"windowsbackcount=", K::Number, [](Settings& s) -> F { return &s.windowsbackcount; }},
        {"header=", K::Number, [](Settings& s) -> F { return &s.header; }},
        {"headerres=", K::Text, [](Settings& s) -> F { return &s.headerres; }},
        {"headermail=", K::Text, [](Settings& s) -> F { return &s.headermail; }},
        {"tovbuster=", K::Number, [](Settings& s) -> F { return &s.tovbuster; }},
        {"tovbusterchan=", K::Number, [](Settings& s) -> F { return &s.tovbusterchan; }},
        {"tovbustersun=", K::Number, [](Settings& s) -> F { return &s.tovbustersun; }},
        {"tovbusterkun=", K::Number, [](Settings& s) -> F { return &s.tovbusterkun; }},
        {"footer=", K::Number, [](Settings& s) -> F { return &s.footer; }},
        {"footerbase=", K::Footer, [](Settings& s) -> F { return &s.footerbase; }},
        {"footerres=", K::Footer, [](Settings& s) -> F { return &s.footerres; }},
        {"footermail=", K::Footer, [](Settings& s) -> F { return &s.footermail; }},
        {"tovadvok=", K::Number, [](Settings& s) -> F { return &s.tovadvok; }},
        {"fontsize=", K::Number, [](Settings& s) -> F { return &s.fontsize; }},
        {"deleteflg=", K::Number, [](Settings& s) -> F { return &s.deleteflg; }},
        {"junkaionce=", K::Number, [](Settings& s) -> F { return &s.junkaionce; }},
        {"junkaiedit=", K::Number, [](Settings& s) -> F { return &s.junkaiedit; }},
        {"lowspeedrescount=", K::Number, [](Settings& s) -> F { return &s.lowspeedrescount; }},
        {"highspeedrescount=", K::Number, [](Settings& s) -> F { return &s.highspeedrescount; }},
        {"editseikei=", K::Number, [](Settings& s) -> F { return &s.editseikei; }},
        {"limitline=", K::Number, [](Settings& s) -> F { return &s.limitline; }},
        {"libralylisttype=", K::Number, [](Settings& s) -> F { return &s.libralylisttype; }},
        {"fonttype=", K::Text, [](Settings& s) -> F { return &s.fonttype; }},
        {"centerscreen=", K::OnOff, [](Settings& s) -> F { return &s.centerscreen; }},
        {"itop=", K::Place, [](Settings& s) -> F { return &s.itop; }},
        {"ileft=", K::Place, [](Settings& s) -> F { return &s.ileft; }},
        {"logmoveflg=", K::Number, [](Settings& s) -> F { return &s.logmoveflg; }},
        {"logmoveyear=", K::Number, [](Settings& s) -> F { return &s.logmoveyear; }},
        {"logmovemonth=", K::Number, [](Settings& s) -> F { return &s.logmovemonth; }},
        {"logmovedir=", K::Text, [](Settings& s) -> F { return &s.logmovedir; }},
        {"logmovecmp=", K::Number, [](Settings& s) -> F { return &s.logmovecmp; }},
        {"pastlogmove=", K::Text, [](Settings& s) -> F { return &s.pastlogmove; }},
        {"pastwindows=", K::Text, [](Settings& s) -> F { return &s.pastwindows; }},
        {"supportid=", K::Text, [](Settings& s) -> F { return &s.supportid; }},
    };
    return keys;
}

// Returns a pointer into the shared table, which the caller must not delete. An empty line, or one
// that begins with no known key, gives nullptr, so the result has to be tested before use.
const SettingsKey* KeyOfLine(const std::string& line) {
    for (const SettingsKey& key : SettingsKeys()) {
        // The equals sign is part of the comparison and keeps similar keys apart: a line
        // "headerres=..." does not match "header=", nor does "line1check1=(" match "line1check=".
        // As no key is the beginning of another, at most one row can match and the order of the
        // rows does not affect the result. The key has to start at the first character, so a line
        // with a space before the key or before the equals sign is not found.
        if (common::StartsWith(line, key.key)) return &key;
    }
    return nullptr;
}

}  // namespace settings
