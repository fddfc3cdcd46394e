/*
 * Takes a deal from the point announcements to a contract the engine knows. RunAuction sets the
 * order and works on the shared Cv() state: Announce fills the counts of one seat at a time, and
 * the declarer, the computer's contract and the engine's inference inputs are all derived from
 * those counts, so all four seats must have announced first. A deal without a declarer is exposed
 * and scored at once; any other ends with the play start button shown.
 */
#include "CVbid.h"

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVdisp.h"
#include "CVnewses.h"
#include "CVnotation.h"
#include "UnitHcp.h"
#include "UnitMain.h"
#include "UnitTarg.h"
#include "engine/asmGlob.h"
#include "engine/asmKnow.h"
#include "engine/asmModul.h"
#include "records/CVcontract.h"

namespace mb {

// ------------------------------------------------------------ counting

void CountSeat(const Holding hand[4], int& hcp, int len[4], int& distPoints) {
    hcp = 0;
    distPoints = -1;  // the seat's own minus one: 4-3-3-3 gives -1
    for (int s = 0; s < 4; ++s) {
        std::string_view t = hand[s].view();
        len[s] = HoldingCount(t);
        hcp += HoldingHcp(t);
        // Points for a void, a singleton and a doubleton. With the -1 start, 4-4-3-2 gives 0,
        // 5-4-3-1 gives 2 and 5-4-4-0 gives 4.
        static constexpr int ShortSuitPoints[4] = {5, 3, 1, 0};
        distPoints += len[s] < 3 ? ShortSuitPoints[len[s]] : 0;
    }
}

// ------------------------------------------------------------ declarer

int DeclarerFor(const int hcp[4], int dealer) {
    // The rule the closed room and cvtool use too: one copy of it.
    return ContractDeclarer(hcp, dealer);
}

// ------------------------------------------------------------ contract

Contract ContractFromChoice(int target, int trumpItem) {
    static constexpr const char* PartScore[5] = {"1N  ", "1S  ", "1H  ", "1D  ", "1C  "};
    static constexpr const char* Game[5] = {"3N  ", "4S  ", "4H  ", "5D  ", "5C  "};
    // Keeps the table index in range: an item below 0 becomes notrump, one above 4 becomes clubs.
    trumpItem = std::clamp(trumpItem, 0, 4);
    Contract c;
    c.set(target == 1 ? Game[trumpItem] : PartScore[trumpItem]);
    return c;
}

// ------------------------------------------------------------ engine inputs

void WriteInferenceInputs(AsmGlob& eng, const CVglob& cv) {
    // Both seats must be real ones, as Dummy indexes SuitLength below; otherwise nothing is
    // written.
    if (cv.Declarer < 0 || cv.Declarer > 3 || cv.Dummy < 0 || cv.Dummy > 3) return;
    const int strain = StrainFromLetter(cv.Contract.c[1]);
    if (strain < 0) return;
    WriteContractKnowledge(eng, cv.SeatHcp, cv.Declarer, strain, cv.SuitLength[cv.Dummy]);
}

bool HandContractToEngine(AsmGlob& eng, CVglob& cv) {
    // The engine gets local copies, so the declarer and contract in cv stay as they are whatever
    // the call does with its arguments.
    int mode = 1, decl = cv.Declarer, result = 0;
    Contract c = cv.Contract;
    SetContract(eng, mode, decl, c, result);
    // A refused contract must not leave inferences behind, so they are written only after this
    // test.
    if (result != 0) return false;
    WriteInferenceInputs(eng, cv);
    return true;
}

// ------------------------------------------------------------ at the table

void SwapSeats() {
    CVglob& cv = Cv();
    if (TFormMain* f = FormMain()) HideHands(cv, *f);
    // Gives the user his partner's seat, which is the declarer's when RunAuction calls this.
    // SeatsSwapped is left to the caller, here and in SwapBack.
    cv.Control[PartnerOf(cv.YourSeat)] = 1;
    cv.PlayerMode = 3;
}

void SwapBack() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (f) HideHands(cv, *f);
    cv.Control[PartnerOf(cv.YourSeat)] = 0;
    cv.PlayerMode = 1;
    if (f) ShowStatus(cv, *f);
}

