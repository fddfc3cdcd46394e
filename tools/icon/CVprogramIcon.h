// The program's icon for the windows of cvmini, cvauto and cvsetup, read
// from the hicolor PNGs in the tree's share/ folder.
#pragma once

#include <QIcon>
#include <QString>

namespace mb {

// The icon's name, the AppStream id of the program.
inline const char* const AppId = "com.zelvo.MiniBridge";
// Sizes of the hicolor PNGs the build draws.
inline constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The tree a program belongs to: the parent of the folder that holds it
// (cvmini, cvauto and cvsetup live in bin/).
QString SetupFolder(const QString& appDir);

// The icon of the tree the running program belongs to (bin/../share);
// an empty icon when the tree has none.
QIcon ProgramIcon();

}  // namespace mb
