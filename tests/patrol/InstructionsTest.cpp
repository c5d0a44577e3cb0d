// The instruction files of a patrol, byte for byte, and the outbox carried
// into the upload directory.
#include "patrol/Instructions.h"

#include <gtest/gtest.h>

#include "PatrolSandbox.h"
#include "common/Path.h"
#include "settings/Settings.h"
#include "support/Bytes.h"

namespace patrol {
namespace {

using testsupport::SameBytes;

class InstructionsTest : public testsupport::PatrolSandbox {
protected:
    void forums(const common::Lines& records) { writeLines(data("forum.dat"), records); }
};

TEST_F(InstructionsTest, DueForumsFollowScheduleValueAndNextDate) {
    // The patrol day is 15 April 1997. A next date on or before it is due, so FLATE still counts
    // two weeks later and FSOON does not. The sign of the schedule value picks the list: FTWO with
    // -2 goes to the two-step forums. A value of 0, a value that is no number, or a next date of
    // none keeps a forum out.
    forums({
        R"("FTODAY","今日",1,"none","1997-04-15")",
        R"("FLATE","遅れ",3,"1997-03-01","1997-04-01")",
        R"("FTWO","二段",-2,"none","1997-04-15")",
        R"("FSOON","明日",1,"none","1997-04-16")",
        R"("FNONE","なし",1,"none","none")",
        R"("FOFF","休み",0,"none","1997-04-01")",
        R"("FLOG","ログ","always","none","1997-04-01")",
    });
    const PatrolChoice choice = DueForums(app);
    EXPECT_EQ(choice.oneStep, (std::vector<PatrolForum>{{"FTODAY", "今日", ""}, {"FLATE", "遅れ", ""}}));
    EXPECT_EQ(choice.twoStep, (std::vector<PatrolForum>{{"FTWO", "二段", ""}}));
}

// junkaiedit= 1 reads a forum never patrolled from a month back; a forum
// patrolled before, and the index of a two-step forum, read as always.
TEST_F(InstructionsTest, AFirstPatrolReadsTheLastMonthWhenAsked) {
    forums({
        R"("FNEW","新規",1,"none","1997-04-15")",
        R"("FOLD","既存",1,"1997-04-14","1997-04-15")",
        R"("FTWO","二段",-1,"none","1997-04-15")",
    });
    // Both settings run on the same records. With 1, FNEW alone gets a start date, one month
    // before 15 April in the month/day/year form that the terminal's -o option takes here.
    for (long long edit : {0, 1}) {
        app.settings.junkaiedit = edit;
        const PatrolChoice choice = DueForums(app);
        EXPECT_EQ(choice.oneStep,
                  (std::vector<PatrolForum>{{"FNEW", "新規", edit == 1 ? "03/15/97" : ""}, {"FOLD", "既存", ""}}));
        EXPECT_EQ(choice.twoStep, (std::vector<PatrolForum>{{"FTWO", "二段", ""}}));
    }
}

TEST_F(InstructionsTest, TheDueRuleCanBeReplaced) {
    forums({R"("FNONE","なし",1,"none","none")"});
    // FNONE has no next date, so the usual rule would leave it out. The replacement rule decides
    // about being due, while the schedule value still places the forum in the one-step list.
    const PatrolChoice choice = DueForums(app, [](const store::ForumRecord&, const common::Date&) { return true; });
    EXPECT_EQ(choice.oneStep.size(), 1u);
}

TEST_F(InstructionsTest, ForumAndBaseNoteLines) {
    // The fields are padded with blanks, so a number has to be matched by value: " 7" is found for
    // 7. The date 1/01/90 comes out with two-digit parts as 01/01/90.
    writeLines(data("FCOMM/nnncheck.dat"), {R"(" 12"," 5","12/01/95")", R"(" 7"," 2","1/01/90")"});
    EXPECT_EQ(ForumLine(app, {"FCOMM", "", ""}), "FCOMM,FCOMM.log");
    EXPECT_EQ(ForumLine(app, {"FCOMM", "", "03/05/96"}), "-o \"03/05/96\" FCOMM,FCOMM.log");
    // Note 3 has no record in nnncheck.dat, so its line carries no -o date.
    EXPECT_EQ(BaseNoteLine(app, "FCOMM", 3), " -s 3 -e 3 -n FCOMM,FCOMM.log");
    EXPECT_EQ(BaseNoteLine(app, "FCOMM", 12), " -o \"12/01/95\"  -s 12 -e 12 -n FCOMM,FCOMM.log");
    EXPECT_EQ(BaseNoteLine(app, "FCOMM", 7), " -o \"01/01/90\"  -s 7 -e 7 -n FCOMM,FCOMM.log");
}

TEST_F(InstructionsTest, FilesWrittenForAChoice) {
    struct Case {
        const char* name;
        PatrolChoice choice;
        // A null pointer in either file field means that the file must not exist after the call,
        // not that it is empty.
        const char* forumFile;  // nullptr: no file
        const char* indexFile;
        bool openCheck;
    };
    const Case cases[] = {
        {"both lists",
         {{{"FCOMM", "", ""}, {"FCHAT", "", "03/05/96"}}, {{"FBOOK", "", ""}}, false},
         "FCOMM,FCOMM.log\r\n-o \"03/05/96\" FCHAT,FCHAT.log\r\nbye\r\n",
         "FBOOK,FBOOK.ini\r\n",
         false},
        {"two-step only", {{}, {{"FBOOK", "", ""}}, true}, nullptr, "FBOOK,FBOOK.ini\r\n", true},
        {"one-step only", {{{"FCOMM", "", ""}}, {}, false}, "FCOMM,FCOMM.log\r\nbye\r\n", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Old instructions are planted for each case, so a list that is empty must remove its file
        // and a list with forums must replace the old text instead of adding to it.
        writeFile(upload("tovforum.txt"), "old\r\n");
        writeFile(upload("tovinit.txt"), "old\r\n");
        // The check file is removed first, because one left by the two-step case would make the
        // next case fail.
        common::RemoveFile(upload("rcvchk.txt"));
        WriteInstructionFiles(app, c.choice);
        EXPECT_EQ(common::FileExists(upload("tovforum.txt")), c.forumFile != nullptr);
        if (c.forumFile) {
            EXPECT_TRUE(SameBytes(readFile(upload("tovforum.txt")), c.forumFile));
        }
        EXPECT_EQ(common::FileExists(upload("tovinit.txt")), c.indexFile != nullptr);
        if (c.indexFile) {
            EXPECT_TRUE(SameBytes(readFile(upload("tovinit.txt")), c.indexFile));
        }
        EXPECT_EQ(common::FileExists(upload("rcvchk.txt")), c.openCheck);
        if (c.openCheck) {
            EXPECT_EQ(common::ReadLines(upload("rcvchk.txt")), common::Lines{"メール開封確認"});
        }
    }
}

TEST_F(InstructionsTest, ForumsWhoseLogNamesCollideGetTheirOwnCaptureFiles) {
    // FGEN.B0001 owns the list FGENB000; FGEN.B0008, registered after it, has
    // none, nor have the forums that are not registered yet.
    writeLines(data("FGENB000.dat"), {"一のフォーラム"});
    forums({R"("FGEN.B0001","一のフォーラム",1,"none","none")", R"("FGEN.B0008","八のフォーラム",1,"none","none")"});
    const PatrolChoice choice{{{"FGEN.B0001", "", ""}, {"FGEN.B0004", "", ""}, {"FGEN.B0008", "", ""}},
                              {{"FGEN.B0012", "", ""}, {"FGEN.B0016", "", ""}, {"FGEN.B0004", "", ""}},
                              false};
    // A log name is the forum's name without the dot, cut to eight characters: FGEN.B0001 gives
    // FGENB000 and FGEN.B0012 gives FGENB001. A forum whose short name is taken gets six
    // characters, a tilde and a number instead. FGEN.B0016 collides with FGEN.B0012 and takes ~3,
    // since ~1 and ~2 are used. FGEN.B0004 stands in both lists and keeps ~1 in each.
    const char* forumFile =
        "FGEN.B0001,FGENB000.log\r\nFGEN.B0004,FGENB0~1.log\r\nFGEN.B0008,FGENB0~2.log\r\nbye\r\n";
    const char* indexFile = "FGEN.B0012,FGENB001.ini\r\nFGEN.B0016,FGENB0~3.ini\r\nFGEN.B0004,FGENB0~1.ini\r\n";
    WriteInstructionFiles(app, choice);
    EXPECT_TRUE(SameBytes(readFile(upload("tovforum.txt")), forumFile));
    EXPECT_TRUE(SameBytes(readFile(upload("tovinit.txt")), indexFile));
    // The given names are remembered in forum.chg. Comparing it after the second run shows that a
    // repeated patrol neither adds entries nor hands out new names.
    const std::string changes = readFile(data("forum.chg"));

    // The next patrol, before any of them was filed, names the same files.
    WriteInstructionFiles(app, choice);
    EXPECT_TRUE(SameBytes(readFile(upload("tovforum.txt")), forumFile));
    EXPECT_TRUE(SameBytes(readFile(upload("tovinit.txt")), indexFile));
    EXPECT_EQ(readFile(data("forum.chg")), changes);
}

TEST_F(InstructionsTest, OutboxIsAddedToWhatTheUploadDirectoryHolds) {
    // An upload list still waiting in the upload directory must survive, with the outbox lines
    // added after it.
    writeFile(upload("upload.txt"), "FCHAT,R,3,res1.txt\r\n");
    writeFile(data("upload.txt"), "FCOMM,B,N,\"Title\",base2.txt,res4.txt\r\nFCHAT,R,5,res5.txt\r\n");
    writeFile(data("sendmail.txt"), "QLB00003 \r\nSubject\r\nmail1.txt\r\n");
    writeFile(data("getprof.txt"), "QLB00002,QLB00002.prf\r\n");
    // Unlike upload.txt, getprof.txt is replaced: the line for QLB00009 is gone afterwards.
    writeFile(upload("getprof.txt"), "QLB00009,QLB00009.prf\r\n");
    // Each body file contains its own name, so the later comparison shows both that it arrived and
    // that it is the right one.
    for (const char* body : {"base2.txt", "res4.txt", "mail1.txt"}) writeFile(data("comment/") + body, body);
    // A body file of the same name is already there and must give way to the one from the outbox.
    writeFile(upload("base2.txt"), "older");

    CarryOutbox(app);

    EXPECT_TRUE(SameBytes(readFile(upload("upload.txt")),
                          "FCHAT,R,3,res1.txt\r\nFCOMM,B,N,\"Title\",base2.txt,res4.txt\r\nFCHAT,R,5,res5.txt\r\n"));
    EXPECT_TRUE(SameBytes(readFile(upload("sendmail.txt")), "QLB00003 \r\nSubject\r\nmail1.txt\r\n"));
    EXPECT_EQ(readFile(upload("getprof.txt")), "QLB00002,QLB00002.prf\r\n");
    for (const char* body : {"base2.txt", "res4.txt", "mail1.txt"}) EXPECT_EQ(readFile(upload(body)), body);
    EXPECT_FALSE(common::FileExists(upload("res5.txt"))) << "a body file that is missing is not made up";

    // Moved: a patrol prepared again, after a terminal that did not start, sends nothing twice.
    EXPECT_FALSE(common::FileExists(data("upload.txt")));
    EXPECT_FALSE(common::FileExists(data("sendmail.txt")));
    // The lists have left the program directory by now, so the second call finds nothing to add
    // and the uploaded files stay byte for byte the same.
    CarryOutbox(app);
    EXPECT_TRUE(SameBytes(readFile(upload("upload.txt")),
                          "FCHAT,R,3,res1.txt\r\nFCOMM,B,N,\"Title\",base2.txt,res4.txt\r\nFCHAT,R,5,res5.txt\r\n"));
    EXPECT_TRUE(SameBytes(readFile(upload("sendmail.txt")), "QLB00003 \r\nSubject\r\nmail1.txt\r\n"));
}

TEST_F(InstructionsTest, ABodyFileNameThatLeavesItsFolderIsNotCopied) {
    writeFile(data("upload.txt"), "FCHAT,R,5,../secret.txt\r\n");
    // Seen from the comment folder, ../secret.txt names this file, so the copy is not skipped
    // merely for lack of a source.
    writeFile(data("secret.txt"), "secret");
    CarryOutbox(app);
    EXPECT_FALSE(common::FileExists(upload("../secret.txt")));
}

}  // namespace
}  // namespace patrol
