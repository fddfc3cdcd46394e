// Level 4: the card-choice hook, the plain sampler, the Expert's play.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis/mbExpert.h"
#include "engine/asmKnow.h"
#include "engine/asmLevel.h"
#include "engine/asmModul.h"
#include "records/CVcontract.h"
#include "records/CVhandFile.h"

namespace {

const bool kSolverThreads = (mb::dd::SetResources(4, 0), true);

std::string Data(const char* name) { return std::string(MB_TEST_DATA) + "/" + name; }

// Board dealNo of three_deals.hnd bid and started as the closed room
// does; the engine's own cards up to card `cards`.
struct Table {
    std::unique_ptr<mb::AsmGlob> g = mb::AsmGlob::Create();
    mb::HandArray hands;

    explicit Table(int dealNo) {
        int boardNo[mb::MaxBoards] = {};
        mb::HandFileError err;
        EXPECT_TRUE(mb::ReadHandFileToBoards(Data("three_deals.hnd"), mb::HandRules::Game, g->board,
                                             boardNo, err));
        int no = dealNo, vul = 0, dealer = 0;
        mb::LoadDeal(*g, no, vul, dealer, hands);
        mb::SeatCounts counts[4];
        int hcp[4];
        for (int seat = 0; seat < 4; ++seat) {
            mb::RankMask m[4];
            for (int s = 0; s < 4; ++s) m[s] = g->cur.DealMasks[s * 4 + seat];
            counts[seat] = mb::CountSeatMasks(m);
            hcp[seat] = counts[seat].hcp;
        }
        int declarer = mb::ContractDeclarer(hcp, dealer & 3);
        mb::Contract contract = mb::ChooseContract(declarer, counts);
        int mode = 1, result = 0;
        mb::SetContract(*g, mode, declarer, contract, result);
        int dummyLen[4];
        for (int s = 0; s < 4; ++s) dummyLen[s] = counts[mb::PartnerOf(declarer)].len[s];
        mb::WriteContractKnowledge(*g, hcp, declarer, g->contract.Strain, dummyLen);
        int leader = 0;
        mb::StartPlay(*g, leader);
        g->opt.TrustSignals = 1;
    }
    // One computer card; false when the engine refused.
    bool Play(int level, mb::CardCode* out = nullptr) {
        mb::LoadLevelParamsForSeat(*g, mb::EngineLevel(level), g->play.SeatToMove);
        mb::CardCode card;
        int mode = 1, next = 0, last = 0, mt = 0, ot = 0, claim = 0, result = 0;
        mb::PlayCard(*g, hands, card, mode, next, last, mt, ot, claim, result);
        if (out) *out = card;
        return result == 0;
    }
};

struct StubHook {
    int calls = 0;
    int suit = -1, rank = -1;
};

// The lowest card of the suit led, else of the lowest suit held.
bool LowestCard(void* ctx, mb::AsmGlob& g, int& suit, int& absRank) {
    auto* stub = static_cast<StubHook*>(ctx);
    ++stub->calls;
    const auto& p = g.play;
    const int mover = mb::SeatOrder[p.Leader][p.TrickPos];
    const int led = p.TrickPos ? p.TrickSuit[p.Leader] : -1;
    for (int s = 0; s < 4; ++s) {
        const int t = led >= 0 && p.TrickStartMask[led][mover] ? led : s;
        const mb::u16 m = p.TrickStartMask[t][mover];
        if (!m) continue;
        suit = t;
        absRank = mb::AbsRankOfRel(p.RemainingCards[t], 15 - std::countl_zero(mb::u16(m)));
        stub->suit = suit;
        stub->rank = absRank;
        return true;
    }
    return false;
}

TEST(ExpertHook, HookCardEntersThroughPlayCardAsAComputerCard) {
    Table t(1);
    StubHook stub;
    t.g->hooks.choose = LowestCard;
    t.g->hooks.chooseCtx = &stub;
    for (int n = 0; n < 6; ++n) {
        const int seat = t.g->play.SeatToMove;
        mb::CardCode card;
        ASSERT_TRUE(t.Play(1, &card));
        EXPECT_EQ(stub.calls, n + 1);
        EXPECT_EQ(card, mb::MakeCardCode(stub.suit, stub.rank, true));
        EXPECT_EQ(t.g->play.PlayedCards[stub.suit * 13 + stub.rank] & 7, mb::PlayedBit | seat);
    }
    // A hook without a card makes the entry refuse, as the engine does.
    t.g->hooks.choose = [](void*, mb::AsmGlob&, int&, int&) { return false; };
    EXPECT_FALSE(t.Play(1));
}

TEST(ExpertHook, LevelFourInstallsTheExpertAndOtherLevelsRemoveIt) {
    Table t(1);
    mb::SetExpertLevel(*t.g, 4);
    EXPECT_NE(t.g->hooks.choose, nullptr);
    mb::SetExpertLevel(*t.g, 3);
    EXPECT_EQ(t.g->hooks.choose, nullptr);
    EXPECT_EQ(t.g->hooks.chooseCtx, nullptr);
}

// Points of a relative mask's cards.
int Hcp(mb::u16 remaining, mb::u16 rel) {
    int h = 0;
    for (mb::u16 m = rel; m; m &= mb::u16(m - 1))
        h += mb::HcpOfRank(mb::AbsRankOfRel(remaining, std::countr_zero(unsigned(m))));
    return h;
}

// Deal 2 played on until a seat has shown out and a trick is under way,
// the real position kept as the Expert keeps it before sampling.
void PlayToAShownVoid(Table& t) {
    auto& p = t.g->play;
    bool found = false;
    for (int n = 0; n < 44 && !found; ++n) {
        ASSERT_TRUE(t.Play(1));
        bool out = false;
        for (int s = 0; s < 4; ++s)
            for (int seat = 0; seat < 4; ++seat) out |= p.ShownOut[s][seat] && seat != p.Dummy;
        found = out && p.TrickPos == 2;
    }
    ASSERT_TRUE(found);
    std::memcpy(p.RealMask, p.TrickStartMask, sizeof p.RealMask);
    std::memcpy(p.RealLength, p.TrickStartLength, sizeof p.RealLength);
    p.SeatToMove = mb::SeatOrder[p.Leader][p.TrickPos];
}

// Every card out in exactly one hand, each hand as long as the real one.
void ExpectWholeLayout(const mb::PlayState& p) {
    for (int s = 0; s < 4; ++s) {
        mb::u16 all = 0;
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(all & p.TrickStartMask[s][seat], 0) << "a card twice";
            all |= p.TrickStartMask[s][seat];
        }
        EXPECT_EQ(all, mb::u16((1u << p.SuitCardsLeft[s]) - 1));
    }
    for (int seat = 0; seat < 4; ++seat) {
        int count = 0, real = 0;
        for (int s = 0; s < 4; ++s) {
            count += std::popcount(unsigned(p.TrickStartMask[s][seat]));
            real += p.RealLength[s][seat];
        }
        EXPECT_EQ(count, real) << "seat " << seat;
    }
}

