// The hidden-hand sampler: targets from the knowledge, the
// constrained dealer's inputs, and the deviation of each candidate.
#include "asmSample.h"

#include <algorithm>
#include <cstring>

#include "asmDeal.h"
#include "asmKnow.h"

namespace mb {

namespace {

// First value past the seats 0..3, so tests such as `seat >= 4` treat it as no hand.
constexpr u8 NoSeatByte = 4;

// Distance from v to the inclusive range lo..hi, zero inside it: for 4..6, both 2 and 8 give 2.
int Dist(int v, int lo, int hi) { return v < lo ? lo - v : v > hi ? v - hi : 0; }
// Cards in a 13-bit mask; plain bit arithmetic, as the build does not
// assume a popcount instruction.
inline int Count(u16 m) {
    // Adds neighbouring fields in parallel: bits into pairs, pairs into nibbles, nibbles into
    // bytes. The full suit 0x1FFF ends as 8 in the low byte and 5 in the high one.
    unsigned v = m - ((m >> 1) & 0x5555u);
    v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
    v = (v + (v >> 4)) & 0x0F0Fu;
    // The high byte's own count is still in place after this addition, so the mask keeps just the
    // low five bits, enough for the sum.
    return int((v + (v >> 8)) & 0x1Fu);
}
// Points of the honours in an absolute mask (ace bit 0 .. jack bit 3).
inline int Hcp(u16 absMask) {
    return 4 * (absMask & 1) + 3 * ((absMask >> 1) & 1) + 2 * ((absMask >> 2) & 1) +
           ((absMask >> 3) & 1);
}
// Honours ace to ten (absolute ranks 0..4).
constexpr u16 HonourBits = 0x1F;

// What one call of SampleLayout knows about the position; built once and
// read by every candidate's deviation.
struct Context {
    int S, K;  // seat to move, the hand it sees (4 = none)
    int declarer, dummy, declSide;
    bool sDefender;
    bool trustSignals;
    bool suitContract;
    int trump;
    // Includes cards on the table in the current trick. earlier is the subset that has also left
    // RemainingCards.
    u16 played[4][4];   // [seat][suit] absolute: every card the seat played
    u16 earlier[4][4];  // [seat][suit] absolute: played in an earlier trick
};

// Steps 2 to 7: the targets of every seat and the dealer's inputs.
void PrepareTargets(AsmGlob& g, Context& c) {
    auto& k = g.know;
    auto& p = g.play;
    auto& d = g.decide;
    auto& dl = g.deal;
    u16 rw = g.RandomWord();

    for (int seat = 0; seat < 4; ++seat) {
        // The mover's own side gets exact lengths and one point of slack; the other side gets one
        // card and two points.
        bool own = SideOf(seat) == SideOf(c.S);
        int lenSlack = own ? 0 : 1, ptSlack = own ? 1 : 2;
        // 2. Lengths.
        for (int s = 0; s < 4; ++s) {
            int v = k.InferredLengthMin(s, seat);
            int ann = k.AnnouncedLengthMin(s, seat);
            // Minimums of 2 or less get no slack. For an opponent with 5 announced, an inferred 5
            // drops to 4, while an inferred 4 stays at 4, as min(4, 5 - 1).
            if (v > 2) v = v < ann ? std::min(v, ann - lenSlack) : v - lenSlack;
            int mx = k.InferredLengthMax(s, seat);
            if (mx > 1) mx += lenSlack;
            // Floor and ceiling come after the slack, so the slack cannot push a target past them.
            // The trump increment below and the relaxation in step 4 come later and can.
            v = std::max(v, int(k.LengthFloor(s, seat)));
            mx = std::min(mx, int(k.LengthCeiling(s, seat)));
            // Three of the four patterns of these two random bits raise the declarer's trump
            // minimum by one. As v is below ann here, the result is at most the announced length.
            if (c.suitContract && s == c.trump && seat == c.declarer && (rw & 0x0C00) && v < ann)
                ++v;
            d.SavedLenMin[s][seat] = u8(std::clamp(v, 0, 13));
            d.LenMax[s][seat] = u8(std::clamp(mx, 0, 13));
        }
        // 3. Points.
        int v = std::max(int(k.HcpEstimate[seat]), 0);
        int mn = std::max(v - ptSlack, 0);
        if (v < k.AnnouncedHcpMin[seat]) mn = std::min(mn, k.AnnouncedHcpMin[seat] - ptSlack);
        int mx = k.AnnouncedHcpMax[seat] + 2;
        d.WindowMin[seat] = 0;
        // Must be computed before mx is clamped below, since the window covers points with
        // distribution and not honours alone. An announced maximum of 15 gives mx 17 and a window
        // top of 25.
        d.WindowMax[seat] = u8(std::min(41, mx + 6) + 2);
        // std::clamp requires its lower bound not to exceed its upper one, so HcpFloor must be at
        // most HcpCeiling for each seat.
        mn = std::clamp(mn, int(k.HcpFloor[seat]), int(k.HcpCeiling[seat]));
        mx = std::clamp(mx, int(k.HcpFloor[seat]), int(k.HcpCeiling[seat]));
        d.PointMin[seat] = u8(std::max(mn, 0));
        d.PointMax[seat] = u8(mx);
        // 4. Relaxed targets once the votes are not clear.
        if (!d.VotesClear) {
            // Widens each range at both ends, so a suit aimed at 5..6 cards becomes 4..7. The
            // bounds are applied before narrowing to u8, where a negative value would wrap.
            for (int s = 0; s < 4; ++s) {
                d.SavedLenMin[s][seat] = u8(std::max(d.SavedLenMin[s][seat] - 1, 0));
                d.LenMax[s][seat] = u8(std::min(d.LenMax[s][seat] + 1, 13));
            }
            d.PointMin[seat] = u8(std::max(d.PointMin[seat] - 2, 0));
            d.PointMax[seat] = u8(std::min(d.PointMax[seat] + 2, 40));
            d.WindowMin[seat] = u8(std::max(d.WindowMin[seat] - 3, 0));
            d.WindowMax[seat] = u8(std::min(d.WindowMax[seat] + 2, 40));
        }
    }

    // 5. Dealer inputs.
    std::memcpy(dl.SuitClosed, p.ShownOut, sizeof dl.SuitClosed);
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r) {
            int i = s * 13 + r;
            u8 f = p.PlayedCards[i];
            // Unclear votes drop the higher flags and keep the low three bits; the lowest two hold
            // the seat of a played card.
            if (!d.VotesClear) f &= 0x07;
            // A played card still in RemainingCards belongs to the current trick and does not get
            // this flag.
            if ((f & PlayedBit) && !(p.RemainingCards[s] & (1u << r))) f = u8(f | FixOutOfPlay);
            dl.CardFixes[i] = f;
        }
    // ORed into the existing flags, and placed before the visible hands are fixed: if the finesse
    // card is in one of those hands, the assignment below replaces the exclusion.
    if (d.VotesClear && !c.sDefender)
        for (int s = 0; s < 4; ++s)
            if (k.FinesseSeat[s] < 4 && k.FinesseRank[s] < 13)
                dl.CardFixes[s * 13 + k.FinesseRank[s]] |= FixExcluded(k.FinesseSeat[s]);
    for (int seat : {c.S, c.K}) {
        // K is 4 before the dummy is faced, and then only the mover's hand is pinned.
        if (seat >= 4) continue;
        for (int s = 0; s < 4; ++s) {
            u16 rel = p.RealMask[s][seat];
            for (int r = 0; r < 13; ++r)
                if (rel & (1u << r)) {
                    // RealMask counts ranks among the remaining cards, but CardFixes is indexed by
                    // absolute rank. With the ace gone, relative rank 0 is the king and must go to
                    // index 1.
                    int a = AbsRankOfRel(p.RemainingCards[s], r);
                    dl.CardFixes[s * 13 + a] = u8(FixToSeat | seat);
                }
        }
    }
    dl.CardsPerHand = u8(p.TricksLeftMinusOne + 1);

