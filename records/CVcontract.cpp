// The computer's contract rules.
#include "records/CVcontract.h"

namespace mb {

SeatCounts CountSeatMasks(const RankMask suits[4]) {
    SeatCounts c;
    c.dist = -1;  // the seat's own minus one: 4-3-3-3 counts -1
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
            if (fit(t) == fit(b) && longer(t) < longer(b)) x = t;  // 4-4 before 5-3
        } else if (!major(b) && major(t)) {
            if (fit(b) < fit(t) + 2) x = t;  // a major at most one card shorter
        }
    }
    // 5. No trump instead of a minor with flat hands.
    if (V == -2 || (V == -1 && !major(x))) return noTrump();
    if (V < 3 && !major(x)) {
        bool allStopped = true;
        for (int y = Clubs; y <= Spades && allStopped; ++y) {
            if (fit(y) <= 3)
                allStopped = false;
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
    int declarer = table.recorded ? table.recordedDeclarer : ContractDeclarer(hcp, dealer & 3);
    if (table.recorded && table.recordedContract.passedOut()) declarer = NoSeat;
    if (declarer == NoSeat) {
        b.contract.set("P.O.");
        b.declarer = NoSeat;
        return;
    }
    Contract contract = table.recorded ? table.recordedContract : ChooseContract(declarer, counts);
    int mode = 1, decl = declarer, result = 0;
    SetContract(g, mode, decl, contract, result);
    if (result != 0) {
        out.legal = false;
        out.fault = "the engine refused the contract";
        return;
    }
    int dummyLen[4];
    for (int s = 0; s < 4; ++s) dummyLen[s] = counts[PartnerOf(declarer)].len[s];
    if (table.recorded)
        WriteAnnouncedPoints(g, hcp);
    else
        WriteContractKnowledge(g, hcp, declarer, g.contract.Strain, dummyLen);
    b.contract = contract;
    b.declarer = declarer;

    // The play.
    int leader = 0;
    StartPlay(g, leader);
    int seen[52] = {};
    int next = leader;
    for (int n = 0; n < 52; ++n) {
        if (table.beforeCard && !table.beforeCard(table.ctx, n)) {
            out.stopped = true;
            return;
        }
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
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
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
        if (table.afterCard && !table.afterCard(table.ctx, n, seat, suit, rank)) {
            out.stopped = true;
            return;
        }
    }
    out.tricks = g.play.DeclarerSideTricks;
    int need = 6 + g.contract.Level;
    b.result = out.tricks >= need ? out.tricks - 6 : out.tricks - need;
    BoardResult r = ScoreBoard(contract.view(), declarer, table.vulnerable, out.tricks);
    b.nsScore = r.score;
}

}  // namespace mb

// ---------------------------------------------------------------- bench deals

