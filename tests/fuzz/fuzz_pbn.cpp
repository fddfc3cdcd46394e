// The PBN reader. What it reads must write back as PBN that reads to the
// same games, without a warning.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "records/CVpbn.h"

namespace {

// Compares what the writer has to keep: the deal, the contract with its result, and the cards
// played.
bool Same(const mb::PbnGame& x, const mb::PbnGame& y) {
    if (x.deal.boardNo != y.deal.boardNo || x.deal.dealer != y.deal.dealer) return false;
    for (int k = 0; k < 16; ++k)
        if (x.deal.hands[k] != y.deal.hands[k]) return false;
    if (x.vulnerability != y.vulnerability || x.passedOut != y.passedOut ||
        x.hasContract != y.hasContract || x.contract().view() != y.contract().view() ||
        x.declarer != y.declarer || x.irregularDeclarer != y.irregularDeclarer ||
        x.result != y.result || x.cards != y.cards)
        return false;
    // The counts are equal by now, and entries past them are not part of the play.
    for (int k = 0; k < x.cards; ++k)
        if (x.seat[k] != y.seat[k] || x.suit[k] != y.suit[k] || x.rank[k] != y.rank[k])
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The answer is not used; the call only has to cope with any bytes.
    mb::LooksLikePbn(bytes);
    const auto textOf = [](int n) { return std::to_string(n); };
    mb::PbnRead got;
    mb::PbnError err;
    if (!mb::ReadPbnGames(bytes, got, err)) {
        // A refused input is a normal outcome, but it must come with a message.
        if (mb::PbnErrorMessage(err, textOf).empty()) std::abort();
        return 0;
    }
    // Lines count from 1, so a warning without a real line number stops the run.
    for (const mb::PbnWarning& w : got.warnings)
        if (w.lineNo < 1 || mb::PbnWarningMessage(w, textOf).empty()) std::abort();
    mb::PbnRead again;
    // The text is read first and the sizes compared next, so the loop below can index both lists
    // alike.
    if (!mb::ReadPbnGames(mb::PbnGamesText(got.games), again, err) ||
        again.games.size() != got.games.size() || !again.warnings.empty())
        std::abort();
    for (size_t i = 0; i < got.games.size(); ++i)
        if (!Same(got.games[i], again.games[i])) std::abort();
    // The first 32 as a session's list.
    auto deals = std::make_unique<mb::HandDeals>();
    bool more = false;
    // Must accept what ReadPbnGames accepted, and report more only beyond 32 games: false for 32,
    // true for 33.
    if (!mb::ReadPbnText(bytes, *deals, err, &more) || more != (got.games.size() > 32))
        std::abort();
    return 0;
}
