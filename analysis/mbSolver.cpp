#include "mbSolver.h"

#include <dds/dll.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/asmTypes.h"

namespace mb::dd {

namespace {

// The library numbers hands N E S W, suits S H D C, strains S H D C NT
// and ranks 2..14 as bits of a word.
constexpr int HandOf[4] = {0, 2, 1, 3};  // engine seat -> solver hand
constexpr int SeatOf[4] = {0, 2, 1, 3};  // solver hand -> engine seat
int SolverSuit(int suit) { return 3 - suit; }
int SolverStrain(int strain) { return strain == NoTrump ? 4 : 3 - strain; }
int SolverRank(int rank) { return 14 - rank; }
int RankOfSolver(int r) { return 14 - r; }

unsigned SolverMask(RankMask m) {
    unsigned out = 0;
    for (int r = 0; r < 13; ++r)
        if (m & (1u << r)) out |= 1u << SolverRank(r);
    return out;
}

// The library is opened on first use rather than linked: loading it sets
// up its threads and their memory (about 100 MB on a 16-core machine),
// which the programs that never solve a deal (cvtool deal, read, score)
// must not pay at start-up.
struct Library {
    decltype(&::SetMaxThreads) SetMaxThreads = nullptr;
    decltype(&::SetResources) SetResources = nullptr;
    decltype(&::SolveAllChunksBin) SolveAllChunksBin = nullptr;
    decltype(&::CalcAllTables) CalcAllTables = nullptr;
    decltype(&::DealerParBin) DealerParBin = nullptr;
    decltype(&::AnalyseAllPlaysBin) AnalyseAllPlaysBin = nullptr;
    bool ok = false;
};

template <class F>
bool Resolve(void* handle, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(handle, name));
    return f != nullptr;
}

// The library frees its threads' memory in its finalizer, through an
// object whose C++ destructor is registered when the library's statics
// are built. Opened after start-up, that destructor runs before the
// finalizer, which then crashes at exit. So a process that opened it ends
// here, first among the exit handlers, with its output flushed and its
// exit status; the memory goes back with the process.
void EndBeforeTheLibraryFinalizer(int status, void*) {
    std::fflush(nullptr);
    _exit(status);
}

const Library& Lib() {
    static const Library lib = [] {
        Library l;
        void* h = dlopen("libdds.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!h) h = dlopen(MB_DDS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (h) on_exit(EndBeforeTheLibraryFinalizer, nullptr);
        l.ok = h && Resolve(h, "SetMaxThreads", l.SetMaxThreads) &&
               Resolve(h, "SetResources", l.SetResources) &&
               Resolve(h, "SolveAllChunksBin", l.SolveAllChunksBin) &&
               Resolve(h, "CalcAllTables", l.CalcAllTables) &&
               Resolve(h, "DealerParBin", l.DealerParBin) &&
               Resolve(h, "AnalyseAllPlaysBin", l.AnalyseAllPlaysBin);
        return l;
    }();
    return lib;
}

std::once_flag ResourcesSet;

// The library's batch calls share its threads' tables, so two callers
// (the game's Expert and its Analysis window's thread) take turns.
std::mutex SolverInUse;

// Left to itself the library takes a thread and its tables for every
// core (near 1 GB on 15 cores); four threads keep a program well below.
constexpr int DefaultThreads = 4;
constexpr int DefaultMemoryMB = 640;

// False when the library cannot be opened.
bool EnsureResources() {
    if (!Lib().ok) return false;
    std::call_once(ResourcesSet, [] { Lib().SetResources(DefaultMemoryMB, DefaultThreads); });
    return true;
}

void FillDeal(const Position& p, ::deal& d) {
    d.trump = SolverStrain(p.strain);
    d.first = HandOf[p.leader & 3];
    for (int k = 0; k < 3; ++k) {
        d.currentTrickSuit[k] = k < p.trickCards ? SolverSuit(p.trickSuit[k]) : 0;
        d.currentTrickRank[k] = k < p.trickCards ? SolverRank(p.trickRank[k]) : 0;
    }
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s)
            d.remainCards[HandOf[seat]][SolverSuit(s)] = SolverMask(p.hands[seat][s]);
}

void FillTableDeal(const RankMask* hands, ::ddTableDeal& d) {
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s)
            d.cards[HandOf[seat]][SolverSuit(s)] = SolverMask(hands[seat * 4 + s]);
}

}  // namespace

