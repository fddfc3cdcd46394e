// The hand-file reader under both programs' rules. What it reads must
// write back as a file that reads to the same deals.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "records/CVhandFile.h"

namespace {

bool SameDeals(const mb::HandDeals& a, const mb::HandDeals& b) {
    if (a.count != b.count) return false;
    for (int i = 0; i < a.count; ++i) {
        const mb::HandDeal &x = a.deal[i], &y = b.deal[i];
        if (x.boardNo != y.boardNo || x.dealer != y.dealer) return false;
        for (int k = 0; k < 16; ++k)
            if (x.hands[k] != y.hands[k]) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (mb::HandRules rules : {mb::HandRules::Game, mb::HandRules::Auto}) {
        auto got = std::make_unique<mb::HandDeals>();
        mb::HandFileError err;
        if (!mb::ReadHandText(bytes, rules, *got, err)) {
            const std::string msg =
                mb::HandFileMessage(err, [](int n) { return std::to_string(n); });
            if (msg.empty()) std::abort();
            continue;
        }
        auto again = std::make_unique<mb::HandDeals>();
        for (bool tenAsT : {true, false}) {
            const std::string text = mb::HandFileText(*got, tenAsT);
            if (!mb::ReadHandText(text, rules, *again, err) || !SameDeals(*got, *again)) {
                // An empty list under the auto rules writes an empty file,
                // which the game's rules reject: that one is expected.
                if (got->count == 0) continue;
                std::abort();
            }
        }
    }
    return 0;
}
