/*
 * Writes a made-up forum log and builds a log view and a reading position over it. SampleReading
 * does the work on its first call: WriteSampleLog composes the lines with Header and saves them in
 * the log folder of SampleApp, BuildView fills the view, and the Reading is made from it. Later
 * calls return the same Reading, so a change that one window makes to it is seen by the next.
 */
#include "SampleReader.h"

#include <memory>

#include "SampleApp.h"
#include "common/Path.h"
#include "common/TextFile.h"

namespace gallery {

namespace {

// Header picks a handle by the member number modulo 7, so the 7 there has to follow the length of
// this list.
const char* const kHandles[] = {"ゆうこ", "たろう", "まこと", "けんじ", "はなこ(旅行中)", "ｶﾀｶﾅ太郎", "さくら"};

// The member number counts from 0. Response 12 by member 12 gives QLB00013, handle 12 % 7 = 5 and
// the date 04/12; a base note, response 0, gets 04/10. The "of 12" is fixed and has to match the
// loop in WriteSampleLog.
std::vector<std::string> Header(int base, int response, int member, const std::string& title) {
    char id[16];
    std::snprintf(id, sizeof id, "QLB%05d", member + 1);
    return {" Note " + std::to_string(base) + " 通信ソフトとモデムのフォーラム (FCOMM)",
            response == 0 ? "[ BASENOTE ]" : "[ RESPONSE: " + std::to_string(response) + " of 12 ]", "Title:" + title,
            "Bytes:   420  Date : Thu Apr 04/1" + std::to_string(response % 10) + "/97 20:00  Author:" + id + " (" +
                kHandles[member % 7] + ")"};
}

std::string WriteSampleLog() {
    std::vector<std::string> lines = {"FCOMM> read"};
    auto add = [&lines](std::vector<std::string> more) { lines.insert(lines.end(), more.begin(), more.end()); };
    add(Header(3, 0, 0, "モデムの初期化文字列について"));
    add({"はじめまして。新しいモデムを買ったのですが、初期化文字列がわかりません。",
         "どなたか、お使いの設定を教えていただけませんか。"});
    for (int r = 1; r <= 12; ++r) {
        add(Header(3, r, r, "Re:モデムの初期化文字列について"));
        // Only response 2 is long: eight paragraphs of twelve repeated sentences, each followed by
        // an empty line, which makes 16 lines of text.
        if (r == 2) {
            std::string paragraph;
            for (int i = 0; i < 12; ++i)
                paragraph += "長い説明が続きます。通信速度と圧縮の設定は、相手の局に合わせて選びます。";
            for (int i = 0; i < 8; ++i) add({paragraph, ""});
        } else {
            add({"私は AT&F を使っています。うまくいきますように。"});
        }
    }
    // A second base note without responses, so the log also has a note with nothing to step
    // through.
    add(Header(4, 0, 3, "オフ会のお知らせ"));
    add({"来月、秋葉原でオフ会を開きます。"});
    lines.push_back("FCOMM>");
    const std::string path = common::JoinPath(SampleApp().settings.logdir, "FCOMM-reader.log");
    common::WriteLines(path, lines);
    return path;
}

}  // namespace

// Holds the view outside SampleReading so that both functions reach it. The pointer is null until
// SampleReading has run once.
std::unique_ptr<reader::LogView>& SampleView() {
    static std::unique_ptr<reader::LogView> view;
    return view;
}

reader::Reading& SampleReading() {
    static std::unique_ptr<reader::Reading> reading;
    if (!reading) {
        std::unique_ptr<reader::LogView>& view = SampleView();
        context::App& app = SampleApp();
        // The log is written before the view gets its path, and BuildView runs before the Reading
        // is made from the view.
        view = std::make_unique<reader::LogView>(app, "FCOMM", "通信ソフトとモデムのフォーラム", WriteSampleLog());
        reader::BuildView(app, *view);
        reading = std::make_unique<reader::Reading>(*view);
        reading->response = 1;
    }
    return *reading;
}

}  // namespace gallery
