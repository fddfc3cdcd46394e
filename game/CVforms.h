// The game's side of the record forms' interface: its language texts and
// notation installed for them, and the session's records handed over.
#pragma once

#include "CVglob.h"
#include "records/forms/CVformsEnv.h"

namespace mb {

// Installs the program's texts (Terms()) and SymbolNo for the forms.
void InstallFormsTexts();
ScoreSession SessionForForms(const CVglob& cv);

// The team-match sheet in a team match, the practice sheet otherwise:
// refilled and brought forward.
void ShowScoreSheet();
// At the end of a deal: the open sheet refilled, not brought forward.
void RefreshScoreSheets();

}  // namespace mb