TEST(PlainSampler, LayoutsKeepTheSeenCardsThePointsAndTheShownVoids) {
    Table t(2);
    PlayToAShownVoid(t);
    auto& p = t.g->play;
    const int mover = p.SeatToMove;
    const int seen = mover == p.Dummy ? mb::PartnerOf(mover) : p.Dummy;
    mb::u32 seed = 1;
    int voids = 0;
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(mb::SamplePlainLayout(*t.g, seed));
        for (int s = 0; s < 4; ++s) {
            mb::u16 all = 0;
            for (int seat = 0; seat < 4; ++seat) {
                const mb::u16 m = p.TrickStartMask[s][seat];
                EXPECT_EQ(all & m, 0) << "a card twice";
                all |= m;
                EXPECT_EQ(p.TrickStartLength[s][seat], std::popcount(unsigned(m)));
                if (seat == mover || seat == seen) {
                    EXPECT_EQ(m, p.RealMask[s][seat]);
                }
                if (p.ShownOut[s][seat]) {
                    EXPECT_EQ(m, 0) << "seat " << seat << " has shown out of suit " << s;
                    ++voids;
                }
            }
            EXPECT_EQ(all, mb::u16((1u << p.SuitCardsLeft[s]) - 1));
        }
        for (int seat = 0; seat < 4; ++seat) {
            int count = 0, real = 0, hcp = 0, played = 0;
            for (int s = 0; s < 4; ++s) {
                count += p.TrickStartLength[s][seat];
                real += p.RealLength[s][seat];
                hcp += Hcp(p.RemainingCards[s], p.TrickStartMask[s][seat]);
                for (int r = 0; r < 13; ++r) {
                    const mb::u8 f = p.PlayedCards[s * 13 + r];
                    if ((f & mb::PlayedBit) && (f & 3) == seat &&
                        !(p.RemainingCards[s] & (1u << r)))
                        played += mb::HcpOfRank(r);
                }
            }
            EXPECT_EQ(count, real);
            EXPECT_EQ(hcp, t.g->know.AnnouncedHcpMin[seat] - played) << "seat " << seat;
        }
        // The cards already in the trick stay with the seats that played them.
        for (int k = 0; k < p.TrickPos; ++k) {
            const int seat = mb::SeatOrder[p.Leader][k];
            EXPECT_TRUE((p.TrickStartMask[p.TrickSuit[seat]][seat] >> p.TrickRank[seat]) & 1);
        }
    }
    EXPECT_GT(voids, 0);
}