    // 6. Cards out of play come off the targets of the seat that played them.
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) {
            // Cards of the current trick are not in e and so still count towards the targets. A
            // seat that played the ace and a small card in earlier tricks has a minimum of 5
            // reduced to 3, and its point limits reduced by 4.
            u16 e = c.earlier[seat][s];
            if (!e) continue;
            int pts = Hcp(e), n = Count(e);
            d.PointMin[seat] = u8(std::max(d.PointMin[seat] - pts, 0));
            d.PointMax[seat] = u8(std::max(d.PointMax[seat] - pts, 0));
            d.WindowMin[seat] = u8(std::max(d.WindowMin[seat] - pts, 0));
            d.WindowMax[seat] = u8(std::max(d.WindowMax[seat] - pts, 0));
            d.SavedLenMin[s][seat] = u8(std::max(d.SavedLenMin[s][seat] - n, 0));
            d.LenMax[s][seat] = u8(std::max(d.LenMax[s][seat] - n, 0));
        }

    // 7. The dealer aims one card below the saved minimum.
    for (int seat = 0; seat < 4; ++seat) {
        for (int s = 0; s < 4; ++s) {
            // Deviation still measures against SavedLenMin, so a hand one card short can meet the
            // dealer's target and yet cost 2.
            dl.TargetLenMin[s][seat] = u8(std::max(d.SavedLenMin[s][seat] - 1, 0));
            dl.TargetLenMax[s][seat] = d.LenMax[s][seat];
        }
        dl.TargetHcpMin[seat] = d.PointMin[seat];
        dl.TargetHcpMax[seat] = d.PointMax[seat];
    }
}

