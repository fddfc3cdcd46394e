// Where each file goes: trees of both layouts, writable, read-only and
// marked, under XDG variables set, unset and invalid; then the user's
// files laid out at the first and at a later start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/mbpaths.h"
#include "common/mbuserfiles.h"

namespace {

namespace fs = std::filesystem;

// Builds throwaway program trees on disk and checks where their files are looked for and written.
// MakeTree lays out a flat or a standard tree inside a TempDir, and MakeReadOnly may then take its
// write bits away. ResolveTreePaths turns the program folder and a TreeEnv into a set of paths,
// which PrepareUserFiles uses to set up the user's settings and hands. The environment is passed
// in as a value, so the real HOME and XDG variables play no part in these calls. The merging of
// settings is also tested alone, on plain strings.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates missing parent folders first, because ofstream does not. The stream is a temporary and
// closes at the end of the statement, so the bytes can be read back by the next call. An existing
// file is replaced.
void Write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Owns one folder with a unique name and removes it with its contents when the test leaves the
// scope, also when an ASSERT returns early.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp overwrites the six X in the buffer it is given, so the name must be in a string
        // that can be changed. It returns that same buffer, which path copies before t goes away.
        std::string t = (fs::temp_directory_path() / "mbpaths.XXXXXX").string();
        path = ::mkdtemp(t.data());
    }
    ~TempDir() {
        // Write bits back first, so that a read-only tree can be removed.
        std::error_code ec;
        // Each entry gets its permissions before increment steps into it, so a folder is open by
        // the time its contents are listed. The loop does not touch path itself; a test that
        // closes that folder must open it again. The error_code forms keep the destructor from
        // throwing.
        for (auto it = fs::recursive_directory_iterator(path, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
};

// Flat keeps the data files beside the program in bin, with card and MyHands next to bin. Standard
// puts all three under share/zelvo-minibridge.
enum class Layout { Flat, Standard };

// A tree as the build lays it out (flat) or as cmake --install does.
fs::path MakeTree(const fs::path& root, Layout layout, bool marker) {
    const fs::path data = layout == Layout::Flat ? root / "bin" : root / "share/zelvo-minibridge";
    const fs::path cards = layout == Layout::Flat ? root / "card" : data / "card";
    const fs::path hands = layout == Layout::Flat ? root / "MyHands" : data / "MyHands";
    Write(root / "bin/cvmini", "");
    Write(data / "terms_en.TXT", "1         OK\n");
    // The merge test relies on these two keys: it later ships a third one and expects only what
    // the user's file lacks to be added.
    Write(data / "CV.INI", "[MiniBridge]\r\nPlayLevel=2\r\nShowInfo=1\r\n");
    Write(cards / "Back01.bmp", "");
    Write(hands / "sample.hnd", "deals\r\n");
    // The marker lies with the data files, so it is in bin for a flat tree and under share for a
    // standard one.
    if (marker) Write(data / mb::InstalledMarkerName, "installed\n");
    // Returns the folder of the program, not the root, since that is what ResolveTreePaths starts
    // from.
    return root / "bin";
}

// Every write bit off, as chmod -R a-w leaves a tree.
void MakeReadOnly(const fs::path& root) {
    for (const auto& e : fs::recursive_directory_iterator(root))
        fs::permissions(e.path(), fs::perms::owner_write | fs::perms::group_write,
                        fs::perm_options::remove);
    // The iterator yields only what lies below root, so root needs its own call.
    fs::permissions(root, fs::perms::owner_write | fs::perms::group_write,
                    fs::perm_options::remove);
}

// Replaces each occurrence of from. The search goes on behind the inserted text, so a replacement
// that contains from is not expanded again: with $T as /tmp/a, "$T/bin/" becomes "/tmp/a/bin/" and
// the search resumes at 6. The marker from must not be empty, as an empty text is found at every
// position.
std::string Fill(std::string s, const std::string& from, const std::string& to) {
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

TEST(TreePaths, EachFileGoesWhereItsModeSays) {
    struct Case {
        const char* what;
        Layout layout;
        bool readOnly, marker;
        const char *config, *data;  // XDG_CONFIG_HOME, XDG_DATA_HOME ("" unset); $X is the sandbox
        // In the table this is true exactly when the tree is read-only or marked; either one is
        // enough.
        bool installed;
        // $T the tree, $H home, $X the sandbox
        const char *dataDir, *cards, *settings, *hands, *match;
    };
    // A portable row keeps everything in the tree, and its match folder is the data folder itself.
    // In an installed row the data and card folders stay in the tree, the settings move below the
    // config folder, and the hands and matches below the user's data folder. Each XDG variable
    // falls back by itself, as the marked flat row shows with only the config one set.
    const Case cases[] = {
        {"flat, writable: all in the tree", Layout::Flat, false, false, "$X/cfg", "$X/dat", false,
         "$T/bin/", "$T/card/", "$T/bin/CV.INI", "$T/MyHands/", "$T/bin/"},
        {"flat, read-only, XDG set", Layout::Flat, true, false, "$X/cfg", "$X/dat", true, "$T/bin/",
         "$T/card/", "$X/cfg/zelvo-minibridge/CV.INI", "$X/dat/zelvo-minibridge/MyHands/",
         "$X/dat/zelvo-minibridge/match/"},
        {"flat, read-only, XDG unset", Layout::Flat, true, false, "", "", true, "$T/bin/",
         "$T/card/", "$H/.config/zelvo-minibridge/CV.INI",
         "$H/.local/share/zelvo-minibridge/MyHands/", "$H/.local/share/zelvo-minibridge/match/"},
        {"flat, writable but marked", Layout::Flat, false, true, "$X/cfg", "", true, "$T/bin/",
         "$T/card/", "$X/cfg/zelvo-minibridge/CV.INI", "$H/.local/share/zelvo-minibridge/MyHands/",
         "$H/.local/share/zelvo-minibridge/match/"},
        {"standard, marked, read-only", Layout::Standard, true, true, "$X/cfg", "$X/dat", true,
         "$T/share/zelvo-minibridge/", "$T/share/zelvo-minibridge/card/",
         "$X/cfg/zelvo-minibridge/CV.INI", "$X/dat/zelvo-minibridge/MyHands/",
         "$X/dat/zelvo-minibridge/match/"},
        {"standard, read-only without the marker", Layout::Standard, true, false, "", "$X/dat",
         true, "$T/share/zelvo-minibridge/", "$T/share/zelvo-minibridge/card/",
         "$H/.config/zelvo-minibridge/CV.INI", "$X/dat/zelvo-minibridge/MyHands/",
         "$X/dat/zelvo-minibridge/match/"},
        {"standard, writable, marker removed: all in its data", Layout::Standard, false, false,
         "$X/cfg", "$X/dat", false, "$T/share/zelvo-minibridge/", "$T/share/zelvo-minibridge/card/",
         "$T/share/zelvo-minibridge/CV.INI", "$T/share/zelvo-minibridge/MyHands/",
         "$T/share/zelvo-minibridge/"},
        // A relative XDG value is invalid and falls back like an unset one.
        {"relative XDG values", Layout::Standard, false, true, "cfg", "dat", true,
         "$T/share/zelvo-minibridge/", "$T/share/zelvo-minibridge/card/",
         "$H/.config/zelvo-minibridge/CV.INI", "$H/.local/share/zelvo-minibridge/MyHands/",
         "$H/.local/share/zelvo-minibridge/match/"},
    };
    for (const Case& c : cases) {
        TempDir sb;
        // The blank in the folder name checks that paths with blanks come through whole.
        const fs::path tree = sb.path / "Zelvo MiniBridge";
        const fs::path bin = MakeTree(tree, c.layout, c.marker);
        if (c.readOnly) MakeReadOnly(tree);
        // Puts the sandbox's real paths in place of the markers. A text without markers passes
        // unchanged, so an empty value still means unset and "cfg" stays relative.
        auto fill = [&](const char* s) {
            return Fill(Fill(Fill(s, "$T", tree.string()), "$H", (sb.path / "home").string()), "$X",
                        sb.path.string());
        };
        mb::TreeEnv env{(sb.path / "home").string(), fill(c.config), fill(c.data)};
        // The folder of the executable comes with or without its slash.
        for (const std::string& dir : {bin.string(), bin.string() + "/"}) {
            const mb::TreePaths p = mb::ResolveTreePaths(dir, env);
            EXPECT_EQ(p.mode == mb::TreeMode::Installed, c.installed) << c.what;
            EXPECT_EQ(p.standardLayout, c.layout == Layout::Standard) << c.what;
            EXPECT_EQ(p.programDir, tree.string() + "/bin/") << c.what;
            EXPECT_EQ(p.dataDir, fill(c.dataDir)) << c.what;
            EXPECT_EQ(p.cardDir, fill(c.cards)) << c.what;
            // The shipped settings are expected in the tree in both modes, because they are the
            // source for the user's copy. In a portable tree they are the same file as
            // settingsFile.
            EXPECT_EQ(p.shippedSettings, fill(c.dataDir) + "CV.INI") << c.what;
            EXPECT_EQ(p.settingsFile, fill(c.settings)) << c.what;
            EXPECT_EQ(p.handsDir, fill(c.hands)) << c.what;
            EXPECT_EQ(p.matchDir, fill(c.match)) << c.what;
        }
    }
}

TEST(TreePaths, ReadOnlyMeansNoWriteBitAlsoForRoot) {
    TempDir sb;
    EXPECT_TRUE(mb::FolderWritable(sb.path.string()));
    ::chmod(sb.path.c_str(), 0555);
    // Root can write into a folder with mode 0555, so a check that asks the system for access
    // would say yes when the tests run as root. The answer has to come from the mode bits.
    EXPECT_FALSE(mb::FolderWritable(sb.path.string()));
    ::chmod(sb.path.c_str(), 0755);
    // A folder that does not exist counts as not writable.
    EXPECT_FALSE(mb::FolderWritable((sb.path / "missing").string()));
}

TEST(UserFiles, MergeAddsOnlyMissingKeysAndKeepsTheUsersLines) {
    struct Case {
        const char* what;
        const char *user, *shipped, *want;
    };
    // The rows show the rules of the merge. Section and key names match without regard to case,
    // and blanks around the = do not count. The user's value wins, and added lines take the line
    // ending of the user's file. A key ends at the first =, so X=a=b is key X with value a=b. A
    // last line without an ending gets one before a section is appended.
    const Case cases[] = {
        {"nothing missing: the bytes stay", "[MiniBridge]\r\nplaylevel=3\r\n; mine\r\n",
         "[MiniBridge]\r\nPlayLevel=2\r\n", "[MiniBridge]\r\nplaylevel=3\r\n; mine\r\n"},
        {"a new key at the end of its section, before the next one",
         "[MiniBridge]\r\nPlayLevel=3\r\n\r\n[Development Options]\r\nAutoplayDebugMode=1\r\n",
         "[MiniBridge]\r\nPlayLevel=2\r\nShowInfo=1\r\n",
         "[MiniBridge]\r\nPlayLevel=3\r\nShowInfo=1\r\n\r\n[Development "
         "Options]\r\nAutoplayDebugMode=1\r\n"},
        {"a new section appended whole, LF kept", "[MiniBridge]\nPlayLevel=3",
         "[MiniBridge]\r\nPlayLevel=2\r\n[Development Options]\r\nAutoplayDebugMode=0\r\n",
         "[MiniBridge]\nPlayLevel=3\n\n[Development Options]\nAutoplayDebugMode=0\n"},
        {"comments and values of the shipped file are not keys of the user's",
         "[minibridge]\r\nT-10 = 2\r\n", "; defaults\r\n[MiniBridge]\r\nT-10=1\r\nX=a=b\r\n",
         "[minibridge]\r\nT-10 = 2\r\nX=a=b\r\n"},
        {"an empty user file gets everything", "", "[MiniBridge]\r\nShowInfo=1\r\n",
         "[MiniBridge]\r\nShowInfo=1\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(mb::MergeIniKeys(c.user, c.shipped), c.want) << c.what;
}

// The game's start in installed mode, twice: the first start copies, the
// later one merges and leaves the user's hand folder as the user left it.
TEST(UserFiles, FirstStartCopiesLaterStartsMerge) {
    TempDir sb;
    const fs::path tree = sb.path / "usr";
    const fs::path bin = MakeTree(tree, Layout::Standard, true);
    const fs::path data = tree / "share/zelvo-minibridge";
    MakeReadOnly(tree);
    // Both XDG values are empty, so the user's files go below home, in .config and .local/share.
    const mb::TreeEnv env{(sb.path / "home").string(), "", ""};
    const mb::TreePaths p = mb::ResolveTreePaths(bin.string(), env);
    ASSERT_EQ(p.mode, mb::TreeMode::Installed);

    std::string error;
    ASSERT_TRUE(mb::PrepareUserFiles(p, &error)) << error;
    EXPECT_EQ(Read(p.settingsFile), Read(data / "CV.INI"));
    EXPECT_EQ(Read(p.handsDir + "sample.hnd"), "deals\r\n");
    EXPECT_TRUE(fs::is_directory(p.matchDir));
    // The copies are the user's to change, though the tree's are read-only.
    EXPECT_TRUE(mb::FolderWritable(p.handsDir));
    // A copy that took over the mode of its read-only source would fail here.
    EXPECT_NE(fs::status(p.handsDir + "sample.hnd").permissions() & fs::perms::owner_write,
              fs::perms::none);

    // The user changes a setting and deletes the sample; a newer tree
    // ships a new key.
    Write(p.settingsFile, "[MiniBridge]\r\nPlayLevel=3\r\n");
    fs::remove(p.handsDir + "sample.hnd");
    // The write bits come back first because MakeReadOnly also closed CV.INI, which is about to be
    // overwritten. The paths in p were resolved before this and are used again, so the second
    // start runs in the same mode.
    fs::permissions(data, fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(data / "CV.INI", fs::perms::owner_write, fs::perm_options::add);
    Write(data / "CV.INI", "[MiniBridge]\r\nPlayLevel=2\r\nShowInfo=1\r\nLeadFromAK=0\r\n");
    ASSERT_TRUE(mb::PrepareUserFiles(p, &error)) << error;
    // PlayLevel keeps the user's 3 against the shipped 2. ShowInfo is added again because the
    // user's file had lost it, and LeadFromAK because it is new.
    EXPECT_EQ(Read(p.settingsFile),
              "[MiniBridge]\r\nPlayLevel=3\r\nShowInfo=1\r\nLeadFromAK=0\r\n");
    EXPECT_FALSE(fs::exists(p.handsDir + "sample.hnd"));
    // Nothing left beside it from the rewrite.
    EXPECT_EQ(std::distance(fs::directory_iterator(p.userConfigDir), fs::directory_iterator()), 1);
}

TEST(UserFiles, PortableTreeIsLeftAlone) {
    TempDir sb;
    const fs::path bin = MakeTree(sb.path / "tree", Layout::Flat, false);
    const mb::TreeEnv env{(sb.path / "home").string(), "", ""};
    const mb::TreePaths p = mb::ResolveTreePaths(bin.string(), env);
    ASSERT_EQ(p.mode, mb::TreeMode::Portable);
    EXPECT_TRUE(mb::PrepareUserFiles(p));
    // Nothing in the test creates home, so its presence would mean that a portable start had
    // written outside the tree.
    EXPECT_FALSE(fs::exists(sb.path / "home"));
}

TEST(UserFiles, UnwritableConfigFolderIsReported) {
    TempDir sb;
    // The marker makes this writable tree an installed one; otherwise the config folder would not
    // be used.
    const fs::path bin = MakeTree(sb.path / "tree", Layout::Flat, true);
    // A plain file in the place of a parent folder makes creating the config folder fail for root
    // too, which removed write bits would not.
    Write(sb.path / "cfg", "a file where the folder should be");
    const mb::TreeEnv env{(sb.path / "home").string(), (sb.path / "cfg").string(), ""};
    const mb::TreePaths p = mb::ResolveTreePaths(bin.string(), env);
    std::string error;
    EXPECT_FALSE(mb::PrepareUserFiles(p, &error));
    // The message must name the folder that could not be made, not just say that something failed.
    EXPECT_NE(error.find("cfg/zelvo-minibridge"), std::string::npos) << error;
}

}  // namespace
