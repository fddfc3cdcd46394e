// Files written through a temporary file: the old content survives every
// failed write, and nothing is left beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/CVatomicFile.h"

using namespace mb;
namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

struct TempDir {
    fs::path dir;
    TempDir() {
        char t[] = "/tmp/mb_atomic_XXXXXX";
        dir = mkdtemp(t);
    }
    ~TempDir() {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    size_t entries() const { return std::distance(fs::directory_iterator(dir), {}); }
};

}  // namespace

TEST(AtomicFile, ReplacesAndKeepsPermissions) {
    TempDir t;
    const fs::path p = t.dir / "a.hnd";
    ASSERT_TRUE(WriteFileAtomic(p, "old\r\n"));
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileAtomic(p, "new\r\n"));
    EXPECT_EQ(Slurp(p), "new\r\n");
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(t.entries(), 1u);
}

TEST(AtomicFile, FailedWritesLeaveTheOldFile) {
    TempDir t;
    // A folder of the file's name cannot be replaced.
    fs::create_directory(t.dir / "sub");
    EXPECT_FALSE(WriteFileAtomic(t.dir / "sub", "x"));
    EXPECT_TRUE(fs::is_directory(t.dir / "sub"));
    // A missing folder.
    EXPECT_FALSE(WriteFileAtomic(t.dir / "none" / "f", "x"));
    // A full disk.
    if (fs::exists("/dev/full")) {
        EXPECT_FALSE(WriteFileAtomic("/dev/full", "x"));
    }
    // A folder the user cannot write (root can, so only as a normal user).
    const fs::path p = t.dir / "kept.txt";
    ASSERT_TRUE(WriteFileAtomic(p, "kept"));
    if (geteuid() != 0) {
        fs::permissions(t.dir, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_FALSE(WriteFileAtomic(p, "lost"));
        fs::permissions(t.dir, fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_EQ(Slurp(p), "kept");
    EXPECT_EQ(t.entries(), 2u);  // sub and kept.txt, no temporary file
}