// Term 5: the first lead of a long suit.
int TermFirstLead(const AsmGlob& g, const Context& c, int t, const u16 held[4][4],
                  const u16 had[4][4]) {
    const auto& k = g.know;
    int X = k.FirstLeadSeat[t], R = k.FirstLeadRank[t];
    u16 rw = g.RandomWord();
    int lfa = g.opt.LeadFromAKOption;
    bool openingSuit = t == g.play.OpeningLeadSuit;
    bool declS = !c.sDefender;
    // The next lower rank, as the ace is 0. It reaches 13 for the lowest card, which is why holds
    // and played check the range before shifting.
    int N = R + 1;
    auto holds = [&](int rank) { return rank < 13 && ((held[X][t] >> rank) & 1); };
    auto played = [&](int rank) { return rank < 13 && ((c.played[X][t] >> rank) & 1); };
    // (g) the length test
    auto lengthTest = [&]() {
        // Bits below R are the higher cards: a jack, R = 3, gives the mask for ace, king and
        // queen.
        u16 above = u16(held[X][t] & ((1u << R) - 1));
        // Only the ace ranks above a king, so the exemption leaves the length of the suit as the
        // sole test.
        bool aceExempt = R == 1 && (declS || (lfa == 1 && openingSuit));
        if (aceExempt) above &= u16(~1u);
        return (above || Count(had[X][t]) >= 3) ? 2 : 0;
    };
    auto ruleB = [&]() { return lfa == 0 ? 0 : (openingSuit ? lengthTest() : 0); };
    auto ruleC0 = [&]() {
        if (lfa == 0) return lengthTest();
        return (declS || openingSuit) ? 0 : lengthTest();
    };
    // (a)
    if (c.suitContract && R >= 2 && holds(0) && (rw & 0x1000)) return 2;
    // (b)
    if (R == 1 && holds(0)) return ruleB();
    // (c)
    if (holds(N)) {
        if (R == 0) return ruleC0();
        // With R == 1 the ace is not in hand here, since (b) would have returned. Any other lead
        // from touching cards costs nothing.
        if (!(R == 1 && lfa == 1)) return 0;
        // The scan goes on: only (d) can still give a term.
        if (played(0)) return ruleB();
        return 0;
    }
    // (d)
    if (R == 1 && played(0)) return ruleB();
    if (R == 0 && played(1)) return ruleC0();
    // The next lower card was already shown, so the lead is explained as one from a sequence.
    if (played(N)) return 0;
    // (e)
    if (R == 0) {
        bool random = !c.suitContract || (rw & 0xC000);
        return (openingSuit && g.contract.Level < 6 && lfa == 1 && random) ? 2 : 0;
    }
    // (f)
    if (R == 1 || R == 2) {
        if (k.InferredLengthMin(t, PartnerOf(X)) >= 3) return declS ? 0 : lengthTest();
        return (rw & 0x4000) ? 2 : lengthTest();
    }
    // Reached only for the jack and lower, as the ace, king and queen have all returned above.
    return lengthTest();
}