namespace mb {

namespace {

struct BenchDeal {
    u16 hands[16];  // seat*4 + suit, absolute
    u8 dealer;
};
// Deals of the engine's dealer, kept as they came out so that the bench
// measures the same play whatever the dealer does later.
constexpr BenchDeal BenchDeals[] = {
    {{0x0005, 0x000D, 0x0110, 0x138C, 0x1500, 0x0460, 0x028B, 0x0820, 0x0890, 0x1312, 0x0044,
      0x0043, 0x026A, 0x0880, 0x1C20, 0x0410},
     0},
    {{0x0220, 0x030A, 0x0230, 0x04E0, 0x084A, 0x1054, 0x0805, 0x0208, 0x1010, 0x08A1, 0x1400,
      0x1115, 0x0585, 0x0400, 0x01CA, 0x0802},
     2},
    {{0x0895, 0x0024, 0x0E80, 0x0280, 0x002A, 0x1008, 0x1047, 0x0441, 0x0300, 0x0591, 0x0038,
      0x1012, 0x1440, 0x0A42, 0x0100, 0x092C},
     1},
    {{0x156E, 0x0200, 0x0006, 0x000C, 0x0000, 0x04B6, 0x12A8, 0x1040, 0x0000, 0x1041, 0x0501,
      0x07B2, 0x0A91, 0x0908, 0x0850, 0x0801},
     3},
    {{0x0280, 0x0A92, 0x1120, 0x0C10, 0x0920, 0x1025, 0x0014, 0x1340, 0x1441, 0x0508, 0x0689,
      0x0004, 0x001E, 0x0040, 0x0842, 0x00AB},
     0},
    {{0x0070, 0x1800, 0x000C, 0x1217, 0x1806, 0x040A, 0x0182, 0x0460, 0x0080, 0x0244, 0x0E51,
      0x0888, 0x0709, 0x01B1, 0x1020, 0x0100},
     2},
    {{0x1C47, 0x0084, 0x0400, 0x0051, 0x02A0, 0x004A, 0x00A9, 0x1180, 0x0110, 0x0821, 0x1256,
      0x000A, 0x0008, 0x1710, 0x0900, 0x0E24},
     1},
    {{0x1C40, 0x0280, 0x0011, 0x0B84, 0x0021, 0x0046, 0x1AA8, 0x0410, 0x0396, 0x0908, 0x0040,
      0x1048, 0x0008, 0x1431, 0x0506, 0x0023},
     3},
    // Twenty-four of `cvtool deal --seed 4242 --deals 32`, the passed-out
    // boards left out: suit and no-trump contracts, both sides declaring.
    {{0x1610, 0x0A02, 0x002C, 0x0C80, 0x000E, 0x00E0, 0x1850, 0x0141, 0x0921, 0x150C, 0x0601,
      0x0004, 0x00C0, 0x0011, 0x0182, 0x123A},
     0},
    {{0x0001, 0x09A0, 0x1207, 0x0A10, 0x00A6, 0x044A, 0x0800, 0x01E0, 0x1050, 0x0215, 0x0090,
      0x1409, 0x0F08, 0x1000, 0x0568, 0x0006},
     1},
    {{0x0281, 0x0151, 0x0469, 0x0010, 0x054C, 0x0E26, 0x0204, 0x0000, 0x1812, 0x0008, 0x1080,
      0x1B60, 0x0020, 0x1080, 0x0912, 0x048F},
     3},
    {{0x0431, 0x0A18, 0x0108, 0x0841, 0x0B40, 0x00A5, 0x08C2, 0x0080, 0x1008, 0x0502, 0x1020,
      0x160E, 0x0086, 0x1040, 0x0615, 0x0130},
     0},
    {{0x0213, 0x0817, 0x0423, 0x0000, 0x0120, 0x0540, 0x0A90, 0x0648, 0x0C8C, 0x02A0, 0x0144,
      0x1800, 0x1040, 0x1008, 0x1008, 0x01B7},
     2},
    {{0x0251, 0x0088, 0x0408, 0x1984, 0x1D8C, 0x0C00, 0x0044, 0x0048, 0x0022, 0x0376, 0x1202,
      0x0010, 0x0000, 0x1001, 0x09B1, 0x0623},
     1},
    {{0x0012, 0x0861, 0x10B0, 0x0284, 0x0148, 0x0496, 0x020C, 0x0101, 0x0C00, 0x0108, 0x0C00,
      0x1C6A, 0x12A5, 0x1200, 0x0143, 0x0010},
     3},
    {{0x0528, 0x01A0, 0x0185, 0x1040, 0x0086, 0x0E06, 0x0840, 0x0209, 0x0811, 0x0059, 0x0628,
      0x0480, 0x1240, 0x1000, 0x1012, 0x0936},
     0},
    {{0x04A0, 0x0405, 0x0808, 0x1231, 0x1802, 0x0008, 0x00A7, 0x09C0, 0x0308, 0x1960, 0x0340,
      0x0408, 0x0055, 0x0292, 0x1410, 0x0006},
     2},
    {{0x04DA, 0x0920, 0x0010, 0x000E, 0x1120, 0x0287, 0x0106, 0x1010, 0x0201, 0x1408, 0x0448,
      0x06E0, 0x0804, 0x0050, 0x1AA1, 0x0901},
     1},
    {{0x0108, 0x0238, 0x1420, 0x0207, 0x1860, 0x1900, 0x0958, 0x0040, 0x0014, 0x0085, 0x0205,
      0x10B8, 0x0683, 0x0442, 0x0082, 0x0D00},
     3},
    {{0x1868, 0x0108, 0x0144, 0x0248, 0x0010, 0x1090, 0x1422, 0x0991, 0x0681, 0x0E44, 0x0880,
      0x0024, 0x0106, 0x0023, 0x0219, 0x1402},
     0},
    {{0x0380, 0x0020, 0x1D14, 0x0510, 0x0C42, 0x005F, 0x0020, 0x000A, 0x0030, 0x1E00, 0x008B,
      0x1084, 0x100D, 0x0180, 0x0240, 0x0A61},
     2},
    {{0x0C08, 0x0C22, 0x0220, 0x0485, 0x0002, 0x0091, 0x0149, 0x1A48, 0x0090, 0x1304, 0x1C92,
      0x0002, 0x1365, 0x0048, 0x0004, 0x0130},
     1},
    {{0x0A01, 0x0060, 0x00C1, 0x042D, 0x0104, 0x1094, 0x0A04, 0x08D0, 0x14F0, 0x020A, 0x0038,
      0x0002, 0x000A, 0x0D01, 0x1502, 0x1300},
     3},
    {{0x0B90, 0x0A01, 0x0180, 0x1180, 0x0020, 0x00BC, 0x0208, 0x0474, 0x040D, 0x1002, 0x1431,
      0x0003, 0x1042, 0x0540, 0x0846, 0x0A08},
     0},
    {{0x1700, 0x0020, 0x1090, 0x050E, 0x08E0, 0x0E02, 0x0803, 0x1080, 0x0003, 0x0148, 0x012C,
      0x0A60, 0x001C, 0x1095, 0x0640, 0x0011},
     2},
    {{0x0200, 0x0028, 0x0A0D, 0x04B1, 0x0816, 0x1515, 0x0080, 0x0204, 0x0181, 0x0AC2, 0x1002,
      0x0902, 0x1468, 0x0000, 0x0570, 0x1048},
     1},
    {{0x1620, 0x0542, 0x08B2, 0x0000, 0x000F, 0x0005, 0x0141, 0x0548, 0x0040, 0x0808, 0x1604,
      0x0AA5, 0x0990, 0x12B0, 0x0008, 0x1012},
     3},
    {{0x0690, 0x1009, 0x0C05, 0x0204, 0x086D, 0x00C0, 0x0080, 0x08A8, 0x0002, 0x0010, 0x122A,
      0x1513, 0x1100, 0x0F26, 0x0150, 0x0040},
     0},
    {{0x02A0, 0x08C0, 0x1406, 0x0910, 0x144C, 0x001C, 0x0210, 0x004C, 0x0911, 0x0501, 0x0021,
      0x1282, 0x0002, 0x1222, 0x09C8, 0x0421},
     2},
    {{0x0620, 0x1440, 0x0842, 0x10B0, 0x0812, 0x0901, 0x04A8, 0x0409, 0x100D, 0x0284, 0x0211,
      0x0A02, 0x01C0, 0x003A, 0x1104, 0x0144},
     3},
    {{0x0112, 0x0945, 0x0008, 0x1980, 0x140C, 0x0602, 0x0070, 0x0007, 0x0AC1, 0x0008, 0x0E84,
      0x0240, 0x0020, 0x10B0, 0x1103, 0x0438},
     2},
    {{0x10E2, 0x0208, 0x1107, 0x0020, 0x0610, 0x0D14, 0x0810, 0x1081, 0x0908, 0x0083, 0x02E0,
      0x0504, 0x0005, 0x1060, 0x0408, 0x0A5A},
     1},
};

static_assert(sizeof BenchDeals / sizeof BenchDeals[0] <= MaxBoards);

u32 Fold(u32 h, u8 b) { return (h ^ b) * 16777619u; }

}  // namespace

int LoadBenchDeals(BoardStore& store) {
    int n = int(sizeof BenchDeals / sizeof BenchDeals[0]);
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 16; ++k) store.BoardHands[i][k] = BenchDeals[i].hands[k];
        store.BoardDealer[i] = BenchDeals[i].dealer;
        store.BoardVulnerability[i] = 0;
        store.BoardStatus[i] = 0;
    }
    store.BoardCount = u8(n);
    return n;
}

u32 PlaySignature(u32 h, const ComputerDeal& deal) {
    for (char c : deal.board.contract.view()) h = Fold(h, u8(c));
    h = Fold(h, u8(deal.board.declarer));
    for (const auto& trick : deal.board.play.trick)
        for (const auto& cell : trick)
            for (char c : cell.view()) h = Fold(h, u8(c));
    return h;
}

}  // namespace mb
