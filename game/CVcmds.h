// The player's commands: hint, undo, claim and concession, rebid, replay,
// select deal, and what the options dialogs change at the table. Several
// rest on the rewind: the play restarts from the dealt hands and the
// recorded cards are fed back through the engine up to a stop point,
// because the engine only moves forward.
#pragma once

#include <QString>

#include "CVglob.h"

namespace mb {

// ---- pure rules
// Whether the user plays at least one seat; whether each side has one.
bool AnySeatByUser(const CVglob& cv);
bool BothSidesByUser(const CVglob& cv);
// Undo's stop trick: the play resumes at its first card (1 or less: the
// play starts again).
int UndoStopTrick(const CVglob& cv);
// A claim (concede false) or concession checked against the engine's
// claim counters from its last card.
bool ClaimHolds(const CVglob& cv, bool concede);
// The advised card in the user's notation: the strain letter's first
// character and the honour letter ("SK " in French reads "PR").
QString HintCardText(const CardCode& code, int symbolNo);
// The recorded card of NextToPlay in trick TrickNo (what a rewind plays).
CardCode RecordedCard(const CVglob& cv);

// ---- the rewind
void StartRewind(int mode);  // 1 undo, 2 hint
void EndRewind();
// Whether the user plays a seat as he set it: during a rewind, where every
// seat counts as the user's, the control put aside.
int UserControl(const CVglob& cv, int seat);
// The knowledge tables saved at play start back into the engine.
void RestoreInferences();

// ---- the commands (each returns at once while Busy or rewinding)
void Hint();
void Undo();
void ClaimOrConcede(bool concede);
void Rebid();
void Replay();
void SelectDeal(int chosenDeal);  // 1-based; 0 does nothing
// After the Player Mode dialog: the mode (0, 1, 3) and the ticked seats.
void ApplyPlayerMode(int mode, const int control[4]);
// After the Change Seat dialog.
void ApplySeat(int seat);
// After the Level and Signals dialogs.
void ApplyLevel(int level);
void ApplySignals(int trustSignals, int leadFromAK);

}  // namespace mb
