// The game's state: the current deal, the session and the flow. Plain
// data; the operations are plain functions in the CV modules, called from
// the forms' handlers.
#pragma once

#include <QPoint>
#include <QString>

#include "CVsettings.h"
#include "common/mbtypes.h"
#include "engine/asmKnow.h"
#include "records/CVscore.h"

namespace mb {

// What a rewind (undo, replay, the hint: ReplayMode 1-3) sets aside while
// it replays the recorded cards under all-user control, and gives back at
// its end.
struct RewindState {
    int PlayerMode = 1;
    int Control[4] = {};
    bool CardByUser = false;
    HandInferences HintKnowledge{};  // the engine's knowledge when the hint was asked
};

struct CVglob {
    // ---- the current deal
    int GamePhase = -1;  // -1 no session, 0 ready, 1 auction, 2 play
    int NumDeals = 0;
    int DealIndex = 0;  // 1-based; 0 before the first auction
    int Dealer = 0;
    int Vulnerability = 0;
    int CurrentSeat = 0;
    int AnnouncementNo = 0;  // 1..4 during the announcements
    QString AnnouncementText;
    int SeatHcp[4] = {};
    int SeatDistPoints[4] = {};
    int SuitLength[4][4] = {};  // [seat][suit]
    int Declarer = SeatUnknown;
    int Dummy = NoSeat;
    ::mb::Contract Contract;  // " N  " at the start of an auction
    int TrickNo = 0;          // 1..13, 14 after the last trick
    int CardNo = 1;           // 1..4
    int NextToPlay = 0;
    int TrickWinner = 0;
    int LedSuit = 0;
    int DeclarerTricks = 0, NsTricks = 0, EwTricks = 0;
    CardCode CardPlayed;
    int TurnOwner = 0;  // 0 computer, 1 user, 4 play over
    ::mb::PlayRecord PlayRecord;

    HandArray Hands{};       // current cards
    HandArray DealtHands{};  // the 52 cards as dealt
    HandArray ShownHands{};  // what each seat's images show (a cache)

    // ---- who plays what
    int YourSeat = South;
    int Control[4] = {0, 1, 0, 0};
    int PlayerMode = 1;       // 0 demonstration, 1 normal, 3 multi-control
    int HandDisplayMode = 0;  // 1 all hands face up

    // ---- flow
    bool Busy = false;
    int HistoryWriteMs = -1;  // the last history row's write, for the record
    bool CloseDone = true;
    bool StartFailed = false;
    bool TeamMatch = false;
    int AutoPlayerState = 0;
    long long AutoPlayerPid = 0;      // of the cvauto started last, 0 none
    bool ClosedHandsWritten = false;  // CLOSED.HND holds this match's deals
    bool DealScored = false;
    bool SeatsSwapped = false;
    bool WaitingForClick = false;
    int ReplayMode = 0;
    RewindState Rewind;  // set aside while ReplayMode != 0
    int ScreenClass = -1;
    QString ProgramDir;  // with a trailing '/'
    QString BaseDir;
    QString CardDir;
    // Where the tree's and the user's files are (common/mbpaths.h): all
    // in the tree when it is portable, the user's in the XDG folders when
    // it is installed.
    bool Installed = false;
    QString DataDir;       // language files and help pages, with a trailing '/'
    QString SettingsFile;  // CV.INI
    QString HandsDir;      // the user's hand files
    QString MatchDir;      // the team-match files, with a trailing '/'
    QString MessageText;
    QString ErrorCaption, InfoCaption, QuestionCaption, WarningCaption;

    // ---- the play controller
    int MoverTricks = 0, OtherTricks = 0;
    int ClaimMode = 0;  // 0 none, 1 claim, 2 concession
    int ClaimPending = 0;
    bool ClaimsAllowed = true;
    Holding SavedHand[4];  // CurrentSeat's holdings before the engine chose
    bool IllegalShown = false;
    bool CardByUser = false;
    int ReplayStopTrick = 0, ReplayStopCard = 0;
    int SelectFirst = 1, SelectLast = 1, SelectIndex = 1;

    // Card slots of the face-up hands, written by the table display as it
    // draws: per screen position, slot 1..13 in drawing order.
    struct CardSlot {
        int suit = 4;  // 4 = empty slot
        CardCode code;
        QPoint mark;  // where CardSelectMark goes for this card
    };
    CardSlot Slots[4][14];

    // ---- per-deal store of the session
    int BoardNo[32] = {};      // board numbers (a hand file carries its own)
    BoardResult OpenRoom[32];  // the results at the user's table
    // Team match: the closed room's result of each deal position, as read
    // from cvauto's result files or restored from the session summary.
    // Status 4 (no result yet, contract four blanks, result and score 0)
    // until it arrives; then the declarer 0..3 or 5 for "P.O.", the result
    // and the North-South score. It never goes back to 4 within a match.
    BoardResult ClosedRoom[32];
    bool DealEnded = false;  // the deal was exposed: no more cards
    uint8_t StoredLengthMin[32][16] = {};
    uint8_t StoredLengthMax[32][16] = {};

    // ---- the other settings of CV.INI [MiniBridge]
    CVsettings Settings;
};

// AutoPlayerState while the closed room plays: cvauto was started for this
// match and the last deal's closed-room result has not been read yet.
constexpr int AutoPlayerRunning = 33;

// The one game state and the one engine state of the program.
CVglob& Cv();
struct AsmGlob;
AsmGlob& Eng();

}  // namespace mb
