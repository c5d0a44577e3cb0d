#include "context/SettingsFile.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "common/Path.h"
#include "common/Permissions.h"
#include "common/Text.h"
#include "common/ProtectedText.h"
#include "settings/SettingsKeys.h"

namespace context {

namespace {

using common::FileError;
using settings::KeyOfLine;
using settings::PastLogHandling;
using settings::PastLogPacking;
using settings::Settings;
using settings::SettingsKey;
using settings::SettingsKeys;
using settings::TakeLastSaved;
using ui::Icon;

const char* kSupportSentence = "ｻﾎﾟｰﾄ係のASCII net IDは %s です。";

std::string DecodeFailureMessage(const Settings& s) {
    std::string sentence = kSupportSentence;
    sentence.replace(sentence.find("%s"), 2, s.supportid);
    const std::string failed = "ﾌｧｲﾙの複合化で失敗しました。";
    const std::string reinstall =
        "設定ﾌｧｲﾙに何らかの操作をしたときは、QuillbayのﾃﾞｨﾚｸﾄﾘｰのすべてのﾌｧｲﾙとWindowsのﾃﾞｨﾚｸﾄﾘｰにあるquillbay.iniを削除した上で、再導入をしてください。";
    const std::string contact = "もし、突然このﾒｯｾｰｼﾞがでたときは、ｻﾎﾟｰﾄ係まで連絡してください。";
    return failed + "\r\n" + reinstall + "\r\n" + contact + sentence;
}

// A choice's value out of its range is the first choice (none).
template <class Choice>
Choice ChoiceOf(long long value, Choice last) {
    return value >= 0 && value <= static_cast<long long>(last) ? static_cast<Choice>(value) : Choice{};
}

constexpr double kRepairedFontSize = 14.4;  // for an empty fontsize=

// The leading decimal number of a text, in any locale; 0 when there is none.
double DecimalValue(const std::string& text) {
    const char* begin = text.c_str() + std::min(text.find_first_not_of(' '), text.size());
    double value = 0;
    std::from_chars(begin, text.c_str() + text.size(), value, std::chars_format::fixed);
    return value;
}

// The shortest decimal text that reads back as the same number: 13.8, 14.
std::string DecimalText(double value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// The value of a key that is no password or footer. A flag is on only at 1
// (or "on"), as everything that reads it tests.
void SetValue(const SettingsKey& key, SettingsKey::Field field, const std::string& text) {
    if (key.kind == SettingsKey::Kind::Text) {
        *std::get<std::string*>(field) = text;
        return;
    }
    if (key.kind == SettingsKey::Kind::OnOff) {
        *std::get<bool*>(field) = text == "on";
        return;
    }
    if (key.kind == SettingsKey::Kind::Place) {
        auto& place = *std::get<std::optional<long long>*>(field);
        place = text.empty() || text == "0" ? std::nullopt : std::optional(common::NumericValue(text));
        return;
    }
    if (auto* size = std::get_if<double*>(&field)) {
        **size = text.empty() ? kRepairedFontSize : DecimalValue(text);
        return;
    }
    const long long value = common::NumericValue(text);
    if (auto* number = std::get_if<long long*>(&field)) **number = value;
    if (auto* flag = std::get_if<bool*>(&field)) **flag = value == 1;
    if (auto* handling = std::get_if<PastLogHandling*>(&field)) **handling = ChoiceOf(value, PastLogHandling::Copy);
    if (auto* packing = std::get_if<PastLogPacking*>(&field)) **packing = ChoiceOf(value, PastLogPacking::CommentDate);
}

// As number-to-text conversion writes it: a leading blank when not negative.
std::string PlaceText(const std::optional<long long>& twips) {
    if (!twips) return "0";
    return (*twips >= 0 ? " " : "") + std::to_string(*twips);
}

std::string NumberText(SettingsKey::Field field) {
    if (auto* number = std::get_if<long long*>(&field)) return std::to_string(**number);
    if (auto* size = std::get_if<double*>(&field)) return DecimalText(**size);
    if (auto* flag = std::get_if<bool*>(&field)) return **flag ? "1" : "0";
    if (auto* handling = std::get_if<PastLogHandling*>(&field)) return std::to_string(static_cast<int>(**handling));
    return std::to_string(static_cast<int>(*std::get<PastLogPacking*>(field)));
}

// Every key as if its line were empty, as before anything was read: a key
// the file lacks then gets its repair value, not the install value.
void ClearKeys(Settings& s) {
    for (const SettingsKey& key : SettingsKeys()) {
        SettingsKey::Field field = key.field(s);
        if (key.kind == SettingsKey::Kind::Password || key.kind == SettingsKey::Kind::Footer) {
            std::get<std::string*>(field)->clear();
        } else {
            SetValue(key, field, "");
        }
    }
}

void ClearFooters(Settings& s) {
    s.footerbase.clear();
    s.footerres.clear();
    s.footermail.clear();
}

void ApplyLine(App& app, const SettingsKey& key, const std::string& value) {
    SettingsKey::Field field = key.field(app.settings);
    switch (key.kind) {
        case SettingsKey::Kind::Text:
        case SettingsKey::Kind::Number:
        case SettingsKey::Kind::OnOff:
        case SettingsKey::Kind::Place:
            SetValue(key, field, value);
            break;
        case SettingsKey::Kind::Footer:
            *std::get<std::string*>(field) += value + "\r\n";
            break;
        case SettingsKey::Kind::Password:
            if (auto password = common::RevealText(value)) {
                *std::get<std::string*>(field) = *password;
            } else {
                ++app.decodeFailures;
            }
            break;
    }
}

// The settings file was written by an older version: rewrite it in the
// current layout, then let the user check the connection settings.
void Upgrade(App& app, const std::string& storedVersion) {
    app.olderVersion = storedVersion;
    app.host.message(
        "環境設定ファイルのバージョンが異なります。プログラムのバージョンが正しいものと看過します。次回環境設定時は、最新のバージョンで環境設定がなされます。なお、Quillbay ver0.8xのログはメニューの設定で変換する事ができます。",
        "TOVからの警告", Icon::Exclamation);
    app.settings.itop.reset();
    app.settings.ileft.reset();
    std::string current = app.programVersion;
    app.programVersion = storedVersion;
    LoadSettings(app);
    app.programVersion = current;
    SaveSettings(app);
    app.open.communicationSettings(app, false);
    app.copyInstallationAnswer = app.host.ask("インストール用ファイルをコピーしていいですか?", "TOVから親切な質問");
}

void ReadSettingsFile(App& app) {
    common::Lines lines = common::ReadLines(app.iniPath());
    ClearKeys(app.settings);  // only once the file could be read: a failed read changes nothing
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SettingsKey* key = KeyOfLine(lines[i]);
        if (!key) continue;
        std::string value = lines[i].substr(std::strlen(key->key));
        ApplyLine(app, *key, value);
        // At most once per run, so that a rewrite that failed does not upgrade again and again.
        if (std::strcmp(key->key, "tovver=") == 0 && value < app.programVersion && app.olderVersion.empty()) {
            Upgrade(app, value);
            lines = common::ReadLines(app.iniPath());
            // Read again from the first line; the footers start afresh so they are not doubled.
            ClearFooters(app.settings);
            i = static_cast<std::size_t>(-1);
        }
    }
}

void ApplyRepairs(Settings& s) {
    if (s.fonttype.empty()) s.fonttype = "system";
    if (s.limitline < 20) s.limitline = 40;
    if (s.lowspeedrescount < 10) s.lowspeedrescount = 512;
    if (s.highspeedrescount < 10) s.highspeedrescount = 32767;
    // Below the window's smallest value every line would become a block of its own, splitting headers.
    if (s.logmaxline < 100) s.logmaxline = 20000;
    if (s.supportid.empty()) s.supportid = Settings{}.supportid;
}

void CreateDataFolders(const App& app) {
    namespace fs = std::filesystem;
    if (app.settings.tovdir.empty()) return;  // never the current folder; start-up reports the directory
    for (const char* folder : {"tovlib", "mail", "sysinfo", "comment", "profile"}) {
        std::error_code ec;
        fs::create_directory(common::FsPath(app.dataPath(folder)), ec);
    }
    std::string chg = app.dataPath("forum.chg");
    if (!common::FileExists(chg)) {
        try {
            common::WriteLines(chg, {});
        } catch (const FileError&) {
            // The program directory is checked right after loading; its message covers this.
        }
    }
}

// The value of a key in a settings file, recognised as LoadSettings does; "" when absent.
std::string ValueIn(const std::string& path, const char* key) {
    if (!common::FileExists(path)) return {};
    for (const std::string& line : common::ReadLines(path)) {
        if (common::StartsWith(line, key)) return line.substr(std::strlen(key));
    }
    return {};
}

const char* kFatalAdvice =
    "現在のバージョンでは、対した環境設定情報をもっていないので、Quillbayのディレクトリ上のQUIL_BAY.INIというファイルの削除をした方がいいでしょう。";

// A failed save step: the user stops the program or goes on with the next
// step. The question names the file and the reason on its second line.
void ReportSaveError(App& app, const FileError& error) {
    if (app.host.message(
            std::string("致命的なエラーが発生し、現状では状況を分析できません。処理を中断してもいいですか?") + "\r\n" +
                error.what(),
            "TOVからの緊急通告", Icon::Stop, ui::Buttons::YesNo) == ui::Answer::Yes) {
        app.host.message(kFatalAdvice, "TOVからの推奨", Icon::Exclamation);
        throw ui::ProgramEnd{1};
    }
    app.host.message(std::string("極めて厳しい状況です。一度処理を中断することをお勧めします。") + kFatalAdvice,
                     "TOVからの推奨", Icon::Exclamation);
}

void CheckBackupVersion(App& app) {
    if (app.settings.tovdir.empty()) return;  // no program directory to keep the backup in
    std::string old = app.oldPath();
    if (!common::FileExists(old)) return;
    std::string oldVersion = ValueIn(old, "tovver=");
    std::string oldWindows = ValueIn(old, "pastwindows=");
    std::string iniVersion = ValueIn(app.iniPath(), "tovver=");
    if (app.programVersion < oldVersion || (iniVersion < oldVersion && app.systemDir == oldWindows)) {
        app.host.message(
            "Quillbayのﾊﾞｰｼﾞｮﾝが正しくありません。Quillbayのすべてのﾌｧｲﾙと、Windowsﾃﾞｨﾚｸﾄﾘｰのquillbay.iniを削除した上で、再導入してください。",
            "TOVの悲鳴", Icon::Exclamation);
        throw ui::ProgramEnd{1};
    }
    common::RemoveFile(old);
}

void BackUpSettingsFile(App& app) {
    if (app.settings.tovdir.empty()) return;  // the backup never goes to the current folder
    if (!common::FileExists(app.iniPath())) {
        app.host.message("環境設定用のファイルが見つかりません。新規に環境設定用ファイルを再作成して処理を継続します。",
                         "TOVの当惑", Icon::Exclamation);
        return;
    }
    common::CopyFile(app.iniPath(), app.oldPath());
    common::MakeOwnerOnly(app.oldPath());
}

void WriteSettingsFile(App& app) {
    common::Lines lines = FormatSettings(app);
    std::string companion = common::CompanionPath(app.iniPath(), ".new");
    common::WriteLines(companion, {});
    common::MakeOwnerOnly(companion);  // the password is protected, not encrypted: keep others out
    common::RewriteLines(app.iniPath(), lines);
}

}  // namespace

void LoadSettings(App& app) {
    if (!common::FileExists(app.iniPath())) app.open.install(app);
    app.decodeFailures = 0;
    ReadSettingsFile(app);
    if (app.decodeFailures > 0) {
        app.host.message(DecodeFailureMessage(app.settings), "TOVの大混乱", Icon::Exclamation);
        throw ui::ProgramEnd{1};
    }
    if (app.copyInstallationAnswer) {
        app.copyInstallationAnswer = false;
        app.open.copyInstallationFiles(app);
    }
    app.lastSaved = TakeLastSaved(app.settings);
    ApplyRepairs(app.settings);
    CreateDataFolders(app);
    // Once per upgrade: the re-read inside it, made as the older version, leaves the repair to this load.
    if (!app.olderVersion.empty() && app.programVersion != app.olderVersion)
        app.open.repairOldData(app, app.olderVersion);
    const std::string& download = app.settings.downloaddir;
    if (download.empty() || !common::DirectoryExists(download)) app.open.terminalDownloadDirectory(app);
}

void SaveSettings(App& app) {
    app.settings.tovver = app.programVersion;
    app.settings.pastwindows = app.systemDir;
    for (auto step : {CheckBackupVersion, BackUpSettingsFile, WriteSettingsFile}) {
        try {
            step(app);
        } catch (const FileError& error) {
            ReportSaveError(app, error);
        }
    }
    app.lastSaved = TakeLastSaved(app.settings);
}

common::Lines FormatSettings(const App& app, bool maskPassword) {
    Settings s = app.settings;  // the field accessors take a mutable record
    common::Lines lines;
    for (const SettingsKey& key : SettingsKeys()) {
        SettingsKey::Field field = key.field(s);
        switch (key.kind) {
            case SettingsKey::Kind::Text:
                lines.push_back(key.key + *std::get<std::string*>(field));
                break;
            case SettingsKey::Kind::Number:
                lines.push_back(key.key + NumberText(field));
                break;
            case SettingsKey::Kind::OnOff:
                lines.push_back(std::string(key.key) + (*std::get<bool*>(field) ? "on" : "off"));
                break;
            case SettingsKey::Kind::Place:
                lines.push_back(key.key + PlaceText(*std::get<std::optional<long long>*>(field)));
                break;
            case SettingsKey::Kind::Password: {
                const std::string& password = *std::get<std::string*>(field);
                std::string shown = maskPassword ? (password.empty() ? "" : "********") : common::ProtectText(password);
                lines.push_back(key.key + shown);
                break;
            }
            case SettingsKey::Kind::Footer: {
                // One key line per non-empty line of the text; empty lines are not kept.
                const std::string& text = *std::get<std::string*>(field);
                std::size_t start = 0;
                while (start < text.size()) {
                    std::size_t end = text.find('\n', start);
                    if (end == std::string::npos) end = text.size();
                    std::string line = text.substr(start, end - start);
                    if (!line.empty() && line.back() == '\r') line.pop_back();
                    if (!line.empty()) lines.push_back(key.key + line);
                    start = end + 1;
                }
                break;
            }
        }
    }
    return lines;
}

}  // namespace context
