// Load Hand From File with PBN files: a PBN session loads, one of more
// than 32 deals loads 32 and says so, a malformed one shows the line and
// leaves no session.
#include <QAction>
#include <vector>

#include "CVTerms.h"
#include "engine/asmGlob.h"
#include "records/CVpbn.h"
#include "test_main_harness.h"

namespace {

using namespace mb;
using mbtest::ScriptedTable;

class LoadPbn : public ScriptedTable {
  protected:
    QString WritePbn(const QString& name, int deals) {
        std::vector<PbnGame> games(static_cast<size_t>(deals));
        for (int i = 0; i < deals; ++i)
            games[size_t(i)].deal = mbtest::MakeDeal(i + 1, i % 4, mbtest::SouthStrongDeal);
        std::string text = PbnGamesText(games);
        QFile file(hands + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        return file.fileName();
    }
};

TEST_F(LoadPbn, PbnFileMakesTheSession) {
    WriteIni("");
    f = Start();
    ASSERT_TRUE(LoadSessionFromPath(WritePbn("four.pbn", 4)));
    EXPECT_EQ(Cv().GamePhase, 0);
    EXPECT_EQ(Cv().NumDeals, 4);
    EXPECT_EQ(Cv().BoardNo[3], 4);
    EXPECT_EQ(Eng().board.BoardDealer[1], South);
    const HandDeal want = mbtest::MakeDeal(1, 0, mbtest::SouthStrongDeal);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(Eng().board.BoardHands[2][k], want.hands[k]);
}

TEST_F(LoadPbn, MoreThanThirtyTwoDealsLoadThirtyTwoAndSaySo) {
    WriteIni("");
    f = Start();
    script.Push(mbtest::BoxAnswer(Tx(49), QMessageBox::Ok));
    ASSERT_TRUE(LoadSessionFromPath(WritePbn("forty.pbn", 40)));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Cv().NumDeals, 32);
    // Exactly 32: no message.
    ASSERT_TRUE(LoadSessionFromPath(WritePbn("thirtytwo.pbn", 32)));
    EXPECT_EQ(Cv().NumDeals, 32);
}

TEST_F(LoadPbn, MalformedPbnShowsTheLineAndLoadsNothing) {
    WriteIni("");
    f = Start();
    ASSERT_TRUE(LoadSessionFromPath(WritePbn("good.pbn", 3)));
    QFile bad(hands + "bad.pbn");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(
        "% PBN 2.1\r\n[Board \"1\"]\r\n[Dealer \"N\"]\r\n"
        "[Deal \"N:AKQJ.543.543.543 765.QJT.QJT9.JT9 432.AK2.AK2.AKQ2\"]\r\n");
    bad.close();
    const QString want = Tx(46) + "\n" + Tx(36) +
                         " 4: [[Deal \"N:AKQJ.543.543.543 765.QJT.QJT9.JT9 432.AK2.AK2.AKQ2\"]]\n" +
                         Tx(43);
    script.Push(mbtest::BoxAnswer(want, QMessageBox::Ok));
    EXPECT_FALSE(LoadSessionFromPath(hands + "bad.pbn"));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Cv().GamePhase, -1);
    EXPECT_TRUE(f->SessionStartLabel->isVisible());
    // The deals loaded before are still in the store.
    EXPECT_EQ(Eng().board.BoardCount, 3);
}

}  // namespace
