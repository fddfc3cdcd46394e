#include "CVcmds.h"

#include <QPushButton>
#include <QTimer>

#include "CVTerms.h"
#include "CVbid.h"
#include "CVdialog.h"
#include "CVdisp.h"
#include "CVnewses.h"
#include "CVnotation.h"
#include "CVplay.h"
#include "UnitHist.h"
#include "UnitMain.h"
#include "analysis/mbExpert.h"
#include "engine/asmGlob.h"
#include "engine/asmKnow.h"
#include "engine/asmLevel.h"
#include "engine/asmModul.h"

namespace mb {

// ------------------------------------------------------------ rules

bool AnySeatByUser(const CVglob& cv) {
    for (int c : cv.Control)
        if (c == 1) return true;
    return false;
}

bool BothSidesByUser(const CVglob& cv) {
    return (cv.Control[North] == 1 || cv.Control[South] == 1) &&
           (cv.Control[East] == 1 || cv.Control[West] == 1);
}

int UndoStopTrick(const CVglob& cv) {
    if (cv.TrickNo > 13) return 12;
    if (AnySeatByUser(cv)) return cv.CardByUser ? cv.TrickNo : cv.TrickNo - 1;
    return std::max(0, cv.TrickNo - 2);
}

bool ClaimHolds(const CVglob& cv, bool concede) {
    const int left = 14 - cv.TrickNo;
    if (!concede) {
        const int all = cv.CardNo == 1 ? 15 - cv.TrickNo : left;
        return cv.MoverTricks == 0 && cv.OtherTricks == all;
    }
    const int other = cv.CardNo == 1 ? 1 : 0;
    return cv.OtherTricks == other && cv.MoverTricks == left;
}

QString HintCardText(const CardCode& code, int symbolNo) {
    const int suit = SuitFromLetter(code.c[0]);
    if (suit < 0) return QString::fromLatin1(code.c, 3).trimmed();
    const QString strain = StrainLetter(symbolNo, suit);
    QString rank = QString::fromLatin1(code.c + 1, 2).trimmed();
    static constexpr char Honours[] = "AKQJT";
    for (int h = 0; h < 5; ++h)
        if (rank.size() == 1 && rank[0] == QChar(Honours[h])) rank = HonourLetter(symbolNo, h);
    return (strain.isEmpty() ? QString(code.c[0]) : strain.left(1)) + rank;
}

CardCode RecordedCard(const CVglob& cv) {
    CardCode c;
    if (cv.TrickNo >= 1 && cv.TrickNo <= 13 && cv.NextToPlay >= 0 && cv.NextToPlay < 4)
        c.set(cv.PlayRecord.trick[cv.TrickNo - 1][TrickCell(cv.NextToPlay)].view());
    return c;
}

// ------------------------------------------------------------ the rewind

namespace {
// Shared start of undo, replay and the hint: the play from the first card,
// the recorded cards fed from the next tick.
void Restart(TFormMain& f) {
    BeginPlay();
    f.Timer1->start(5);
}

bool Idle() {
    const CVglob& cv = Cv();
    return !cv.Busy && cv.ReplayMode == 0;
}
}  // namespace

void StartRewind(int mode) {
    CVglob& cv = Cv();
    cv.ReplayMode = mode;
    cv.Rewind.CardByUser = cv.CardByUser;
    cv.Rewind.PlayerMode = cv.PlayerMode;
    cv.PlayerMode = 3;
    for (int s = 0; s < 4; ++s) {
        cv.Rewind.Control[s] = cv.Control[s];
        cv.Control[s] = 1;
    }
    // Nothing may start between the restart and the first recorded card.
    DisableMenus();
}

void EndRewind() {
    CVglob& cv = Cv();
    // Every recorded card counted as the user's: the hint ends where the
    // user was, so the trick's own flag comes back.
    if (cv.ReplayMode == 2) {
        cv.CardByUser = cv.Rewind.CardByUser;
        Eng().know = cv.Rewind.HintKnowledge;
    }
    cv.ReplayMode = 0;
    cv.PlayerMode = cv.Rewind.PlayerMode;
    for (int s = 0; s < 4; ++s) cv.Control[s] = cv.Rewind.Control[s];
    cv.MoverTricks = cv.OtherTricks = 0;
    if (TFormMain* f = FormMain()) {
        DrawHands(cv, *f);
        // The counts went on while the labels were left alone.
        f->TrickNsLabel->setText(QString::number(cv.NsTricks));
        f->TrickEwLabel->setText(QString::number(cv.EwTricks));
        f->PlayPanel->show();
    }
    UpdateMenus();
}

int UserControl(const CVglob& cv, int seat) {
    return cv.ReplayMode != 0 ? cv.Rewind.Control[seat & 3] : cv.Control[seat & 3];
}

void RestoreInferences() {
    const CVglob& cv = Cv();
    if (cv.DealIndex < 1 || cv.DealIndex > 32) return;
    AsmGlob& eng = Eng();
    for (int i = 0; i < 16; ++i) {
        eng.know.InferredLength[i] = cv.StoredLengthMin[cv.DealIndex - 1][i];
        eng.know.InferredLength[16 + i] = cv.StoredLengthMax[cv.DealIndex - 1][i];
    }
}

// ------------------------------------------------------------ commands

void Hint() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (!f || !Idle() || cv.GamePhase != 2 || cv.DealEnded || cv.TurnOwner != 1) return;
    // Step 1.
    SetStatusText(*f, Tx(82));
    // Step 2: the engine's own choice for the seat to move; nothing of the
    // game's play state is touched but the hand, which is put back.
    const int seat = cv.NextToPlay;
    Holding kept[4];
    for (int s = 0; s < 4; ++s) kept[s] = cv.Hands[seat][s];
    CardCode advice;
    advice.set("   ");
    int mode = 1, next = 0, winner = 0, mover = 0, other = 0, claim = 0, result = 0;
    DisableMenus();
    // Every card's double-dummy value, from the position the user sees.
    int values[52];
    const bool teach = cv.Settings.TeachingHint == 1 && HintCardValues(values);
    // The decision writes what it learns into the knowledge tables, and
    // the rewind's cards would write again: both are taken back, so the
    // next computer card is the one it would have been without the hint.
    cv.Rewind.HintKnowledge = Eng().know;
    SetExpertLevel(Eng(), cv.Settings.PlayLevel);  // level 4 hints the Expert's card
    PlayCard(Eng(), cv.Hands, advice, mode, next, winner, mover, other, claim, result);
    Eng().know = cv.Rewind.HintKnowledge;
    ClearStatusText(*f);
    for (int s = 0; s < 4; ++s) cv.Hands[seat][s] = kept[s];
    // Step 3.
    if (result == 0)
        MessageBox(f, QMessageBox::Information, cv.InfoCaption,
                   Tx(52) + "  " + HintCardText(advice, cv.Settings.SymbolNo) +
                       (teach ? "\n\n" + HintValuesText(values) : QString()));
    // Step 4: the engine has played that card; back to where the user was.
    if (cv.TrickNo > 1 || cv.CardNo > 1) {
        cv.ReplayStopTrick = cv.TrickNo;
        cv.ReplayStopCard = cv.CardNo;
        StartRewind(2);
    }
    Restart(*f);
}