namespace {

// Step 6: one announcement, the computer's after a pause, the user's
// asked until it is the true count.
void Announce(CVglob& cv, TFormMain& f) {
    const int seat = cv.CurrentSeat;
    CountSeat(cv.Hands[seat], cv.SeatHcp[seat], cv.SuitLength[seat], cv.SeatDistPoints[seat]);
    const QString text = (QString::number(cv.SeatHcp[seat]) + Tx(15)).left(5);
    if (cv.Control[seat] == 0) {
        Wait(500);
    } else {
        const QPoint at = DialogPoint(-70, 0);
        for (;;) {
            const QString answer = f.DilgHcp->Ask(SeatName(cv.Settings.SymbolNo, seat), at);
            // The answer is compared as text, so "12" passes for 12 points but "012" does not; the
            // right count is the only way out of the loop.
            if (answer == QString::number(cv.SeatHcp[seat])) break;
            ShowError(&f, Tx(62));
        }
    }
    cv.AnnouncementText = text;
    ShowAnnouncement(cv, f);
}

// Step 10 for a computer declarer.
Contract ComputerContract(const CVglob& cv) {
    int suitHcp[4][4];
    // CountSeat keeps only a seat's total, so the points of each suit are counted again here from
    // the dealt cards.
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) suitHcp[seat][s] = HoldingHcp(cv.DealtHands[seat][s].view());
    return ChooseContract(cv.Declarer, cv.Dummy, cv.SuitLength, cv.SeatHcp, cv.SeatDistPoints,
                          suitHcp);
}

}  // namespace

void RunAuction() {
    CVglob& cv = Cv();
    TFormMain* fp = FormMain();
    if (!fp) return;
    TFormMain& f = *fp;
    // Step 1.
    if (cv.SeatsSwapped) {
        // Must come before the announcements: a partner's seat still under the user's control
        // would make Announce ask him for its count.
        SwapBack();
        cv.SeatsSwapped = false;
    }
    // Step 2.
    cv.Hands = cv.DealtHands;
    cv.Declarer = SeatUnknown;
    cv.CurrentSeat = cv.Dealer;
    // Step 3.
    HideHands(cv, f);
    HideAnnouncements(f);
    HideAuctionPanel(cv, f);
    HideContract(f);
    HidePlayPanel(cv, f);
    ClearTrick(f);
    ClearStatusText(f);
    DrawHands(cv, f);
    ShowAuctionPanel(cv, f);
    ShowDealerMarker(cv, f);
    // Step 5.
    ClearAuctionRecords(Eng());
    // Step 6.
    for (cv.AnnouncementNo = 1; cv.AnnouncementNo <= 4; ++cv.AnnouncementNo) {
        Announce(cv, f);
        cv.CurrentSeat = NextSeat[cv.CurrentSeat];
    }
    // The loop ends with 5; this puts back the number of the last announcement made.
    cv.AnnouncementNo = 4;
    // Step 7.
    cv.Declarer = DeclarerFor(cv.SeatHcp, cv.Dealer);
    const bool passedOut = cv.Declarer == NoSeat;
    if (passedOut) {
        cv.Contract.set("P.O.");
    } else {
        cv.Dummy = PartnerOf(cv.Declarer);
        // Step 8.
        if (cv.Control[cv.Dummy] == 1 && cv.Dummy == cv.YourSeat) {
            if (AskYesNo(&f, Tx(63))) {
                SwapSeats();
                cv.SeatsSwapped = true;
            }
        }
        // Step 9.
        DrawHands(cv, f);
        // Step 10.
        if (cv.Control[cv.Declarer] == 1) {
            int target = 0, trump = 0;
            f.DilgTarg->Ask(DialogPoint(-70, -55), target, trump);
            cv.Contract = ContractFromChoice(target, trump);
        } else {
            cv.Contract = ComputerContract(cv);
        }
        HandContractToEngine(Eng(), cv);
    }
    // Step 11.
    ShowAuctionResult(cv, f);
    // Step 12.
    if (passedOut) {
        ExposeAll();
        ScoreDeal();
    } else {
        SetBigButtonCaption(f.PlayStartBtn, Tx(162));
        f.PlayStartBtn->show();
        f.ButtonBorder->show();
        f.PlayStartBtn->raise();
        f.PlayStartBtn->setFocus();
    }
    UpdateMenus();
}

}  // namespace mb