// Term 6: a spot card led.
int TermSpotLead(const AsmGlob& g, const Context& c, int t, const u16 had[4][4]) {
    const auto& k = g.know;
    int X = k.SpotLeadSeat[t], R = k.SpotLeadRank[t];
    u16 rw = g.RandomWord();
    bool declS = !c.sDefender;
    bool openingSuit = t == g.play.OpeningLeadSuit;
    // Uses held and played cards together, so the length and the count of higher cards describe
    // the suit before any of it was played.
    u16 all = had[X][t];
    u16 aboveMask = u16(all & ((1u << R) - 1));
    int L = Count(all);
    int h = Count(u16(aboveMask & HonourBits));
    int kq = Count(u16(aboveMask & 0x6));
    int A = Count(aboveMask);
    if (c.suitContract && t == c.trump) {
        if (declS) return 0;
        // (2u << R) - 1 covers ranks 0 to R, so its complement leaves the cards lower than the one
        // led. A defender's trump lead costs 2 unless it was the lowest.
        u16 below = u16(all & ~((2u << R) - 1));
        return below ? 2 : 0;
    }
    if (h == 0) {
        if (declS && !openingSuit) return 0;
        // With no honour above it, the card must be the highest of the suit to cost nothing.
        return A == 0 ? 0 : 2;
    }
    if (h >= 3) return 2;
    // Leading away from the ace in a suit contract costs 2, except when neither king nor queen
    // goes with it and the random bit is set.
    if (c.suitContract && (aboveMask & 1)) return kq >= 1 ? 2 : ((rw & 0x2000) ? 0 : 2);
    if (declS && !openingSuit) return 0;
    if (R == 5) {
        // R == 5 is the nine: a defender who also has the ten pays 2, otherwise having the eight
        // clears the lead.
        if (!declS && (all & (1u << 4))) return 2;
        if (all & (1u << 6)) return 0;
    }
    if (R == 6 && !declS && (all & (1u << 5))) return 2;
    if (L == 1) return 0;
    if (L == 2) return 2;
    if (L == 3) return A == 2 ? 0 : 2;
    // Longer suits expect the fourth highest. From K 9 7 5 3 the five has three cards above it and
    // costs 0, while the seven has two and costs 2.
    return A == 3 ? 0 : 2;
}

// Term 7: a signal.
int TermSignal(const AsmGlob& g, const Context& c, int t, const u16 had[4][4]) {
    const auto& k = g.know;
    int X = k.SignalSeat[t];
    // The low four bits are the rank signalled; bit 4 is a separate flag that changes the verdict
    // on queen holdings below.
    int v = k.SignalValue[t] & 15;
    bool bit4 = (k.SignalValue[t] & 16) != 0;
    u16 all = had[X][t];
    u16 above = u16(all & ((1u << v) - 1));
    // Counts the signal card itself along with the lower ones, so low == 1 means it was the lowest
    // of the suit.
    int low = Count(u16(all & ~((1u << v) - 1)));
    int top = Count(u16(above & 0x7));
    int ak = Count(u16(above & 0x3));
    int j = Count(u16(above & 0x18));
    int spots = Count(u16(above & ~0x1F));
    if (low == 1) {
        // No spot card lies above the signal, so the seat had no other small card to choose.
        if (low + spots <= 1) return 0;
        if (top >= 2) return 2;
        if (top == 1 && bit4) return 2;
        return 0;
    }
    if (ak >= 1) return 0;
    // Ace and king are ruled out by the line above, so top counts the queen alone.
    if (top >= 1) return bit4 ? 0 : 2;
    // No ace, king or queen is left above the signal at this point, so this sum is the length of
    // the whole suit.
    int L = low + j + spots;
    if (L == 3) return j == 2 ? 0 : 2;
    if (L == 2) {
        if (j == 1) return 0;
        if (!c.suitContract) return 2;
        return above ? 2 : 0;
    }
    return 2;
}

