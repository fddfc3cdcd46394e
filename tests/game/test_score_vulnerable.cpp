// The game scores a deal vulnerable exactly when Language is 1, the rule
// cvauto follows in the closed room.
#include "test_main_harness.h"

namespace {

using namespace mb;

class ScoreVulnerable : public mbtest::TableFixture {};

TEST_F(ScoreVulnerable, LanguageOneScoresBothSidesVulnerable) {
    struct Case {
        int language;
        const char* contract;
        int declarer, tricks, nsScore;
    };
    const Case cases[] = {
        {0, "3N  ", South, 9, 400}, {1, "3N  ", South, 9, 600},  // game bonus 300 / 500
        {0, "4S  ", East, 8, 100},  {1, "4S  ", East, 8, 200},   // 50 / 100 an undertrick
        {0, "1H  ", North, 8, 110}, {1, "1H  ", North, 8, 110},  // a part score alike
        {2, "3N  ", South, 9, 400}, {3, "3N  ", South, 9, 400}, {4, "3N  ", South, 9, 400},
    };
    WriteIni("");
    ASSERT_TRUE(Start());
    CVglob& g = Cv();
    for (const Case& c : cases) {
        g.Settings.Language = c.language;
        g.DealIndex = 1;
        g.Contract.set(c.contract);
        g.Declarer = c.declarer;
        g.DeclarerTricks = c.tricks;
        ScoreDeal();
        EXPECT_EQ(g.OpenRoom[0].score, c.nsScore) << "Language " << c.language << " " << c.contract;
    }
}

}  // namespace
