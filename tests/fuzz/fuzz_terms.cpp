// The language-file loader.
#include <cstdint>

#include "CVTerms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Kept from one input to the next, so ResetTexts has to come before each read.
    static mb::CVTerms terms;
    terms.ResetTexts();
    mb::ReadTermsText(terms, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                      "_en");
    return 0;
}
