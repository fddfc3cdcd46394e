/*
 * Turns deals from hand records, PBN games or hand files into one common input and works out what
 * each played card cost its side double dummy. Reading a record replays its play card by card, so
 * the cards kept are a legal sequence. The analysis then runs in batches: tables and par for all
 * deals, value traces for the played ones, and last the positions where a card lost tricks. Those
 * positions come from the same replay, and their solutions are written back to the cards that led
 * to them.
 */
#include "mbAnalysis.h"

#include "engine/asmTypes.h"

namespace mb {

int WinningCard(const int suit[4], const int rank[4], int strain) {
    int w = 0;
    for (int k = 1; k < 4; ++k) {
        // The card winning so far is of the suit led or a trump, so a discard passes neither test.
        // With suits 0, 0, 2, 2, ranks 5, 3, 9, 7 and strain 2, w goes 0, 1, 2, 3: a lower rank
        // number beats, then a trump, then a higher trump.
        const bool trumpsOver = suit[k] == strain && suit[w] != strain;
        const bool beats = suit[k] == suit[w] && rank[k] < rank[w];
        if (trumpsOver || beats) w = k;
    }
    return w;
}

namespace {

// The seat that wins a trick of four cards in play order.
int TrickWinner(const int seat[4], const int suit[4], const int rank[4], int strain) {
    return seat[WinningCard(suit, rank, strain)];
}

// Replays the cards before card k: what is left in every hand, and the
// trick under way with its leader.
struct Replay {
    RankMask hands[4][4];
    int leader;
    int trickCards = 0;
    // Only the first trickCards entries belong to the current trick; the rest are left over from
    // the one before.
    int trickSeat[4], trickSuit[4], trickRank[4];

    Replay(const RankMask* dealt, int declarer) : leader(OpeningLeader[declarer & 3]) {
        for (int seat = 0; seat < 4; ++seat)
            for (int s = 0; s < 4; ++s) hands[seat][s] = dealt[seat * 4 + s];
    }
    int toMove() const { return SeatOrder[leader][trickCards]; }
    // Plays one card; false when the seat to move may not play it.
    bool play(int suit, int rank, int strain) {
        // All checks come before any change, so a refused card leaves the replay as it was.
        const int seat = toMove();
        if (suit < 0 || suit > 3 || rank < 0 || rank > 12) return false;
        if (!(hands[seat][suit] & (1u << rank))) return false;
        // Another suit than the one led is allowed only when the hand has none of that suit left.
        if (trickCards > 0 && suit != trickSuit[0] && hands[seat][trickSuit[0]]) return false;
        hands[seat][suit] &= RankMask(~(1u << rank));
        trickSeat[trickCards] = seat;
        trickSuit[trickCards] = suit;
        trickRank[trickCards] = rank;
        // The fourth card closes the trick: its winner leads the next one, and the zero count
        // makes toMove start from that seat.
        if (++trickCards == 4) {
            leader = TrickWinner(trickSeat, trickSuit, trickRank, strain);
            trickCards = 0;
        }
        return true;
    }
};

}  // namespace

bool InputFromRecord(const HandRecordBoard& board, AnalysisInput& out, std::string& fault) {
    out = AnalysisInput{};
    out.boardNo = board.boardNo;
    out.dealer = board.dealer & 3;
    for (int i = 0; i < 16; ++i) out.hands[i] = board.hands[i];
    // A passed-out board is still a success: the hands are filled in and played stays false.
    if (board.declarer < 0 || board.declarer > 3) return true;  // passed out
    const int strain = StrainFromLetter(board.contract.c[1]);
    const int level = board.contract.c[0] - '0';
    if (strain < 0 || level < 1 || level > 7) {
        fault = "the contract is not readable";
        return false;
    }
    out.played = true;
    out.declarer = board.declarer;
    out.strain = strain;
    out.level = level;
    Replay r(board.hands, board.declarer);
    for (int t = 0; t < 13; ++t)
        for (int k = 0; k < 4; ++k) {
            // Taken before the card is played, since a fourth card moves the lead to the trick's
            // winner.
            const int seat = r.toMove();
            int suit = -1, rank = -1;
            // A blank cell or the words of a claim end the play.
            if (!ParseCardCode(board.play.trick[t][TrickCell(seat)].view(), suit, rank))
                return true;
            if (!r.play(suit, rank, strain)) {
                fault = "trick " + std::to_string(t + 1) + ": " + SeatLetters[seat] +
                        " may not play " + std::string(board.play.trick[t][TrickCell(seat)].view());
                return false;
            }
            // Stored only once accepted, so after an early end cards counts exactly the legal
            // cards read.
            out.seat[out.cards] = seat;
            out.suit[out.cards] = suit;
            out.rank[out.cards] = rank;
            ++out.cards;
        }
    return true;
}

// Replays from the first card on each call. With k = 6 the first trick is complete and two cards
// of the second lie on the table; k beyond the cards played gives the final position.
dd::Position PositionBefore(const AnalysisInput& in, int k) {
    Replay r(in.hands, in.declarer);
    for (int i = 0; i < k && i < in.cards; ++i) r.play(in.suit[i], in.rank[i], in.strain);
    dd::Position p;
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) p.hands[seat][s] = r.hands[seat][s];
    // The solver wants the trick's cards apart from the hands.
    p.strain = in.strain;
    p.leader = r.leader;
    p.trickCards = r.trickCards;
    for (int i = 0; i < r.trickCards; ++i) {
        p.trickSuit[i] = r.trickSuit[i];
        p.trickRank[i] = r.trickRank[i];
    }
    return p;
}

