// Knowledge about the hidden hands: resets, the game's writes after the
// contract, and what every card played tells.
#include "asmKnow.h"

#include <cstring>

#include "asmDecide.h"
#include "asmGlob.h"

namespace mb {

// Bit 0 is the highest rank, so rel counts the higher cards to skip. With bits 1, 2 and 4 set, rel
// 1 skips bit 1 and returns 2. Returns 13, one past the lowest rank, when the suit has no more
// than rel cards left.
int AbsRankOfRel(u16 remaining, int rel) {
    for (int a = 0; a < 13; ++a)
        if (remaining & (1u << a)) {
            if (rel == 0) return a;
            --rel;
        }
    return 13;
}

// The inverse of AbsRankOfRel: counts the remaining cards higher than absRank. It does not check
// that absRank itself is still in play.
int RelRankOfAbs(u16 remaining, int absRank) {
    int rel = 0;
    for (int a = 0; a < absRank; ++a)
        if (remaining & (1u << a)) ++rel;
    return rel;
}

void ResetKnowledge(AsmGlob& g) {
    auto& k = g.know;
    for (int s = 0; s < 4; ++s) {
        k.AnnouncedHcpMin[s] = 0;
        k.AnnouncedHcpMax[s] = 40;
        k.HcpFloor[s] = 0;
        k.HcpCeiling[s] = 40;
        k.HcpEstimate[s] = 0;
    }
    // Each table holds 32 bytes indexed suit*4 + seat: the first 16 are lower bounds, the next 16
    // upper bounds. Resetting to 0 and 13 means nothing is known.
    for (u8* t : {k.AnnouncedLength, k.InferredLength, k.LengthFloorCeiling}) {
        std::memset(t, 0, 16);
        std::memset(t + 16, 13, 16);
    }
}

void ClearAuctionRecords(AsmGlob& g) {
    auto& k = g.know;
    std::memset(k.AuctionSeatFlags, 0, sizeof k.AuctionSeatFlags);
    k.AuctionFlag = 0;
    std::memset(k.AuctionBid, 127, sizeof k.AuctionBid);
    k.AuctionWord = 0;
}

void ResetPlayRecords(AsmGlob& g) {
    auto& k = g.know;
    // The seat byte alone tells whether a record exists. Rank 0 is a real card, so the zeroed
    // ranks below cannot serve as an empty mark.
    for (u8* seat : {k.FirstLeadSeat, k.SpotLeadSeat, k.LowLeadSeat, k.SignalSeat, k.FinesseSeat,
                     k.HighCardSeat, k.CoverSeat})
        std::memset(seat, NoRecordSeat, 4);
    for (u8* rank : {k.FirstLeadRank, k.SpotLeadRank, k.LowLeadRank, k.SignalValue, k.FinesseRank,
                     k.HighCardRank, k.CoverRank})
        std::memset(rank, 0, 4);
    k.DeclarerSuit1 = k.DeclarerSuit2 = NoSuit;
}

// Closes every range to a single value, so floor, ceiling and estimate all agree on the exact
// points.
void WriteAnnouncedPoints(AsmGlob& g, const int hcp[4]) {
    auto& k = g.know;
    for (int s = 0; s < 4; ++s) {
        u8 h = u8(hcp[s]);
        k.AnnouncedHcpMin[s] = k.AnnouncedHcpMax[s] = h;
        k.HcpFloor[s] = k.HcpCeiling[s] = h;
        k.HcpEstimate[s] = h;
    }
}

void WriteContractKnowledge(AsmGlob& g, const int hcp[4], int declarer, int strain,
                            const int dummyLen[4]) {
    auto& k = g.know;
    WriteAnnouncedPoints(g, hcp);
    // Writes one bound to all three length tables so they stay in step. Nine trumps in dummy would
    // give 8 - 9 = -1, which is stored as 0 instead of wrapping to 255.
    auto put = [&](int index, int v) {
        u8 b = u8(v < 0 ? 0 : v);
        k.AnnouncedLength[index] = k.InferredLength[index] = k.LengthFloorCeiling[index] = b;
    };
    if (strain < 4) {
        // The declarer holds at least the eighth trump of the fit.
        put(strain * 4 + declarer, 8 - dummyLen[strain]);
    } else {
        // No trump: no eight-card major fit with dummy.
        put(16 + Hearts * 4 + declarer, 8 - dummyLen[Hearts]);
        put(16 + Spades * 4 + declarer, 8 - dummyLen[Spades]);
    }
}

namespace {

// The trick as the card rules below see it: who sits where, what was played.
struct TrickView {
    int declarer, dummy, declSide;
    int leader, pos;  // pos: position of the card just played
    int seatAt[4];    // seat by position
    int led;          // suit led
    int cardsOut;     // of the suit of the card, at trick start
    u16 remaining;    // absolute, of the suit of the card
};

bool IsDefender(const TrickView& t, int seat) { return SideOf(seat) != t.declSide; }

void MarkNotHeld(AsmGlob& g, int seat, int suit, int absRank) {
    // The range test also drops the 13 that AbsRankOfRel returns when no such card is left, which
    // would otherwise index the next suit's cards or run past the table.
    if (!g.opt.TrustSignals || absRank < 0 || absRank > 12) return;
    // The bit is ORed in because the byte is shared with the card's other flags.
    g.play.PlayedCards[suit * 13 + absRank] |= NotHeldBit(seat);
}

// The no-trump opening lead promises length unless the side showed it
void RuleNoTrumpOpeningLead(AsmGlob& g, int seat, int s) {
    auto& k = g.know;
    if (k.InferredLengthMin(s, seat) < 4 && k.InferredLengthMin(s, PartnerOf(seat)) < 4) {
        k.InferredLength[s * 4 + seat] = 3;
        k.LengthFloorCeiling[s * 4 + seat] = 3;
    }
}

// A defender's lead: first leads of long suits, spot leads, low leads
void RuleDefenderLead(AsmGlob& g, const TrickView& t, int seat, int s, int r) {
    auto& k = g.know;
    auto& p = g.play;
    // Early leads only: at most three cards of the suit are gone and this seat has not played it
    // before. Later leads fall through to the weaker rules below.
    if (t.cardsOut >= 10 && !p.HasPlayedSuit[s][seat]) {
        if (r <= 1) {
            k.FirstLeadSeat[s] = u8(seat);
            // Stored as a relative rank, while the spot and low lead records hold absolute ranks.
            // The underAce test below relies on this.
            k.FirstLeadRank[s] = u8(r);
        } else if (r <= 4) {
            if (p.TricksLeftMinusOne > g.level.EndgameThreshold) {
                k.FirstLeadSeat[s] = u8(seat);
                k.FirstLeadRank[s] = u8(r);
            }
            // A lead from below the top denies the card just above it.
            MarkNotHeld(g, seat, s, r - 1);
        } else {
            k.SpotLeadSeat[s] = u8(seat);
            k.SpotLeadRank[s] = u8(AbsRankOfRel(t.remaining, r));
        }
        return;
    }
    // The record names the card just below the one led, hence r + 1. With at least eight cards
    // out, that card exists.
    if ((r == 1 || r == 2) && t.cardsOut >= 8) {
        k.LowLeadSeat[s] = u8(seat);
        k.LowLeadRank[s] = u8(AbsRankOfRel(t.remaining, r + 1));
    }
    if (r >= 1) {
        int above = AbsRankOfRel(t.remaining, r - 1);
        // A seat whose first lead here was rank 1 may still hold the ace above it, so a later lead
        // under the ace denies nothing.
        bool underAce = above == 0 && k.FirstLeadSeat[s] == seat && k.FirstLeadRank[s] == 1;
        if (above <= 4 && !underAce) MarkNotHeld(g, seat, s, above);
    }
}

// Third hand high denies the card just below its own
void RuleThirdHandHigh(AsmGlob& g, const TrickView& t, int seat, int s, int r) {
    auto& p = g.play;
    int second = t.seatAt[1];
    if (s != t.led) return;
    // A lower rank number is a higher card. The inference needs third hand to have beaten both
    // earlier cards: playing rank 1 over them denies rank 2, since the cheaper of two touching
    // cards would have done the same work.
    bool beatsLeader = r < p.TrickRank[t.leader];
    bool secondFollowed = p.TrickSuit[second] == t.led;
    bool secondRuffed = !secondFollowed && p.TrickSuit[second] == p.Trump;
    if (secondRuffed || !beatsLeader) return;
    if (secondFollowed && r >= p.TrickRank[second]) return;
    if (r + 1 < t.cardsOut) MarkNotHeld(g, seat, s, AbsRankOfRel(t.remaining, r + 1));
}

// A first discard, or third hand under partner's card, is a signal
void RuleSignal(AsmGlob& g, const TrickView& t, int seat, int s, int r) {
    auto& k = g.know;
    auto& p = g.play;
    if (t.pos == 0) return;
    bool discard = s != t.led && s != p.Trump;
    bool underPartner = t.pos == 2 && s == t.led && r > p.TrickRank[t.leader];
    if (!discard && !underPartner) return;
    // Only the first signal in a suit counts. A seat that has already played the suit, or a suit
    // with more than three cards gone, tells nothing here.
    if (t.cardsOut < 10 || p.HasPlayedSuit[s][seat] || k.SignalSeat[s] != NoRecordSeat) return;
    int value = AbsRankOfRel(t.remaining, r);
    if (underPartner) {
        int led = p.TrickRank[t.leader];
        bool opening = p.TricksLeftMinusOne == 12;
        // Absolute ranks end at 12, so adding 16 flags a signal given under partner's high lead
        // without disturbing the rank: 7 becomes 23, and the low four bits still read 7.
        if (led == 1 || led == 2 || (led == 0 && opening && g.opt.LeadFromAKOption == 1))
            value += 16;
    }
    k.SignalSeat[s] = u8(seat);
    k.SignalValue[s] = u8(value);
}

struct FourCards {
    int rank[4];  // relative rank by position; 99 when not of the led suit
    bool followed[4];
    bool allFollowed;
    int w, wPos;  // highest card of the led suit and its position
};

// Meaningful only once all four cards are down. The value 99 lies above every real rank, so a
// discard or ruff never becomes w. The leader follows by definition, so wPos ends up set.
FourCards ReadFourCards(const AsmGlob& g, const TrickView& t) {
    FourCards f{};
    f.allFollowed = true;
    f.w = 99;
    f.wPos = -1;
    for (int k = 0; k < 4; ++k) {
        int seat = t.seatAt[k];
        f.followed[k] = g.play.TrickSuit[seat] == t.led;
        f.rank[k] = f.followed[k] ? g.play.TrickRank[seat] : 99;
        if (!f.followed[k]) f.allFollowed = false;
        if (f.rank[k] < f.w) {
            f.w = f.rank[k];
            f.wPos = k;
        }
    }
    return f;
}

// Finesse positions: which defender cannot hold a missing honour
void RuleFinesse(AsmGlob& g, const TrickView& t) {
    auto& k = g.know;
    auto& p = g.play;
    int s = t.led;
    // The first finding in a suit stands; later tricks do not overwrite it.
    if (k.FinesseSeat[s] != NoRecordSeat) return;
    FourCards f = ReadFourCards(g, t);
    const u16* start = p.TrickStartMask[s];
    // The declaring side's combined holding at the start of the trick, bit 0 being the highest
    // card outstanding. The patterns below test its top four or five bits.
    u16 U = u16(start[t.declarer] | start[t.dummy]);
    bool declLed = !IsDefender(t, t.leader);
    int fourth = t.seatAt[3], third = t.seatAt[2];
    int kRec = -1, recSeat = -1;
    auto held = [&](int seat, int rel) { return (start[seat] >> rel) & 1; };

    if (f.allFollowed) {
        int w = f.w;
        bool declHeldW = (U >> w) & 1;
        if (!declHeldW) {
            int declRank = f.rank[PosInTrick[t.leader][t.declarer]];
            int dummyRank = f.rank[PosInTrick[t.leader][t.dummy]];
            if (w == 0 && declRank >= 3 && dummyRank >= 3) {
                // 22 is ranks 1, 2 and 4, leaving 3 missing; 26 is ranks 1, 3 and 4, leaving 2
                // missing. If rank 4 is played third and the last hand wins with rank 0, it is
                // taken not to hold the cheaper rank 3.
                int kk = (U & 31) == 22 ? 3 : (U & 31) == 26 ? 2 : -1;
                if (kk >= 0) {
                    if (declLed && f.wPos == 3) {
                        kRec = kk;
                        recSeat = fourth;
                    } else if (!declLed && !held(fourth, 1) && !held(fourth, 2) && f.wPos == 2) {
                        kRec = kk;
                        recSeat = third;
                    }
                }
            }
        } else if (w == 0) {
            // The side holds ranks 0 and 2. A defender who drops rank 1 under the winning rank 0
            // is taken to have had no choice, so rank 3 is recorded against that seat.
            if ((U & 15) == 5) {
                if (f.wPos == 1 && f.rank[2] == 1) {
                    kRec = 3;
                    recSeat = third;
                } else if (f.wPos == 2 && f.rank[3] == 1) {
                    kRec = 3;
                    recSeat = fourth;
                }
            }
        } else {
            // The declaring side won with a card below a missing honour kk. Holding ranks 0 and 2
            // (pattern 5) and winning with rank 2 gives kk = 1: the defender playing after the
            // winner would have taken the trick with it.
            int kk = -1;
            if (w >= 3 && ((U & 31) == 19 || (U & 31) == 22))
                kk = 3;
            else if (w >= 2 && ((U & 31) == 25 || (U & 31) == 26 || (U & 15) == 11))
                kk = 2;
            else if (w >= 2 && ((U & 15) == 13 || (U & 15) == 5))
                kk = 1;
            if (kk >= 0) {
                if (declLed) {
                    kRec = kk;
                    // After a defender's lead the last hand belongs to the declaring side. The
                    // finding concerns third hand, and only if the last hand held neither of the
                    // two top cards.
                    recSeat = fourth;
                } else if (!held(fourth, 0) && !held(fourth, 1)) {
                    kRec = kk;
                    recSeat = third;
                }
            } else if (w == 1 || w == 2) {
                // True when a hand's top four ranks contain exactly one card and it is not the
                // highest. With one such card in each hand and rank 1 or 2 played third, the last
                // defender is taken not to hold rank 0.
                auto single = [](int m) { return m == 2 || m == 4 || m == 8; };
                if (single(start[t.declarer] & 15) && single(start[t.dummy] & 15) && declLed &&
                    (f.rank[2] == 1 || f.rank[2] == 2)) {
                    kRec = 0;
                    recSeat = fourth;
                }
            }
        }
    } else if (declLed) {
        int partnerSuit = p.TrickSuit[third];
        bool partnerDiscarded = !f.followed[2] && partnerSuit != p.Trump;
        int r = f.rank[0];
        bool run = r >= 1;
        // The leader must have held every rank from 1 down to the card led, and at least ranks 1
        // and 2. Leading rank 3 therefore needs 1, 2 and 3. If both defenders then follow without
        // rank 0, it is recorded against the last one.
        int top = r > 2 ? r : 2;
        for (int i = 1; run && i <= top; ++i)
            if (!held(t.leader, i)) run = false;
        if (partnerDiscarded && f.followed[1] && f.followed[3] && f.rank[1] != 0 &&
            f.rank[3] != 0 && run) {
            kRec = 0;
            recSeat = fourth;
        }
    }
    if (kRec >= 0) {
        k.FinesseSeat[s] = u8(recSeat);
        // Relative ranks shift as cards leave play, so the record keeps the absolute rank.
        k.FinesseRank[s] = u8(AbsRankOfRel(p.RemainingCards[s], kRec));
    }
}

// No trump: the first two suits the declaring side attacks
void RuleDeclarerSuits(AsmGlob& g, int s) {
    auto& k = g.know;
    if (k.DeclarerSuit1 == NoSuit)
        k.DeclarerSuit1 = u8(s);
    else if (k.DeclarerSuit2 == NoSuit && s != k.DeclarerSuit1)
        k.DeclarerSuit2 = u8(s);
}

// The declarer's right-hand opponent ducked: nothing above the winner
void RuleHighCard(AsmGlob& g, const TrickView& t, int seat, int s) {
    auto& k = g.know;
    auto& p = g.play;
    // Called on the fourth card, so the declarer plays last here, dummy second, and the defender
    // examined is third.
    if (seat != t.declarer || t.cardsOut < 10) return;
    FourCards f = ReadFourCards(g, t);
    if (t.led != s) return;
    int dummyPos = PosInTrick[t.leader][t.dummy];
    bool ok = f.allFollowed;
    // Dummy may fail to follow only by discarding, not ruffing, and only while at least eleven
    // cards of the suit were out.
    if (!ok && t.cardsOut >= 11) {
        ok = true;
        for (int i = 0; i < 4; ++i)
            if (i != dummyPos && !f.followed[i]) ok = false;
        int ds = p.TrickSuit[t.dummy];
        if (f.followed[dummyPos] || ds == p.Trump) ok = false;
    }
    if (!ok) return;
    int third = t.seatAt[2];
    int d = f.w;
    int P = t.seatAt[f.wPos];
    int dm = p.TrickStartMask[s][t.dummy] & 15;
    if (P == t.declarer) {
        if (dm != 0 && dm != 1 && dm != 3) return;
        u16 lm = p.TrickStartMask[s][t.leader];
        // The test for a non-empty mask must come before __builtin_ctz, which is undefined for
        // zero.
        if (p.TrickStartLength[s][t.dummy] >= 2 && lm) {
            int c = __builtin_ctz(lm);
            int h = f.rank[2];
            if (f.followed[dummyPos] && f.rank[dummyPos] < h) h = f.rank[dummyPos];
            // Moves the bound down to the leader's highest card if that lies between the winner
            // and the better of the other two cards. Winner 1, leader's top 3, others 5 and 6: d
            // becomes 3.
            if (c > d && c <= h) d = c;
        }
    } else if (P == t.dummy) {
        bool fits = dm == 0 || dm == 1 || dm == 8 ||
                    (d <= 4 && (dm == 2 || dm == 4 || dm == 5 || dm == 10));
        if (!fits) return;
    } else {
        return;
    }
    k.HighCardSeat[s] = u8(third);
    k.HighCardRank[s] = u8(AbsRankOfRel(p.RemainingCards[s], d));
}

// An honour led through a defender who played the next card below
// asks that defender to hold the card below that
void RuleCover(AsmGlob& g, const TrickView& t) {
    auto& k = g.know;
    auto& p = g.play;
    int s = t.led;
    // Cleared before any early return, so this record reflects only the latest completed trick in
    // the suit, unlike the finesse record.
    k.CoverSeat[s] = NoRecordSeat;
    FourCards f = ReadFourCards(g, t);
    int dummyPos = PosInTrick[t.leader][t.dummy];
    for (int i = 0; i < 4; ++i) {
        int seat = t.seatAt[i];
        if (f.followed[i]) continue;
        if (i != dummyPos || p.TrickSuit[seat] == p.Trump) return;
    }
    int out = p.SuitCardsLeft[s];
    // Looks for a card above kk followed later in the trick by kk itself, with kk + 1 not played.
    // If rank 1 is led and the next seat plays rank 2, kk = 2 matches and rank 3 is recorded for
    // that seat.
    for (int kk = 1; kk <= 3; ++kk) {
        int posA = -1;
        for (int i = 0; i < 4 && posA < 0; ++i)
            if (f.rank[i] < kk) posA = i;
        bool nextPlayed = false;
        for (int i = 0; i < 4; ++i)
            if (f.rank[i] == kk + 1) nextPlayed = true;
        if (posA < 0 || nextPlayed) continue;
        int posD = -1;
        for (int i = posA + 1; i < 4; ++i)
            if (f.rank[i] == kk) posD = i;
        if (posD < 0) continue;
        int A = t.seatAt[posA], D = t.seatAt[posD];
        if (D == PartnerOf(A) || D == t.dummy) continue;
        // When dummy holds kk + 1, the declarer cannot have it.
        if (D == t.declarer && ((p.TrickStartMask[s][t.dummy] >> (kk + 1)) & 1)) continue;
        if (kk + 1 >= out) return;
        k.CoverSeat[s] = u8(D);
        k.CoverRank[s] = u8(AbsRankOfRel(p.RemainingCards[s], kk + 1));
        return;
    }
}

}  // namespace

// Call after the card is in TrickSuit and TrickRank, since the fourth-card rules read all four
// seats, but before HasPlayedSuit, SuitCardsLeft and RemainingCards take it in. Otherwise first
// plays would look like later ones and relative ranks would map to the wrong cards.
void RecordPlayKnowledge(AsmGlob& g, int seat, int suit, int relRank) {
    auto& p = g.play;
    TrickView t{};
    t.declarer = g.contract.Declarer;
    t.dummy = PartnerOf(t.declarer);
    t.declSide = SideOf(t.declarer);
    t.leader = p.Leader;
    t.pos = p.TrickPos;
    for (int k = 0; k < 4; ++k) t.seatAt[k] = SeatOrder[t.leader][k];
    t.led = t.pos == 0 ? suit : p.TrickSuit[t.leader];
    t.cardsOut = p.SuitCardsLeft[suit];
    t.remaining = p.RemainingCards[suit];
    int s = suit, r = relRank;

    if (t.pos == 0) {
        if (p.Trump == NoTrump && p.TricksLeftMinusOne == 12) RuleNoTrumpOpeningLead(g, seat, s);
        if (IsDefender(t, seat)) RuleDefenderLead(g, t, seat, s, r);
        if (!IsDefender(t, seat) && p.Trump == NoTrump) RuleDeclarerSuits(g, s);
    }
    if (t.pos == 2 && IsDefender(t, seat)) RuleThirdHandHigh(g, t, seat, s, r);
    if (IsDefender(t, seat)) RuleSignal(g, t, seat, s, r);
    if (t.pos == 3) {
        RuleFinesse(g, t);
        RuleHighCard(g, t, seat, s);
        RuleCover(g, t);
    }
}

}  // namespace mb
