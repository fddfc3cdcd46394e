// The play controller: one card per step, the computer's or the user's,
// the end of a trick, the claim proposals of the engine, the turn marker,
// the keyboard's selection mark.
#pragma once

#include "CVglob.h"

namespace mb {

struct AsmGlob;

// ---- pure rules
// Mode of PlayCard for the seat to play: 1 the computer chooses, 2 the
// user's card is checked.
int PlayModeFor(const CVglob& cv, int seat);
// Who acts after a card: 0 the computer, 1 the user, 4 play over.
int TurnOwnerAfter(const CVglob& cv);
// Whether the partner's signals are trusted for this deal.
bool TrustSignalsFor(const CVglob& cv);
// The engine's play options before every card.
void SetPlayOptions(AsmGlob& eng, const CVglob& cv);
// Whether the engine's claim (1) or concession (2) is offered to the table.
bool TakeUpProposal(const CVglob& cv);
// Selection range and slot for the next card of position p, from the
// slots the table recorded (SelectFirst, SelectLast, SelectIndex).
void ChooseSelection(CVglob& cv, int position);

// ---- at the table
void PlayStep();
void ShowTurnMarker();
void ShowSelectionMark();

}  // namespace mb
