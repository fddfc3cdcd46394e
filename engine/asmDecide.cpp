// The card-choice driver: the decision of a computer seat, and the root
// statistics the search adds for it.
#include "asmDecide.h"

#include <algorithm>
#include <cstring>

#include "asmClaim.h"
#include "asmConv.h"
#include "asmHorizon.h"
#include "asmLevel.h"
#include "asmSample.h"
#include "asmSearch.h"

namespace mb {

// Root statistics, per tried card and sample.
void AddRootStatistics(AsmGlob& g, const Outcome& after, int suit, int relRank) {
    auto& d = g.decide;
    auto& p = g.play;
    int c = suit * 13 + relRank;
    int pos = g.search.RootTrickPos;
    const SideValue& o = after.half(pos & 1);
    const SideValue& q = after.half((pos & 1) ^ 1);
    bool declSide = d.DeclarerSideDecision != 0;
    int tricksLeft = g.search.RootTricksLeftMinusOne + 1;

    d.CardSamples[c]++;
    d.MoverTrickSum[c] += o.tricksAlt;
    d.OtherTrickSum[c] += q.tricksAlt;
    d.TrumpTrickSum[c] += o.trumpTricks;

    // Finesses are charged half a point each, the halves carried per card.
    int mover = 2 * o.tricks + o.extra1();
    if (!declSide) mover += o.extra1();
    d.MoverHalf[c] += u8(std::min(o.finesses(), int(o.tricksAlt)));
    mover -= d.MoverHalf[c] / 2;
    d.MoverHalf[c] %= 2;
    d.MoverScore[c] += mover;

    int other = 2 * q.tricks + q.extra1();
    if (declSide) other += q.extra1();
    d.OtherHalf[c] += u8(std::min(q.finesses(), int(q.tricksAlt)));
    other -= d.OtherHalf[c] / 2;
    d.OtherHalf[c] %= 2;
    if (declSide) {
        int open = tricksLeft - o.tricks - q.tricks - q.extra1();
        if (open > 0) other += open;
    }
    d.OtherScore[c] += other;

    if (o.tricksAlt + q.tricksAlt < tricksLeft) d.AllTricksFlag = 0;

    int need = 6 + g.contract.Level;
    int dst = p.DeclarerSideTricks;
    if (o.tricks + q.tricks < tricksLeft) {
        d.GoalFlag = 1;
        if (declSide && dst + o.tricks >= need) d.CardGoal[c] = 1;
    } else {
        d.CardGoal[c] = 2;
        if (declSide && dst + o.tricks >= need) d.CardGoal[c] = 1;
        if (!declSide && tricksLeft + dst - o.tricks < need) d.CardGoal[c] = 1;
    }
    if (!declSide && relRank == 0 && suit != p.Trump && after.trickWinner == p.SeatToMove &&
        tricksLeft + dst == need)
        d.CardGoal2[c] = 1;
}

namespace {

bool InEndgame(const AsmGlob& g) { return g.play.TricksLeftMinusOne <= g.level.EndgameThreshold; }

// The search's working position back to the real trick-start layout, and
// the cards the search tried in this trick taken back.
void RestoreRealPosition(AsmGlob& g) {
    auto& p = g.play;
    std::memcpy(p.TrickStartMask, p.RealMask, sizeof p.TrickStartMask);
    std::memcpy(p.TrickStartLength, p.RealLength, sizeof p.TrickStartLength);
    for (int k = p.TrickPos; k < 4; ++k) {
        int seat = SeatOrder[p.Leader][k];
        p.TrickSuit[seat] = NoCardSuit;
        p.TrickRank[seat] = 0;
    }
    p.SeatToMove = SeatOrder[p.Leader][p.TrickPos];
}

void RestartGenerator(AsmGlob& g) {
    g.deal.SeedLow = g.PlaySeedLow;
    g.deal.SeedHigh = g.PlaySeedHigh;
}

void ClearStatistics(DecideState& d) {
    std::memset(d.CardVotes, 0, sizeof d.CardVotes);
    std::memset(d.CardSamples, 0, sizeof d.CardSamples);
    std::memset(d.MoverTrickSum, 0, sizeof d.MoverTrickSum);
    std::memset(d.OtherTrickSum, 0, sizeof d.OtherTrickSum);
    std::memset(d.TrumpTrickSum, 0, sizeof d.TrumpTrickSum);
    std::memset(d.MoverScore, 0, sizeof d.MoverScore);
    std::memset(d.OtherScore, 0, sizeof d.OtherScore);
    std::memset(d.MoverHalf, 0, sizeof d.MoverHalf);
    std::memset(d.OtherHalf, 0, sizeof d.OtherHalf);
    std::memset(d.CardGoal, 0, sizeof d.CardGoal);
    std::memset(d.CardGoal2, 0, sizeof d.CardGoal2);
    std::memset(d.FinalScore, 0, sizeof d.FinalScore);
}

void EliminateCard(DecideState& d, int c) {
    d.CardVotes[c] = d.CardSamples[c] = 0;
    d.MoverTrickSum[c] = d.OtherTrickSum[c] = d.TrumpTrickSum[c] = 0;
    d.MoverScore[c] = d.OtherScore[c] = 0;
    d.MoverHalf[c] = d.OtherHalf[c] = 0;
    d.CardGoal[c] = d.CardGoal2[c] = 0;
}

// Once pruning is on, a leader's card without votes is out of the running.
bool SkipAtRoot(const AsmGlob& g, int suit, int relRank) {
    return g.decide.PruneByVotes && g.play.TrickPos == 0 &&
           g.decide.CardVotes[suit * 13 + relRank] == 0;
}

bool ValidCard(u8 suit, u8 rank) { return suit < 4 && rank < 13; }

// The number of samples of this decision.
int SampleCount(const AsmGlob& g) {
    const auto& p = g.play;
    const auto& L = g.level;
    int dummy = p.Dummy;
    if (p.TricksLeftMinusOne == 12 && p.TrickPos == 0) return L.SamplesOpeningLead;
    if (p.SeatToMove == dummy && p.TrickPos != 0) {
        int led = p.TrickSuit[p.Leader];
        if (led < 4 && p.TrickStartLength[led][dummy] == 1) return 32;
    }
    if (InEndgame(g)) return L.SamplesEndgame;
    int ahead = g.search.MaxSearchTrick;
    if (ahead <= 1) return L.SamplesAhead1;
    if (ahead == 2) return L.SamplesAhead2;
    return L.SamplesAhead3;
}

// Votes: the search's card, then its runners-up.
void CountVotes(AsmGlob& g) {
    auto& d = g.decide;
    auto& p = g.play;
    auto& s = g.search;
    if (!ValidCard(p.ChosenSuit, p.ChosenRank)) return;
    int chosen = p.ChosenSuit * 13 + p.ChosenRank;
    d.CardVotes[chosen] += 4;
    const Outcome& root = s.Ply[p.TrickPos];
    if (s.RunnerUps[6].empty() && p.TrickPos == 1 && d.DeclarerSideDecision &&
        (root.controlBits & 0xFC))
        d.CardVotes[chosen] += 1;
    for (int slot = 6; slot >= 0; --slot) {
        const Outcome& r = s.RunnerUps[slot];
        if (r.empty()) break;
        if (!ValidCard(r.cardSuit, r.cardRank)) continue;
        d.CardVotes[r.cardSuit * 13 + r.cardRank] += slot >= 5 ? 3 : 2;
    }
}

// Score bonuses for cards that reach (or defeat) the contract.
void AddGoalBonuses(DecideState& d) {
    int goal = d.DeclarerSideDecision ? 8 : 4;
    if (!d.VotesClear) goal += 6;
    for (int c = 0; c < 52; ++c) {
        if (!d.GoalFlag) {
            if (d.CardGoal[c] == 1) d.MoverScore[c] += goal;
            if (d.CardGoal[c] == 2) d.OtherScore[c] += goal;
        } else if (d.CardGoal[c] == 1 && d.DeclarerSideDecision) {
            d.MoverScore[c] += 6;
        }
        if (d.CardGoal2[c] == 1) d.MoverScore[c] += 2;
    }
}

// The quarter-time and half-time checkpoints. True when only one card
// is left in the running.
bool Checkpoint(DecideState& d, int N, bool quarter) {
    d.PruneByVotes = 1;
    int V = -1, B = -1;
    for (int c = 51; c >= 0; --c)
        if (int(d.CardVotes[c]) >= V) {
            V = d.CardVotes[c];
            B = c;
        }
    int S = 0, firstS = -1;
    for (int c = 51; c >= 0; --c)
        if (d.CardSamples[c] && (firstS < 0 || d.MoverScore[c] > S)) {
            S = d.MoverScore[c];
            firstS = c;
        }
    int D = 0;
    if (firstS >= 0)
        for (int c = 0; c < 52; ++c)
            if (d.CardSamples[c] && d.MoverScore[c] == S && d.OtherScore[c] == d.OtherScore[firstS])
                ++D;
    d.VotesClear = 1;
    if (quarter && (V >= N - N / 32 || D >= 2)) {
        d.VotesClear = 0;
        d.PruneByVotes = 0;
        return false;
    }
    int bm = d.MoverScore[B], bo = d.OtherScore[B];
    int staying = 0;
    for (int c = 0; c < 52; ++c) {
        if (!d.CardSamples[c]) continue;
        int v = d.CardVotes[c];
        bool better = d.MoverScore[c] > bm || d.OtherScore[c] < bo;
        bool stays;
        if (v == 0)
            stays = false;
        else if (quarter)
            stays = v >= V / 4 || better;
        else
            stays = (v >= V / 2 || better) &&
                    (v + d.MoverScore[c] - bm - d.OtherScore[c] + bo) >= V / 4;
        if (stays)
            ++staying;
        else
            EliminateCard(d, c);
    }
    return staying == 1;
}

// The final score of every card with samples.
void FinalScores(AsmGlob& g, int N) {
    auto& d = g.decide;
    auto& p = g.play;
    bool leading = p.TrickPos == 0;
    bool suitContract = p.Trump != NoTrump;
    bool declSide = d.DeclarerSideDecision != 0;
    bool trumpsBoth = d.TrumpsBothCount >= N / 2;
    int led = leading ? -1 : p.TrickSuit[p.Leader];
    int fourthSeat = SeatOrder[p.Leader][3];
    for (int c = 0; c < 52; ++c) {
        int cs = d.CardSamples[c];
        if (!cs) continue;
        int t = d.MoverTrickSum[c];
        if (leading && !d.AllTricksFlag) t += d.TrumpTrickSum[c];
        t = (suitContract && trumpsBoth && declSide) ? t / 8 : t / 4;
        int ms = d.MoverScore[c], os = d.OtherScore[c];
        int o;
        if (d.AllTricksFlag || !leading || p.TricksLeftMinusOne == 12 || !suitContract ||
            !trumpsBoth)
            o = (os + os / 2) / 2;
        else
            o = declSide ? os / 4 : os / 2;
        int votes = d.CardVotes[c];
        int v;
        if (d.AllTricksFlag) {
            v = declSide ? votes / 8 : votes / 4;
        } else if (votes >= 4 * N - N / 8) {
            v = 3 * votes;
        } else {
            bool follows = !leading && c / 13 == led;
            if (!declSide && follows &&
                (p.TrickPos == 3 || (p.TrickPos == 2 && fourthSeat == p.Dummy)))
                v = 3 * votes;
            else if (declSide && p.TrickPos == 3)
                v = votes;
            else
                v = declSide ? votes / 2 : (votes / 2 + votes) / 2;
        }
        d.FinalScore[c] = int32_t((long long)(ms + t) * N / cs - (long long)o * N / cs + v);
    }
}

// The card chosen: the highest final score, spades first, low cards first on ties.
int SelectCard(const DecideState& d) {
    int best = -1;
    for (int c = 51; c >= 0; --c)
        if (d.CardSamples[c] && (best < 0 || d.FinalScore[c] > d.FinalScore[best])) best = c;
    return best;
}

// Cards in a 13-bit mask; plain bit arithmetic, as the build does not
// assume a popcount instruction.
inline int Count(u16 m) {
    unsigned v = m - ((m >> 1) & 0x5555u);
    v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
    v = (v + (v >> 4)) & 0x0F0Fu;
    return int((v + (v >> 8)) & 0x1Fu);
}

}  // namespace

// The end-game tenace rule: keep a tenace and lead another suit that the
// opponents must win.
int TenaceRule(const AsmGlob& g, int chosen) {
    const auto& d = g.decide;
    const auto& p = g.play;
    int mover = p.SeatToMove, partner = PartnerOf(mover);
    int s = chosen / 13, r = chosen % 13;
    // "Relative rank 2 or lower": the third-highest card and below, as the
    // same words read in the vote and lead rules.
    if (!d.DeclarerSideDecision || p.TrickPos != 0 || !InEndgame(g) || r < 2) return chosen;
    auto ours = [&](int suit) { return u16(p.RealMask[suit][mover] | p.RealMask[suit][partner]); };
    auto theirs = [&](int suit) {
        u16 all = u16((1u << p.SuitCardsLeft[suit]) - 1);
        return u16(all & ~ours(suit));
    };
    u16 M = ours(s);
    int lm = p.RealLength[s][mover], lp = p.RealLength[s][partner];
    int opp = Count(theirs(s));
    bool tenace = ((M & 15) == 11 && std::max(lm, lp) >= 3 && lm + lp >= 4 && opp >= 3) ||
                  ((M & 7) == 5 && std::max(lm, lp) >= 2 && lm + lp >= 3 && opp >= 2);
    if (!tenace) return chosen;
    for (int c = 51; c >= 0; --c) {
        int cs = c / 13;
        if (cs == s || !d.CardSamples[c] || d.MoverScore[c] != d.MoverScore[chosen] ||
            d.OtherScore[c] != d.OtherScore[chosen])
            continue;
        u16 O = theirs(cs);
        bool take = O == 1;
        if (!take && (O & 1)) {
            int T = p.Trump;
            if (T != NoTrump && p.RealLength[T][mover] && p.RealLength[T][partner] &&
                (p.RealLength[cs][partner] || p.RealLength[T][partner] >= 2)) {
                int x = std::max(p.RealLength[cs][mover], p.RealLength[cs][partner]);
                u16 top = u16((1u << x) - 1);
                if (x >= 1 && x <= 3 && (O & top) == top) take = true;
            }
            if (!take && (ours(cs) & 7) == 6 &&
                std::max(p.RealLength[cs][mover], p.RealLength[cs][partner]) >= 2)
                take = true;
        }
        if (!take) continue;
        int best = c;
        for (int c2 = cs * 13 + 12; c2 >= cs * 13; --c2)
            if (d.CardSamples[c2] && d.MoverScore[c2] == d.MoverScore[c] &&
                d.OtherScore[c2] == d.OtherScore[c] && d.CardVotes[c2] > d.CardVotes[best])
                best = c2;
        return best;
    }
    return chosen;
}

namespace {

// A card the mover holds when nothing else decided: the lowest of the
// suit led, else the lowest card of the highest suit held.
bool AnyLegalCard(const AsmGlob& g, int& suit, int& rel) {
    const auto& p = g.play;
    int m = p.SeatToMove;
    if (p.TrickPos != 0) {
        int led = p.TrickSuit[p.Leader];
        if (led < 4 && p.RealMask[led][m]) {
            suit = led;
            rel = 31 - __builtin_clz(p.RealMask[led][m]);
            return true;
        }
    }
    for (int s = 3; s >= 0; --s)
        if (p.RealMask[s][m]) {
            suit = s;
            rel = 31 - __builtin_clz(p.RealMask[s][m]);
            return true;
        }
    return false;
}

// The mover holds the card and it follows suit when it can.
bool LegalForMover(const AsmGlob& g, int suit, int rel) {
    const auto& p = g.play;
    if (!ValidCard(u8(suit), u8(rel))) return false;
    if (!((p.RealMask[suit][p.SeatToMove] >> rel) & 1)) return false;
    int led = p.TrickPos ? p.TrickSuit[p.Leader] : -1;
    return led < 0 || led > 3 || suit == led || !p.RealMask[led][p.SeatToMove];
}

// The sample loop of a decision; returns the number of samples done.
int RunSamples(AsmGlob& g, int N) {
    auto& d = g.decide;
    auto& p = g.play;
    bool endgame = InEndgame(g);
    int step = N / 16;
    int done = 0;
    for (int n = N - 1; n >= 0; --n) {
        // 1. Let the interface breathe about 16 times a decision.
        if (step == 0 ? n == 0 : (n % step == 0 && n / step >= 1 && n / step <= 18)) g.Pump();
        // 2. A layout and its guess markers.
        SampleLayout(g);
        SetGuessMarkers(g);
        // 3. Both sides hold trumps.
        if (p.Trump != NoTrump) {
            int side[2] = {0, 0};
            for (int seat = 0; seat < 4; ++seat)
                side[SideOf(seat)] += p.TrickStartLength[p.Trump][seat];
            if (side[0] && side[1]) d.TrumpsBothCount++;
        }
        // 4. Search the layout.
        std::memset(d.CardGoal, 0, sizeof d.CardGoal);
        std::memset(d.CardGoal2, 0, sizeof d.CardGoal2);
        d.GoalFlag = 0;
        g.search.SearchTrick = 1;
        SearchDecision(g);
        // 5. and 6. Votes and bonuses.
        CountVotes(g);
        AddGoalBonuses(d);
        RestoreRealPosition(g);
        ++done;
        // 7. Budget.
        if (endgame ? g.search.LeafCount / 1024 > g.level.BudgetEndgame
                    : g.horizon.EstimateCount / 1024 > g.level.BudgetOutside)
            break;
        // 8. Checkpoints.
        bool half = n == N / 2, quarter = n == (3 * N) / 4;
        if ((half || quarter) && n > 0 && Checkpoint(d, N, quarter && !half)) break;
    }
    return done;
}

}  // namespace

bool DecideCard(AsmGlob& g, int& suit, int& absRank) {
    auto& d = g.decide;
    auto& p = g.play;
    auto& s = g.search;
    // The real position, kept while the samples overwrite the working one.
    std::memcpy(p.RealMask, p.TrickStartMask, sizeof p.RealMask);
    std::memcpy(p.RealLength, p.TrickStartLength, sizeof p.RealLength);
    p.SeatToMove = SeatOrder[p.Leader][p.TrickPos];
    s.RootLeader = p.Leader;
    s.RootTrickPos = p.TrickPos;
    s.RootTricksLeftMinusOne = p.TricksLeftMinusOne;

    // The depth of this decision; the leaf table serves one decision (none
    // when the search looks one trick ahead). It is emptied by this
    // decision's own depth, not the previous one's: undo, replay and hint
    // replay decisions without the ones that came before, and a table left
    // over from an earlier decision changes the evaluation counts that end
    // the sampling, so the same position could give another card.
    int tl = p.TricksLeftMinusOne > 12 ? 12 : p.TricksLeftMinusOne;
    s.MaxSearchTrick = p.Trump == NoTrump ? g.level.TricksAheadNT[tl][p.TrickPos & 3]
                                          : g.level.TricksAheadSuit[tl][p.TrickPos & 3];
    if (s.MaxSearchTrick != 1) ClearLeafTable(g);
    s.SearchTrick = 1;
    s.RootTried = nullptr;
    s.RootSkip = nullptr;

    // 1. Whose decision.
    d.DeclarerSideDecision = SideOf(p.SeatToMove) == SideOf(g.contract.Declarer);
    s.DeclarerSideDecision = d.DeclarerSideDecision;
    d.PruneByVotes = 0;
    d.VotesClear = 1;
    ClearStatistics(d);
    int chosenSuit = -1, chosenRel = -1;

    if (p.TricksLeftMinusOne == 0) {
        // 2. Last trick: a short busy delay, then the card on the real layout.
        volatile u32 spin = 0;
        for (u32 i = 0, n = LastCardDelaySteps(g.level.PlayLevelByte); i < n; ++i) spin = spin + 1;
        s.SearchTrick = 1;
        SearchDecision(g);
        chosenSuit = p.ChosenSuit;
        chosenRel = p.ChosenRank;
        RestoreRealPosition(g);
    } else {
        // 3. A defender's expectation comes from the real layout.
        u8 defMover = 0, defOther = 0, defTrump = 0;
        if (!d.DeclarerSideDecision) {
            // Guess markers for the real layout, not the last sample's.
            SetGuessMarkers(g);
            s.SearchTrick = 1;
            SearchDecision(g);
            defMover = p.MoverTricks;
            defOther = p.OtherTricks;
            defTrump = p.MoverTrumpTricks;
            RestoreRealPosition(g);
        }
        // 4. A clean start.
        s.LeafCount = 0;
        g.horizon.EstimateCount = 0;
        RestartGenerator(g);
        ClearStatistics(d);
        d.TrumpsBothCount = 0;
        d.AllTricksFlag = 1;
        d.VotesClear = 1;
        std::memset(s.GuessSide, 4, sizeof s.GuessSide);
        // 5. and 6. Sample; the search reports every root card to us.
        s.RootTried = AddRootStatistics;
        s.RootSkip = SkipAtRoot;
        int N = SampleCount(g);
        d.SampleCount = u16(N);
        if (N > 0) N = RunSamples(g, N);
        if (N < 1) N = 1;
        d.SampleCount = u16(N);
        d.PruneByVotes = 0;
        s.RootTried = nullptr;
        s.RootSkip = nullptr;
        // 7. to 9. Score, select, keep a tenace.
        FinalScores(g, N);
        int best = SelectCard(d);
        if (best >= 0) {
            best = TenaceRule(g, best);
            chosenSuit = best / 13;
            chosenRel = best % 13;
        }
        // 10. Outputs.
        if (best >= 0 && d.DeclarerSideDecision) {
            p.MoverTricks = u8(d.MoverTrickSum[best] / N);
            p.OtherTricks = u8(d.OtherTrickSum[best] / N);
            p.MoverTrumpTricks = u8(d.TrumpTrickSum[best] / N);
        } else if (!d.DeclarerSideDecision) {
            p.MoverTricks = defMover;
            p.OtherTricks = defOther;
            p.MoverTrumpTricks = defTrump;
        }
    }
    if (!LegalForMover(g, chosenSuit, chosenRel) && !AnyLegalCard(g, chosenSuit, chosenRel))
        return false;
    // 11. Conventions among equal cards.
    ApplyConventions(g, chosenSuit, chosenRel);
    p.ChosenSuit = u8(chosenSuit);
    p.ChosenRank = u8(chosenRel);
    ClaimCheck(g);
    suit = chosenSuit;
    absRank = AbsRankOfRel(p.RemainingCards[chosenSuit], chosenRel);
    return absRank < 13;
}

}  // namespace mb
