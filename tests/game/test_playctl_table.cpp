// The play controller at the real table: a claim and a concession carried
// out, and the point dialog answered from the keyboard.
#include "CVTerms.h"
#include "CVplay.h"
#include "test_main_harness.h"

namespace {

using namespace mb;

class PlayTable : public mbtest::TableFixture {
  protected:
    TFormMain* f = nullptr;
    mbtest::DialogScript script;

    void TearDown() override {
        EXPECT_TRUE(script.unexpected.empty())
            << "unexpected dialog: " << script.unexpected.front();
        TableFixture::TearDown();
    }
    // Up to the user's first card, with the contract given.
    void ToFirstUserCard(int target, int trump) {
        // The user plays all four seats: no pauses between the counts.
        WriteIni(
            "PlayerMode=3\r\nControlNorth=1\r\nControlSouth=1\r\nControlEast=1\r\n"
            "ControlWest=1\r\n");
        f = Start();
        ASSERT_TRUE(LoadSessionFromPath(
            WriteHands("s.hnd", {mbtest::MakeDeal(1, North, mbtest::SouthStrongDeal)})));
        // Each count typed into the spin edit and confirmed with Enter.
        script.Allow({"TDilgHcp by keyboard",
                      [](QWidget* w) { return qobject_cast<TDilgHcp*>(w) != nullptr; },
                      [](QWidget* w) {
                          auto* d = static_cast<TDilgHcp*>(w);
                          d->SpinEdit1->selectAll();
                          QTest::keyClicks(d->SpinEdit1,
                                           QString::number(Cv().SeatHcp[Cv().CurrentSeat]));
                          QTest::keyClick(d->SpinEdit1, Qt::Key_Return);
                      }});
        script.Push(mbtest::TargAnswer(target, trump));
        QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
        ASSERT_TRUE(script.Done());
        ASSERT_EQ(Cv().SeatHcp[South], 23);
        ASSERT_EQ(script.allowedSeen, 4);
        QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Cv().TurnOwner == 1 && !f->Timer1->isActive(); }, 20000));
    }
};

struct ClaimCase {
    int mode;        // 1 claim, 2 concession
    bool afterLead;  // the lead is played before the claim
    const char* words[4];
};
void PrintTo(const ClaimCase& c, std::ostream* os) {
    *os << (c.mode == 1 ? "claim" : "concession")
        << (c.afterLead ? " after the lead" : " at the lead");
}

class ClaimAtTheTable : public PlayTable, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimAtTheTable, UserDeclarersClaimEndsThePlay) {
    const ClaimCase& c = GetParam();
    ToFirstUserCard(0, 0);
    CVglob& cv = Cv();
    ASSERT_EQ(cv.TrickNo, 1);
    ASSERT_EQ(cv.CardNo, 1);  // the user leads for West
    if (c.afterLead) {
        RankMask m = 0;
        ParseHolding(cv.Hands[West][Hearts].view(), m);
        f->CardClickCB(Hearts * 13 + __builtin_ctz(m));
        ASSERT_EQ(cv.CardNo, 2);
    }
    const int before = cv.DeclarerTricks;
    // As the Claim and Concede commands do: the mode, then a play step.
    cv.ClaimMode = c.mode;
    cv.ClaimPending = 1;
    PlayStep();
    EXPECT_EQ(cv.TurnOwner, 4);
    EXPECT_EQ(cv.DeclarerTricks, before + (c.mode == 1 ? 13 : 0));
    // The unplayed cells of the current trick, then the words in the next.
    // The words go to the first trick without a card; a trick begun keeps
    // its cards and gets " - " in the rest.
    const int first = c.afterLead ? 1 : 0;
    if (c.afterLead) {
        EXPECT_NE(cv.PlayRecord.trick[0][TrickCell(West)].view(), " - ");
        EXPECT_EQ(cv.PlayRecord.trick[0][TrickCell(North)].view(), " - ");
    }
    for (int k = 0; k < 4 && c.words[k]; ++k)
        EXPECT_EQ(cv.PlayRecord.trick[first][k].view(), c.words[k]) << k;
    EXPECT_EQ(cv.PlayRecord.trick[first][4].view().substr(0, 2), " -");
    EXPECT_EQ(cv.PlayRecord.trick[first + 1][0].view(), " - ");
    EXPECT_EQ(cv.PlayRecord.trick[12][0].view(), " - ");
    // The next tick exposes and scores the deal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->FormSc->isVisible(); }, 5000));
    EXPECT_EQ(cv.OpenRoom[0].status, South);
    EXPECT_EQ(cv.OpenRoom[0].result, c.mode == 1 ? 7 : -7);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClaimAtTheTable,
                         ::testing::Values(ClaimCase{1, false, {"C l", "a i", "m  ", nullptr}},
                                           ClaimCase{1, true, {"C l", "a i", "m  ", nullptr}},
                                           ClaimCase{2, true, {"C o", "n c", "e d", "e  "}}));

}  // namespace

