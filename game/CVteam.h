// The team match on the game's side: the closed room's deals written for
// the auto player and the auto player started, its results read as they
// arrive, the session summary at the match's end, and the continuation of
// the last session from CLOSED.HND and LASTSESS.2LG.
#pragma once

#include <QString>
#include <QStringList>

#include "CVglob.h"

namespace mb {

// ProgramDir + "cvauto", started in MatchDir; the arguments the game passes: PlayLevel, T-10
// (1 "T", 2 "10") and LeadFromAK (0 or 1).
QString AutoPlayerProgram();
QStringList AutoPlayerArgs(const CVglob& cv);
// Whether the cvauto this game started last still runs.
bool AutoPlayerAlive();

// After a team-match session was made: stops an earlier auto player,
// writes CLOSED.HND, clears the old exchange files and starts cvauto.
void StartTeamMatch();

// Reads the result files of the deals still without a closed-room result,
// in deal order; an error line of cvauto is shown and ends the reading.
// Clears the running flag when the last deal's result is in, or when the
// auto player has ended (the deals it did not finish stay without one).
void ReadClosedResults();

// The end of a team match (a new session, the program's close): the
// results read once more and, when the closed room has finished, the
// summary written and Continuation enabled.
void EndTeamMatch();

// The close question while the closed room still plays (texts 65, 66);
// true when the program may close.
bool AskCloseWhileClosedRoomPlays();

// Continuation of the Last Session.
void ContinueLastSession();

// Writes "STOP" into AUTOSTOP.FLG; a failure is ignored.
void WriteStopFlag();

}  // namespace mb
