#include "CVplay.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "CVTerms.h"
#include "CVcmds.h"
#include "CVdisp.h"
#include "CVnewses.h"
#include "UnitDcls.h"
#include "UnitMain.h"
#include "analysis/mbExpert.h"
#include "engine/asmGlob.h"
#include "engine/asmLevel.h"
#include "engine/asmModul.h"

namespace mb {

// ------------------------------------------------------------ rules

int PlayModeFor(const CVglob& cv, int seat) {
    // A rewind only checks the recorded cards.
    if (cv.ReplayMode != 0) return 2;
    // The last trick is always played out by the computer for every seat.
    if (cv.PlayerMode == 0 || cv.TrickNo == 13) return 1;
    const int controller = (seat == cv.Dummy && cv.Declarer < 4) ? cv.Declarer : seat;
    return cv.Control[controller] == 1 ? 2 : 1;
}

int TurnOwnerAfter(const CVglob& cv) {
    if (cv.TrickNo > 13) return 4;
    if (cv.TrickNo == 13) return 0;
    if (cv.NextToPlay == cv.Dummy && cv.Declarer < 4) return cv.Control[cv.Declarer];
    return cv.Control[cv.NextToPlay];
}

bool TrustSignalsFor(const CVglob& cv) {
    if (cv.Settings.TrustSignals == 1) return true;
    // Two computer defenders read each other's signals; a rewind, which
    // plays every seat as the user's, reads them as the play did.
    if (cv.Declarer == North || cv.Declarer == South)
        return UserControl(cv, East) == 0 && UserControl(cv, West) == 0;
    if (cv.Declarer == East || cv.Declarer == West)
        return UserControl(cv, North) == 0 && UserControl(cv, South) == 0;
    return false;
}

void SetPlayOptions(AsmGlob& eng, const CVglob& cv) {
    eng.opt.TenAsT = cv.Settings.tenAsT() ? 1 : 0;
    eng.opt.LeadFromAKOption = u8(cv.Settings.LeadFromAK == 1 ? 1 : 0);
    eng.opt.TrustSignals = TrustSignalsFor(cv) ? 1 : 0;
    // The other switches keep the values the engine's conventions are built on.
    const EngineOptions fixed;
    std::copy(std::begin(fixed.Conventions), std::end(fixed.Conventions), eng.opt.Conventions);
}

bool TakeUpProposal(const CVglob& cv) {
    if (cv.ReplayMode != 0 || !cv.ClaimsAllowed) return false;
    if (cv.ClaimMode != 1 && cv.ClaimMode != 2) return false;
    if (cv.TrickNo == 13) return false;
    if (cv.CurrentSeat != cv.Declarer && cv.CurrentSeat != cv.Dummy) return false;
    const int left = 14 - cv.TrickNo;
    return cv.ClaimMode == 1 ? left == cv.MoverTricks : left == cv.OtherTricks;
}

void ChooseSelection(CVglob& cv, int p) {
    int last = 0;
    for (int k = 1; k <= 13; ++k)
        if (cv.Slots[p][k].suit != 4) last = k;
    auto wholeHand = [&] {
        cv.SelectFirst = 1;
        cv.SelectLast = std::max(1, last);
        cv.SelectIndex = (cv.SelectFirst + cv.SelectLast) / 2;
    };
    if (cv.CardNo == 1) {
        wholeHand();
        return;
    }
    int first = 0, lastLed = 0;
    for (int k = 1; k <= 13; ++k) {
        if (cv.Slots[p][k].suit != cv.LedSuit) continue;
        if (!first) first = k;
        lastLed = k;
    }
    if (!first) {
        wholeHand();  // void in the suit led: any card may go
        return;
    }
    cv.SelectFirst = first;
    cv.SelectLast = lastLed;
    cv.SelectIndex = lastLed;  // the lowest card of the suit led
}

// ------------------------------------------------------------ at the table

void ShowSelectionMark() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (!f || cv.GamePhase != 2) return;
    const int p = SeatPosition[cv.YourSeat][cv.NextToPlay];
    ChooseSelection(cv, p);
    PlaceSelectionMark(*f, p, cv.SelectIndex);
}

