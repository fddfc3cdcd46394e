// The East Asian language files hold only characters of their notation's
// code page, so any of their texts that a score sheet or record writes
// comes back from the file unchanged.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "records/CVcodePage.h"

namespace {

TEST(CodePage, EastAsianTextsRoundTripThroughTheirCodePage) {
    const struct {
        const char* file;
        int symbolNo;
    } files[] = {{"terms_sc.TXT", 8}, {"terms_tc.TXT", 9}, {"terms_jp.TXT", 10}};
    for (const auto& f : files) {
        std::ifstream in(std::string(MB_TEST_DATA) + "/../../data/" + f.file, std::ios::binary);
        ASSERT_TRUE(in) << f.file;
        int lineNo = 0, texts = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() <= 10 || line[0] < '0' || line[0] > '9') continue;
            const std::string text = line.substr(10);
            const std::string bytes = mb::ToCodePage(text, f.symbolNo);
            EXPECT_EQ(mb::FromCodePage(bytes, f.symbolNo), text) << f.file << " line " << lineNo;
            ++texts;
        }
        EXPECT_GT(texts, 200) << f.file;
    }
    // The check sees a character the page lacks: a Korean syllable.
    EXPECT_NE(mb::FromCodePage(mb::ToCodePage("\uD55C", 8), 8), "\uD55C");
}

}  // namespace