void Undo() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (!f || !Idle() || cv.GamePhase != 2) return;
    // Step 1.
    f->Timer1->stop();
    ClearTrick(*f);
    HideSelectionMark(*f);
    HideHands(cv, *f);
    const int stop = UndoStopTrick(cv);
    // A Continue left from the old position would play on from it.
    f->ContinueBtn->hide();
    f->ButtonBorder->hide();
    cv.WaitingForClick = false;
    // Step 2.
    cv.ReplayStopTrick = stop;
    cv.ReplayStopCard = 1;
    if (stop > 1) StartRewind(1);
    // Step 3.
    RestoreInferences();
    Restart(*f);
}

void ClaimOrConcede(bool concede) {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (!f || !Idle() || cv.GamePhase != 2 || cv.DealEnded || cv.TurnOwner == 4) return;
    if (cv.ClaimPending != 0) return;
    cv.ClaimPending = 1;
    if (!BothSidesByUser(cv) && !ClaimHolds(cv, concede)) {
        MessageBox(f, QMessageBox::Information, cv.InfoCaption, Tx(concede ? 51 : 50));
        cv.ClaimPending = 0;
        return;
    }
    f->Timer1->stop();
    HideSelectionMark(*f);
    cv.ClaimMode = concede ? 2 : 1;
    PlayStep();
}