void ShowTurnMarker() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (!f) return;
    ShowTurnMarkerAt(cv, *f);
    if (cv.TurnOwner == 1) ShowSelectionMark();
}

namespace {

// Step 4: the claim or concession in force; false when the user refused
// the computer declarer's proposal (its card is then played).
bool SettleClaim(CVglob& cv, TFormMain& f) {
    const bool concede = cv.ClaimMode == 2;
    // 4.1 every hand face up.
    DrawAllFaceUp(cv, f);
    // 4.2 a computer declarer asks the user.
    if (cv.Declarer < 4 && cv.Control[cv.Declarer] == 0) {
        static constexpr int Left[3] = {105, 179, 233}, Top[3] = {160, 192, 258};
        const int c = std::clamp(cv.ScreenClass, 0, 2);
        const QPoint at = f.geometry().topLeft() + QPoint(Left[c], Top[c]);
        if (!f.DilgDcls->Ask(concede, at)) {
            for (int s = 0; s < 4; ++s) cv.Hands[cv.CurrentSeat][s] = cv.SavedHand[s];
            ForceRedraw(cv);
            DrawHands(cv, f);
            cv.ClaimsAllowed = false;
            cv.ClaimPending = 0;
            cv.ClaimMode = 0;
            return false;
        }
    }
    // 4.3 accepted.
    if (!concede) cv.DeclarerTricks += 14 - cv.TrickNo;
    if (concede)
        ShowConcession(cv, f);
    else
        ShowClaim(cv, f);
    cv.PlayRecord.markEnd(concede);
    cv.TurnOwner = 4;
    cv.ClaimPending = 0;
    f.Timer1->start(5);
    return true;
}

// Step 5: the card on the table and in the record.
void ShowCard(CVglob& cv, TFormMain& f) {
    if (cv.ReplayMode == 0 || cv.TrickNo >= cv.ReplayStopTrick)
        ShowPlayedCard(cv, f, cv.CurrentSeat, cv.CardPlayed);
    if (cv.TrickNo >= 1 && cv.TrickNo <= 13)
        cv.PlayRecord.trick[cv.TrickNo - 1][TrickCell(cv.CurrentSeat)].set(cv.CardPlayed.view());
    if (cv.CardNo == 1) {
        const int s = SuitFromLetter(cv.CardPlayed.c[0]);
        if (s >= 0) cv.LedSuit = s;
    }
    DrawHands(cv, f);
    cv.CardNo += 1;
}

// Step 6: the hint's rewind stops where the user was. True when it
// stopped after the fourth card of a trick: the trick is counted at once.
bool HintRewindStop(CVglob& cv) {
    if (cv.ReplayMode != 2) return false;
    if (cv.CardNo <= 4 && cv.TrickNo == cv.ReplayStopTrick && cv.CardNo == cv.ReplayStopCard) {
        EndRewind();
        return false;
    }
    if (cv.CardNo == 5 && cv.TrickNo == cv.ReplayStopTrick - 1 && cv.ReplayStopCard == 1) {
        EndRewind();
        return true;
    }
    return false;
}

// Step 7: the end of a card and, after the fourth, of a trick.
void AfterCard(CVglob& cv, TFormMain& f, bool countOnly) {
    if (cv.CardNo <= 4) {
        f.Timer1->start(5);
    } else {
        if (countOnly) {
            // The hint's rewind ended here: as before the hint.
        } else if ((cv.PlayerMode == 1 && cv.YourSeat == cv.Dummy) || cv.PlayerMode == 0) {
            f.ContinueBtn->show();
            f.ButtonBorder->show();
            f.ContinueBtn->raise();
            f.ContinueBtn->setFocus();
        } else if (cv.ReplayMode == 1) {
            if (cv.TrickNo + 1 == cv.ReplayStopTrick) EndRewind();
        } else if (cv.ReplayMode == 0) {
            cv.WaitingForClick = true;
            SetStatusText(f, Tx(80));
            f.StatusBar4->repaint();
        }
        if (SideOf(cv.TrickWinner) == SideOf(cv.Declarer)) cv.DeclarerTricks += 1;
        if (cv.TrickWinner == East || cv.TrickWinner == West)
            cv.EwTricks += 1;
        else
            cv.NsTricks += 1;
        CountTrick(cv, f);
        cv.CardNo = 1;
        cv.TrickNo += 1;
        cv.CardByUser = false;
    }
    cv.TurnOwner = TurnOwnerAfter(cv);
    if (cv.TurnOwner == 1 && cv.CardNo != 1 && cv.ReplayMode == 0) ShowSelectionMark();
}

}  // namespace

