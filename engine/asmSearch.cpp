// The lookahead search: the decision, one trick from any start position,
// and trying a card at a ply.
#include "asmSearch.h"

#include "asmCompare.h"

namespace mb {

namespace {

inline bool TrumpsBothSides(const PlayState& p) {
    if (p.Trump == NoTrump) return false;
    const u8* len = p.TrickStartLength[p.Trump];
    return (len[0] + len[1]) > 0 && (len[2] + len[3]) > 0;
}

}  // namespace

// One trick, plies p .. 3.
void SearchTrickFrom(AsmGlob& g, int p) {
    g.search.TrumpsBothSides = TrumpsBothSides(g.play) ? 1 : 0;
    SearchSeat(g, p);
}

// Trying a card at ply k.
bool TryCard(AsmGlob& g, int k, int suit, int rank, u8 lowerThird) {
    PlayState& p = g.play;
    SearchState& s = g.search;
    CompareState& c = g.cmp;
    const int seat = SeatOrder[p.Leader][k];
    const bool decision = s.SearchTrick == 1 && p.TrickPos == k;

    // Step 1. Cards out of the running at the root are not searched.
    if (decision && s.RootSkip && s.RootSkip(g, suit, rank)) return false;

    // Step 2. Play it and search the rest of the trick.
    ++s.NodeCount;
    if (s.Tried) s.Tried(g, k, suit, rank);
    p.TrickSuit[seat] = u8(suit);
    p.TrickRank[seat] = u8(rank);
    if (k == 2) s.LowerCandidateThird = lowerThird;
    if (k < 3)
        SearchSeat(g, k + 1);
    else
        CompleteTrick(g);
    Outcome& best = s.Ply[k];
    Outcome& line = s.Ply[k + 1];

    // Step 3. Root statistics.
    if (decision && s.RootTried) s.RootTried(g, line, suit, rank);

    // Step 4. A deeper seat found this card no better than an earlier one.
    if (s.CutOff) {
        s.CutOff = 0;
        return false;
    }

    // Step 5. Keep the better line in Ply[k].
    line.cardSuit = u8(suit);
    line.cardRank = u8(rank);
    const u8 thirdValue = s.LowerCandidateThird;  // ply 2's, kept across deeper tricks
    s.LowerCandidateThird = k == 2 ? lowerThird : 0;
    c.JudgedPos = u8(k);
    c.JudgedSide = u8(k & 1);
    c.CompareMode = 2;
    const bool take = CompareOutcomes(g, best, line);
    const bool decisive = c.Decisive != 0;
    const bool swapped = c.Swapped != 0;

    // Step 6. The runner-up list.
    if (decision) UpdateRunnerUps(g, best, line, decisive, swapped);

    // Step 7. Shallow cut-off: the previous seat already has a line it
    // prefers to anything this card of its can give.
    bool cut = false;
    if (take && k >= 1) {
        const bool prevInside = k == 1   ? s.SearchTrick >= 2
                                : k == 2 ? p.TrickPos == 0
                                         : p.TrickPos <= 1;
        const Outcome& prev = s.Ply[k - 1];
        const int prevSeat = SeatOrder[p.Leader][k - 1];
        if (prevInside && !prev.empty() &&
            (prev.cardSuit != p.TrickSuit[prevSeat] || prev.cardRank != p.TrickRank[prevSeat])) {
            const u8 cs = best.cardSuit, cr = best.cardRank;
            best.cardSuit = p.TrickSuit[prevSeat];
            best.cardRank = p.TrickRank[prevSeat];
            c.JudgedPos = u8(k - 1);
            c.JudgedSide = u8((k - 1) & 1);
            c.CompareMode = 0;
            s.LowerCandidateThird = k == 3 ? thirdValue : 0;
            cut = !CompareOutcomes(g, s.Ply[k - 1], best);
            best.cardSuit = cs;
            best.cardRank = cr;
            if (cut) s.CutOff = 1;
        }
    }
    // The third seat's flag holds for one try only.
    s.LowerCandidateThird = k == 2 ? 0 : thirdValue;
    return cut;
}

void SearchDecision(AsmGlob& g) {
    PlayState& p = g.play;
    SearchState& s = g.search;
    p.SeatToMove = SeatOrder[p.Leader][p.TrickPos];
    s.RootLeader = p.Leader;
    s.RootTrickPos = p.TrickPos;
    s.RootTricksLeftMinusOne = p.TricksLeftMinusOne;
    s.DeclarerSideDecision = SideOf(p.SeatToMove) == SideOf(g.contract.Declarer) ? 1 : 0;
    // The frames hold at most six trick levels, and the search never
    // plays beyond the last trick.
    const int tricksLeft = p.TricksLeftMinusOne + 1;
    if (s.MaxSearchTrick < 1) s.MaxSearchTrick = 1;
    if (s.MaxSearchTrick > tricksLeft) s.MaxSearchTrick = u8(tricksLeft);
    if (s.MaxSearchTrick > MaxTrickFrames + 1) s.MaxSearchTrick = MaxTrickFrames + 1;
    s.SearchTrick = 1;
    s.CutOff = 0;

    SearchTrickFrom(g, p.TrickPos);

    const Outcome& r = s.Ply[p.TrickPos];
    p.ChosenSuit = r.cardSuit;
    p.ChosenRank = r.cardRank;
    const SideValue& mover = r.half(p.TrickPos & 1);
    const SideValue& other = r.half((p.TrickPos & 1) ^ 1);
    p.MoverTricks = mover.tricksAlt;
    p.MoverTrumpTricks = mover.trumpTricks;
    p.OtherTricks = other.tricksAlt;
}

}  // namespace mb