bool AnalyseDeals(const std::vector<AnalysisInput>& in, int vulnerability,
                  std::vector<DealAnalysis>& out) {
    // Sized before anything can fail, so after a false return out may hold partly filled entries.
    out.assign(in.size(), DealAnalysis{});
    // 1. Tables and par.
    std::vector<const RankMask*> hands;
    // These point into in, which must stay unchanged while the tables are solved.
    for (const auto& d : in) hands.push_back(d.hands);
    std::vector<dd::Table> tables;
    if (!dd::SolveTables(hands, tables)) return false;
    for (size_t i = 0; i < in.size(); ++i) {
        DealAnalysis& a = out[i];
        a.boardNo = in[i].boardNo;
        a.dealer = in[i].dealer;
        a.table = tables[i];
        a.par = dd::ParOf(tables[i], in[i].dealer, vulnerability);
        a.played = in[i].played;
        a.declarer = in[i].declarer;
        a.strain = in[i].strain;
        a.level = in[i].level;
    }

    // 2. The declaring side's value after every card of the played deals.
    std::vector<dd::PlayTrace> traces;
    // Maps a trace back to its deal, because unplayed deals get no trace: if deals 0 and 2 were
    // played it holds 0, 2.
    std::vector<size_t> traceOf;
    for (size_t i = 0; i < in.size(); ++i) {
        if (!in[i].played) continue;
        dd::PlayTrace t;
        for (int j = 0; j < 16; ++j) t.hands[j] = in[i].hands[j];
        t.strain = in[i].strain;
        t.declarer = in[i].declarer;
        t.cards = in[i].cards;
        for (int k = 0; k < t.cards; ++k) {
            t.seat[k] = in[i].seat[k];
            t.suit[k] = in[i].suit[k];
            t.rank[k] = in[i].rank[k];
        }
        traces.push_back(t);
        traceOf.push_back(i);
    }
    std::vector<std::vector<int>> values;
    if (!dd::AnalysePlays(traces, values)) return false;

    // 3. Each card's cost to its side, and the positions where one cost.
    std::vector<dd::Position> costly;
    std::vector<std::pair<size_t, size_t>> costlyCard;  // deal, card
    for (size_t j = 0; j < traces.size(); ++j) {
        const AnalysisInput& d = in[traceOf[j]];
        DealAnalysis& a = out[traceOf[j]];
        const std::vector<int>& v = values[j];
        if (v.empty()) continue;
        a.ddStart = v[0];
        a.ddEnd = v.back();
        const int declSide = SideOf(d.declarer);
        // Card k needs the value before it, v[k], and after it, v[k + 1], so a short trace ends
        // the costs early.
        for (int k = 0; k < d.cards && k + 1 < int(v.size()); ++k) {
            CardCost c;
            c.seat = d.seat[k];
            c.suit = d.suit[k];
            c.rank = d.rank[k];
            const int drop = v[k] - v[k + 1];
            // Values count the declaring side's tricks, so the sign turns for a defender. A fall
            // from 10 to 9 costs declarer's side 1; a rise from 9 to 10 costs the defence 1.
            c.cost = SideOf(c.seat) == declSide ? drop : -drop;
            if (c.cost < 0) c.cost = 0;
            if (c.cost > 0) {
                (SideOf(c.seat) == declSide ? a.declarerLoss : a.defenceLoss) += c.cost;
                costly.push_back(PositionBefore(d, k));
                // The card is pushed just below, so the current size is its index. Indices stay
                // valid while the vector grows, where pointers would not.
                costlyCard.emplace_back(traceOf[j], a.cards.size());
            }
            a.cards.push_back(c);
        }
    }

    // 4. What would have kept the tricks: the cards of the best value.
    std::vector<dd::CardValues> better;
    if (!dd::SolvePositions(costly, better)) return false;
    for (size_t i = 0; i < better.size(); ++i) {
        CardCost& c = out[costlyCard[i].first].cards[costlyCard[i].second];
        const int best = better[i].best();
        // A card's index is suit * 13 + rank, so 30 is suit 2, rank 4. Cards tied for the best
        // value are all marked.
        for (int card = 0; card < 52; ++card)
            if (better[i].tricks[card] == best) c.better[card / 13] |= RankMask(1u << (card % 13));
    }
    return true;
}

}  // namespace mb

