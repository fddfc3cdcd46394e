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

// After a team-match session was made: stops an earlier auto player (and
// ends it when the user goes on without it), writes CLOSED.HND, clears the
// old exchange files and starts cvauto. Nothing of it while another game
// holds the team-match lock.
void StartTeamMatch();

// Reads the result files of the deals still without a closed-room result,
// in deal order; an error line of cvauto is shown and ends the reading.
// Clears the running flag when the last deal's result is in, or when the
// auto player has ended (the deals it did not finish stay without one;
// the player is told once how many).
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

// Writes "STOP" into AUTOSTOP.FLG; a failure is ignored. Not while
// another game holds the team-match lock: the flag would stop its closed
// room.
void WriteStopFlag();

// The lock on the exchange files, in their folder: one game at a time
// plays team matches with them. Takes it (or has it already) and returns
// true; when another game holds it, says so in a message box and returns
// false. Released when the program closes.
bool TakeTeamMatchLock();
void ReleaseTeamMatchLock();

// Ends the auto player this game started, by its process, and waits for
// it to go; true when none of ours runs any more.
bool EndOwnAutoPlayer();

}  // namespace mb
