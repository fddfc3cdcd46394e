// Drawing the table: the hands, the centre panel and its markers, the
// announcement, information, auction and play panels, the status bar, and
// the card pictures. It draws the state it is given; the flow decides when.
#pragma once

#include <QString>

#include "CVglob.h"
#include "CVtable.h"

namespace mb {

// ---- card pictures
// File names in CardDir by the screen class and the settings.
QString CardFaceFile(const CVglob& g, int suit, int rank);
QString CardBackFile(const CVglob& g, int design, bool sideways);  // design 1..4
// Loads the 52 faces into CardImageListV and the eight backs. A missing or
// unreadable picture stops the loading; error names the file. Returns
// false then (the table cannot be drawn).
bool LoadCardPictures(TableControls& t, const CVglob& g, QString* error = nullptr);
// Frees the eight back pictures (at close).
void FreeCardBacks(TableControls& t);

// ---- hands
// Face up or face down by the display rule (HandDisplayMode 1: all up).
bool IsFaceUp(const CVglob& g, int seat);
// Back design of the current deal: ((DealIndex - 1) mod 4) + 1.
int BackDesign(int dealIndex);
// Suit order of a hand as drawn, 4 suits.
void SuitOrder(const CVglob& g, int seat, int position, bool faceDown, int order[4]);

void DrawHands(CVglob& g, TableControls& t);  // skipped while rewinding
void DrawHand(CVglob& g, TableControls& t, int seat, int position, bool faceDown);
void DrawAllFaceUp(CVglob& g, TableControls& t);
// Every hand face up in the dealt order, as drawn in the auction.
void DrawDealFaceUp(CVglob& g, TableControls& t);
// The hands drawn anew for the display rule: a deal that is over face up
// in the dealt order, one under way as DrawHands draws it.
void RedrawHands(CVglob& g, TableControls& t);
void HideHands(CVglob& g, TableControls& t);
// Marks all ShownHands cells "-" so the next draw redraws everything.
void ForceRedraw(CVglob& g);
void ForceRedrawSeat(CVglob& g, int seat);

// ---- centre panel and markers
void ShowSeatLetters(const CVglob& g, TableControls& t);
void PlaceCenterMarker(TableControls& t, int position);  // DealerSide
void ShowDealerMarker(const CVglob& g, TableControls& t);
void ShowTurnMarkerAt(const CVglob& g, TableControls& t);  // at NextToPlay
// Moves CardSelectMark to the mark point of slot `slot` of `position`
// (g.Slots), shows it and brings it to the front.
void PlaceSelectionMark(const CVglob& g, TableControls& t, int position, int slot);
// The same with the program's state Cv().
void PlaceSelectionMark(TableControls& t, int position, int slot);
// Last slot of a position that holds a card (0 when none).
int LastSlot(const CVglob& g, int position);
void HideSelectionMark(TableControls& t);
// The keyboard's wrap over a range of slots: the next slot after index,
// SelectLast back to SelectFirst; and the previous one.
int NextSlot(int index, int first, int last);
int PrevSlot(int index, int first, int last);

// ---- announcements and the auction panel
void ShowAnnouncement(CVglob& g,
                      TableControls& t);  // Bidding at the seat's position := AnnouncementText
void HideAnnouncements(TableControls& t);
void ShowAuctionPanel(const CVglob& g, TableControls& t);
void HideAuctionPanel(const CVglob& g, TableControls& t);
void ShowAuctionResult(const CVglob& g, TableControls& t);

// ---- information panel
void ShowDealInfo(const CVglob& g, TableControls& t);  // not while rewinding
void ShowContract(const CVglob& g, TableControls& t);
void HideContract(TableControls& t);

// ---- the trick and the play panel
// Puts the card's picture into PlayCard of the seat's position and hides
// the card's image in the hand. Returns false for a code that is no card.
bool ShowPlayedCard(const CVglob& g, TableControls& t, int seat, const CardCode& code);
void ClearTrick(TableControls& t);
void ResetTrickCounters(const CVglob& g, TableControls& t);
void CountTrick(CVglob& g, TableControls& t);  // after TrickWinner's trick TrickNo
void ShowClaim(const CVglob& g, TableControls& t);
void ShowConcession(const CVglob& g, TableControls& t);
void HidePlayPanel(const CVglob& g, TableControls& t);

// ---- status bar
void ShowStatus(const CVglob& g, TableControls& t);         // not while rewinding
void SetStatusText(TableControls& t, const QString& text);  // StatusBar4
void ClearStatusText(TableControls& t);

// ---- whole table
// Hides cards, announcements, trick cards, play panel and contract labels.
void ClearTable(CVglob& g, TableControls& t);
// The information panel and the status bar as with no session: no deal,
// no dealer, no count of deals (the session's count itself is kept).
void ShowNoSession(const CVglob& g, TableControls& t);

}  // namespace mb
