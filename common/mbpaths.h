// Where each file of the game lives. cvmini, cvauto and cvsetup ask here,
// and nowhere else, so that all three agree.
//
// Two modes, chosen at start-up from the program's own folder:
// - portable: the tree is writable (a build's dist/, a copied tree):
//   CV.INI and the team-match files in bin/, the hand files in MyHands/
//   beside it, as the game has always kept them;
// - installed: the tree is read-only or carries the marker file (a
//   package, `cmake --install`): the tree is only read, and each user's
//   CV.INI, hand files and team-match files live in the XDG folders.
//
// Two layouts of the tree are recognised:
// - flat (build/dist): bin/{programs, CV.INI, terms_*.TXT, help_*.htm},
//   card/, MyHands/, share/icons;
// - standard (cmake --install, the package): bin/ holds the programs
//   only, share/zelvo-minibridge/ the data with card/ and MyHands/.
#pragma once

#include <string>

namespace mb {

enum class TreeMode { Portable, Installed };

// The folder name under the XDG folders and under share/.
inline constexpr const char* TreeName = "zelvo-minibridge";
// The file in the data folder that makes a writable tree an installed one.
inline constexpr const char* InstalledMarkerName = "INSTALLED";

// The environment the resolution reads; an empty value is unset.
struct TreeEnv {
    std::string home;           // HOME, else the password database
    std::string xdgConfigHome;  // XDG_CONFIG_HOME
    std::string xdgDataHome;    // XDG_DATA_HOME
};
TreeEnv TreeEnvFromProcess();

// Every folder name ends in '/'.
struct TreePaths {
    TreeMode mode = TreeMode::Portable;
    bool standardLayout = false;
    std::string treeDir;          // the tree's root, parent of bin/
    std::string programDir;       // the programs (cvauto beside cvmini)
    std::string dataDir;          // language files, help pages, the shipped CV.INI
    std::string cardDir;          // card pictures
    std::string sampleHandsDir;   // the hand files shipped with the tree
    std::string shippedSettings;  // the CV.INI shipped with the tree
    std::string settingsFile;     // the CV.INI read and written
    std::string handsDir;         // the user's hand files
    std::string matchDir;         // CLOSED.HND, AUTORSLT.Bn, CLOSED.REC, ...
    std::string userDataDir;      // installed: $XDG_DATA_HOME/zelvo-minibridge/
    std::string userConfigDir;    // installed: $XDG_CONFIG_HOME/zelvo-minibridge/
};

// The paths for programs in programDir (the folder of the executable).
TreePaths ResolveTreePaths(const std::string& programDir, const TreeEnv& env);
TreePaths ResolveTreePaths(const std::string& programDir);

// A folder the program may write to: the system allows it and its mode
// has a write bit (a tree made read-only with chmod counts as read-only
// for root too).
bool FolderWritable(const std::string& dir);

}  // namespace mb
