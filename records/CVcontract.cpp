// The computer's contract rules.
#include "records/CVcontract.h"

namespace mb {

SeatCounts CountSeatMasks(const RankMask suits[4]) {
    SeatCounts c;
    c.dist = -1;   // the seat's own minus one: 4-3-3-3 counts -1
    static constexpr int ShortSuitPoints[3] = {5, 3, 1};
    for (int s = 0; s < 4; ++s) {
        c.len[s] = MaskCount(suits[s]);
        c.suitHcp[s] = MaskHcp(suits[s]);
        c.hcp += c.suitHcp[s];
        if (c.len[s] < 3) c.dist += ShortSuitPoints[c.len[s]];
    }
    return c;
}

int ContractDeclarer(const int hcp[4], int dealer) {
    int ns = hcp[North] + hcp[South], ew = hcp[East] + hcp[West];
    if (ns == ew) return NoSeat;
    if (ns > ew) {
        if (hcp[North] != hcp[South]) return hcp[North] > hcp[South] ? North : South;
        return (dealer == North || dealer == West) ? North : South;
    }
    if (hcp[East] != hcp[West]) return hcp[East] > hcp[West] ? East : West;
    return (dealer == North || dealer == East) ? East : West;
}

Contract ChooseContract(int declarer, int dummy, const int len[4][4], const int hcp[4],
                        const int dist[4], const int suitHcp[4][4]) {
    const int D = declarer, P = dummy;
    auto fit = [&](int x) { return len[D][x] + len[P][x]; };
    auto longer = [&](int x) { return len[D][x] > len[P][x] ? len[D][x] : len[P][x]; };
    auto major = [](int x) { return x == Hearts || x == Spades; };
    const int H = hcp[D] + hcp[P];
    const int V = dist[D] + dist[P];
    Contract c;
    auto noTrump = [&]() {
        c.set(H >= 25 ? "3N  " : "1N  ");
        return c;
    };

    // 1. Fit search: the best fit b and the last other fit t.
    int b = -1, t = -1;
    for (int x = Clubs; x <= Spades; ++x) {
        if (fit(x) < 8) continue;
        if (b < 0) {
            b = x;
        } else if (fit(x) > fit(b)) {
            t = b;
            b = x;
        } else {
            t = x;
        }
    }
    // 3. No eight-card fit.
    if (b < 0) return noTrump();
    // 2. Preferences between two fits.
    int x = b;
    if (t >= 0) {
        if (major(b) == major(t)) {
            if (fit(t) == fit(b) && longer(t) < longer(b)) x = t;   // 4-4 before 5-3
        } else if (!major(b) && major(t)) {
            if (fit(b) < fit(t) + 2) x = t;   // a major at most one card shorter
        }
    }
    // 5. No trump instead of a minor with flat hands.
    if (V == -2 || (V == -1 && !major(x))) return noTrump();
    if (V < 3 && !major(x)) {
        bool allStopped = true;
        for (int y = Clubs; y <= Spades && allStopped; ++y) {
            if (fit(y) <= 3) allStopped = false;
            else if (fit(y) <= 6) {
                int S = suitHcp[D][y] + suitHcp[P][y] + fit(y);
                if ((V == 0 && S < 8) || (V > 0 && S < 9)) allStopped = false;
            }
        }
        if (allStopped) return noTrump();
    }
    // 4. The suit contract.
    const int Q = H + V;
    static constexpr const char* Game[4] = {"5C  ", "5D  ", "4H  ", "4S  "};
    static constexpr const char* Part[4] = {"1C  ", "1D  ", "1H  ", "1S  "};
    c.set((Q >= (major(x) ? 25 : 29)) ? Game[x] : Part[x]);
    return c;
}

Contract ChooseContract(int declarer, const SeatCounts counts[4]) {
    int len[4][4], hcp[4], dist[4], suitHcp[4][4];
    for (int seat = 0; seat < 4; ++seat) {
        hcp[seat] = counts[seat].hcp;
        dist[seat] = counts[seat].dist;
        for (int s = 0; s < 4; ++s) {
            len[seat][s] = counts[seat].len[s];
            suitHcp[seat][s] = counts[seat].suitHcp[s];
        }
    }
    return ChooseContract(declarer, PartnerOf(declarer), len, hcp, dist, suitHcp);
}

}  // namespace mb

// ---------------------------------------------------------------- the closed room's play

#include <chrono>

#include "engine/asmGlob.h"
#include "engine/asmKnow.h"
#include "engine/asmLevel.h"
#include "engine/asmModul.h"
#include "records/CVscore.h"

