/*
 * Draws the bridge table: card pictures, the four hands, the auction, the trick bars and the
 * status texts. The functions read the game state g and set up the widgets in t; some also write
 * back to g. Seats become screen positions 0 bottom, 1 left, 2 top, 3 right through SeatPosition,
 * seen from YourSeat. DrawHand skips a hand whose cards, recorded in ShownHands, and layout key,
 * recorded in ShownKey, are unchanged, so code that disturbs the pictures must invalidate that
 * record first. Face-up hands also fill g.Slots, which the selection mark reads. Pictures are
 * loaded before hands are drawn.
 */
#include "CVdisp.h"

#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QPushButton>

#include "CVTerms.h"
#include "CVlayout.h"
#include "CVnotation.h"

namespace mb {

namespace {

// One past the suit numbers 0 to 3, so it can't be mistaken for a real card's suit in a slot.
constexpr int EmptySlotSuit = 4;

// A negative screen class counts as 0, so the layout code compares against 0, 1 and 2.
int Cls(const CVglob& g) { return g.ScreenClass < 0 ? 0 : g.ScreenClass; }

// While a replay mode is set, several functions below return early, so stepping through old tricks
// leaves the hands, deal information and status bar as they are.
bool Rewinding(const CVglob& g) { return g.ReplayMode != 0; }

QString Num2(int n) { return QString("%1").arg(n, 2); }

QString DealsCount(int n) { return Num2(n) + " " + Tx(n == 1 ? 182 : 183); }

// Strain 0..4 of the contract, -1 when it has none.
int ContractStrain(const CVglob& g) { return StrainFromLetter(g.Contract.c[1]); }

// Returns 0 when the first character is not a digit from 1 to 7, as with no contract; callers must
// cope with that level.
int ContractLevel(const CVglob& g) {
    const char c = g.Contract.c[0];
    return c >= '1' && c <= '7' ? c - '0' : 0;
}

// The rule selects by objectName, so every bar needs a name of its own; the selector also keeps
// the style from reaching child widgets.
void SetBar(QFrame* bar, const char* colour) {
    bar->setStyleSheet(QString("QFrame#%1 { background: %2; border: 1px solid black; }")
                           .arg(bar->objectName(), colour));
}

const char* const NsColour = "yellow";
const char* const EwColour = "red";

bool SameHand(const HandArray& a, const HandArray& b, int seat) {
    for (int s = 0; s < 4; ++s)
        if (a[seat][s].view() != b[seat][s].view()) return false;
    return true;
}

// Style A measures of a class (2 or 0/1).
struct StyleA {
    // m is the margin, W the long and H the short side of a card, o the offset of the selection
    // mark along the card, D the step between cards in a horizontal line, E the step in a vertical
    // one, and G the extra gap between suits.
    int m, W, H, o, D, E, G;
};

StyleA StyleAFor(int cls, bool faceDown) {
    const bool big = cls == 2;
    StyleA a{};
    a.m = 3;
    a.W = big ? 103 : 85;
    a.H = big ? 71 : 59;
    a.o = big ? 10 : 7;
    a.D = faceDown ? (big ? 35 : 30) : (big ? 30 : 26);
    a.E = faceDown ? (big ? 30 : 23) : (big ? 25 : 19);
    // Backs get no gap, because a gap would give away how many cards each suit has.
    a.G = faceDown ? 0 : (big ? 20 : 16);
    return a;
}

// Style B puts the suits in four rows. It is used for face-up hands at the left and right on
// classes 1 and 2; backs and class 0 keep the single line.
bool UsesStyleB(const CVglob& g, int position, bool faceDown) {
    return !faceDown && (position == 1 || position == 3) && Cls(g) >= 1;
}

void ShowDummyBadge(const CVglob& g, TableControls& t, int position) {
    const QPoint p = DummyBadgePoint(Cls(g), position);
    // The label must have its final size first, since the frame is built around it: 4 pixels on
    // either side and the text centred in a height of 16. Raising the frame before the label keeps
    // the text on top.
    t.DummyLabel->adjustSize();
    const int h = 16;
    t.DummyShape->setGeometry(p.x(), p.y(), t.DummyLabel->width() + 8, h);
    t.DummyLabel->move(p.x() + 4, p.y() + (h - t.DummyLabel->height()) / 2);
    t.DummyShape->show();
    t.DummyLabel->show();
    t.DummyShape->raise();
    t.DummyLabel->raise();
}

void HideDummyBadge(TableControls& t) {
    t.DummyShape->hide();
    t.DummyLabel->hide();
}

void ClearSlots(CVglob& g, int position) {
    for (auto& s : g.Slots[position]) s = CVglob::CardSlot{};
}

// The declarer's and defenders' remaining tricks as bars after a claim or
// concession: `side` takes every trick not yet won by the other side.
void ShowRemainingTo(const CVglob& g, TableControls& t, int side) {
    // With 7 tricks for North-South and 2 for East-West, side 0 shows 11 and colours bars 8 to 11,
    // Shape[7] to Shape[10]. Side 1 shows 6 and colours its bars 3 to 6 from the top, Shape[10]
    // down to Shape[7]. The counts in g stay as they are.
    if (side == 0) {
        t.TrickNsLabel->setText(QString::number(13 - g.EwTricks));
        for (int b = g.NsTricks + 1; b <= 13 - g.EwTricks; ++b) SetBar(t.Shape[b - 1], NsColour);
    } else {
        t.TrickEwLabel->setText(QString::number(13 - g.NsTricks));
        // East-West bars are counted from the top.
        for (int b = g.EwTricks + 1; b <= 13 - g.NsTricks; ++b)
            SetBar(t.Shape[14 - b - 1], EwColour);
    }
    t.PlayPanel->show();
}

}  // namespace

// ---------------------------------------------------------------- pictures

QString CardFaceFile(const CVglob& g, int suit, int rank) {
    // The suit is masked to 0..3 but the rank is not, so callers must pass 0 (ace) to 12 (two).
    // Suit 2, rank 4 in class 2 with an empty CardFaceType gives Card2sht.bmp; ranks 0 to 3, the
    // ace included, get the notation suffix as well.
    static const char* const suitLetter = "cdhs";
    static const char* const rankLetter = "akqjt98765432";
    QString name = "Card";
    name += g.ScreenClass == 2 ? "2" : "0";
    name += g.Settings.CardFaceType.isEmpty() ? "s" : "j";
    name += QChar(suitLetter[suit & 3]);
    name += QChar(rankLetter[rank]);
    // Court cards carry the notation's letters.
    if (rank < 4) name += CardNotationSuffix(g.Settings.SymbolNo);
    return g.CardDir + name + ".bmp";
}

QString CardBackFile(const CVglob& g, int design, bool sideways) {
    return g.CardDir + "Back" + (g.ScreenClass == 2 ? "2" : "0") + g.Settings.CardBackType +
           (sideways ? "h" : "v") + QString::number(design) + ".bmp";
}

// Stops at the first file that is missing or unreadable and reports its name through error, which
// may be null. Pictures loaded before that point stay replaced, so after false the set can be a
// mix of old and new.
bool LoadCardPictures(TableControls& t, const CVglob& g, QString* error) {
    auto load = [&](const QString& file, QPixmap& into) {
        QPixmap p;
        if (!QFile::exists(file) || !p.load(file)) {
            if (error) *error = file;
            return false;
        }
        into = p;
        return true;
    };
    QSize size;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) {
            // Cards are indexed suit * 13 + rank, the same index DrawHand and ShowPlayedCard use.
            QPixmap& p = t.CardImageListV[suit * 13 + rank];
            if (!load(CardFaceFile(g, suit, rank), p)) return false;
            // The list takes its size from the first picture.
            if (size.isEmpty())
                size = p.size();
            else if (p.size() != size)
                p = p.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    for (int n = 1; n <= 4; ++n) {
        if (!load(CardBackFile(g, n, false), t.BackV[n - 1])) return false;
        if (!load(CardBackFile(g, n, true), t.BackH[n - 1])) return false;
    }
    if (error) error->clear();
    return true;
}

// Face-down hands can still be laid out afterwards: DrawHand takes the card size from the style
// measures when a picture is null.
void FreeCardBacks(TableControls& t) {
    for (int n = 0; n < 4; ++n) {
        t.BackV[n] = QPixmap();
        t.BackH[n] = QPixmap();
    }
}

// ---------------------------------------------------------------- hands

bool IsFaceUp(const CVglob& g, int seat) {
    // The tests run from the general to the particular: everything shown, a seat whose Control is
    // 1, the dummy, then your own hand. When you are dummy you also see the declarer's hand. The
    // last two don't apply in player mode 3.
    if (g.HandDisplayMode == 1) return true;
    if (g.Control[seat] == 1) return true;
    if (seat == g.Dummy) return true;
    if (g.PlayerMode != 3 && seat == g.YourSeat) return true;
    if (g.PlayerMode != 3 && seat == g.Declarer && g.YourSeat == g.Dummy) return true;
    return false;
}

int BackDesign(int dealIndex) {
    // The four designs take turns: deal 1 gives 1, deal 4 gives 4, deal 5 gives 1. C++ remainders
    // can be negative, so index 0 gives -1, which is lifted to 3 and returns design 4.
    const int n = (dealIndex - 1) % 4;
    return (n < 0 ? n + 4 : n) + 1;
}

// The order is a rotation of the base row, so its first suit fixes the other three; DrawHand's key
// relies on this.
void SuitOrder(const CVglob& g, int seat, int position, bool faceDown, int order[4]) {
    // Spades, hearts, clubs, diamonds: the colours alternate.
    static constexpr int base[4] = {Spades, Hearts, Clubs, Diamonds};
    int start = 0;
    const int strain = ContractStrain(g);
    if (g.GamePhase == 2 && !faceDown && strain >= 0) {
        // No trump has no suit in base, so spades stand in for it; without that the search below
        // would run off the array.
        const int trump = strain == NoTrump ? Spades : strain;
        int at = 0;
        while (base[at] != trump) ++at;
        bool first;
        if (UsesStyleB(g, position, faceDown))
            first = position == 3;
        else
            first = (seat == g.Dummy && (position == 2 || position == 3)) ||
                    (seat == g.Declarer && (position == 0 || position == 1));
        // Either trumps come first or the rotation starts just after them, which puts them last.
        // With hearts as trumps, at is 1: the order is hearts, clubs, diamonds, spades, or else
        // clubs, diamonds, spades, hearts.
        start = first ? at : (at + 1) % 4;
    }
    for (int i = 0; i < 4; ++i) order[i] = base[(start + i) % 4];
}

void DrawHands(CVglob& g, TableControls& t) {
    if (Rewinding(g)) return;
    if (g.Declarer == NoSeat) HideDummyBadge(t);
    for (int seat = 0; seat < 4; ++seat)
        DrawHand(g, t, seat, SeatPosition[g.YourSeat & 3][seat], !IsFaceUp(g, seat));
}

// Places the picture of each card in the hand. It never hides a card that has left the hand;
// ShowPlayedCard or HideHands does that.
void DrawHand(CVglob& g, TableControls& t, int seat, int position, bool faceDown) {
    const int cls = Cls(g);
    const bool big = cls == 2;

    // Step 1. The dummy badge.
    if (seat == g.Dummy && !faceDown && g.Dummy >= 0 && g.Dummy < 4) ShowDummyBadge(g, t, position);

    // Step 2. Nothing to do when the same cards are shown the same way. The
    // suit order (step 4) is part of "the same way", so it comes first; so
    // are the face and the position, or a hand turned face up with its
    // cards unchanged (the new dummy) would keep its backs.
    int order[4];
    SuitOrder(g, seat, position, faceDown, order);
    // Packs face, position and first suit into separate digits, so different layouts can't share a
    // key: face up at position 2 with first suit 2 gives 0 + 4 + 16 = 20. Keys are never negative,
    // which lets HideHands use -1 for "nothing shown".
    const int key = (faceDown ? 1 : 0) + 2 * position + 8 * order[0];
    if (SameHand(g.Hands, g.ShownHands, seat) && t.ShownKey[seat] == key) return;
    t.ShownKey[seat] = key;

    // Step 3. Style A, a line, or style B, four rows.
    const bool styleB = UsesStyleB(g, position, faceDown);
    // Old slots go before the new ones are filled, or a shorter hand would leave marks for cards
    // it no longer has. A face-down hand ends with no slots.
    ClearSlots(g, position);

    int left = 0;  // cards in the hand
    for (int s = 0; s < 4; ++s) left += HoldingCount(g.Hands[seat][s].view());

    // Steps 5 and 6. Start point, step, gap.
    const StyleA a = StyleAFor(cls, faceDown);
    int x = 0, y = 0, step = 0, gap = 0;
    bool alongX = position == 0 || position == 2;
    int longest = 0;
    if (!styleB) {
        // The start points leave room for a full line of 13 cards with 3 gaps, plus the hands on
        // the adjoining sides. Face up in class 2, the right hand starts at 3 + 103 + 3 + 71 + 360
        // + 60 + 3 = 603.
        switch (position) {
            case 0:
                x = a.m + a.W + a.m;
                y = a.m + a.W + a.m + a.H + 12 * a.E + 3 * a.G + a.m;
                break;
            case 1:
                x = a.m;
                y = a.m + a.W + a.m;
                break;
            case 2:
                x = a.m + a.W + a.m;
                y = a.m;
                break;
            default:
                x = a.m + a.W + a.m + a.H + 12 * a.D + 3 * a.G + a.m;
                y = a.m + a.W + a.m;
                break;
        }
        step = alongX ? a.D : a.E;
        gap = a.G;
        // During play the line spreads as it shrinks: each missing card widens the step by one
        // pixel, and the start moves in to keep the line roughly centred. With 10 cards and a step
        // of 30, the start shifts by (-3) * (-20) / 2 = 30 and the step becomes 33. With 13 cards
        // nothing changes.
        if (g.GamePhase == 2) {
            const int J = left;
            if (alongX)
                x += (J - 13) * (J - a.D) / 2;
            else
                y += (J - 13) * (J - a.E) / 2;
            step += 13 - J;
        }
    } else {
        alongX = true;
        for (int s = 0; s < 4; ++s) longest = qMax(longest, HoldingCount(g.Hands[seat][s].view()));
        // The longest suit sets the step for all four rows, so their cards line up in columns. Up
        // to four cards the step is fixed; beyond that the width is divided, so 6 cards in class 2
        // get 156 / 6 = 26. The test also rules out a division by zero for an empty hand.
        step = longest < 5 ? (big ? 31 : 26) : (big ? 156 : 130) / longest;
    }

    const int design = BackDesign(g.DealIndex);
    const bool sideways = position == 1 || position == 3;
    int slot = 0;

    // Step 7. Every card of every suit in order.
    for (int r = 0; r < 4; ++r) {
        const int suit = order[r];
        if (styleB) {
            y = (big ? 117 : 99) + (big ? 104 : 78) * r;
            x = position == 3 ? (big ? 493 : 422) : 3;
        }
        const std::string_view h = g.Hands[seat][suit].view();
        for (char c : h) {
            // A blank ends the holding, while '-' and '0' stand for no card and are skipped.
            if (c == ' ') break;
            if (c == '-' || c == '0') continue;
            const int rank = RankFromLetter(c);
            if (rank < 0) continue;
            const int idx = suit * 13 + rank;
            ClickLabel* img = t.Image[idx];
            const QPixmap& pic = faceDown ? (sideways ? t.BackH[design - 1] : t.BackV[design - 1])
                                          : t.CardImageListV[idx];
            // Each card has its own widget, so a redraw moves it. Raising them in drawing order
            // makes every card overlap the one before it.
            img->setPixmap(pic);
            // With no picture loaded the size comes from the style measures; a sideways back swaps
            // the long and short sides.
            img->setGeometry(x, y, pic.isNull() ? (sideways && faceDown ? a.W : a.H) : pic.width(),
                             pic.isNull() ? (sideways && faceDown ? a.H : a.W) : pic.height());
            img->show();
            img->raise();
            // Slots count from 1, so slot 0 stays unused, and cards past the 13th are drawn
            // without a slot. Backs get none, so they can't be selected.
            if (!faceDown && ++slot <= 13) {
                CVglob::CardSlot& cs = g.Slots[position][slot];
                cs.suit = suit;
                // The code table has 14 entries per suit, not 13: suit 2, rank 3 is picture 29 but
                // code 31.
                cs.code = CardCodeTable[suit * 14 + rank];
                if (styleB)
                    cs.mark = {x + 1, y + 1};
                else
                    switch (position) {
                        case 0:
                            cs.mark = {x + a.o, y - 10};
                            break;
                        case 1:
                            cs.mark = {x + a.W + 1, y + a.o};
                            break;
                        case 2:
                            cs.mark = {x + a.o, y + a.W + 1};
                            break;
                        default:
                            cs.mark = {x - 10, y + a.o};
                            break;
                    }
            }
            if (alongX)
                x += step;
            else
                y += step;
        }
        // The gap is added after an empty suit too, so the line keeps the same three gaps between
        // suits whatever the distribution.
        if (!styleB) {
            if (alongX)
                x += gap;
            else
                y += gap;
        }
    }

    // Step 8.
    for (int s = 0; s < 4; ++s) g.ShownHands[seat][s] = g.Hands[seat][s];
}

void ForceRedraw(CVglob& g) {
    for (int seat = 0; seat < 4; ++seat) ForceRedrawSeat(g, seat);
}

void ForceRedrawSeat(CVglob& g, int seat) {
    // A dash in all four suits can't equal a hand that still holds cards, so the next DrawHand
    // does not skip it. The pictures stay visible until then.
    for (int s = 0; s < 4; ++s) g.ShownHands[seat][s].set("-");
}

// Borrows HandDisplayMode so that IsFaceUp says yes for every seat, then puts it back. DrawHands
// still does nothing in a replay.
void DrawAllFaceUp(CVglob& g, TableControls& t) {
    ForceRedraw(g);
    const int mode = g.HandDisplayMode;
    g.HandDisplayMode = 1;
    DrawHands(g, t);
    g.HandDisplayMode = mode;
}

void DrawDealFaceUp(CVglob& g, TableControls& t) {
    const int phase = g.GamePhase;
    // Outside phase 2, SuitOrder ignores the trump suit and DrawHand keeps the full 13-card
    // spacing, so the deal appears as it did before play.
    g.GamePhase = 1;
    DrawAllFaceUp(g, t);
    g.GamePhase = phase;
}

void RedrawHands(CVglob& g, TableControls& t) {
    // Hiding first removes cards that are no longer in any hand and invalidates the record, so the
    // drawing below can't be skipped. In phase 0 or lower the table stays empty.
    HideHands(g, t);
    if (g.GamePhase <= 0) return;
    if (g.DealEnded)
        DrawDealFaceUp(g, t);
    else
        DrawHands(g, t);
}

void HideHands(CVglob& g, TableControls& t) {
    HideDummyBadge(t);
    for (ClickLabel* img : t.Image) img->hide();
    for (int seat = 0; seat < 4; ++seat) {
        for (int s = 0; s < 4; ++s) g.ShownHands[seat][s].set("");
        // The key is reset along with the texts, because an empty text could equal an empty hand
        // and let the redraw be skipped.
        t.ShownKey[seat] = -1;
    }
    for (int p = 0; p < 4; ++p) ClearSlots(g, p);
}

// ---------------------------------------------------------------- centre

void ShowSeatLetters(const CVglob& g, TableControls& t) {
    for (int seat = 0; seat < 4; ++seat)
        t.SideLabel[SeatPosition[g.YourSeat & 3][seat]]->setText(
            SeatLetter(g.Settings.SymbolNo, seat));
}

// Dealer and turn share this one widget, so the later call moves the marker away from the earlier
// place. It is lowered to stay behind its sibling widgets.
void PlaceCenterMarker(TableControls& t, int position) {
    static constexpr QPoint at[4] = {{27, 50}, {4, 27}, {27, 3}, {49, 27}};  // (left, top)
    t.DealerSide->move(at[position & 3]);
    t.DealerSide->show();
    t.DealerSide->lower();
}

void ShowDealerMarker(const CVglob& g, TableControls& t) {
    if (g.GamePhase == -1) return;
    PlaceCenterMarker(t, SeatPosition[g.YourSeat & 3][g.Dealer & 3]);
}

void ShowTurnMarkerAt(const CVglob& g, TableControls& t) {
    PlaceCenterMarker(t, SeatPosition[g.YourSeat & 3][g.NextToPlay & 3]);
}

// Returns 0 for a hand without slots, a value PlaceSelectionMark ignores.
int LastSlot(const CVglob& g, int position) {
    int last = 0;
    for (int s = 1; s <= 13; ++s)
        if (g.Slots[position][s].suit != EmptySlotSuit) last = s;
    return last;
}

void PlaceSelectionMark(const CVglob& g, TableControls& t, int position, int slot) {
    // The range is tested before the slot is read. A refused call leaves the mark where it was; it
    // does not hide it.
    if (slot < 1 || slot > 13 || g.Slots[position][slot].suit == EmptySlotSuit) return;
    t.CardSelectMark->move(g.Slots[position][slot].mark);
    t.CardSelectMark->show();
    t.CardSelectMark->raise();
}

void PlaceSelectionMark(TableControls& t, int position, int slot) {
    PlaceSelectionMark(Cv(), t, position, slot);
}

void HideSelectionMark(TableControls& t) { t.CardSelectMark->hide(); }

// Both wrap within first..last: from slot 13 of 1..13 the next is 1, and from 1 the previous is
// 13.
int NextSlot(int index, int first, int last) { return index >= last ? first : index + 1; }
int PrevSlot(int index, int first, int last) { return index <= first ? last : index - 1; }

// ---------------------------------------------------------------- auction

void ShowAnnouncement(CVglob& g, TableControls& t) {
    // Announcements are numbered from 1, the dealer's, and go round clockwise. With the dealer at
    // position 2, the fourth lands at (2 + 4 - 1) % 4 = 1.
    const int p = (SeatPosition[g.YourSeat & 3][g.Dealer & 3] + g.AnnouncementNo - 1) % 4;
    t.Bidding[p]->setText(g.AnnouncementText);
    t.Bidding[p]->show();
}

void HideAnnouncements(TableControls& t) {
    for (QLabel* l : t.Bidding) l->hide();
}

void ShowAuctionPanel(const CVglob& g, TableControls& t) {
    if (g.GamePhase == 2) return;
    for (QFrame* p : t.BidPanel) p->show();
    t.AuctionPanel->show();
}

void HideAuctionPanel(const CVglob& g, TableControls& t) {
    for (QFrame* p : t.BidPanel) p->hide();
    for (QLabel* l : t.ContractLabelBd) l->hide();
    for (QLabel* l : t.DeclarerLabelBd) l->hide();
    // After a passed-out auction the outer panel stays while the phase is still 1, although the
    // labels in it are hidden above.
    if (!(g.GamePhase == 1 && g.Contract.passedOut())) t.AuctionPanel->hide();
}

void ShowAuctionResult(const CVglob& g, TableControls& t) {
    // All labels are hidden first, because a passed-out deal uses just one of them and the others
    // could still show the previous contract.
    for (QLabel* l : t.ContractLabelBd) l->hide();
    for (QLabel* l : t.DeclarerLabelBd) l->hide();
    if (g.Contract.passedOut() || g.Declarer == NoSeat) {
        t.ContractLabelBd[1]->setText(Tx(193));
        t.ContractLabelBd[1]->show();
    } else {
        t.ContractLabelBd[0]->setText(Tx(190));
        t.ContractLabelBd[1]->setText(Tx(ContractLevel(g) == 1 ? 191 : 192));
        t.ContractLabelBd[2]->setText(Tx(194));
        const int strain = ContractStrain(g);
        // Strain names are consecutive texts, from 195 for strain 0 to 199 for strain 4; an
        // unknown strain leaves the label empty.
        t.ContractLabelBd[3]->setText(strain >= 0 ? Tx(195 + strain) : QString());
        t.DeclarerLabelBd[0]->setText(Tx(170));
        t.DeclarerLabelBd[1]->setText(SeatName(g.Settings.SymbolNo, g.Declarer));
        for (QLabel* l : t.ContractLabelBd) l->show();
        for (QLabel* l : t.DeclarerLabelBd) l->show();
    }
    t.AuctionPanel->show();
}

// ---------------------------------------------------------------- information

void ShowDealInfo(const CVglob& g, TableControls& t) {
    if (Rewinding(g)) return;
    // Before the first deal (and with no session yet) the panel shows the
    // session's size instead of a deal.
    if (g.GamePhase <= 0) {
        t.BoardNoLabel->setText(Tx(185));
        t.DealerLabel->setText(g.NumDeals > 0 ? DealsCount(g.NumDeals) : QString());
    } else {
        t.BoardNoLabel->setText(Tx(186) + " " + Num2(g.DealIndex));
        t.DealerLabel->setText(Tx(187) + ": " + SeatName(g.Settings.SymbolNo, g.Dealer));
    }
    t.InfoPanel->show();
    t.Label3->setText(SideLetters(g.Settings.SymbolNo, 0));
    t.Label4->setText(SideLetters(g.Settings.SymbolNo, 1));
}

void ShowContract(const CVglob& g, TableControls& t) {
    if (g.Contract.passedOut() || g.Declarer == NoSeat) {
        t.ContractLabel1b->setText(Tx(193));
        t.ContractLabel1b->show();
        for (QLabel* l : {t.ContractLabel1a, t.ContractLabel2a, t.ContractLabel2b, t.DeclarerLabel})
            l->hide();
        return;
    }
    t.ContractLabel1b->setText(Tx(ContractLevel(g) == 1 ? 191 : 192));
    const int strain = ContractStrain(g);
    t.ContractLabel2b->setText(strain >= 0 ? Tx(195 + strain) : QString());
    t.DeclarerLabel->setText(Tx(170) + ": " + SeatName(g.Settings.SymbolNo, g.Declarer));
    for (QLabel* l : {t.ContractLabel1a, t.ContractLabel1b, t.ContractLabel2a, t.ContractLabel2b,
                      t.DeclarerLabel})
        l->show();
}

void HideContract(TableControls& t) {
    for (QLabel* l : {t.ContractLabel1a, t.ContractLabel1b, t.ContractLabel2a, t.ContractLabel2b,
                      t.DeclarerLabel})
        l->hide();
}

// ---------------------------------------------------------------- trick

bool ShowPlayedCard(const CVglob& g, TableControls& t, int seat, const CardCode& code) {
    // An unknown code or seat returns false before any widget is touched.
    const int idx = CardCodeIndex(code);
    if (idx < 0 || seat < 0 || seat > 3) return false;
    ClickLabel* pc = t.PlayCard[SeatPosition[g.YourSeat & 3][seat]];
    pc->setPixmap(t.CardImageListV[idx]);
    if (!t.CardImageListV[idx].isNull()) pc->resize(t.CardImageListV[idx].size());
    pc->show();
    pc->raise();
    // The card leaves the hand on screen only; g.Hands is not changed here. If the hand is redrawn
    // while g.Hands still holds the card, its picture comes back.
    t.Image[idx]->hide();
    return true;
}

void ClearTrick(TableControls& t) {
    for (ClickLabel* pc : t.PlayCard) pc->hide();
    t.CardSelectMark->hide();
}

void ResetTrickCounters(const CVglob& g, TableControls& t) {
    t.TrickNsLabel->setText("0");
    t.TrickEwLabel->setText("0");
    t.PlayPanel->show();
    for (int i = 0; i < 13; ++i) SetBar(t.Shape[i], "white");
    // The line marks the declarer's target: level + 6 tricks from the
    // bottom for North-South, from the top for East-West.
    const int level = ContractLevel(g);
    // The target is turned into a height from the bottom. At level 4 North-South need 10 tricks,
    // so k is 10; East-West need 10 from the top, which leaves 13 - 10 = 3 below the line.
    const int k = (g.Declarer == North || g.Declarer == South) ? level + 6 : 7 - level;
    t.Shape[13]->move(t.Shape[13]->x(), TrickLineTop(k));
    t.Shape[13]->raise();
}

// The trick counts in g must already include this trick, since they pick the bar: the first
// East-West trick colours Shape[12], the first North-South trick Shape[0]. In a replay just the
// bar is coloured, and the labels and play record stay untouched.
void CountTrick(CVglob& g, TableControls& t) {
    if (g.TrickWinner == East || g.TrickWinner == West) {
        if (g.EwTricks >= 1 && g.EwTricks <= 13) SetBar(t.Shape[14 - g.EwTricks - 1], EwColour);
    } else if (g.NsTricks >= 1 && g.NsTricks <= 13) {
        SetBar(t.Shape[g.NsTricks - 1], NsColour);
    }
    if (Rewinding(g)) return;
    t.TrickNsLabel->setText(QString::number(g.NsTricks));
    t.TrickEwLabel->setText(QString::number(g.EwTricks));
    t.PlayPanel->show();
    if (g.TrickNo >= 1 && g.TrickNo <= 13 && g.TrickWinner >= 0 && g.TrickWinner < 4) {
        // The winner goes into the fifth cell of the trick's row as a blank and the seat letter;
        // the view covers these two characters and leaves out the third.
        const char cell[3] = {' ', SeatLetters[g.TrickWinner], ' '};
        g.PlayRecord.trick[g.TrickNo - 1][4].set(std::string_view(cell, 2));
    }
}

void ShowClaim(const CVglob& g, TableControls& t) { ShowRemainingTo(g, t, SideOf(g.Declarer & 3)); }

// A concession gives the remaining tricks to the defenders, the side opposite the declarer's.
void ShowConcession(const CVglob& g, TableControls& t) {
    ShowRemainingTo(g, t, 1 - SideOf(g.Declarer & 3));
}

void HidePlayPanel(const CVglob& g, TableControls& t) {
    if (Rewinding(g)) return;
    t.PlayPanel->hide();
}

// ---------------------------------------------------------------- status bar

void ShowStatus(const CVglob& g, TableControls& t) {
    if (Rewinding(g)) return;
    t.StatusBar0->setText(Tx(g.TeamMatch ? 180 : 181));
    t.StatusBar1->setText(g.NumDeals == 0 ? QString() : DealsCount(g.NumDeals));
    QString level = Tx(184);
    // Adds a space before the number unless the text is empty or already ends with one.
    if (!level.isEmpty() && !level.endsWith(' ')) level += ' ';
    t.StatusBar2->setText(level + QString::number(g.Settings.PlayLevel));
    t.StatusBar->show();
}

void SetStatusText(TableControls& t, const QString& text) {
    t.StatusBar4->setText(text);
    // repaint draws at once, so the message is visible even if the caller goes on working without
    // returning to the event loop.
    t.StatusBar4->repaint();
}

void ClearStatusText(TableControls& t) { t.StatusBar4->clear(); }

// ---------------------------------------------------------------- table

void ShowNoSession(const CVglob& g, TableControls& t) {
    ShowStatus(g, t);
    // Must follow ShowStatus, which may have written a deal count here.
    t.StatusBar1->clear();
    t.BoardNoLabel->setText(Tx(185));
    t.DealerLabel->clear();
    t.InfoPanel->show();
}

void ClearTable(CVglob& g, TableControls& t) {
    HideHands(g, t);
    HideAnnouncements(t);
    ClearTrick(t);
    // Hidden directly, because HidePlayPanel does nothing during a replay and the panel would stay
    // on the cleared table.
    t.PlayPanel->hide();
    HideContract(t);
    // The last deal's auction, passed out or not, and its dealer marker.
    for (QFrame* p : t.BidPanel) p->hide();
    t.AuctionPanel->hide();
    t.DealerSide->hide();
}

}  // namespace mb
