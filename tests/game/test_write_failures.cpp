// Files the programs rely on, written when the write cannot succeed: a
// full disk, a folder of the file's name, a folder the user cannot write.
// Each writer reports the failure and leaves the old file byte for byte.
#include <QTemporaryDir>

#include "../common/write_failures.h"
#include "CVTerms.h"
#include "test_main_harness.h"

namespace {

using namespace mb;

using mbtest::Failure;
using mbtest::ExpectFailedWriteKeepsOld;
using mbtest::kFailures;
using mbtest::Slurp;

TEST(WriteFailures, OptionSettingsKeepTheOldFile) {
    QTemporaryDir tmp;
    CVglob g;
    g.YourSeat = 2;
    for (Failure f : kFailures) {
        ExpectFailedWriteKeepsOld(f, tmp.path(), "CV.INI", [&](const QString& p) {
            return SaveOptionSettings(p, g);
        });
        ExpectFailedWriteKeepsOld(f, tmp.path(), "CV.INI", [&](const QString& p) {
            return WriteLanguageSettings(p, 1, 2);
        });
        ExpectFailedWriteKeepsOld(f, tmp.path(), "CV.INI", [&](const QString& p) { return WriteShowInfo(p, 0); });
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