// Points no layout can give: the sampler says so, and the layout it
// leaves is still a whole one the solver can take.
TEST(PlainSampler, WhenNoDrawFitsTheLastDrawIsStillAWholeLayout) {
    Table t(2);
    PlayToAShownVoid(t);
    auto& p = t.g->play;
    const int mover = p.SeatToMove, seen = mover == p.Dummy ? mb::PartnerOf(mover) : p.Dummy;
    for (int seat = 0; seat < 4; ++seat)
        if (seat != mover && seat != seen) t.g->know.AnnouncedHcpMin[seat] = 40;
    for (mb::u32 seed = 1; seed <= 8; ++seed) {
        mb::u32 state = seed;
        EXPECT_FALSE(mb::SamplePlainLayout(*t.g, state));
        ExpectWholeLayout(p);
    }
}

using LayoutKey = std::array<mb::u16, 4>;

// Deal 2 played on to a late trick with its lead made, the real position
// kept as the Expert keeps it; every layout of the two hidden hands that
// keeps the trick's card, the points and the shown voids, by the first
// hidden hand's relative masks.
std::map<LayoutKey, int> EveryFittingLayout(Table& t, int& firstHidden) {
    auto& p = t.g->play;
    std::map<LayoutKey, int> fitting;
    for (int n = 0; n < 52 && !(p.TricksLeftMinusOne <= 4 && p.TrickPos == 1); ++n)
        EXPECT_TRUE(t.Play(1));
    EXPECT_EQ(p.TrickPos, 1);
    std::memcpy(p.RealMask, p.TrickStartMask, sizeof p.RealMask);
    std::memcpy(p.RealLength, p.TrickStartLength, sizeof p.RealLength);
    p.SeatToMove = mb::SeatOrder[p.Leader][p.TrickPos];
    const int mover = p.SeatToMove, seen = mover == p.Dummy ? mb::PartnerOf(mover) : p.Dummy;
    int hidden[2], nh = 0;
    for (int seat = 0; seat < 4; ++seat)
        if (seat != mover && seat != seen && nh < 2) hidden[nh++] = seat;
    firstHidden = hidden[0];
    // The cards the two hidden seats share, less the trick's card (fixed).
    std::vector<std::pair<int, int>> pool;  // suit, relative rank
    int target[2] = {};
    for (int k = 0; k < 2; ++k) {
        const int seat = hidden[k];
        int played = 0;
        for (int s = 0; s < 4; ++s)
            for (int r = 0; r < 13; ++r) {
                const mb::u8 f = p.PlayedCards[s * 13 + r];
                if ((f & mb::PlayedBit) && (f & 3) == seat && !(p.RemainingCards[s] & (1u << r)))
                    played += mb::HcpOfRank(r);
            }
        target[k] = t.g->know.AnnouncedHcpMin[seat] - played;
    }
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r)
            for (int k = 0; k < 2; ++k) {
                const int seat = hidden[k];
                if (!((p.RealMask[s][seat] >> r) & 1)) continue;
                if (seat == p.Leader && s == p.TrickSuit[seat] && r == p.TrickRank[seat]) continue;
                pool.emplace_back(s, r);
            }
    EXPECT_LE(pool.size(), 14u);
    // Every split of the pool: the first hidden seat's relative masks.
    for (unsigned bits = 0; bits < (1u << pool.size()); ++bits) {
        LayoutKey m[2] = {};
        for (int k = 0; k < 2; ++k)
            if (hidden[k] == p.Leader)
                m[k][p.TrickSuit[p.Leader]] |= mb::u16(1u << p.TrickRank[p.Leader]);
        for (size_t i = 0; i < pool.size(); ++i)
            m[(bits >> i) & 1 ? 0 : 1][pool[i].first] |= mb::u16(1u << pool[i].second);
        bool fits = true;
        for (int k = 0; k < 2; ++k) {
            int len = 0;
            for (int s = 0; s < 4; ++s) {
                len += std::popcount(unsigned(m[k][s]));
                fits = fits && !(p.ShownOut[s][hidden[k]] && m[k][s]);
            }
            int real = 0;
            for (int s = 0; s < 4; ++s) real += p.RealLength[s][hidden[k]];
            fits = fits && len == real;
            int hcp = 0;
            for (int s = 0; s < 4; ++s) hcp += Hcp(p.RemainingCards[s], m[k][s]);
            fits = fits && hcp == target[k];
        }
        if (fits) fitting[m[0]] = 0;
    }
    return fitting;
}

