// The play of levels 1 to 3 pinned card by card: the bench deals against
// tests/data/bench.sig and the fixture deal against its hand records.
// A change of play fails here; when it is meant, the failure prints the
// lines to put in the file, and the commit says why the play moved.
// Its own binary, so that test_engine (the mutation runs' test) stays
// a few seconds long.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/mbBenchDeals.h"
#include "engine/asmGlob.h"
#include "records/CVhandFile.h"
#include "records/CVhandRecord.h"
#include "table/mbTable.h"

namespace mbtest {
namespace {

using namespace mb;

std::string Data(const char* name) { return std::string(MB_TEST_DATA) + "/" + name; }

std::string Hex(uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

// tests/data/bench.sig: "signature S" as `cvtool bench` prints it, "level
// L S" as `cvtool bench --level L` prints it, and "deal D S1 S2 S3": the
// signature of deal D alone at each level.
struct BenchSig {
    bool read = false;
    uint32_t all = 0;
    uint32_t level[4] = {};
    std::vector<std::array<uint32_t, 4>> deal;  // [deal - 1][level]
};

const BenchSig& Pinned() {
    static const BenchSig sig = [] {
        BenchSig s;
        std::ifstream in(Data("bench.sig"));
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream w(line);
            std::string key;
            if (!(w >> key) || key[0] == '#') continue;
            if (key == "signature") {
                w >> std::hex >> s.all;
            } else if (key == "level") {
                int l = 0;
                uint32_t v = 0;
                if (w >> l >> std::hex >> v && l >= 1 && l <= 3) s.level[l] = v;
            } else if (key == "deal") {
                int d = 0;
                std::array<uint32_t, 4> v{};
                if (w >> d >> std::hex >> v[1] >> v[2] >> v[3] && d == int(s.deal.size()) + 1)
                    s.deal.push_back(v);
            }
        }
        s.read = s.all && !s.deal.empty();
        return s;
    }();
    return sig;
}

int BenchDealCount() {
    auto g = AsmGlob::Create();
    return LoadBenchDeals(g->board);
}

// Plays bench deals first..last at one level: each deal's signature
// alone, and the cards folded on to the running signatures given.
std::vector<uint32_t> PlayBench(AsmGlob& g, int level, int first, int last, uint32_t& chain,
                                uint32_t* also = nullptr) {
    std::vector<uint32_t> out;
    ComputerTable table;
    table.level = level;
    for (int d = first; d <= last; ++d) {
        ComputerDeal deal;
        PlayComputerDeal(g, d, table, deal);
        EXPECT_TRUE(deal.legal) << "level " << level << " deal " << d << ": " << deal.fault;
        out.push_back(PlaySignature(PlaySignatureSeed, deal));
        chain = PlaySignature(chain, deal);
        if (also) *also = PlaySignature(*also, deal);
    }
    return out;
}

TEST(BenchSig, HoldsEveryDealAtEveryLevel) {
    const BenchSig& s = Pinned();
    ASSERT_TRUE(s.read) << Data("bench.sig");
    EXPECT_EQ(int(s.deal.size()), BenchDealCount());
    for (int l = 1; l <= 3; ++l) EXPECT_NE(s.level[l], 0u) << l;
}

struct Group {
    int level, first, last;
};
void PrintTo(const Group& g, std::ostream* os) {
    *os << "level " << g.level << " deals " << g.first << ".." << g.last;
}

// Deals in groups, so that ctest plays them side by side. Level 3 takes
// the first eight only here: the whole bench at every level is the long
// test below.
class BenchPlay : public ::testing::TestWithParam<Group> {};

TEST_P(BenchPlay, EveryCardAsPinned) {
    const Group& p = GetParam();
    const BenchSig& s = Pinned();
    ASSERT_TRUE(s.read) << Data("bench.sig");
    ASSERT_LE(p.last, int(s.deal.size()));
    auto g = AsmGlob::Create();
    const int deals = LoadBenchDeals(g->board);
    uint32_t chain = PlaySignatureSeed;
    const auto got = PlayBench(*g, p.level, p.first, p.last, chain);
    for (int d = p.first; d <= p.last; ++d)
        EXPECT_EQ(Hex(got[d - p.first]), Hex(s.deal[d - 1][p.level])) << "deal " << d;
    if (p.first == 1 && p.last == deals) {
        EXPECT_EQ(Hex(chain), Hex(s.level[p.level]));
    }
}

std::vector<Group> Groups() {
    const int deals = BenchDealCount();
    std::vector<Group> out{{1, 1, deals}};
    for (int d = 1; d <= deals; d += 4) out.push_back({2, d, std::min(d + 3, deals)});
    for (int d = 1; d <= std::min(8, deals); d += 2) out.push_back({3, d, d + 1});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Bench, BenchPlay, ::testing::ValuesIn(Groups()),
                         [](const ::testing::TestParamInfo<Group>& i) {
                             return "L" + std::to_string(i.param.level) + "_" +
                                    std::to_string(i.param.first) + "_" +
                                    std::to_string(i.param.last);
                         });

// `cvtool bench` itself: one table, levels 1, 2 and 3 one after the other.
// Some four minutes; registered with the label "long" (README, Develop).
// On a difference it prints the whole file as the play now gives it.
TEST(BenchPlayLong, CvtoolBenchSignature) {
    const BenchSig& s = Pinned();
    auto g = AsmGlob::Create();
    const int deals = LoadBenchDeals(g->board);
    uint32_t all = PlaySignatureSeed;
    uint32_t level[4] = {};
    std::vector<std::array<uint32_t, 4>> deal(static_cast<size_t>(deals));
    for (int l = 1; l <= 3; ++l) {
        level[l] = PlaySignatureSeed;
        const auto got = PlayBench(*g, l, 1, deals, level[l], &all);
        for (int d = 0; d < deals; ++d) deal[size_t(d)][size_t(l)] = got[size_t(d)];
    }
    std::ostringstream want;
    want << "signature " << Hex(all) << "\n";
    for (int l = 1; l <= 3; ++l) want << "level " << l << " " << Hex(level[l]) << "\n";
    for (int d = 0; d < deals; ++d)
        want << "deal " << d + 1 << " " << Hex(deal[size_t(d)][1]) << " " << Hex(deal[size_t(d)][2])
             << " " << Hex(deal[size_t(d)][3]) << "\n";
    bool same = s.read && s.all == all && int(s.deal.size()) == deals;
    for (int l = 1; l <= 3; ++l) same = same && s.level[l] == level[l];
    for (int d = 0; same && d < deals; ++d) same = s.deal[size_t(d)] == deal[size_t(d)];
    EXPECT_TRUE(same) << "the play gives:\n" << want.str();
}

}  // namespace
}  // namespace mbtest

