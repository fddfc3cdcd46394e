// The session and the cycle of a deal: making a session, the phases of a
// deal, the timer step, the end of a deal, the menus' availability, the
// message-pumping wait and the close procedure.
#pragma once

#include <QString>

#include "CVglob.h"

namespace mb {

// ---- a session
void ResetSession();
void DealNewSession();
// Reads a hand file into the engine's store; true when a session was made.
// A PBN file of more than 32 deals asks which (TDilgChoo), starting after
// the deals last chosen from the same file in this run; cancelled, the
// session stays as it was. Warnings of a PBN file are shown first.
bool LoadSessionFromPath(const QString& path);
// The first deal (1-based) the chooser offers next for this file.
int NextPbnChoice(const QString& path);
// The open dialog, then LoadSessionFromPath; true when a session was made.
bool LoadSessionFromFile();
void SessionReady();

// ---- a deal
// The dealer of deal position (1-based) as the table uses it: a hand
// file's blank dealer column (4) gives the rotation N, E, S, W.
int DealerOfPosition(int dealer, int position);
void StartAuction();
void StartCardPlay();
void BeginPlay();
void TimerStep();
void ExposeAll();  // then AfterDeal
void AfterDeal();
// The session's last deal is over (played out or exposed): no next deal
// is offered, and the commands of a deal under way are off.
bool SessionOver(const CVglob& cv);
void ScoreDeal();
void HideButtons();

// ---- menus, waits, close
void UpdateMenus();
void DisableMenus();
// Waits ms milliseconds by the clock while window messages are processed,
// with Busy set.
void Wait(int ms);
// Lets pending window messages run with Busy set: the engine's pump.
void PumpMessages(void* ctx);
// The close procedure; returns whether the window may close.
bool CloseProgram();
// Where the point and contract dialogs open, from the Start Bidding button.
QPoint DialogPoint(int dx, int dy);

}  // namespace mb
