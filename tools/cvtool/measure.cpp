// cvtool measure: a level's double-dummy losses on deals dealt from
// seeds, one line a deal, in slices that processes or machines share;
// and the table of one or two such runs merged, with the paired
// difference and its standard error.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/mbAnalysis.h"
#include "analysis/mbExpert.h"
#include "common/mbtext.h"
#include "cvtool.h"
#include "engine/asmDecide.h"
#include "engine/asmGlob.h"
#include "engine/asmModul.h"
#include "engine/asmRandom.h"
#include "table/mbTable.h"

namespace cvtool {

namespace {

// The deal lines described here are what ReadRun reads back, so a renamed key has to be changed in
// both places.
void Help(FILE* f) {
    std::fprintf(
        f,
        "usage: cvtool measure --seed S [--sessions K] [--deals N] [--shard I/M]\n"
        "                      [--level L | --plain-dd] [--threads T] [--expert KEY=V]...\n"
        "                      [--shadow] [--shadow-expert KEY=V]...\n"
        "       cvtool measure --table A.txt [B.txt]\n"
        "  The first form deals K sessions of N boards (default 1 and 32) from\n"
        "  seed S as cvtool deal --seed S --sessions K --deals N does, and plays\n"
        "  deal j (from 0, session by session) when j modulo M is I - 1 (default\n"
        "  1/1: every deal), four computer players at level L (default 4) or\n"
        "  the plain sampler. Each deal is then solved double dummy and printed as\n"
        "  seed=S board=B contract=C declarer=D tricks=T dd=V declarer_loss=X\n"
        "  defence_loss=Y ms=M lead_ms=L max_ms=X\n"
        "  (S the session's own seed, V the declaring side's double-dummy tricks\n"
        "  at the lead, X and Y the tricks each side's cards lost, M the deal's\n"
        "  decision time, L the opening lead's, X the longest decision's). A\n"
        "  passed-out deal prints contract=P.O. and no losses. --expert sets\n"
        "  one of the Expert's settings (see below) for a measurement.\n"
        "  --shadow asks a second Expert (level 4 with the --shadow-expert\n"
        "  settings) at every decision of the play, on a copy of the position,\n"
        "  and adds shadow_declarer_loss=X shadow_defence_loss=Y differ=N: the\n"
        "  losses with each of its N differing decisions charged instead of\n"
        "  the card played (the times then include the shadow's).\n"
        "  The second form reads such lines (the slices of a run concatenated\n"
        "  into one file, in any order) and prints the means over the played\n"
        "  deals; with B, over the deals both files played, also the paired\n"
        "  difference A - B of each side's loss and its standard error; with A\n"
        "  alone and shadow figures in it, the shadow's paired difference.\n"
        "  Expert settings: layouts, lead_layouts, early_layouts, early_tricks,\n"
        "  settle (0/1), goal_margin (percent), plain_declarer (0/1),\n"
        "  plain_defender (0/1), close (hundredths of a trick a layout),\n"
        "  close_layouts (more layouts for a close decision), every_layout (solve\n"
        "  every layout when no more fit), every_engine (0/1: that also where\n"
        "  the engine's sampler draws), votes_clear (0/1: the vote flag the\n"
        "  engine's sampler reads; 1 keeps its targets and not-held marks).\n");
}

// Sets one setting from text such as "layouts=40". The text is checked before anything is written,
// so a false result leaves c as it was.
bool SetExpert(const char* kv, mb::ExpertConfig& c) {
    if (!kv) return false;
    const char* eq = std::strchr(kv, '=');
    if (!eq) return false;
    const std::string key(kv, eq);
    int v = 0;
    if (!ParseCount(eq + 1, 0, 100000, v)) return false;
    // Exactly one of the two pointers is set in each entry and tells whether the setting is a
    // number or a flag. They point into c, so the table is built for each call.
    struct Field {
        const char* name;
        int* i;
        bool* b;
    };
    const Field fields[] = {
        {"layouts", &c.layouts, nullptr},
        {"lead_layouts", &c.leadLayouts, nullptr},
        {"early_layouts", &c.earlyLayouts, nullptr},
        {"early_tricks", &c.earlyTricks, nullptr},
        {"goal_margin", &c.goalMarginPercent, nullptr},
        {"settle", nullptr, &c.settle},
        {"plain_declarer", nullptr, &c.plainDeclarer},
        {"plain_defender", nullptr, &c.plainDefender},
        {"close", &c.closeHundredths, nullptr},
        {"close_layouts", &c.closeLayouts, nullptr},
        {"every_layout", &c.everyLayout, nullptr},
        {"votes_clear", &c.votesClear, nullptr},
        {"every_engine", nullptr, &c.everyEngine},
    };
    for (const Field& f : fields)
        if (key == f.name) {
            if (f.i) {
                // A number has to be at least 1 unless its key is named here; those keys also
                // accept 0.
                if (v < 1 && key != "early_tricks" && key != "goal_margin" && key != "close" &&
                    key != "close_layouts" && key != "every_layout" && key != "votes_clear")
                    return false;
                *f.i = v;
            } else {
                // A flag takes 0 or 1; a larger value is refused and not read as true.
                if (v > 1) return false;
                *f.b = v != 0;
            }
            return true;
        }
    return false;
}

struct Times {
    std::vector<double> ms;
};

// Times are added in the order of the decisions, and Measure relies on this when it prints the
// first one as the lead's.
void OnDecision(void* ctx, int, int, double ms) { static_cast<Times*>(ctx)->ms.push_back(ms); }

// A second Expert asked at every decision of the play, on a copy of the
// position, its card noted but not played: what each of its decisions
// would have cost along the same play, with far less spread than a
// second whole play.
struct Shadow {
    // main points to the Expert that Measure owns and must outlive the play; the second Expert and
    // the copied position belong to this object. suit and rank hold the second Expert's answers
    // for one deal, n of them, with suit -1 where it gave none.
    mb::Expert* main = nullptr;
    std::unique_ptr<mb::Expert> expert;
    std::unique_ptr<mb::AsmGlob> copy = mb::AsmGlob::Create();
    int suit[52] = {}, rank[52] = {};
    int n = 0;
};

bool ShadowHook(void* ctx, mb::AsmGlob& g, int& suit, int& absRank) {
    // The position is copied before either Expert is asked, so the shadow sees what the main one
    // is about to see and works on its own copy.
    auto* s = static_cast<Shadow*>(ctx);
    *s->copy = g;
    int ss = -1, sr = -1;
    // When the shadow has no answer, the suit is set back to -1 whatever Choose left there, and
    // ShadowLosses passes over that decision.
    if (!s->expert->Choose(*s->copy, ss, sr)) ss = -1;
    // The card that counts comes from the main Expert, or from DecideCard when it declines; the
    // shadow's answer does not enter the play.
    const bool ok = s->main->Choose(g, suit, absRank) || mb::DecideCard(g, suit, absRank);
    // ShadowLosses matches entry k with card k of the play, so an entry is added even where the
    // shadow had no answer. The limit keeps the arrays within 52.
    if (s->n < 52) {
        s->suit[s->n] = ss;
        s->rank[s->n] = sr;
        ++s->n;
    }
    return ok;
}

// The shadow's losses on a deal analysed as played: each decision where
// its card differs, charged with its card's cost instead of the one
// played. decl and def start as the play's own losses.
bool ShadowLosses(const Shadow& sh, const mb::AnalysisInput& in, const mb::DealAnalysis& d,
                  int& decl, int& def, int& differ) {
    // The positions to solve are gathered first and handed over in one call; at remembers which
    // card of the play each belongs to.
    std::vector<mb::dd::Position> pos;
    std::vector<int> at;
    for (int k = 0; k < in.cards && k < sh.n; ++k) {
        // A decision without an answer or with the same card costs the same either way, so it
        // needs no solving and is not counted in differ.
        if (sh.suit[k] < 0 || (sh.suit[k] == in.suit[k] && sh.rank[k] == in.rank[k])) continue;
        pos.push_back(mb::PositionBefore(in, k));
        at.push_back(k);
    }
    differ = int(at.size());
    std::vector<mb::dd::CardValues> v;
    // Without differing decisions the solver is not called and the play's own losses stand.
    if (!pos.empty() && !mb::dd::SolvePositions(pos, v)) return false;
    for (size_t i = 0; i < at.size(); ++i) {
        const int k = at[i], best = v[i].best();
        // Values are indexed by suit * 13 + rank, so suit 2 and rank 5 are entry 31.
        const int played = v[i].tricks[in.suit[k] * 13 + in.rank[k]];
        const int other = v[i].tricks[sh.suit[k] * 13 + sh.rank[k]];
        // A negative value means there is no figure for that card. The losses may be partly
        // changed by then, so the caller must not use them after a false result.
        if (played < 0 || other < 0) return false;
        // With 9 tricks at best, 8 after the card played and 7 after the shadow's, the change is 2
        // - 1 = 1. It is negative when the shadow's card was the better one, and it goes to the
        // side whose seat made the decision.
        const int change = (best - other) - (best - played);
        (mb::SideOf(in.seat[k]) == mb::SideOf(d.declarer) ? decl : def) += change;
    }
    return true;
}

// One deal's line of a run.
struct Line {
    // Seed and board together identify a deal; ReadRun uses them as the key by which two runs are
    // matched.
    unsigned long seed = 0;
    int board = 0;
    bool played = false;
    int declarerLoss = 0, defenceLoss = 0;
    bool shadow = false;
    int shadowDeclarer = 0, shadowDefence = 0;
    double ms = 0, leadMs = 0;
};

// The value of "key=" in a line; false when the key is missing.
bool Field(const std::string& line, const char* key, std::string& out) {
    // The blank before the key keeps "ms" from matching inside "lead_ms", and "declarer_loss"
    // inside "shadow_declarer_loss". The line gets a blank in front as well, so that its first key
    // can be found.
    const std::string k = std::string(" ") + key + "=";
    const std::string padded = " " + line;
    const size_t at = padded.find(k);
    if (at == std::string::npos) return false;
    const size_t from = at + k.size();
    // For the last field find returns npos, and the huge count that results makes substr take
    // everything to the end of the line.
    out = padded.substr(from, padded.find(' ', from) - from);
    return true;
}

// The map sorts by seed and then board, so slices may be joined in any order. False means that a
// message was printed and the contents of out are incomplete.
bool ReadRun(const char* path, std::map<std::pair<unsigned long, int>, Line>& out) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cvtool measure: %s: cannot be opened\n", path);
        return false;
    }
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        if (text.rfind("seed=", 0) != 0) continue;
        Line l;
        std::string seed, board, contract, dl, fl, ms, lead;
        if (!Field(text, "seed", seed) || !Field(text, "board", board) ||
            !Field(text, "contract", contract)) {
            std::fprintf(stderr, "cvtool measure: %s line %d: not a deal's line\n", path, lineNo);
            return false;
        }
        l.seed = std::strtoul(seed.c_str(), nullptr, 10);
        l.board = std::atoi(board.c_str());
        // A passed-out deal has no loss fields, so they are demanded for other contracts alone.
        l.played = contract != "P.O.";
        if (l.played) {
            if (!Field(text, "declarer_loss", dl) || !Field(text, "defence_loss", fl)) {
                std::fprintf(stderr, "cvtool measure: %s line %d: no losses\n", path, lineNo);
                return false;
            }
            l.declarerLoss = std::atoi(dl.c_str());
            l.defenceLoss = std::atoi(fl.c_str());
        }
        std::string sd, sf;
        // Both shadow fields have to be there; otherwise the deal counts as one without shadow
        // figures.
        if (Field(text, "shadow_declarer_loss", sd) && Field(text, "shadow_defence_loss", sf)) {
            l.shadow = true;
            l.shadowDeclarer = std::atoi(sd.c_str());
            l.shadowDefence = std::atoi(sf.c_str());
        }
        // The times are optional and stay 0 when missing, as on the line of a passed-out deal.
        if (Field(text, "ms", ms)) l.ms = std::atof(ms.c_str());
        if (Field(text, "lead_ms", lead)) l.leadMs = std::atof(lead.c_str());
        // emplace does not replace an existing entry, so a deal that appears twice is noticed
        // here. Counting it twice would give it double weight in the means.
        if (!out.emplace(std::make_pair(l.seed, l.board), l).second) {
            std::fprintf(stderr, "cvtool measure: %s line %d: seed %lu board %d twice\n", path,
                         lineNo, l.seed, l.board);
            return false;
        }
    }
    return true;
}