namespace mbtest {
namespace {

// The fixture deal played by four computer players at each level, its
// record as `cvtool play tests/data/deal_play.hnd --level L` prints it
// (with the date line below, the lines ended by LF).
class FixtureRecord : public ::testing::TestWithParam<int> {};

TEST_P(FixtureRecord, AsTheGoldenRecord) {
    const int level = GetParam();
    auto g = AsmGlob::Create();
    int boardNo[MaxBoards] = {};
    HandFileError err;
    ASSERT_TRUE(
        ReadHandFileToBoards(Data("deal_play.hnd"), HandRules::Game, g->board, boardNo, err));
    ComputerTable table;
    table.level = level;
    ComputerDeal deal;
    PlayComputerDeal(*g, 1, table, deal);
    ASSERT_TRUE(deal.legal) << deal.fault;
    deal.board.boardNo = boardNo[0];
    HandRecordHeader head;
    head.playLevel = level;
    head.dateTime = "2027-01-01 12:00:00";
    std::string text;
    for (char c : HandRecordText(deal.board, head))
        if (c != '\r') text += c;
    const std::string name = "deal_play_level" + std::to_string(level) + ".txt";
    std::ifstream in(Data(name.c_str()));
    ASSERT_TRUE(in) << name;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(text, want.str()) << name;
}

INSTANTIATE_TEST_SUITE_P(Levels, FixtureRecord, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "Level" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace mbtest