void SetResources(int threads, int memoryMB) {
    if (!Lib().ok) return;
    std::call_once(ResourcesSet, [] {});
    Lib().SetResources(memoryMB > 0 ? memoryMB : DefaultMemoryMB,
                       threads > 0 ? threads : DefaultThreads);
}

int CardValues::best() const {
    int b = -1;
    for (int8_t t : tricks) b = std::max(b, int(t));
    return b;
}

bool SolvePositions(const Position* in, size_t count, CardValues* out) {
    if (!EnsureResources()) return false;
    const std::lock_guard<std::mutex> lock(SolverInUse);
    thread_local std::unique_ptr<::boards> bo = std::make_unique<::boards>();
    thread_local std::unique_ptr<::solvedBoards> solved = std::make_unique<::solvedBoards>();
    for (size_t from = 0; from < count; from += MAXNOOFBOARDS) {
        const int n = int(std::min<size_t>(MAXNOOFBOARDS, count - from));
        bo->noOfBoards = n;
        for (int i = 0; i < n; ++i) {
            FillDeal(in[from + size_t(i)], bo->deals[i]);
            bo->target[i] = -1;  // every card's own value
            bo->solutions[i] = 3;
            bo->mode[i] = 1;
        }
        if (Lib().SolveAllChunksBin(bo.get(), solved.get(), 1) != RETURN_NO_FAULT) return false;
        for (int i = 0; i < n; ++i) {
            const ::futureTricks& f = solved->solvedBoard[i];
            CardValues& v = out[from + size_t(i)];
            std::fill(std::begin(v.tricks), std::end(v.tricks), int8_t(-1));
            for (int c = 0; c < f.cards; ++c) {
                const int suit = 3 - f.suit[c];
                // The card and every card the solver found equal to it.
                unsigned ranks = (1u << f.rank[c]) | unsigned(f.equals[c]);
                for (int r = 2; r <= 14; ++r)
                    if (ranks & (1u << r))
                        v.tricks[suit * 13 + RankOfSolver(r)] = int8_t(f.score[c]);
            }
        }
    }
    return true;
}

bool SolvePositions(const std::vector<Position>& in, std::vector<CardValues>& out) {
    out.resize(in.size());
    return SolvePositions(in.data(), in.size(), out.data());
}

namespace {

// The thread behind SolvePositionsWhile: one job at a time. It is never
// destroyed, as it may still be waiting for work when the program ends.
struct Worker {
    std::mutex m;
    std::condition_variable cv;
    const Position* in = nullptr;
    size_t n = 0;
    CardValues* out = nullptr;
    bool taken = false, pending = false, ok = false;

    Worker() {
        std::thread([this] { Run(); }).detach();
    }
    void Run() {
        std::unique_lock<std::mutex> lock(m);
        for (;;) {
            cv.wait(lock, [this] { return pending; });
            lock.unlock();
            const bool solved = SolvePositions(in, n, out);
            lock.lock();
            ok = solved;
            pending = false;
            cv.notify_all();
        }
    }
};

Worker& TheWorker() {
    static Worker* w = new Worker;
    return *w;
}

}  // namespace

bool SolvePositionsWhile(const Position* in, size_t n, CardValues* out, void (*breathe)(void*),
                         void* ctx) {
    if (!breathe || !EnsureResources()) return SolvePositions(in, n, out);
    Worker& w = TheWorker();
    std::unique_lock<std::mutex> lock(w.m);
    // A second caller (another thread, or this one from inside breathe)
    // solves in place; the library's lock makes it wait its turn.
    if (w.taken) {
        lock.unlock();
        return SolvePositions(in, n, out);
    }
    w.taken = w.pending = true;
    w.in = in;
    w.n = n;
    w.out = out;
    w.cv.notify_all();
    while (!w.cv.wait_for(lock, std::chrono::milliseconds(20), [&w] { return !w.pending; })) {
        lock.unlock();
        breathe(ctx);
        lock.lock();
    }
    w.taken = false;
    return w.ok;
}