// Mean and standard error of the mean.
struct Stat {
    double mean = 0, se = 0;
};
// For 0, 1, 2 and 1 the mean is 1 and the squares add up to 2, so the error is sqrt(2 / 3 / 4) =
// 0.408. An empty vector gives zeros, and a single value gives an error of 0.
Stat Of(const std::vector<double>& v) {
    Stat s;
    if (v.empty()) return s;
    for (double x : v) s.mean += x;
    s.mean /= double(v.size());
    if (v.size() > 1) {
        double sq = 0;
        for (double x : v) sq += (x - s.mean) * (x - s.mean);
        s.se = std::sqrt(sq / double(v.size() - 1) / double(v.size()));
    }
    return s;
}

// Takes its vector by value because it sorts it. With an even count the two middle values are
// averaged: 10, 20, 30 and 60 give 25.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int Table(const char* a, const char* b) {
    std::map<std::pair<unsigned long, int>, Line> runA, runB;
    // b is null when one run was named, and runB then stays empty.
    if (!ReadRun(a, runA) || (b && !ReadRun(b, runB))) return 1;
    std::vector<double> declA, defA, declB, defB, dDecl, dDef, msA, msB, leadA, leadB;
    std::map<unsigned long, int> seeds;
    int passed = 0;
    for (const auto& [key, la] : runA) {
        const Line* lb = nullptr;
        if (b) {
            auto it = runB.find(key);
            // A deal missing from B is left out of A's means too, so that both sides are measured
            // on the same deals.
            if (it == runB.end()) continue;
            lb = &it->second;
        }
        // A deal passed out in either run has no losses to compare, so it is counted here and
        // enters no mean.
        if (!la.played || (lb && !lb->played)) {
            ++passed;
            continue;
        }
        // The map's size is the number of different session seeds among the played deals.
        ++seeds[key.first];
        declA.push_back(la.declarerLoss);
        defA.push_back(la.defenceLoss);
        msA.push_back(la.ms);
        leadA.push_back(la.leadMs);
        if (lb) {
            declB.push_back(lb->declarerLoss);
            defB.push_back(lb->defenceLoss);
            msB.push_back(lb->ms);
            leadB.push_back(lb->leadMs);
            // Subtracting deal by deal removes the spread that the deals themselves bring to both
            // runs, so the error of the difference is taken from these values and not from the two
            // separate errors.
            dDecl.push_back(la.declarerLoss - lb->declarerLoss);
            dDef.push_back(la.defenceLoss - lb->defenceLoss);
        }
    }
    std::printf("deals=%zu seeds=%zu passed_out=%d\n", declA.size(), seeds.size(), passed);
    auto side = [](const char* name, const std::vector<double>& decl,
                   const std::vector<double>& def, const std::vector<double>& ms,
                   const std::vector<double>& lead) {
        const Stat s1 = Of(decl), s2 = Of(def);
        std::printf(
            "%s declarer=%.3f se=%.3f defence=%.3f se=%.3f deal_ms_median=%.0f "
            "lead_ms_median=%.0f\n",
            name, s1.mean, s1.se, s2.mean, s2.se, Median(ms), Median(lead));
    };
    side("A", declA, defA, msA, leadA);
    // Shadow figures are reported for a single run; with B given they are not looked at.
    if (!b) {
        std::vector<double> sDecl, sDef, dsDecl, dsDef;
        for (const auto& [key, la] : runA) {
            if (!la.played || !la.shadow) continue;
            sDecl.push_back(la.shadowDeclarer);
            sDef.push_back(la.shadowDefence);
            // The difference is the shadow's loss minus that of the play, so a negative mean says
            // that the shadow's cards would have cost less.
            dsDecl.push_back(la.shadowDeclarer - la.declarerLoss);
            dsDef.push_back(la.shadowDefence - la.defenceLoss);
        }
        if (sDecl.empty()) return 0;
        const Stat s1 = Of(sDecl), s2 = Of(sDef), d1 = Of(dsDecl), d2 = Of(dsDef);
        std::printf("shadow declarer=%.3f defence=%.3f (deals=%zu)\n", s1.mean, s2.mean,
                    sDecl.size());
        std::printf("shadow-A declarer=%+.3f se=%.3f defence=%+.3f se=%.3f\n", d1.mean, d1.se,
                    d2.mean, d2.se);
        return 0;
    }
    side("B", declB, defB, msB, leadB);
    // A positive difference means that A lost more tricks than B on the same deals.
    const Stat d1 = Of(dDecl), d2 = Of(dDef);
    std::printf("A-B declarer=%+.3f se=%.3f defence=%+.3f se=%.3f\n", d1.mean, d1.se, d2.mean,
                d2.se);
    return 0;
}

}  // namespace

