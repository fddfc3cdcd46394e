// Playing a deal at the real table for the commands' tests: the user's
// cards chosen plainly (the first legal one), the trick ends continued,
// and a snapshot of everything a player or the engine would notice.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <sstream>

#include "CVTerms.h"
#include "CVcmds.h"
#include "CVplay.h"
#include "engine/asmGlob.h"
#include "test_main_harness.h"

namespace mbtest {

// South declares with 23 points; the user plays South and dummy North.
inline const char* const SouthDeclares[4][4] = {
    {"AKQJ", "543", "543", "543"},
    {"432", "AK2", "AK2", "AKQ2"},
    {"765", "QJT", "QJT9", "JT9"},
    {"T98", "9876", "876", "876"},
};
// East declares with 23 points; South (the user) makes the opening lead.
inline const char* const EastDeclares[4][4] = {
    {"T98", "9876", "876", "876"},
    {"765", "QJT", "QJT9", "JT9"},
    {"432", "AK2", "AK2", "AKQ2"},
    {"AKQJ", "543", "543", "543"},
};

inline std::string RecordText(const mb::PlayRecord& r) {
    std::string s;
    for (const auto& t : r.trick) {
        for (const auto& c : t) s += std::string(c.view()) + '|';
        s += '\n';
    }
    return s;
}

// What the table shows and the play state behind it.
inline std::string Snapshot(const mb::TFormMain& f) {
    const mb::CVglob& cv = mb::Cv();
    std::ostringstream o;
    o << "trick " << cv.TrickNo << " card " << cv.CardNo << " next " << cv.NextToPlay << " turn "
      << cv.TurnOwner << " byUser " << cv.CardByUser << " tricks " << cv.DeclarerTricks << '/'
      << cv.NsTricks << '/' << cv.EwTricks << " labels " << f.TrickNsLabel->text().toStdString()
      << '/' << f.TrickEwLabel->text().toStdString() << " mode " << cv.PlayerMode << " control "
      << cv.Control[0] << cv.Control[1] << cv.Control[2] << cv.Control[3] << " mark "
      << f.CardSelectMark->isVisible() << '@' << f.CardSelectMark->x() << ','
      << f.CardSelectMark->y() << " marker " << f.DealerSide->x() << ',' << f.DealerSide->y()
      << "\nhands";
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) o << ' ' << cv.Hands[seat][s].view();
    o << "\nimages ";
    for (int k = 0; k < 52; ++k) o << (f.Image[k]->isVisible() ? '1' : '0');
    o << " centre ";
    for (int p = 0; p < 4; ++p) o << (f.PlayCard[p]->isVisible() ? '1' : '0');
    o << '\n' << RecordText(cv.PlayRecord);
    return o.str();
}

class CommandTable : public TableFixture {
  protected:
    mb::TFormMain* f = nullptr;
    DialogScript script;

    void TearDown() override {
        EXPECT_TRUE(script.unexpected.empty())
            << "unexpected dialog: " << script.unexpected.front();
        TableFixture::TearDown();
    }
    // The user's counts, answered truly whenever asked.
    void AllowCounts() {
        script.Allow({"TDilgHcp",
                      [](QWidget* w) { return qobject_cast<mb::TDilgHcp*>(w) != nullptr; },
                      [](QWidget* w) {
                          auto* d = static_cast<mb::TDilgHcp*>(w);
                          d->SpinEdit1->setValue(mb::Cv().SeatHcp[mb::Cv().CurrentSeat]);
                          d->Button1->click();
                      }});
    }
    // Loads the deal and plays the auction up to the Start Play button;
    // a user declarer chooses a part score in notrump.
    void ToStartPlay(const char* const deal[4][4]) {
        ASSERT_TRUE(mb::LoadSessionFromPath(WriteHands("d.hnd", {MakeDeal(1, mb::North, deal)})));
        AllowCounts();
        script.Allow({"TDilgTarg",
                      [](QWidget* w) { return qobject_cast<mb::TDilgTarg*>(w) != nullptr; },
                      [](QWidget* w) { static_cast<mb::TDilgTarg*>(w)->Button1->click(); }});
        QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
        ASSERT_TRUE(f->PlayStartBtn->isVisible());
    }
    void ToPlay(const char* const deal[4][4]) {
        ToStartPlay(deal);
        QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
        ASSERT_EQ(mb::Cv().GamePhase, 2);
    }
    // Nothing runs: the user is to play, the trick end waits, or the deal
    // is over.
    bool Settled() const {
        const mb::CVglob& cv = mb::Cv();
        if (f->Timer1->isActive() || cv.ReplayMode != 0) return false;
        return cv.DealEnded || cv.WaitingForClick || f->ContinueBtn->isVisible() ||
               cv.TurnOwner == 1;
    }
    static int LegalImage() { return mbtest::LegalImage(); }
    void PlayUserCard() { f->CardClickCB(LegalImage()); }
    // Plays on until stop() holds at a settled moment (true) or the deal
    // ends (false).
    bool PlayUntil(const std::function<bool()>& stop) {
        for (int guard = 0; guard < 400; ++guard) {
            if (!WaitFor([&] { return Settled(); })) return false;
            if (stop()) return true;
            const mb::CVglob& cv = mb::Cv();
            if (cv.DealEnded) return false;
            if (cv.WaitingForClick)
                f->FormClick();
            else if (f->ContinueBtn->isVisible())
                f->ContinueBtn->click();
            else
                PlayUserCard();
        }
        return false;
    }
    // The user's turn (not a trick end) in trick `trick`, or later.
    bool UserTurnIn(int trick, bool beforeUsersCard = true) {
        return PlayUntil([=] {
            const mb::CVglob& cv = mb::Cv();
            return cv.TurnOwner == 1 && !cv.WaitingForClick && cv.TrickNo >= trick &&
                   (!beforeUsersCard || !cv.CardByUser);
        });
    }
    std::string PlayToTheEnd() {
        PlayUntil([] { return false; });
        return RecordText(mb::Cv().PlayRecord);
    }
};

// A message box whose text begins with `start`, closed with OK.
inline Answer BoxStarting(const QString& start, QString* seen = nullptr) {
    return {"message box: " + start.toStdString() + "...",
            [start](QWidget* w) {
                auto* b = qobject_cast<QMessageBox*>(w);
                return b && b->text().startsWith(start);
            },
            [seen](QWidget* w) {
                auto* b = static_cast<QMessageBox*>(w);
                if (seen) *seen = b->text();
                b->button(QMessageBox::Ok)->click();
            }};
}

}  // namespace mbtest
