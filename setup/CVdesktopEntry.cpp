/*
 * Builds the text of a freedesktop entry, writes it to the menu folder and the desktop, and
 * removes it again. CreateIcons renders the entry once and gives both places the same bytes; they
 * differ only in permissions and in the trust mark on the shortcut. Failures are gathered in a
 * SetupResult, so trouble with one place does not keep the other from being tried. RemoveIcons
 * finds the files through the same folder functions and file name, so a change to these leaves
 * entries written earlier behind. Outside tools get their arguments as a list through RunHelper,
 * with no shell in between.
 */
#include "CVdesktopEntry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QStandardPaths>

namespace mb {

namespace {

// A helper program that may hang (a desktop service that does not answer)
// must not keep the window up.
constexpr int HelperWaitMs = 3000;

// Blocks for up to three seconds to start, three more to finish and half a second after a kill.
// The output comes back even from a failed run, so a caller that relies on it must look at ok.
QString RunHelper(const QString& program, const QStringList& args, bool* ok = nullptr) {
    QProcess p;
    p.start(program, args, QIODevice::ReadOnly);
    const bool done = p.waitForStarted(HelperWaitMs) && p.waitForFinished(HelperWaitMs);
    if (!done) {
        p.kill();
        p.waitForFinished(500);
    }
    if (ok) *ok = done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// QSaveFile writes to a temporary file and commit renames it over path, so a failure before that
// leaves an existing entry as it was. A short write counts as a failure.
bool WriteFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions perms,
               QString& error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        error = f.errorString();
        return false;
    }
    if (!f.commit()) {
        error = f.errorString();
        return false;
    }
    // Done after the commit, when the new file stands under its final name. The return value
    // reports the writing alone.
    QFile::setPermissions(path, perms);
    return true;
}

// GNOME's Nautilus extension and Xfce launch a desktop file only when it
// is marked trusted; both keep the mark in GIO metadata. Without a session
// bus there is no metadata service to ask.
void MarkTrusted(const QString& path, const QByteArray& bytes) {
    const QString gio = QStandardPaths::findExecutable("gio");
    if (gio.isEmpty() || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    RunHelper(gio, {"set", path, "metadata::trusted", "true"});
    // Must be taken over exactly the bytes in the file: Xfce compares the sum with the file's
    // content, so a later edit makes the mark void.
    const QByteArray sum = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    RunHelper(gio, {"set", "-t", "string", path, "metadata::xfce-exe-checksum", QString(sum)});
}

// 0644 for the menu entry; the shortcut below adds the execute bits and becomes 0755.
constexpr QFileDevice::Permissions EntryPerms = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions ShortcutPerms =
    EntryPerms | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

}  // namespace

QString DesktopEntryString(const QString& value) {
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // One pass over the input, so a backslash added by an escape is not escaped again. Only a
        // blank at position 0 needs \s, since readers drop blanks after the equals sign.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == ' ' && i == 0)
            out += "\\s";
        else
            out += c;
    }
    return out;
}

QString DesktopExecArg(const QString& arg) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument needs its quotes, or it would vanish from the command line.
    bool quote = arg.isEmpty();
    for (QChar c : arg)
        if (reserved.contains(c)) quote = true;
    QString q;
    if (quote) q += '"';
    for (QChar c : arg) {
        // The four characters are all in reserved, so quote is already true when one occurs. Two
        // layers add up: a$b becomes "a\$b" here and "a\\$b" after the string escapes, and a
        // single backslash ends as four.
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) q += '\\';
        if (c == '%') q += '%';  // a field code otherwise
        q += c;
    }
    if (quote) q += '"';
    // The string escapes are undone before the quotes are read.
    return DesktopEntryString(q);
}

QString DesktopExecCommand(const QString& program) {
    const QString arg = DesktopExecArg(program);
    // /opt/50%/cvmini gives env /opt/50%%/cvmini.
    return program.contains('%') ? "env " + arg : arg;
}

QString IconPath(const QString& setupFolder) {
    return setupFolder + "/share/icons/hicolor/256x256/apps/" + AppId + ".png";
}