// The reference of every measurement: the plain sampler's layouts are
// uniform among those that keep the seen cards, the trick's cards, the
// points and the shown voids. A small late position is enumerated
// whole, and each of its layouts must come up as often as chance allows.
TEST(PlainSampler, DrawsEveryFittingLayoutOfASmallPositionEquallyOften) {
    Table t(2);
    auto& p = t.g->play;
    int first = 0;
    std::map<LayoutKey, int> drawn = EveryFittingLayout(t, first);
    const int layouts = int(drawn.size());
    ASSERT_GE(layouts, 6) << "a position with a choice of layouts";
    const int perLayout = 1000, draws = layouts * perLayout;
    mb::u32 seed = 12345;
    for (int i = 0; i < draws; ++i) {
        ASSERT_TRUE(mb::SamplePlainLayout(*t.g, seed));
        LayoutKey k;
        for (int s = 0; s < 4; ++s) k[s] = p.TrickStartMask[s][first];
        auto it = drawn.find(k);
        ASSERT_NE(it, drawn.end()) << "a layout that does not fit";
        ++it->second;
    }
    // Chi-square against the uniform count, with layouts - 1 degrees of
    // freedom: the bound lies five standard deviations above its mean.
    double chi = 0;
    for (const auto& [key, count] : drawn) {
        EXPECT_GT(count, 0);
        chi += double(count - perLayout) * (count - perLayout) / perLayout;
    }
    const double dof = layouts - 1;
    EXPECT_LT(chi, dof + 5 * std::sqrt(2 * dof)) << layouts << " layouts";
}