namespace mb {

namespace {

// Checks one card against the hands as they stand; false with a reason.
bool CheckCard(u16 held[4][4], int seat, int suit, int rank, int led, std::string& fault) {
    if (suit < 0 || suit > 3 || rank < 0 || rank > 12 || !((held[seat][suit] >> rank) & 1)) {
        fault = std::string("seat ") + SeatLetters[seat] + " played a card it does not hold";
        return false;
    }
    if (led >= 0 && suit != led && held[seat][led]) {
        fault = std::string("seat ") + SeatLetters[seat] + " did not follow suit";
        return false;
    }
    held[seat][suit] = u16(held[seat][suit] & ~(1u << rank));
    return true;
}

}  // namespace

void PlayComputerDeal(AsmGlob& g, int dealNo, const ComputerTable& table, ComputerDeal& out) {
    out = ComputerDeal{};
    HandRecordBoard& b = out.board;
    b.play.clear();
    HandArray hands;
    int no = dealNo, vul = 0, dealer = 0;
    LoadDeal(g, no, vul, dealer, hands);
    b.boardNo = dealNo;
    b.dealer = dealer & 3;
    u16 held[4][4];
    SeatCounts counts[4];
    int hcp[4];
    for (int seat = 0; seat < 4; ++seat) {
        for (int s = 0; s < 4; ++s) {
            held[seat][s] = g.cur.DealMasks[s * 4 + seat];
            b.hands[seat * 4 + s] = held[seat][s];
        }
        counts[seat] = CountSeatMasks(held[seat]);
        hcp[seat] = counts[seat].hcp;
    }

    // The announcements and the contract.
    ClearAuctionRecords(g);
    int declarer = ContractDeclarer(hcp, dealer & 3);
    if (declarer == NoSeat) {
        b.contract.set("P.O.");
        b.declarer = NoSeat;
        return;
    }
    Contract contract = ChooseContract(declarer, counts);
    int mode = 1, decl = declarer, result = 0;
    SetContract(g, mode, decl, contract, result);
    if (result != 0) {
        out.legal = false;
        out.fault = "the engine refused the contract";
        return;
    }
    int dummyLen[4];
    for (int s = 0; s < 4; ++s) dummyLen[s] = counts[PartnerOf(declarer)].len[s];
    WriteContractKnowledge(g, hcp, declarer, g.contract.Strain, dummyLen);
    b.contract = contract;
    b.declarer = declarer;

    // The play.
    int leader = 0;
    StartPlay(g, leader);
    int seen[52] = {};
    int next = leader;
    for (int n = 0; n < 52; ++n) {
        int seat = g.play.SeatToMove;
        int trick = n / 4;
        int led = g.play.TrickPos == 0 ? -1 : g.play.TrickSuit[g.play.Leader];
        g.opt.TenAsT = table.tenAsT ? 1 : 0;
        g.opt.LeadFromAKOption = u8(table.leadFromAK);
        g.opt.TrustSignals = 1;
        LoadLevelParamsForSeat(g, table.level, seat);
        CardCode card;
        int lastWinner = 0, moverTricks = 0, otherTricks = 0, claim = 0;
        mode = 1;
        auto t0 = std::chrono::steady_clock::now();
        PlayCard(g, hands, card, mode, next, lastWinner, moverTricks, otherTricks, claim, result);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        out.ms += ms;
        int suit = -1, rank = -1;
        if (result != 0 || !ParseCardCode(card.view(), suit, rank)) {
            out.legal = false;
            out.fault = "no card chosen";
            return;
        }
        if (table.onDecision) table.onDecision(table.ctx, suit, rank, ms);
        if (!CheckCard(held, seat, suit, rank, led, out.fault) || seen[suit * 13 + rank]++) {
            if (out.fault.empty()) out.fault = "a card played twice";
            out.legal = false;
            return;
        }
        // The record keeps English codes; the ten as the notation writes it.
        b.play.trick[trick][TrickCell(seat)].set(MakeCardCode(suit, rank, table.tenAsT).view());
        if (n % 4 == 3) {
            char w[3] = {' ', SeatLetters[next & 3], ' '};
            b.play.trick[trick][4].set(std::string_view(w, 3));
        }
    }
    out.tricks = g.play.DeclarerSideTricks;
    int need = 6 + g.contract.Level;
    b.result = out.tricks >= need ? out.tricks - 6 : out.tricks - need;
    BoardResult r = ScoreBoard(contract.view(), declarer, table.vulnerable, out.tricks);
    b.nsScore = r.score;
}

}  // namespace mb
