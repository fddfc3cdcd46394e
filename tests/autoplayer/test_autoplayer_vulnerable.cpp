// Language 1 scores both sides vulnerable in the closed room as in the
// game: cvauto's scores are those of `cvtool play --vul`, its records are
// in the Japanese notation's Shift-JIS and read back to the same boards.
#include <cstdlib>

#include "records/CVscore.h"
#include "records/CVteamFiles.h"
#include "test_autoplayer_fixture.h"

namespace {

using mbtest::AutoFixture;
using mbtest::Records;

TEST_F(AutoFixture, JapaneseScoresBothSidesVulnerable) {
    ASSERT_TRUE(mb::ScoringVulnerable(1));  // the rule the game scores by
    WriteIni("SymbolNo=10\r\nLanguage=1\r\n");
    CopySourceHands("MyHands/session8.hnd");
    ASSERT_EQ(RunProgram({"1", "1", "0"}), 0);
    const auto recs = Records(Read("CLOSED.REC"));
    ASSERT_EQ(recs.size(), 8u);

    QProcess tool;
    tool.start(CVTOOL_PATH, {"play", "--level", "1", "--vul", dir + "CLOSED.HND"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    const auto want = Records(tool.readAllStandardOutput().toStdString());
    ASSERT_EQ(want.size(), 8u);
    bool gameMade = false;
    for (size_t n = 0; n < 8; ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(recs[n].symbolNo, 10);
        const mb::HandRecordBoard& a = recs[n].board;
        const mb::HandRecordBoard& b = want[n].board;
        EXPECT_EQ(a.contract.view(), b.contract.view());
        EXPECT_EQ(a.nsScore, b.nsScore);
        const mb::ResultFileRead line =
            mb::ReadResultFileText(Read("AUTORSLT.B" + QString::number(n + 1)));
        ASSERT_EQ(line.kind, mb::ResultFileRead::Result);
        EXPECT_EQ(line.record.score, b.nsScore);
        // A made game shows the vulnerable bonus: 500 on top of the tricks.
        if (a.declarer != mb::NoSeat && a.result >= 0 && std::abs(a.nsScore) >= 600)
            gameMade = true;
    }
    EXPECT_TRUE(gameMade) << "no made game among the deals: the bonus is not seen";
}

}  // namespace