// Where few layouts fit, the Expert can solve every one of them: as many
// as there are, each once.
TEST(Expert, SolvesEveryFittingLayoutWhenFewFit) {
    Table t(2);
    int first = 0;
    const std::map<LayoutKey, int> fitting = EveryFittingLayout(t, first);
    ASSERT_GE(fitting.size(), 6u);
    for (int cap : {int(fitting.size()), int(fitting.size()) - 1}) {
        Table u(2);
        for (int n = 0; n < 52 && !(u.g->play.TricksLeftMinusOne <= 4 && u.g->play.TrickPos == 1);
             ++n)
            ASSERT_TRUE(u.Play(1));
        mb::ExpertConfig config;
        config.layouts = 8;
        config.everyLayout = cap;
        config.plain = true;
        mb::Expert expert(config);
        expert.Install(*u.g);
        ASSERT_TRUE(u.Play(4));
        // One too few allowed: a sample of the configured size instead.
        EXPECT_EQ(expert.layouts(), cap == int(fitting.size()) ? fitting.size() : 8u);
    }
}

// A whole deal played by four Experts with few layouts.
std::string ExpertPlay(int dealNo, bool plain) {
    Table t(dealNo);
    mb::ExpertConfig config;
    config.layouts = config.leadLayouts = 8;
    config.plain = plain;
    mb::Expert expert(config);
    expert.Install(*t.g);
    std::string cards;
    for (int n = 0; n < 52; ++n) {
        mb::CardCode card;
        EXPECT_TRUE(t.Play(4, &card)) << n;
        cards += std::string(card.view());
    }
    return cards;
}

TEST(Expert, PlaysLegallyAndTheSameDealGivesTheSameCards) {
    for (bool plain : {false, true}) {
        const std::string a = ExpertPlay(2, plain), b = ExpertPlay(2, plain);
        EXPECT_EQ(a, b);
        ASSERT_EQ(a.size(), 52u * 3);
        std::set<std::string> distinct;
        for (size_t i = 0; i < a.size(); i += 3) distinct.insert(a.substr(i, 3));
        EXPECT_EQ(distinct.size(), 52u);
    }
}

// An Expert that cannot decide (here: no layouts to solve) leaves the
// card to the engine, which plays what level 3 plays.
TEST(ExpertHook, TheEngineDecidesWhenTheExpertCannot) {
    Table expertTable(1), engineTable(1);
    mb::ExpertConfig config;
    config.layouts = config.leadLayouts = config.earlyLayouts = 0;
    mb::Expert expert(config);
    expert.Install(*expertTable.g);
    for (int n = 0; n < 8; ++n) {
        mb::CardCode a, b;
        ASSERT_TRUE(expertTable.Play(4, &a)) << n;
        ASSERT_TRUE(engineTable.Play(3, &b)) << n;
        EXPECT_EQ(a, b) << n;
    }
}

// A card beat the one chosen on one of the first n layouts.
bool Beaten(const mb::dd::CardValues* values, size_t n, int chosen) {
    for (size_t i = 0; i < n; ++i)
        for (int8_t t : values[i].tricks)
            if (t > values[i].tricks[chosen]) return true;
    return false;
}

TEST(Expert, SolvesOnlyHalfTheLayoutsWhenNoCardBeatTheChosenOne) {
    int halves = 0, wholes = 0;
    for (int dealNo : {1, 2}) {
        Table t(dealNo);
        mb::ExpertConfig config;
        config.layouts = config.leadLayouts = config.earlyLayouts = 16;
        mb::Expert expert(config);
        expert.Install(*t.g);
        for (int n = 0; n < 52; ++n) {
            mb::CardCode card;
            ASSERT_TRUE(t.Play(4, &card)) << n;
            const size_t all = expert.layouts(), half = (all + 1) / 2;
            if (all == 0) continue;  // a single card to play
            if (n == 0) {            // the opening lead: one batch
                EXPECT_EQ(expert.solved(), all);
                continue;
            }
            int suit = 0, rank = 0;
            ASSERT_TRUE(mb::ParseCardCode(card.view(), suit, rank));
            const int chosen = suit * 13 + rank;
            if (expert.solved() == half) {
                ++halves;
                EXPECT_FALSE(Beaten(expert.values(), half, chosen))
                    << "deal " << dealNo << " card " << n;
            } else {
                ++wholes;
                EXPECT_EQ(expert.solved(), all);
                EXPECT_TRUE(Beaten(expert.values(), half, chosen))
                    << "deal " << dealNo << " card " << n;
            }
        }
    }
    EXPECT_GT(halves, 0);
    EXPECT_GT(wholes, 0);
}

