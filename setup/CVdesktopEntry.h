// The freedesktop side of cvsetup: the game's menu entry under
// $XDG_DATA_HOME/applications and the same entry as a desktop shortcut.
// Paths go into the entries through the desktop-entry quoting rules, never
// through a command line built from strings.
#pragma once

#include <QString>
#include <QStringList>

#include "CVprogramIcon.h"

namespace mb {

inline const char* const EntryFileName = "zelvo-minibridge.desktop";

// Escapes of a desktop-entry string value: \ \n \t \r, and a leading
// blank as \s.
QString DesktopEntryString(const QString& value);
// One argument of an Exec key: quoted when it holds a reserved character
// (", `, $ and \ escaped inside the quotes), % doubled, then escaped as
// a string value.
QString DesktopExecArg(const QString& arg);
// The Exec value that starts program. GLib looks for the program named by
// the Exec value before it undoes the doubled %, and refuses an entry
// whose program it cannot find; a program path with a % is therefore
// started through env, whose own path holds none.
QString DesktopExecCommand(const QString& program);

// The icon file the entries name, inside the tree.
QString IconPath(const QString& setupFolder);

// The entry's text for the tree at setupFolder.
QString DesktopEntryText(const QString& setupFolder);
// The menu entry an install puts into share/applications: cvmini from the
// PATH and the themed icon, wherever the prefix is.
QString InstalledEntryText();

// Where the two entries go.
QString MenuFolder();  // $XDG_DATA_HOME/applications, ~/.local/share/applications
// `xdg-user-dir DESKTOP`, else ~/Desktop; may not exist. Empty when the
// desktop folder is the home folder itself, which is how a desktop is
// switched off: no shortcut goes there.
QString DesktopFolder();

struct SetupResult {
    QStringList Created;  // files written
    QStringList Removed;  // files taken away
    QStringList Failed;   // "path: reason"
};

// Writes the menu entry and, when the desktop folder exists, the desktop
// shortcut (executable, and trusted where the desktop keeps such a mark).
// An installed tree brings its own menu entry: withMenu false leaves the
// menu alone and writes the shortcut only.
SetupResult CreateIcons(const QString& setupFolder, bool withMenu = true);
// Takes both entries away again (the shortcut only when !withMenu, so that
// an installed menu entry under $XDG_DATA_HOME stays).
SetupResult RemoveIcons(bool withMenu = true);

}  // namespace mb