namespace mb {

bool InputsFromRecordText(std::string_view text, std::vector<AnalysisInput>& out,
                          std::string& fault) {
    out.clear();
    constexpr std::string_view kHead = "<Hand Record>";
    // Text before the first heading is skipped, and a text without one gives an empty list and
    // true.
    for (size_t p = text.find(kHead); p != std::string_view::npos; p = text.find(kHead, p + 1)) {
        HandRecordRead r;
        const size_t next = text.find(kHead, p + 1);
        // Each record runs up to the next heading, the last one to the end of the text.
        if (!ReadHandRecord(
                text.substr(p, next == std::string_view::npos ? std::string_view::npos : next - p),
                r)) {
            fault = "record " + std::to_string(out.size() + 1) + " cannot be read";
            return false;
        }
        AnalysisInput in;
        std::string why;
        if (!InputFromRecord(r.board, in, why)) {
            fault = "board " + std::to_string(r.board.boardNo) + ": " + why;
            return false;
        }
        out.push_back(in);
    }
    return true;
}

void InputFromPbnGame(const PbnGame& game, AnalysisInput& out) {
    out = AnalysisInput{};
    out.boardNo = game.deal.boardNo;
    out.dealer = game.deal.dealer & 3;
    for (int j = 0; j < 16; ++j) out.hands[j] = game.deal.hands[j];
    // A contract without any card played is dropped too: the deal keeps its default declarer,
    // strain and level.
    if (!game.hasContract || game.cards == 0) return;
    out.played = true;
    out.declarer = game.declarer;
    out.strain = game.strain;
    out.level = game.level;
    out.cards = game.cards;
    for (int k = 0; k < game.cards; ++k) {
        out.seat[k] = game.seat[k];
        out.suit[k] = game.suit[k];
        out.rank[k] = game.rank[k];
    }
}

// Adds to what out already holds, unlike the record reader, which clears it first.
void InputsFromHandDeals(const HandDeals& deals, std::vector<AnalysisInput>& out) {
    for (int i = 0; i < deals.count; ++i) {
        AnalysisInput in;
        in.boardNo = deals.deal[i].boardNo;
        in.dealer = deals.deal[i].dealer & 3;
        for (int j = 0; j < 16; ++j) in.hands[j] = deals.deal[i].hands[j];
        out.push_back(in);
    }
}

// The suit is masked into range but the rank is not, so callers must pass 0 to 12. Counting from
// the ace as 0, rank 4 is the ten.
std::string CardText(int suit, int rank, bool tenAsT) {
    std::string s(1, SuitLetters[suit & 3]);
    if (rank == 4 && !tenAsT)
        s += "10";
    else
        s += RankLetters[rank];
    return s;
}

}  // namespace mb
