/*
 * Deals a whole session under conditions the user has set. The single function runs the conditions
 * dialog, lends the engine a progress dialog through its hooks while it deals, then reports boards
 * that missed the conditions and numbers the session afresh. The engine's hooks and the Busy flag
 * are shared with the rest of the game, so both are saved before the deal and put back after it.
 */
#include "CVrestrict.h"

#include <QApplication>

#include "CVdialog.h"
#include "CVglob.h"
#include "CVnewses.h"
#include "UnitCnd1.h"
#include "UnitDeal.h"
#include "UnitMain.h"
#include "engine/asmGlob.h"
#include "engine/asmModul.h"

namespace mb {

bool DealRestrictedSession() {
    CVglob& cv = Cv();
    AsmGlob& eng = Eng();
    TFormMain* f = FormMain();
    if (!f || !f->DilgCnd1) return false;
    TDilgCnd1& cnd1 = *f->DilgCnd1;
    cnd1.adjustSize();
    cnd1.move(f->geometry().center() - cnd1.rect().center());
    const auto request = cnd1.Run();
    if (!request) {
        ActivateTable();
        return false;
    }

    HideButtons();
    ResetSession();
    // Nothing but the window's painting runs while the engine deals.
    DisableMenus();
    cv.NumDeals = request->deals;
    QString line1, line2;
    {
        // The engine fills the two lines after each board and lets the
        // window repaint between its tries (Busy keeps commands out).
        TDilgDeal progress(f);
        progress.ShowProgress(f);
        // The new hooks point at a dialog local to this block, so the old ones must be back before
        // it is destroyed.
        const EngineHooks kept = eng.hooks;
        eng.hooks.ctx = &progress;
        eng.hooks.progress = &TDilgDeal::Progress;
        const bool was = cv.Busy;
        cv.Busy = true;
        int n = cv.NumDeals, low = request->seedLow, high = request->seedHigh;
        long tries = request->tries;
        DealSession(eng, n, low, high, tries);
        cv.Busy = was;
        eng.hooks = kept;
        // Copied out because the report is a second dialog, built once this one is gone.
        line1 = progress.LbSatisfy1->text();
        line2 = progress.LbSatisfy2->text();
        progress.hide();
    }
    bool missed = false;
    for (int i = 0; i < cv.NumDeals; ++i) missed |= eng.board.BoardStatus[i] == 1;
    if (missed) {
        PumpMessages(nullptr);
        TDilgDeal report(f);
        report.ShowReport(f, line1, line2);
    }
    for (int i = 0; i < MaxBoards; ++i) {
        cv.BoardNo[i] = i + 1;
        eng.board.BoardVulnerability[i] = 0;
    }
    SessionReady();
    ActivateTable();
    return true;
}

}  // namespace mb