namespace {

// Steps 1 to 7: one card, or the claim in force.
void OneStep(CVglob& cv, AsmGlob& eng, TFormMain& f) {
    // Step 1.
    cv.IllegalShown = false;
    cv.WaitingForClick = false;
    const bool rewinding = cv.ReplayMode != 0;
    bool claim = cv.ClaimMode != 0;
    bool cardPlayed = false;
    if (!claim) {
        // Step 2.
        cv.CurrentSeat = cv.NextToPlay;
        SetPlayOptions(eng, cv);
        // Step 3.
        int mode = PlayModeFor(cv, cv.CurrentSeat);
        int result = 0;
        int claimStatus = 0;
        if (mode == 2) {
            PlayCard(eng, cv.Hands, cv.CardPlayed, mode, cv.NextToPlay, cv.TrickWinner,
                     cv.MoverTricks, cv.OtherTricks, claimStatus, result);
            if (result == 1) {
                if (cv.TurnOwner == 1 && !rewinding) ShowSelectionMark();
                cv.IllegalShown = true;
            } else {
                cv.CardByUser = true;
                cardPlayed = true;
            }
        } else {
            SetStatusText(f, Tx(82));
            f.StatusBar4->repaint();
            for (int s = 0; s < 4; ++s) cv.SavedHand[s] = cv.Hands[cv.CurrentSeat][s];
            const bool declSide = cv.CurrentSeat == cv.Declarer || cv.CurrentSeat == cv.Dummy;
            SetExpertLevel(eng, cv.Settings.PlayLevel);
            LoadLevelParams(eng, EngineLevel(cv.Settings.PlayLevel), declSide);
            DisableMenus();
            PlayCard(eng, cv.Hands, cv.CardPlayed, mode, cv.NextToPlay, cv.TrickWinner,
                     cv.MoverTricks, cv.OtherTricks, claimStatus, result);
            cv.ClaimMode = claimStatus;
            UpdateMenus();
            ClearStatusText(f);
            if (result != 0) {
                // The engine found no card: nothing was played.
                cv.IllegalShown = true;
            } else if (TakeUpProposal(cv)) {
                // The chosen card goes back into the hand while the table
                // is asked.
                for (int s = 0; s < 4; ++s) std::swap(cv.Hands[cv.CurrentSeat][s], cv.SavedHand[s]);
                claim = true;
            } else {
                cv.ClaimMode = 0;
                cardPlayed = true;
            }
        }
    }
    // Step 4.
    if (claim) {
        if (SettleClaim(cv, f))
            claim = true, cardPlayed = false;
        else
            cardPlayed = true;
    }
    // Steps 5 to 7.
    if (cardPlayed) {
        ShowCard(cv, f);
        const bool countOnly = HintRewindStop(cv);
        AfterCard(cv, f, countOnly);
    }
}

}  // namespace

void PlayStep() {
    CVglob& cv = Cv();
    AsmGlob& eng = Eng();
    TFormMain* fp = FormMain();
    if (!fp) return;
    TFormMain& f = *fp;
    const bool rewound = cv.ReplayMode != 0;
    OneStep(cv, eng, f);
    // Step 8: a rewind plays its recorded cards one after the other
    // without returning to the message loop.
    while (cv.ReplayMode != 0) {
        if (cv.IllegalShown || cv.TrickNo > 13) {
            // A record the engine does not accept: stop where it is.
            EndRewind();
            break;
        }
        cv.CardPlayed = RecordedCard(cv);
        OneStep(cv, eng, f);
    }
    // After a rewind the next tick goes on from the stop point: it clears
    // the centre and moves the turn marker at a trick's first card.
    if (rewound) f.Timer1->start(5);
    if (cv.IllegalShown) SetStatusText(f, Tx(81));
    cv.ClaimMode = 0;
    UpdateMenus();
}

}  // namespace mb