// Term 8: the declarer's no-trump suits have their honours.
int TermDeclarerSuit(const Context& c, int s, const u16 had[4][4]) {
    // Judges both hands as one suit, and can exceed the 2 of the lead terms: four cards without an
    // honour cost 6, five cards with one honour cost 2.
    u16 m = u16(had[c.declarer][s] | had[c.dummy][s]);
    int L = Count(m), h = Count(u16(m & 0xF));
    if (L >= 8) return 0;
    if (L == 7) return h == 0 ? 2 : 0;
    if (L >= 5) return h < 2 ? 2 * (2 - h) : 0;
    if (L == 4) return h < 3 ? 2 * (3 - h) : 0;
    return h < 2 ? 4 : 2;
}

// Step 8: the deviation D of the candidate.
u16 Deviation(AsmGlob& g, const Context& c, const u16 abs[4][4], const u16 rel[4][4]) {
    const auto& k = g.know;
    const auto& p = g.play;
    const auto& d = g.decide;
    u16 rw = g.RandomWord();
    // held[seat][suit], had = held or played.
    u16 held[4][4], had[4][4];
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) {
            // The masks come as [suit][seat] and are turned to [seat][suit], so that held[seat]
            // can be passed on as one hand.
            held[seat][s] = abs[s][seat];
            had[seat][s] = u16(abs[s][seat] | c.played[seat][s]);
        }
    int D = 0;
    for (int seat = 0; seat < 4; ++seat) {
        // Both visible hands are pinned by the dealer's fixes, so only the hidden ones are scored.
        if (seat == c.S || seat == c.K) continue;
        // 1. Lengths.
        for (int s = 0; s < 4; ++s)
            D += 2 * Dist(Count(held[seat][s]), d.SavedLenMin[s][seat], d.LenMax[s][seat]);
        // 3. Points; 4. points with distribution, at half weight.
        int hcp = SeatHcp(held[seat]);
        D += Dist(hcp, d.PointMin[seat], d.PointMax[seat]);
        // Integer division: a miss of 1 costs nothing, a miss of 5 costs 2.
        D += Dist(hcp + SeatDistPoints(held[seat]), d.WindowMin[seat], d.WindowMax[seat]) / 2;
    }
    // 2. The declarer's trumps.
    if (c.suitContract && c.sDefender) {
        int dt = Count(had[c.declarer][c.trump]);
        int both = dt + Count(had[c.dummy][c.trump]);
        // A short trump holding is excused when declarer and dummy have seven or more between
        // them.
        if (dt < k.InferredLengthMin(c.trump, c.declarer) && both < 7) D += 2;
    }
    // Without trusted signals only the length, point and trump terms count; everything from here
    // to the end is skipped.
    if (!c.trustSignals) return u16(std::min(D, 0xFFFF));

    // The declaring side reads the leads only when the votes are clear; a defender does so
    // regardless.
    bool leadTerms = c.sDefender || d.VotesClear;
    for (int t = 0; t < 4; ++t) {
        // 5. to 7. Leads and signals, at most 2 a suit each.
        if (leadTerms && k.FirstLeadSeat[t] < 4) D += TermFirstLead(g, c, t, held, had);
        if (leadTerms && k.SpotLeadSeat[t] < 4) D += TermSpotLead(g, c, t, had);
        if (c.sDefender && k.SignalSeat[t] < 4 && k.SignalSeat[t] != c.S)
            D += TermSignal(g, c, t, had);
    }
    // 8. The declarer's no-trump suits.
    if (c.sDefender && !c.suitContract) {
        if (k.DeclarerSuit1 < 4) D += TermDeclarerSuit(c, k.DeclarerSuit1, had);
        if (k.DeclarerSuit2 < 4) D += TermDeclarerSuit(c, k.DeclarerSuit2, had);
    }
    // 9. A two-way guess in a suit of the declaring side.
    if (!c.sDefender && (rw & 0x3000) == 0 && (rw & 0x0C00)) {
        for (int s = 0; s < 4; ++s) {
            u16 ours = u16(rel[s][c.declarer] | rel[s][c.dummy]);
            // Relative ranks: 5 is binary 101, the highest and third highest remaining cards
            // without the second, such as ace and queen with the king out.
            if (Count(ours) < 3 || (ours & 7) != 5) continue;
            // Relies on partners differing only in the lowest bit of the seat number.
            int o1 = c.declSide == 0 ? East : North, o2 = o1 ^ 1;
            int opp = Count(rel[s][o1]) + Count(rel[s][o2]);
            // A mask of exactly 2 is the missing second card held alone. With three or four cards
            // out, that layout costs 4.
            bool singletonSecond = rel[s][o1] == 2 || rel[s][o2] == 2;
            if ((opp == 3 || opp == 4) && singletonSecond) D += 4;
        }
    }
    // 10. Dummy played low under an honour while the declarer waits.
    if (c.sDefender && p.TrickPos >= 1) {
        // The term needs a trick in which dummy has already played and the declarer has not.
        int dpos = PosInTrick[p.Leader][c.dummy], cpos = PosInTrick[p.Leader][c.declarer];
        int led = p.TrickSuit[p.Leader];
        if (dpos < p.TrickPos && cpos >= p.TrickPos && led < 4 && p.TrickRank[p.Leader] >= 2 &&
            p.TrickSuit[c.dummy] == led) {
            u16 m = p.RealMask[led][c.dummy];
            // Patterns of dummy's top relative cards, each with the next rank to examine: second
            // and third; third and fourth; second, fourth and fifth.
            int cc = (m & 7) == 6 ? 3 : (m & 15) == 12 ? 4 : (m & 31) == 26 ? 5 : -1;
            if (cc >= 0) {
                // Moves past the adjoining cards to the first rank dummy lacks. With mask 01110 it
                // starts at 3 and stops at 4.
                int e = cc;
                while (e < 13 && ((m >> e) & 1)) ++e;
                u16 decl = rel[led][c.declarer];
                // Charged when dummy played below rank e and the declarer, though not void, has
                // neither one of the top three nor the card at e.
                if (p.TrickRank[c.dummy] > e && decl && !(decl & 7) && !((decl >> e) & 1)) D += 1;
            }
        }
    }
    for (int s = 0; s < 4; ++s) {
        // 11. Nothing above the high-card record.
        int hs = k.HighCardSeat[s];
        if (c.sDefender && hs < 4 && hs != c.S && (held[hs][s] & ((1u << k.HighCardRank[s]) - 1)))
            D += 2;
        // 12. The cover card.
        int cs = k.CoverSeat[s];
        if (cs < 4 && cs != c.S && k.CoverRank[s] < 13) {
            int cr = k.CoverRank[s];
            // A void, or a holding with nothing lower than the cover card, is not charged.
            u16 lower = u16(held[cs][s] & ~((2u << cr) - 1));
            if (!((held[cs][s] >> cr) & 1) && lower) D += 2;
        }
        // 13. A low lead denies the card above.
        int ls = k.LowLeadSeat[s];
        if (c.sDefender && ls < 4) {
            int R = k.LowLeadRank[s];
            if (R < 13 && !((had[ls][s] >> R) & 1)) {
                // Covers ranks 0 to R - 2, leaving out the card directly above R: for R = 4 it
                // tests the top three. The R >= 1 guard avoids a negative shift.
                u16 above = R >= 1 ? u16(held[ls][s] & ((1u << (R - 1)) - 1)) : 0;
                if (above || Count(had[ls][s]) == 4) D += 2;
            }
        }
    }
    // 14. The no-trump opening lead promised four cards.
    if (c.sDefender && !c.suitContract) {
        int ol = p.OpeningLeadSeat, os = p.OpeningLeadSuit;
        // Applies only while the inferred minimum is exactly 3, and then for three of the four
        // patterns of the two random bits.
        if (ol < 4 && os < 4 && ol != c.S && k.InferredLengthMin(os, ol) == 3 &&
            Count(had[ol][os]) < 4 && (rw & 0x0300))
            D += 2;
    }
    return u16(std::min(D, 0xFFFF));
}

}  // namespace

