// A user's own files in installed mode, laid out by the game at each
// start: the folders, CV.INI copied from the tree's at the first start
// (and, at every later start, the keys a newer tree ships merged in), the
// sample hand files copied when the user has no hand folder yet.
// Nothing is done in portable mode: the tree's own files are the user's.
#pragma once

#include <string>

#include "mbpaths.h"

namespace mb {

// Makes the user's folders and files; false with a one-line reason when a
// folder or CV.INI cannot be written. An unreadable shipped file is no
// error: the game then runs on its defaults.
bool PrepareUserFiles(const TreePaths& paths, std::string* error = nullptr);

// The bytes of the user's INI with every key of the shipped one that it
// lacks (section and key compared without regard to case, as the game
// reads them) added at the end of its section; sections it lacks are
// appended whole. The user's lines, values and comments stay as they are;
// added lines take the user's line ends.
std::string MergeIniKeys(const std::string& user, const std::string& shipped);

}  // namespace mb