// A solve handed to the solver's thread gives what a solve in place
// gives, and a second one asked for while the first is under way (from
// the window's breathing) is solved in place rather than waiting for it.
TEST(Solver, SolveOnItsThreadBreathesAndAllowsANestedSolve) {
    Table t(3);
    mb::dd::Position pos;
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) pos.hands[seat][s] = t.g->cur.DealMasks[s * 4 + seat];
    pos.strain = t.g->contract.Strain;
    pos.leader = t.g->play.Leader;
    std::vector<mb::dd::Position> in(6, pos);
    for (size_t i = 1; i < in.size(); ++i) in[i].strain = int(i - 1);
    std::vector<mb::dd::CardValues> direct;
    ASSERT_TRUE(mb::dd::SolvePositions(in, direct));
    struct Ctx {
        const std::vector<mb::dd::Position>* in;
        int breaths = 0;
        bool nestedOk = false;
        mb::dd::CardValues nested[6];
    } ctx{&in, 0, false, {}};
    mb::dd::CardValues out[6];
    ASSERT_TRUE(mb::dd::SolvePositionsWhile(
        in.data(), in.size(), out,
        [](void* c) {
            auto* x = static_cast<Ctx*>(c);
            if (x->breaths++ == 0)
                x->nestedOk = mb::dd::SolvePositionsWhile(
                    x->in->data(), x->in->size(), x->nested, [](void*) {}, nullptr);
        },
        &ctx));
    EXPECT_GT(ctx.breaths, 0);
    EXPECT_TRUE(ctx.nestedOk);
    for (size_t i = 0; i < in.size(); ++i) {
        EXPECT_EQ(0, std::memcmp(out[i].tricks, direct[i].tricks, sizeof out[i].tricks)) << i;
        EXPECT_EQ(0, std::memcmp(ctx.nested[i].tricks, direct[i].tricks, sizeof out[i].tricks))
            << i;
    }
}

// The Expert's card at a position, on a copy of the table; fresh: with
// the engine's decision state as a new program has it.
std::string ExpertCardOn(const mb::AsmGlob& g, const mb::HandArray& hands, bool fresh) {
    auto copy = mb::AsmGlob::Create();
    *copy = g;
    if (fresh) copy->decide = mb::AsmGlob::Create()->decide;
    mb::ExpertConfig config;
    config.layouts = config.leadLayouts = 12;
    mb::Expert expert(config);
    expert.Install(*copy);
    mb::HandArray h = hands;
    mb::CardCode card;
    int mode = 1, next = 0, last = 0, mt = 0, ot = 0, claim = 0, result = 0;
    mb::PlayCard(*copy, h, card, mode, next, last, mt, ot, claim, result);
    EXPECT_EQ(result, 0);
    return std::string(card.view());
}

// The engine's own decisions (a lower level's table, or a game whose
// level was lower before it was 4) leave their statistics and flags behind; the
// Expert's card must not read them, so that the same position gives the
// same card in the game, in cvauto and in cvtool.
TEST(Expert, TheEnginesEarlierDecisionsDoNotChangeTheCard) {
    Table t(1);
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(ExpertCardOn(*t.g, t.hands, false), ExpertCardOn(*t.g, t.hands, true))
            << "card " << n + 1;
        ASSERT_TRUE(t.Play(1));
    }
}

}  // namespace
