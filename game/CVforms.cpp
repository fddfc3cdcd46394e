/*
 * Passes the game's texts, results and deals to the record forms, so that they can be drawn from
 * copies instead of the live game state. Opening a sheet or the review does nothing without the
 * main form or while the game is busy; otherwise a new ScoreSession is built from Cv() and handed
 * over. A session does not follow later changes of the game, so each opening and each refresh
 * builds its own.
 */
#include "CVforms.h"

#include <algorithm>

#include "CVTerms.h"
#include "CVteam.h"
#include "UnitCinf.h"
#include "UnitMain.h"
#include "engine/asmGlob.h"
#include "records/forms/UnitAnim.h"
#include "records/forms/UnitScP.h"
#include "records/forms/UnitScrm.h"
#include "records/forms/UnitSvHn.h"

namespace mb {

namespace {

class GameTexts : public FormsTexts {
  public:
    QString Text(int n) const override { return Tx(n); }
    QFont Font(int n, int extraSize) const override { return Terms().font(n, extraSize); }
    int SymbolNo() const override { return Cv().Settings.SymbolNo; }
    bool Busy() const override { return Cv().Busy; }
};

}  // namespace

void InstallFormsTexts() {
    // SetFormsTexts is given a pointer, so the object is static and outlives this call. Its
    // methods look up the settings when called, so a new SymbolNo needs no second installation.
    static const GameTexts texts;
    SetFormsTexts(&texts);
}

ScoreSession SessionForForms(const CVglob& cv) {
    ScoreSession s;
    s.NumDeals = cv.NumDeals;
    s.DealIndex = cv.DealIndex;
    for (int i = 0; i < 32; ++i) {
        s.BoardNo[i] = cv.BoardNo[i];
        s.Open[i] = cv.OpenRoom[i];
        s.Closed[i] = cv.ClosedRoom[i];
    }
    s.TeamMatch = cv.TeamMatch;
    // Finished: the last deal's result is in. An auto player that could not
    // start, or ended early, has not finished the deals.
    const int last = std::min(cv.NumDeals, 32) - 1;
    // With NumDeals 0, last is -1 and the test on it keeps ClosedRoom from being indexed; 40 deals
    // would give 31, the final entry.
    s.ClosedRoomFinished =
        cv.AutoPlayerState != AutoPlayerRunning && last >= 0 && cv.ClosedRoom[last].played();
    s.YourSeat = cv.YourSeat;
    s.ProgramDir = cv.MatchDir;
    const TFormMain* f = FormMain();
    s.FileDir = f && !f->OpenDialogDir.isEmpty() ? f->OpenDialogDir : cv.HandsDir;
    return s;
}

void ShowScoreSheet() {
    TFormMain* f = FormMain();
    if (!f || Cv().Busy) return;
    TFormScSheet* sheet = Cv().TeamMatch ? static_cast<TFormScSheet*>(f->FormScP2)
                                         : static_cast<TFormScSheet*>(f->FormScP1);
    if (sheet) sheet->ShowSheet(SessionForForms(Cv()), f);
}

void RefreshScoreSheets() {
    TFormMain* f = FormMain();
    if (!f) return;
    // Both sheets are tried whatever the kind of match, since one opened earlier may still be on
    // the screen. A hidden one can wait: ShowScoreSheet hands it a new session.
    for (TFormScSheet* sheet :
         {static_cast<TFormScSheet*>(f->FormScP1), static_cast<TFormScSheet*>(f->FormScP2)})
        if (sheet && sheet->isVisible()) sheet->Fill(SessionForForms(Cv()));
}

bool ConfirmClosedRoomView() {
    TFormMain* f = FormMain();
    // With no dialog to ask, the answer counts as yes.
    return !f || !f->DilgCinf || f->DilgCinf->Confirm();
}

void ShowClosedRoomPlay(int n) {
    TFormMain* f = FormMain();
    if (!f || !f->FormAnim || n < 1 || Cv().Busy) return;
    f->FormAnim->Open(SessionForForms(Cv()), n);
}

void ViewClosedRoomPlay() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (cv.Busy || !cv.TeamMatch || !f || !f->DilgScrm) return;
    // Read before the session is built, so that the chooser gets the results that have arrived by
    // now.
    ReadClosedResults();
    const int n = f->DilgScrm->Choose(SessionForForms(cv), f);
    if (n < 1) return;
    // The chooser counts from 1, so deal 3 is OpenRoom[2]; anything below 1 has already returned.
    if (!cv.OpenRoom[n - 1].played() && !ConfirmClosedRoomView()) return;
    ShowClosedRoomPlay(n);
}

HandsSession HandsForForms(const CVglob& cv) {
    HandsSession s;
    DealsFromBoards(Eng().board, cv.BoardNo, s.deals);
    // Cuts the list to the session's length: 32 boards in a session of 8 deals leave 8, and a
    // negative NumDeals counts as 0.
    s.deals.count = std::min(s.deals.count, std::max(cv.NumDeals, 0));
    for (int i = 0; i < 32; ++i) s.results[i] = cv.OpenRoom[i];
    s.tenAsT = cv.Settings.tenAsT();
    // Where the hand files were last looked for, as the score sheets do.
    const TFormMain* f = FormMain();
    s.dir = f && !f->OpenDialogDir.isEmpty() ? f->OpenDialogDir : cv.HandsDir;
    return s;
}

}  // namespace mb
