// Completing a searched trick: where the value of the rest comes from
// (horizon, trick tables, the last two tricks or the next trick), the
// trick's own count, the finesse mark and the two-way-guess charges.
#include <cstring>

#include "asmSearch.h"
#include "asmTrick.h"

namespace mb {

namespace {

// Outcome bytes 0-7 from a value oriented to the other seat's side when
// flip is set.
void SetValue(Outcome& o, const u8* v, bool flip) {
    u8* b = reinterpret_cast<u8*>(&o);
    if (flip) {
        std::memcpy(b, v + 4, 4);
        std::memcpy(b + 4, v, 4);
    } else {
        std::memcpy(b, v, 8);
    }
}

// Into the next trick: save this level, search the next trick from
// its lead, come back. rec: the trick-table record located for it.
void NextTrick(AsmGlob& g, SearchRecord* rec, bool flip) {
    PlayState& p = g.play;
    SearchState& s = g.search;
    TrickFrame& f = s.Frame[s.SearchTrick - 1];
    const NextTrickState& n = p.Next;

    std::memcpy(f.SuitCardsLeft, p.SuitCardsLeft, sizeof f.SuitCardsLeft);
    std::memcpy(f.TrickStartLength, p.TrickStartLength, sizeof f.TrickStartLength);
    std::memcpy(f.TrickStartMask, p.TrickStartMask, sizeof f.TrickStartMask);
    f.TricksLeftMinusOne = p.TricksLeftMinusOne;
    f.Leader = p.Leader;
    f.Trump = p.Trump;
    f.TrickPos = p.TrickPos;
    std::memcpy(f.TrickSuit, p.TrickSuit, 4);
    std::memcpy(f.TrickRank, p.TrickRank, 4);
    f.TrumpsBothSides = s.TrumpsBothSides;
    f.JudgedPos = g.cmp.JudgedPos;
    f.VoidKnownSecond = s.VoidKnownSecond;
    f.TrumpVoidKnownSecond = s.TrumpVoidKnownSecond;
    f.VoidKnownThird = s.VoidKnownThird;
    f.TrumpVoidKnownThird = s.TrumpVoidKnownThird;
    f.LowerCandidateThird = s.LowerCandidateThird;
    std::memcpy(f.Ply, s.Ply, sizeof f.Ply);

    const u8 nextLeader = n.NextLeader;
    std::memcpy(p.SuitCardsLeft, n.SuitCardsLeft, sizeof p.SuitCardsLeft);
    std::memcpy(p.TrickStartLength, n.Length, sizeof p.TrickStartLength);
    std::memcpy(p.TrickStartMask, n.Mask, sizeof p.TrickStartMask);
    --p.TricksLeftMinusOne;
    p.TrickPos = 0;
    p.Leader = nextLeader;
    for (int seat = 0; seat < 4; ++seat) p.TrickSuit[seat] = NoCardSuit;

    ++s.SearchTrick;
    SearchTrickFrom(g, 0);
    --s.SearchTrick;

    u8 v[8];
    std::memcpy(v, &s.Ply[0], 8);
    const u8 nextControl = s.Ply[0].controlBits;
    const u8 nextWins = s.Ply[0].leaderWins;
    if (rec) std::memcpy(rec->value, v, 8);

    std::memcpy(p.SuitCardsLeft, f.SuitCardsLeft, sizeof p.SuitCardsLeft);
    std::memcpy(p.TrickStartLength, f.TrickStartLength, sizeof p.TrickStartLength);
    std::memcpy(p.TrickStartMask, f.TrickStartMask, sizeof p.TrickStartMask);
    p.TricksLeftMinusOne = f.TricksLeftMinusOne;
    p.Leader = f.Leader;
    p.Trump = f.Trump;
    p.TrickPos = f.TrickPos;
    std::memcpy(p.TrickSuit, f.TrickSuit, 4);
    std::memcpy(p.TrickRank, f.TrickRank, 4);
    s.TrumpsBothSides = f.TrumpsBothSides;
    g.cmp.JudgedPos = f.JudgedPos;
    s.VoidKnownSecond = f.VoidKnownSecond;
    s.TrumpVoidKnownSecond = f.TrumpVoidKnownSecond;
    s.VoidKnownThird = f.VoidKnownThird;
    s.TrumpVoidKnownThird = f.TrumpVoidKnownThird;
    s.LowerCandidateThird = f.LowerCandidateThird;
    std::memcpy(s.Ply, f.Ply, sizeof s.Ply);
    p.Next.NextLeader = nextLeader;

    Outcome& o = s.Ply[4];
    SetValue(o, v, flip);
    if (s.SearchTrick == 1) {
        // The computer's side leads next and its best line there leads
        // trumps under control.
        int bits = 0;
        const int mover = SeatOrder[p.Leader][p.TrickPos];
        if (SideOf(nextLeader) == SideOf(mover) && nextControl != 0) bits = nextWins ? 3 : 1;
        o.controlBits = u8(o.controlBits + bits * 4);
    }
}

// Charges one open guess: the trick goes to the other side in tricks, and
// in tricksAlt too when the two counts were equal.
void ChargeBoth(Outcome& o) {
    if (o.lead.tricks > 0) {
        --o.lead.tricks;
        ++o.other.tricks;
        if (o.lead.tricksAlt > 0) {
            --o.lead.tricksAlt;
            ++o.other.tricksAlt;
        }
    }
}
void ChargeOne(Outcome& o) {
    if (o.lead.tricks == o.lead.tricksAlt) {
        ChargeBoth(o);
    } else if (o.lead.tricks > 0) {
        --o.lead.tricks;
        ++o.other.tricks;
    }
}

// Finesses taken and two-way guesses in the declarer's side's
// own leads.
void FinesseAndGuess(AsmGlob& g, Outcome& o) {
    const PlayState& p = g.play;
    const SearchState& s = g.search;
    if (p.TrickPos != 0) return;
    const int leader = p.Leader;
    const int led = p.TrickSuit[leader];
    if (led == p.Trump) return;
    if (leader != g.contract.Declarer && leader != p.Dummy) return;
    const int partner = leader ^ 1;
    if (p.TrickSuit[partner] != led) return;
    const int opp1 = SeatOrder[leader][1];
    const int opp2 = SeatOrder[leader][3];
    if (p.TrickSuit[opp1] == p.Trump || p.TrickSuit[opp2] == p.Trump) return;
    const bool f1 = p.TrickSuit[opp1] == led;
    const bool f2 = p.TrickSuit[opp2] == led;
    if (!f1 && !f2) return;

    const int c =
        p.TrickRank[leader] < p.TrickRank[partner] ? p.TrickRank[leader] : p.TrickRank[partner];
    int d = 13;
    if (f1) d = p.TrickRank[opp1];
    if (f2 && p.TrickRank[opp2] < d) d = p.TrickRank[opp2];
    const int n = p.TrickStartLength[led][opp1] + p.TrickStartLength[led][opp2];
    const u16 them = p.TrickStartMask[led][opp1] | p.TrickStartMask[led][opp2];
    const u16 t = p.TrickStartMask[led][partner];
    const u16 u = p.TrickStartMask[led][leader] | t;
    const bool secondPlayedD = f1 && p.TrickRank[opp1] == d;

    // Finesse detection.
    if (f1 && f2 && (s.SearchTrick == 1 || s.RootTricksLeftMinusOne > g.level.EndgameThreshold) &&
        c < d && s.GuessDepth[led] == 0) {
        const u16 h = them & u16((1u << c) - 1);
        bool finesse = h != 0 && (!(h & 1) || h == 5 || h == 9);
        if (!finesse) {
            if (d == 1)
                finesse = secondPlayedD && n > 2 && (t & 1) && ((t & 4) || (u & 0xF) == 0xD);
            else if (d == 2)
                finesse =
                    secondPlayedD && n > 4 && (t & 3) &&
                    ((t & 8) || (u & 0x1F) == 0x1B || (u & 0x1F) == 0x1A || (u & 0x1F) == 0x19);
            else if (d == 3)
                finesse =
                    secondPlayedD && n > 4 && (t & 7) &&
                    ((t & 0x10) || (u & 0x3F) == 0x35 || (u & 0x3F) == 0x36 || (u & 0x3F) == 0x33);
        }
        if (finesse) {
            if (s.SearchTrick == 1)
                o.trickFlags |= 4;
            else if (o.lead.finesses() < 3)
                o.lead.setFinesses(o.lead.finesses() + 1);
        }
    }

    // Two-way-guess charges: an open guess counts as lost.
    const int depth = s.GuessDepth[led];
    if (depth == 0 || s.GuessOpen[led] != 1) return;
    const int gl = s.GuessLength[led];
    const int a = p.TrickStartLength[led][leader];
    const int b = p.TrickStartLength[led][partner];
    const int tot = a + b;
    const bool wins = o.leaderWins != 0;
    int charge = 0;  // 1 one, 2 both
    if (a >= 2 && b >= 2 && tot >= 5 && tot + 1 >= gl && f1 && f2) {
        // Case A.
        if (depth == 3) {
            if (c > 3 && (d <= 1 || wins)) charge = 1;
        } else if (depth == 2) {
            if (c > 2 && (d == 0 || wins)) charge = 1;
        } else if (c > 1 && wins) {
            charge = 2;
        }
    } else if (tot >= 3 && (gl == tot + 2 || gl == tot + 3)) {
        // Case B.
        if (depth == 3 || (depth == 2 && (u & 7) == 2)) {
            if ((u & 7) == 2 && c > 2 && (d == 0 || wins)) charge = 1;
        } else if ((u & 3) == 1 && c > 1 && wins) {
            charge = 2;
        }
    }
    if (charge == 1)
        ChargeOne(o);
    else if (charge == 2)
        ChargeBoth(o);
}

}  // namespace

// After the fourth card.
void CompleteTrick(AsmGlob& g) {
    PlayState& p = g.play;
    SearchState& s = g.search;

    // Steps 1 to 4: winner, trick features, next-trick state.
    ResolveTrick(g);
    Outcome& o = s.Ply[4];
    const int next = p.Next.NextLeader;
    const bool flip = SideOf(p.Leader) != SideOf(next);
    const int t = p.TricksLeftMinusOne;

    // Step 5. The value of everything after this trick.
    if (s.SearchTrick >= s.MaxSearchTrick || t == 0) {
        HorizonValue(g);
    } else {
        SearchRecord* rec = nullptr;
        bool hit = false;
        if (s.RootTricksLeftMinusOne <= g.level.EndgameThreshold && s.SearchTrick >= 2 && t >= 2 &&
            t <= 6) {
            rec =
                ProbeTable(g, s.TrickTable[t - 2], p.Next, u16(next | (p.Trump << 8)), false, &hit);
            if (t == 2) ++s.LeafCount;
        }
        if (hit) {
            SetValue(o, rec->value, flip);
        } else if (t == 2 && s.SearchTrick >= 2) {
            u8 v[8];
            LastTwoTricks(g, v);
            if (rec) std::memcpy(rec->value, v, 8);
            SetValue(o, v, flip);
        } else {
            NextTrick(g, rec, flip);
        }
    }

    // Step 6. Count this trick.
    SideValue& w = o.leaderWins ? o.lead : o.other;
    ++w.tricks;
    ++w.tricksAlt;
    if (p.TrickSuit[p.Leader] == p.Trump)
        ++w.trumpTricks;
    else
        w.trumpTricks = u8(w.trumpTricks + o.trumpPlayed);

    // Steps 7 to 9. Finesses taken and two-way guesses.
    FinesseAndGuess(g, o);
}

}  // namespace mb