// Reads the position from g.play and leaves its result in two places: the best candidate in
// g.decide, and the working masks and lengths in g.play. RealMask is only read here.
void SampleLayout(AsmGlob& g) {
    auto& p = g.play;
    auto& d = g.decide;
    // 1. Who sees what.
    Context c{};
    c.S = p.SeatToMove;
    c.declarer = g.contract.Declarer;
    c.dummy = PartnerOf(c.declarer);
    c.declSide = SideOf(c.declarer);
    c.sDefender = SideOf(c.S) != c.declSide;
    c.trustSignals = g.opt.TrustSignals != 0;
    c.trump = p.Trump;
    c.suitContract = p.Trump != NoTrump;
    // True only for the opening lead, when all 13 tricks remain and no card is on the table.
    bool beforeDummy = p.TricksLeftMinusOne == 12 && p.TrickPos == 0;
    // When dummy is to move, the other visible hand is the declarer's; every other mover sees
    // dummy.
    c.K = beforeDummy ? NoSeatByte : (c.S == c.dummy ? c.declarer : c.dummy);
    d.KnownPartner = u8(c.K);
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r) {
            u8 f = p.PlayedCards[s * 13 + r];
            if (!(f & PlayedBit)) continue;
            int seat = f & 3;
            c.played[seat][s] |= u16(1u << r);
            if (!(p.RemainingCards[s] & (1u << r))) c.earlier[seat][s] |= u16(1u << r);
        }
    PrepareTargets(g, c);

    // 8. Attempts: the first perfect candidate, else the least deviating.
    d.BestDeviation = 4095;
    // At least one attempt is made even with a limit of zero, so the best layout is filled before
    // it is copied below.
    int limit = std::max<int>(g.level.SamplerAttemptLimit, 1);
    for (int attempt = 0; attempt < limit; ++attempt) {
        DealLayout(g);
        // Must follow each deal, since Deviation scores these masks and not the dealer's own
        // output.
        LayoutMasks(g, d.CandAbs, d.CandMask);
        u16 dev = Deviation(g, c, d.CandAbs, d.CandMask);
        d.Deviation = dev;
        // The first candidate is kept whatever it scores. Without that test, a first deviation of
        // 4095 or more would leave the masks of a previous call in place.
        if (dev < d.BestDeviation || attempt == 0) {
            d.BestDeviation = dev;
            std::memcpy(d.BestMask, d.CandMask, sizeof d.BestMask);
            std::memcpy(d.BestAbs, d.CandAbs, sizeof d.BestAbs);
        }
        // Zero is the lowest possible deviation, so further deals could not improve on it.
        if (dev == 0) break;
    }
    // 9. The kept layout becomes the search's working position; the
    // mover and the hand it sees stay exactly as they are.
    for (int s = 0; s < 4; ++s)
        for (int seat = 0; seat < 4; ++seat) {
            u16 m = (seat == c.S || seat == c.K) ? p.RealMask[s][seat] : d.BestMask[s][seat];
            p.TrickStartMask[s][seat] = m;
            // Taken from the mask just stored, which keeps length and mask in agreement for every
            // suit and seat.
            p.TrickStartLength[s][seat] = u8(Count(m));
        }
}

}  // namespace mb