void Rebid() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (!f || !Idle() || cv.GamePhase < 1) return;
    f->Timer1->stop();
    cv.GamePhase = 1;
    cv.WaitingForClick = false;
    cv.DealEnded = false;
    HideButtons();
    UpdateMenus();
    RunAuction();
}

void Replay() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (!f || !Idle() || cv.GamePhase != 2) return;
    f->Timer1->stop();
    cv.WaitingForClick = false;
    HidePlayPanel(cv, *f);
    ClearTrick(*f);
    HideHands(cv, *f);
    HideButtons();
    RestoreInferences();
    Restart(*f);
}

void SelectDeal(int chosenDeal) {
    CVglob& cv = Cv();
    if (!Idle() || chosenDeal < 1 || chosenDeal > cv.NumDeals) return;
    cv.DealIndex = chosenDeal - 1;
    HideButtons();
    StartAuction();
    UpdateMenus();
}

void ApplyPlayerMode(int mode, const int control[4]) {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (!f) return;
    cv.PlayerMode = mode;
    for (int s = 0; s < 4; ++s) cv.Control[s] = mode == 3 ? control[s] : 0;
    RecomputeControl(cv);
    ShowStatus(cv, *f);
    HideHands(cv, *f);
    UpdateMenus();
    if (cv.GamePhase > 0) {
        if (cv.DealEnded)
            DrawDealFaceUp(cv, *f);
        else
            DrawHands(cv, *f);
    }
    const bool startShown = f->AuctionStartBtn->isVisible() || f->PlayStartBtn->isVisible();
    if (cv.GamePhase != 2 || startShown || cv.DealEnded || cv.TurnOwner == 4) return;
    if (cv.PlayerMode != 0 && f->ContinueBtn->isVisible()) {
        f->ContinueBtn->hide();
        f->ButtonBorder->hide();
        ClearTrick(*f);
    }
    if (cv.TrickNo == 13)
        cv.TurnOwner = 0;
    else if (cv.NextToPlay == cv.Dummy && cv.Declarer < 4)
        cv.TurnOwner = cv.Control[cv.Declarer];
    else
        cv.TurnOwner = cv.Control[cv.NextToPlay];
    if (cv.TurnOwner == 1)
        ShowSelectionMark();
    else
        HideSelectionMark(*f);
    if (cv.CardNo == 1) ShowTurnMarker();
    // Continue may have gone, and the turn changed hands: Hint and the
    // others follow the table as it is now.
    UpdateMenus();
    // The computer's turn now: it plays on (unless the trick end still
    // waits for the click).
    if (cv.TurnOwner == 0 && !cv.WaitingForClick && !f->ContinueBtn->isVisible()) TimerStep();
}

void ApplySeat(int seat) {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (!f || seat == cv.YourSeat || seat < 0 || seat > 3) return;
    HideHands(cv, *f);
    HideAnnouncements(*f);
    cv.YourSeat = seat;
    cv.SeatsSwapped = false;
    RecomputeControl(cv);
    ShowSeatLetters(cv, *f);
    ShowStatus(cv, *f);
    if (cv.GamePhase >= 0) ShowDealInfo(cv, *f);
    // A deal not begun or already over is only drawn again; a deal under
    // way is seen again from the new seat: its auction or its play.
    if (cv.GamePhase <= 0 || cv.DealEnded || f->AuctionStartBtn->isVisible()) {
        if (cv.GamePhase > 0) DrawDealFaceUp(cv, *f);
        UpdateMenus();
        return;
    }
    if (cv.GamePhase == 1)
        Rebid();
    else
        Replay();
}

void ApplyLevel(int level) {
    CVglob& cv = Cv();
    cv.Settings.PlayLevel = level;
    // The defenders' parameters until the play step loads the proper side.
    SetExpertLevel(Eng(), level);
    LoadLevelParams(Eng(), EngineLevel(level), false);
    if (TFormMain* f = FormMain()) ShowStatus(cv, *f);
}

void ApplySignals(int trustSignals, int leadFromAK) {
    CVglob& cv = Cv();
    cv.Settings.TrustSignals = trustSignals;
    cv.Settings.LeadFromAK = leadFromAK;
}

}  // namespace mb
