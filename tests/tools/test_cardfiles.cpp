// Every picture the table loads exists in the built tree's card folder,
// as a BMP of the size its table class lays out.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// cvtool sits in dist/bin; the pictures in dist/card.
fs::path CardDir() { return fs::path(CVTOOL_PATH).parent_path().parent_path() / "card"; }

// Reads just the first 26 bytes, which end with the height at bytes 22 to 25. A missing file, a
// shorter one or one not starting with "BM" gives false and leaves w and h as they were.
bool BmpSize(const fs::path& p, int& w, int& h) {
    std::ifstream f(p, std::ios::binary);
    unsigned char head[26] = {};
    if (!f.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (head[0] != 'B' || head[1] != 'M') return false;
    // Built byte by byte, so the host's byte order does not matter: 47 00 00 00 in hex gives 71.
    auto le32 = [&](int at) {
        return int32_t(uint32_t(head[at]) | uint32_t(head[at + 1]) << 8 |
                       uint32_t(head[at + 2]) << 16 | uint32_t(head[at + 3]) << 24);
    };
    w = le32(18);
    h = le32(22);
    if (h < 0) h = -h;  // top-down rows
    return true;
}

}  // namespace

TEST(CardPictures, EveryNameTheTableAsksFor) {
    const fs::path dir = CardDir();
    // The is_directory test must come first, as is_empty throws on a missing path.
    if (!fs::is_directory(dir) || fs::is_empty(dir))
        GTEST_SKIP() << "no pictures in this build (Qt not found)";
    struct Size {
        const char* z;
        int w, h;
    } sizes[] = {{"2", 71, 103}, {"0", 59, 85}};
    const char* suffixes[] = {"", "_fr", "_ge", "_du", "_it", "_sp", "_dk", "_se"};
    const std::string ranks = "akqjt98765432";
    for (const Size& s : sizes) {
        std::vector<std::pair<std::string, bool>> names;  // name, sideways
        for (const char* f : {"j", "s"})
            for (char x : std::string("cdhs"))
                for (char r : ranks) {
                    std::string base = std::string("Card") + s.z + f + x + r;
                    // The first four ranks, a k q j, have one file for each of the eight suffixes,
                    // the other nine a single one. That makes 8 x (32 + 9) = 328 faces a size, and
                    // 336 names with the backs below.
                    if (ranks.find(r) < 4)
                        for (const char* u : suffixes) names.push_back({base + u + ".bmp", false});
                    else
                        names.push_back({base + ".bmp", false});
                }
        for (int n = 1; n <= 4; ++n) {
            names.push_back({std::string("Back") + s.z + "1v" + std::to_string(n) + ".bmp", false});
            names.push_back({std::string("Back") + s.z + "1h" + std::to_string(n) + ".bmp", true});
        }
        for (const auto& [name, sideways] : names) {
            int w = 0, h = 0;
            // An unreadable picture ends the test, as its size would mean nothing; wrong sizes are
            // all reported.
            ASSERT_TRUE(BmpSize(dir / name, w, h)) << name;
            // A sideways back swaps the sides: Back21h1.bmp must be 103 x 71.
            EXPECT_EQ(w, sideways ? s.h : s.w) << name;
            EXPECT_EQ(h, sideways ? s.w : s.h) << name;
        }
    }
}