namespace {

// The entry with its Exec line and, when given, its Path; icon as written.
QString EntryText(const QString& exec, const QString& path, const QString& icon) {
    QString t;
    t += "[Desktop Entry]\n";
    t += "Type=Application\n";
    t += "Version=1.4\n";
    t += "Name=Zelvo MiniBridge\n";
    t += "GenericName=MiniBridge Card Game\n";
    t += "GenericName[fr]=Jeu de cartes MiniBridge\n";
    t += "GenericName[ja]=ミニブリッジ\n";
    t += "GenericName[zh_CN]=迷你桥牌\n";
    t += "GenericName[zh_TW]=迷你橋牌\n";
    t += "Comment=Play MiniBridge, the teaching form of bridge, with and against the computer\n";
    t += "Comment[fr]=Jouez au MiniBridge, la forme d'initiation au bridge, avec et contre "
         "l'ordinateur\n";
    t += "Comment[ja]=ブリッジ入門のミニブリッジをコンピューターと遊ぶ\n";
    t += "Comment[zh_CN]=与电脑一起玩迷你桥牌，桥牌的入门形式\n";
    t += "Comment[zh_TW]=與電腦一起玩迷你橋牌，橋牌的入門形式\n";
    // exec and icon arrive escaped and go in as they are; a second escaping would double their
    // backslashes. Path arrives raw and is escaped here.
    t += "Exec=" + exec + "\n";
    if (!path.isEmpty()) t += "Path=" + DesktopEntryString(path) + "\n";
    t += "Icon=" + icon + "\n";
    t += "Terminal=false\n";
    t += "Categories=Game;CardGame;\n";
    t += "Keywords=bridge;cards;minibridge;\n";
    t += "StartupWMClass=cvmini\n";
    return t;
}

}  // namespace

QString DesktopEntryText(const QString& setupFolder) {
    const QString bin = setupFolder + "/bin";
    // bin is passed unescaped as the Path key, the working directory the game is started in.
    return EntryText(DesktopExecCommand(bin + "/cvmini"), bin,
                     DesktopEntryString(IconPath(setupFolder)));
}

QString InstalledEntryText() { return EntryText("cvmini", QString(), AppId); }

QString MenuFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

QString DesktopFolder() {
    QString desk = QDir::homePath() + "/Desktop";
    const QString tool = QStandardPaths::findExecutable("xdg-user-dir");
    if (!tool.isEmpty()) {
        bool ok = false;
        QString out = RunHelper(tool, {"DESKTOP"}, &ok);
        while (out.endsWith('\n')) out.chop(1);
        // A failed run, an empty answer or a relative path keeps the ~/Desktop default.
        if (ok && QDir::isAbsolutePath(out)) desk = QDir::cleanPath(out);
    }
    const QFileInfo deskInfo(desk);
    // Canonical paths resolve links, so a desktop folder that is a link to the home folder counts
    // as home too. A missing folder has an empty canonical path, hence the test for existence
    // first.
    const bool isHome = deskInfo.exists() && deskInfo.canonicalFilePath() ==
                                                 QFileInfo(QDir::homePath()).canonicalFilePath();
    return isHome ? QString() : desk;
}

SetupResult CreateIcons(const QString& setupFolder, bool withMenu) {
    SetupResult r;
    const QByteArray bytes = DesktopEntryText(setupFolder).toUtf8();
    QString error;

    // The menu entry: its folder is made when the user has none yet.
    if (withMenu) {
        const QString menu = MenuFolder();
        const QString menuEntry = menu + "/" + EntryFileName;
        // mkpath also succeeds when the folder is already there.
        if (!QDir().mkpath(menu))
            r.Failed << menu + ": cannot create the folder";
        else if (WriteFile(menuEntry, bytes, EntryPerms, error))
            r.Created << menuEntry;
        else
            r.Failed << menuEntry + ": " + error;
    }

    // The desktop shortcut, only where a desktop folder is.
    const QString desk = DesktopFolder();
    if (!desk.isEmpty() && QFileInfo(desk).isDir()) {
        const QString shortcut = desk + "/" + EntryFileName;
        if (WriteFile(shortcut, bytes, ShortcutPerms, error)) {
            // The mark belongs to the file in place, so it must follow the write that replaces the
            // file.
            MarkTrusted(shortcut, bytes);
            r.Created << shortcut;
        } else {
            r.Failed << shortcut + ": " + error;
        }
    }
    return r;
}

SetupResult RemoveIcons(bool withMenu) {
    SetupResult r;
    QStringList dirs{DesktopFolder()};
    if (withMenu) dirs.prepend(MenuFolder());
    for (const QString& dir : dirs) {
        if (dir.isEmpty()) continue;
        const QString path = dir + "/" + EntryFileName;
        // exists() follows links and is false for a dangling one; isSymLink() lets such a link be
        // removed as well. An absent entry is no failure, so removing twice succeeds.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) continue;
        if (QFile::remove(path))
            r.Removed << path;
        else
            r.Failed << path + ": cannot remove it";
    }
    return r;
}

}  // namespace mb