int Measure(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        Help(stdout);
        return 0;
    }
    if (argc >= 2 && !std::strcmp(argv[1], "--table")) {
        if (argc < 3 || argc > 4) {
            Help(stderr);
            return 2;
        }
        return Table(argv[2], argc == 4 ? argv[3] : nullptr);
    }
    SeedSlice slice;
    bool plain = false;
    int threads = 0;
    mb::ComputerTable table;
    // The Expert is the default here, so a run without --level needs no further setting.
    table.level = mb::ExpertLevel;
    mb::ExpertConfig config, shadowConfig;
    bool shadow = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        auto fail = [](const char* what) {
            std::fprintf(stderr, "cvtool measure: %s\n", what);
            return 2;
        };
        const int sliceArg = ParseSliceArg("measure", argc, argv, i, slice);
        if (sliceArg < 0) return 2;
        // The slice option and its value are already consumed, and i stands on the value.
        if (sliceArg > 0) continue;
        if (!std::strcmp(a, "--level")) {
            if (!ParseCount(v, 1, mb::ExpertLevel, table.level)) return fail("--level takes 1..4");
            ++i;
        } else if (!std::strcmp(a, "--plain-dd")) {
            plain = true;
        } else if (!std::strcmp(a, "--threads")) {
            if (!ParseCount(v, 1, 64, threads)) return fail("--threads takes 1 to 64");
            ++i;
        } else if (!std::strcmp(a, "--expert")) {
            if (!SetExpert(v, config)) return fail("--expert takes KEY=VALUE (see --help)");
            ++i;
        } else if (!std::strcmp(a, "--shadow")) {
            shadow = true;
        } else if (!std::strcmp(a, "--shadow-expert")) {
            // Giving a setting for the shadow also turns it on, so --shadow need not be given as
            // well.
            shadow = true;
            if (!SetExpert(v, shadowConfig))
                return fail("--shadow-expert takes KEY=VALUE (see --help)");
            ++i;
        } else {
            std::fprintf(stderr, "cvtool measure: unknown option '%s'\n", a);
            return 2;
        }
    }
    if (!slice.haveSeed) {
        Help(stderr);
        return 2;
    }
    if (threads) mb::dd::SetResources(threads, 0);
    // Applied after all arguments are read, so the plain settings replace those from --expert and
    // --level wherever they stood on the line.
    if (plain) {
        config = mb::PlainConfig();
        table.level = mb::ExpertLevel;
    }
    auto g = mb::AsmGlob::Create();
    mb::Expert expert(config);
    // At the other levels the Expert object exists but is not installed.
    if (table.level == mb::ExpertLevel) expert.Install(*g);
    Shadow sh;
    if (shadow) {
        // The shadow hook asks the main Expert for the card to play, so it would turn a lower
        // level into the Expert's play.
        if (table.level != mb::ExpertLevel) {
            std::fprintf(stderr, "cvtool measure: --shadow goes with level 4 or --plain-dd\n");
            return 2;
        }
        sh.main = &expert;
        sh.expert = std::make_unique<mb::Expert>(shadowConfig);
        // Set after Install, so these values stand whatever was in the hooks before; the main
        // Expert is now reached through sh.main. sh has to live until the last deal is played.
        g->hooks.choose = ShadowHook;
        g->hooks.chooseCtx = &sh;
    }
    Times times;
    table.onDecision = OnDecision;
    table.ctx = &times;
    int status = 0;
    ForEachSliceDeal(*g, slice, [&](unsigned long seed, int board) {
        // Both records start empty for each deal: the first time has to be that deal's lead, and
        // entry k of the shadow has to belong to its card k.
        times.ms.clear();
        sh.n = 0;
        mb::ComputerDeal deal;
        mb::PlayComputerDeal(*g, board, table, deal);
        deal.board.boardNo = board;
        // Nothing has been printed for the deal yet, so an illegal one leaves no line in the
        // output; the remaining deals are still played.
        if (!deal.legal) {
            std::fprintf(stderr, "cvtool measure: seed %lu board %d: %s\n", seed, board,
                         deal.fault.c_str());
            status = 1;
            return;
        }
        const bool passed = deal.board.declarer == mb::NoSeat;
        std::string contract(mb::Trim(deal.board.contract.view()));
        // The line is left open here and continued below, so every way out of this function from
        // now on has to end it.
        std::printf("seed=%lu board=%d contract=%s declarer=%c tricks=%d", seed, board,
                    contract.c_str(), passed ? '-' : mb::SeatLetters[deal.board.declarer & 3],
                    deal.tricks);
        if (!passed) {
            // The analysis works on vectors of deals, so the single deal is passed as a vector of
            // one.
            std::vector<mb::AnalysisInput> in(1);
            std::vector<mb::DealAnalysis> out;
            std::string fault;
            if (!mb::InputFromRecord(deal.board, in[0], fault) || !mb::AnalyseDeals(in, 0, out) ||
                out.empty()) {
                // Ends the line begun above. It carries no losses, and ReadRun refuses such a line
                // instead of counting the deal as free of loss.
                std::printf("\n");
                std::fprintf(stderr, "cvtool measure: seed %lu board %d: not analysed %s\n", seed,
                             board, fault.c_str());
                status = 1;
                return;
            }
            const mb::DealAnalysis& d = out[0];
            double longest = 0;
            for (double ms : times.ms) longest = std::max(longest, ms);
            std::printf(
                " dd=%d declarer_loss=%d defence_loss=%d ms=%.0f lead_ms=%.0f "
                "max_ms=%.0f",
                d.ddStart, d.declarerLoss, d.defenceLoss, deal.ms,
                times.ms.empty() ? 0.0 : times.ms[0], longest);
            // ShadowLosses adds its changes to the values it is given, so they start as the play's
            // own losses. If it fails, the shadow fields are left off and the rest of the line
            // stays valid.
            int decl = d.declarerLoss, def = d.defenceLoss, differ = 0;
            if (shadow && ShadowLosses(sh, in[0], d, decl, def, differ))
                std::printf(" shadow_declarer_loss=%d shadow_defence_loss=%d differ=%d", decl, def,
                            differ);
        }
        std::printf("\n");
        // Writes out the finished deal at once, so a long run can be followed and its lines
        // survive an early stop.
        std::fflush(stdout);
    });
    return status;
}

}  // namespace cvtool
