// Files the programs rely on, written when the write cannot succeed: a
// full disk, a folder of the file's name, a folder the user cannot write.
// Each writer reports the failure and leaves the old file byte for byte.
#include <QAction>
#include <QTemporaryDir>

#include "../support/write_failures.h"
#include "CVTerms.h"
#include "CVteam.h"
#include "test_main_harness.h"

namespace {

using namespace mb;

using mbtest::ExpectFailedWriteKeepsOld;
using mbtest::Failure;
using mbtest::kFailures;
using mbtest::Slurp;

TEST(WriteFailures, OptionSettingsKeepTheOldFile) {
    QTemporaryDir tmp;
    CVglob g;
    g.YourSeat = 2;
    for (Failure f : kFailures) {
        ExpectFailedWriteKeepsOld(f, tmp.path(), "CV.INI",
                                  [&](const QString& p) { return SaveOptionSettings(p, g); });
        ExpectFailedWriteKeepsOld(f, tmp.path(), "CV.INI",
                                  [&](const QString& p) { return WriteLanguageSettings(p, 1, 2); });
        ExpectFailedWriteKeepsOld(f, tmp.path(), "CV.INI",
                                  [&](const QString& p) { return WriteShowInfo(p, 0); });
    }
}

TEST(WriteFailures, HandFileKeepsTheOldFile) {
    QTemporaryDir tmp;
    HandDeals deals;
    deals.count = 1;
    deals.deal[0].boardNo = 1;
    for (Failure f : kFailures) {
        if (f == Failure::UnreadableOldFile) continue;  // a hand file is replaced whole
        ExpectFailedWriteKeepsOld(f, tmp.path(), "a.hnd", [&](const QString& p) {
            return WriteHandFile(p.toStdString(), deals);
        });
    }
}

// Save Option Settings in the game: the message, and the old file as it was.
class SaveOptionSettingsFails : public mbtest::TableFixture {};

TEST_F(SaveOptionSettingsFails, ShowsTheMessage) {
    WriteIni("YourSeat=1\r\n; the user's own notes\r\n");
    const QByteArray old = Slurp(bin + "CV.INI");
    TFormMain* f = Start();
    Cv().YourSeat = 3;
    mbtest::DialogScript script;
    const QString path = SettingsPath(Cv().ProgramDir);
    script.Push(mbtest::BoxAnswer(Tx(32) + "\n" + path, QMessageBox::Ok));
    {
        mbtest::FullDisk full(8);
        f->SaveOptionSettingCmdClick();
    }
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(script.unexpected.empty());
    EXPECT_EQ(Slurp(bin + "CV.INI"), old);
}

}  // namespace

// The team match's files: CLOSED.HND at the match's start, LASTSESS.2LG at
// its end (no auto player here: the closed room stays empty).
class TeamFilesFail : public mbtest::TableFixture {
  protected:
    mbtest::DialogScript script;
    TFormMain* f = nullptr;

    void SetUp() override {
        TableFixture::SetUp();
        WriteIni("");
        HandDeals all;
        HandFileError err;
        ASSERT_TRUE(ReadHandFile(std::string(MB_SOURCE_DATA) + "/MyHands/session8.hnd",
                                 HandRules::Game, all, err));
        all.count = 2;
        ASSERT_TRUE(WriteHandFile((hands + "two.hnd").toStdString(), all));
        f = Start();
        // The lock on the exchange files, as after a first match: a file of
        // the folder before the failures, not one they leave behind.
        ASSERT_TRUE(TakeTeamMatchLock());
    }
    void TearDown() override {
        EXPECT_TRUE(script.unexpected.empty())
            << "unexpected dialog: " << script.unexpected.front();
        TableFixture::TearDown();
    }
    // A team match on two.hnd; then answers the dialogs queued after it.
    void StartMatch(std::initializer_list<mbtest::Answer> then = {}) {
        script.Push(mbtest::FileAnswer(hands + "two.hnd"));
        for (const auto& a : then) script.Push(a);
        f->TeamLoadHandFromFileCmd->trigger();
    }
};

TEST_F(TeamFilesFail, ClosedHandsKeepTheOldFile) {
    const QString closed = bin + "CLOSED.HND";
    for (Failure fail : {Failure::FullDisk, Failure::FolderOfTheName}) {
        ExpectFailedWriteKeepsOld(
            fail, tmp.path() + "/bin", "CLOSED.HND", [&](const QString& path) {
                EXPECT_EQ(path, closed);
                StartMatch({mbtest::BoxAnswer(Tx(32) + "\n" + closed, QMessageBox::Ok)});
                EXPECT_EQ(Cv().AutoPlayerPid, 0);  // no closed room on the old deals
                return !script.Done();             // the message is the failure's report
            });
    }
}

TEST_F(TeamFilesFail, SummaryOnAFullDiskIsNotLeftHalfWritten) {
    StartMatch();
    ASSERT_TRUE(script.Done());
    script.Push(mbtest::BoxAnswer(Tx(33), QMessageBox::Cancel));
    {
        mbtest::FullDisk full(8);
        f->AutomaticDealCmd->trigger();  // a new session ends the match
    }
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(QFile::exists(bin + "LASTSESS.2LG"));
    EXPECT_FALSE(f->ContinuationCmd->isEnabled());
    for (const QString& name : QDir(bin).entryList(QDir::Files))
        EXPECT_FALSE(name.startsWith("LASTSESS.2LG")) << name.toStdString();
}
