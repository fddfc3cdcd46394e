#include "CVdisp.h"

namespace mb {
QString CardFaceFile(const CVglob&, int, int) { return {}; }
QString CardBackFile(const CVglob&, int, bool) { return {}; }
bool LoadCardPictures(TableControls&, const CVglob&, QString*) { return false; }
void FreeCardBacks(TableControls&) { }
bool IsFaceUp(const CVglob&, int) { return false; }
int BackDesign(int) { return 0; }
void SuitOrder(const CVglob&, int, int, bool, int*) { }
void DrawHands(CVglob&, TableControls&) { }
void DrawHand(CVglob&, TableControls&, int, int, bool) { }
void DrawAllFaceUp(CVglob&, TableControls&) { }
void HideHands(CVglob&, TableControls&) { }
void ForceRedraw(CVglob&) { }
void ForceRedrawSeat(CVglob&, int) { }
void ShowSeatLetters(const CVglob&, TableControls&) { }
void PlaceCenterMarker(TableControls&, int) { }
void ShowDealerMarker(const CVglob&, TableControls&) { }
void ShowTurnMarkerAt(const CVglob&, TableControls&) { }
void PlaceSelectionMark(TableControls&, int, int) { }
void HideSelectionMark(TableControls&) { }
int NextSlot(int, int, int) { return 0; }
int PrevSlot(int, int, int) { return 0; }
void ShowAnnouncement(CVglob&, TableControls&) { }
void HideAnnouncements(TableControls&) { }
void ShowAuctionPanel(const CVglob&, TableControls&) { }
void HideAuctionPanel(const CVglob&, TableControls&) { }
void ShowAuctionResult(const CVglob&, TableControls&) { }
void ShowDealInfo(const CVglob&, TableControls&) { }
void ShowContract(const CVglob&, TableControls&) { }
void HideContract(TableControls&) { }
bool ShowPlayedCard(const CVglob&, TableControls&, int, const CardCode&) { return false; }
void ClearTrick(TableControls&) { }
void ResetTrickCounters(const CVglob&, TableControls&) { }
void CountTrick(CVglob&, TableControls&) { }
void ShowClaim(const CVglob&, TableControls&) { }
void ShowConcession(const CVglob&, TableControls&) { }
void HidePlayPanel(const CVglob&, TableControls&) { }
void ShowStatus(const CVglob&, TableControls&) { }
void SetStatusText(TableControls&, const QString&) { }
void ClearStatusText(TableControls&) { }
void ClearTable(CVglob&, TableControls&) { }

}  // namespace mb