bool SolveTables(const std::vector<const RankMask*>& deals, std::vector<Table>& out) {
    if (!EnsureResources()) return false;
    const std::lock_guard<std::mutex> lock(SolverInUse);
    out.clear();
    out.reserve(deals.size());
    auto in = std::make_unique<::ddTableDeals>();
    auto res = std::make_unique<::ddTablesRes>();
    auto par = std::make_unique<::allParResults>();
    int filter[DDS_STRAINS] = {0, 0, 0, 0, 0};
    for (size_t from = 0; from < deals.size(); from += MAXNOOFTABLES) {
        const int n = int(std::min<size_t>(MAXNOOFTABLES, deals.size() - from));
        in->noOfTables = n;
        for (int i = 0; i < n; ++i) FillTableDeal(deals[from + size_t(i)], in->deals[i]);
        if (Lib().CalcAllTables(in.get(), -1, filter, res.get(), par.get()) != RETURN_NO_FAULT)
            return false;
        for (int i = 0; i < n; ++i) {
            Table t;
            for (int seat = 0; seat < 4; ++seat)
                for (int strain = 0; strain < 5; ++strain)
                    t.tricks[seat][strain] =
                        int8_t(res->results[i].resTable[SolverStrain(strain)][HandOf[seat]]);
            out.push_back(t);
        }
    }
    return true;
}

Par ParOf(const Table& t, int dealer, int vulnerability) {
    ::ddTableResults r{};
    for (int seat = 0; seat < 4; ++seat)
        for (int strain = 0; strain < 5; ++strain)
            r.resTable[SolverStrain(strain)][HandOf[seat]] = t.tricks[seat][strain];
    ::parResultsMaster m{};
    Par out;
    if (!Lib().ok ||
        Lib().DealerParBin(&r, &m, HandOf[dealer & 3], vulnerability & 3) != RETURN_NO_FAULT)
        return out;
    out.score = m.score;
    static const char* const kSeats[] = {"N", "E", "S", "W", "NS", "EW"};
    static const char kDenoms[] = "NSHDC";
    for (int i = 0; i < m.number && i < 10; ++i) {
        const ::contractType& c = m.contracts[i];
        if (c.level < 1) continue;  // passed out
        std::string s = std::to_string(c.level) + kDenoms[c.denom];
        if (c.underTricks > 0) s += 'X';
        s += ' ';
        s += kSeats[c.seats];
        if (c.underTricks > 0)
            s += " -" + std::to_string(c.underTricks);
        else if (c.overTricks > 0)
            s += " +" + std::to_string(c.overTricks);
        out.contracts.push_back(std::move(s));
    }
    return out;
}

bool AnalysePlays(const std::vector<PlayTrace>& in, std::vector<std::vector<int>>& ddTricks) {
    if (!EnsureResources()) return false;
    const std::lock_guard<std::mutex> lock(SolverInUse);
    ddTricks.clear();
    ddTricks.reserve(in.size());
    auto bo = std::make_unique<::boards>();
    auto plays = std::make_unique<::playTracesBin>();
    auto solved = std::make_unique<::solvedPlays>();
    for (size_t from = 0; from < in.size(); from += MAXNOOFBOARDS) {
        const int n = int(std::min<size_t>(MAXNOOFBOARDS, in.size() - from));
        bo->noOfBoards = n;
        plays->noOfBoards = n;
        for (int i = 0; i < n; ++i) {
            const PlayTrace& t = in[from + size_t(i)];
            Position p;
            for (int seat = 0; seat < 4; ++seat)
                for (int s = 0; s < 4; ++s) p.hands[seat][s] = t.hands[seat * 4 + s];
            p.strain = t.strain;
            p.leader = OpeningLeader[t.declarer & 3];
            FillDeal(p, bo->deals[i]);
            bo->target[i] = -1;
            bo->solutions[i] = 1;
            bo->mode[i] = 1;
            ::playTraceBin& pl = plays->plays[i];
            pl.number = t.cards;
            for (int k = 0; k < t.cards; ++k) {
                pl.suit[k] = SolverSuit(t.suit[k]);
                pl.rank[k] = SolverRank(t.rank[k]);
            }
        }
        if (Lib().AnalyseAllPlaysBin(bo.get(), plays.get(), solved.get(), 1) != RETURN_NO_FAULT)
            return false;
        for (int i = 0; i < n; ++i) {
            const ::solvedPlay& sp = solved->solved[i];
            std::vector<int> v(sp.tricks, sp.tricks + std::min(sp.number, 53));
            // The library stops before the last trick, whose cards are forced.
            while (!v.empty() && int(v.size()) < in[from + size_t(i)].cards + 1)
                v.push_back(v.back());
            ddTricks.push_back(std::move(v));
        }
    }
    return true;
}

}  // namespace mb::dd