namespace {

using namespace mb;

// South declares 4S holding every top card; North holds all thirteen
// spades. The user defends as East (3 points).
const char* const AllTops[4][4] = {
    {"", "", "", "AKQJT98765432"},
    {"AK", "AKQJ", "AKQJT98", ""},
    {"", "", "", ""},
    {"", "", "", ""},
};

class RefusedClaim : public PlayTable {};

TEST_F(RefusedClaim, TheComputersCardIsPlayedAndNoClaimIsOfferedAgain) {
    WriteIni("YourSeat=2\r\n");
    f = Start();
    ASSERT_TRUE(LoadSessionFromPath(WriteHands("tops.hnd", {mbtest::MakeDeal(1, North, AllTops)})));
    script.Push(mbtest::HcpAnswer(3));
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    ASSERT_TRUE(script.Done());
    ASSERT_EQ(Cv().Declarer, South);
    ASSERT_EQ(Cv().Contract.view(), "4S  ");
    int offers = 0;
    script.Allow({"claim offer, No",
                  [](QWidget* w) { return qobject_cast<TDilgDcls*>(w) != nullptr; },
                  [&](QWidget* w) {
                      auto* d = static_cast<TDilgDcls*>(w);
                      EXPECT_EQ(d->Label1->text(), Tx(67));
                      ++offers;
                      d->NoBtn->click();
                  }});
    QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
    while (!f->FormSc->isVisible()) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return f->FormSc->isVisible() || Cv().WaitingForClick ||
                       (Cv().TurnOwner == 1 && !f->Timer1->isActive());
            },
            20000))
            << "trick " << Cv().TrickNo;
        if (f->FormSc->isVisible()) break;
        if (Cv().WaitingForClick) {
            QTest::mouseClick(f->centralWidget(), Qt::LeftButton, {}, QPoint(5, 5));
            continue;
        }
        // East follows suit when it can.
        const CVglob& cv = Cv();
        int image = -1;
        for (int pass = 0; pass < 2 && image < 0; ++pass)
            for (int s = 0; s < 4 && image < 0; ++s) {
                if (pass == 0 && (cv.CardNo == 1 || s != cv.LedSuit)) continue;
                RankMask m = 0;
                ParseHolding(cv.Hands[East][s].view(), m);
                for (int r = 0; r < 13 && image < 0; ++r)
                    if (m & (1u << r)) image = s * 13 + r;
            }
        ASSERT_GE(image, 0);
        f->CardClickCB(image);
    }
    ASSERT_EQ(offers, 1) << "the claim is offered once and not again after No";
    EXPECT_FALSE(Cv().ClaimsAllowed);
    // The deal was played out to the end: every trick is in the record.
    EXPECT_EQ(Cv().NsTricks + Cv().EwTricks, 13);
    EXPECT_EQ(Cv().DeclarerTricks, 13);
    for (const auto& t : Cv().PlayRecord.trick)
        for (int k = 0; k < 4; ++k) EXPECT_NE(t[k].view(), " - ");
}

}  // namespace
