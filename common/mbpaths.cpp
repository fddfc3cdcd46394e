#include "mbpaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace mb {

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string Slash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string Clean(const std::string& path) {
    std::string p = fs::path(path).lexically_normal().string();
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p.empty() ? std::string(".") : p;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool IsDir(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// An XDG folder variable counts only when it holds an absolute path; a
// relative one is invalid and ignored, as the base-directory rules say.
std::string XdgFolder(const std::string& value, const std::string& home, const char* fallback) {
    if (!value.empty() && value.front() == '/') return Slash(Clean(value));
    return Slash(Clean(home + "/" + fallback));
}

}  // namespace

TreeEnv TreeEnvFromProcess() {
    TreeEnv env;
    env.home = Env("HOME");
    if (env.home.empty() || env.home.front() != '/') {
        if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) env.home = pw->pw_dir;
    }
    env.xdgConfigHome = Env("XDG_CONFIG_HOME");
    env.xdgDataHome = Env("XDG_DATA_HOME");
    return env;
}

bool FolderWritable(const std::string& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return ::access(dir.c_str(), W_OK) == 0;
}

TreePaths ResolveTreePaths(const std::string& programDir, const TreeEnv& env) {
    TreePaths p;
    const std::string bin = Clean(programDir);
    const std::string::size_type cut = bin.find_last_of('/');
    const std::string tree = cut == std::string::npos ? std::string(".")
                             : cut == 0               ? std::string("/")
                                                      : bin.substr(0, cut);
    p.programDir = Slash(bin);
    p.treeDir = Slash(tree);

    // The standard layout when the data are not beside the programs but
    // under share/; a flat tree otherwise (also a tree with nothing in it,
    // so that a missing language file is reported where it was looked for).
    const std::string share = p.treeDir + "share/" + TreeName + "/";
    p.standardLayout = !Exists(p.programDir + "terms_en.TXT") && IsDir(share);
    if (p.standardLayout) {
        p.dataDir = share;
        p.cardDir = share + "card/";
        p.sampleHandsDir = share + "MyHands/";
    } else {
        p.dataDir = p.programDir;
        p.cardDir = p.treeDir + "card/";
        p.sampleHandsDir = p.treeDir + "MyHands/";
    }
    p.shippedSettings = p.dataDir + "CV.INI";

    // The folder a portable tree writes into decides its mode.
    const std::string written = p.dataDir;
    const bool installed =
        Exists(p.dataDir + InstalledMarkerName) || !FolderWritable(Clean(written));
    p.mode = installed ? TreeMode::Installed : TreeMode::Portable;
    if (installed) {
        p.userConfigDir = XdgFolder(env.xdgConfigHome, env.home, ".config") + TreeName + "/";
        p.userDataDir = XdgFolder(env.xdgDataHome, env.home, ".local/share") + TreeName + "/";
        p.settingsFile = p.userConfigDir + "CV.INI";
        p.handsDir = p.userDataDir + "MyHands/";
        p.matchDir = p.userDataDir + "match/";
    } else {
        p.settingsFile = p.shippedSettings;
        p.handsDir = p.sampleHandsDir;
        p.matchDir = p.dataDir;
    }
    return p;
}

TreePaths ResolveTreePaths(const std::string& programDir) {
    return ResolveTreePaths(programDir, TreeEnvFromProcess());
}

}  // namespace mb
