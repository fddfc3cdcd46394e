// The game's side of the record forms' interface: its language texts and
// notation installed for them, and the session's records handed over.
#pragma once

#include "CVglob.h"
#include "records/forms/CVformsEnv.h"

namespace mb {

// Installs the program's texts (Terms()) and SymbolNo for the forms.
void InstallFormsTexts();
ScoreSession SessionForForms(const CVglob& cv);
struct HandsSession;
// The session's deals, results and T-10 for Save Hands and Print Hands.
HandsSession HandsForForms(const CVglob& cv);

// The team-match sheet in a team match, the practice sheet otherwise:
// refilled and brought forward.
void ShowScoreSheet();
// At the end of a deal: the open sheet refilled, not brought forward.
void RefreshScoreSheets();
// Score > View Closed Room Play: the deal chooser, the question for a deal
// not yet played here, then the review of the chosen deal.
void ViewClosedRoomPlay();
// The review of deal position n (from the last-deal window: no chooser,
// no question).
void ShowClosedRoomPlay(int n);
// The question (TDilgCinf) before showing the closed room's play of a deal
// not yet played at the table; false for No.
bool ConfirmClosedRoomView();

}  // namespace mb
