// The PBN reader. What it reads must write back as PBN that reads to the
// same deals.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "records/CVpbn.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    mb::LooksLikePbn(bytes);
    auto got = std::make_unique<mb::HandDeals>();
    mb::PbnError err;
    bool more = false;
    if (!mb::ReadPbnText(bytes, *got, err, &more)) {
        if (mb::PbnErrorMessage(err, [](int n) { return std::to_string(n); }).empty()) std::abort();
        return 0;
    }
    auto again = std::make_unique<mb::HandDeals>();
    if (!mb::ReadPbnText(mb::PbnText(*got), *again, err) || again->count != got->count)
        std::abort();
    for (int i = 0; i < got->count; ++i) {
        const mb::HandDeal &x = got->deal[i], &y = again->deal[i];
        if (x.boardNo != y.boardNo || x.dealer != y.dealer) std::abort();
        for (int k = 0; k < 16; ++k)
            if (x.hands[k] != y.hands[k]) std::abort();
    }
    return 0;
}
