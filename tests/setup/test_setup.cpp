// cvsetup: the entries it writes, read back the way a desktop reads them,
// and the real program run offscreen with HOME and the XDG folders in a
// temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <string>
#include <vector>

#include "CVdesktopEntry.h"

namespace {

// The desktop-entry rules backwards: string escapes first, then the
// quoting of the Exec arguments and the doubled %.
QString UnescapeString(const QString& v) {
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            const QChar c = v[++i];
            out += c == 's'   ? QChar(' ')
                   : c == 'n' ? QChar('\n')
                   : c == 't' ? QChar('\t')
                   : c == 'r' ? QChar('\r')
                              : c;
        } else {
            out += v[i];
        }
    }
    return out;
}

QStringList ExecArgs(const QString& value) {
    const QString v = UnescapeString(value);
    QStringList args;
    QString cur;
    bool inQuote = false, any = false;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (inQuote) {
            if (c == '"')
                inQuote = false;
            else if (c == '\\' && i + 1 < v.size())
                cur += v[++i];
            else if (c == '%' && i + 1 < v.size() && v[i + 1] == '%')
                cur += v[++i];
            else
                cur += c;
        } else if (c == '"') {
            inQuote = any = true;
        } else if (c == ' ') {
            if (any) args << cur;
            cur.clear();
            any = false;
        } else {
            if (c == '%' && i + 1 < v.size() && v[i + 1] == '%') ++i;
            cur += c;
            any = true;
        }
    }
    if (any) args << cur;
    return args;
}

QString Key(const QString& entryText, const QString& key) {
    // The equals sign is part of the match, so Name does not find a translated line such as
    // Name[de]. The first match wins, whatever group it stands in.
    for (const QString& line : entryText.split('\n'))
        if (line.startsWith(key + "=")) return line.mid(key.size() + 1);
    return {};
}

// A file that cannot be opened reads as empty, so the comparison in the calling test fails.
QString ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(DesktopEntry, ExecArgumentsReadBackAsWritten) {
    const char* const paths[] = {
        "/opt/mb/bin/cvmini",   "/home/a b/mb/bin/cvmini", "/x/it's/cvmini",
        "/x/say \"hi\"/cvmini", "/x/back\\slash/cvmini",   "/x/$HOME/`id`/cvmini",
        "/x/100%/%f/cvmini",    "/x/tab\there/cvmini",     "/x/semi;colon&amp|(x)*?#~<>",
        "/x/new\nline/cvmini",
    };
    for (const char* p : paths) {
        const QString arg = QString::fromUtf8(p);
        const QString written = mb::DesktopExecArg(arg);
        EXPECT_EQ(ExecArgs(written), QStringList{arg}) << p << " -> " << written.toStdString();
        EXPECT_FALSE(written.contains('\n')) << p;
    }
    // A plain path stays as it is; one with a blank is quoted.
    EXPECT_EQ(mb::DesktopExecArg("/opt/mb/bin/cvmini"), "/opt/mb/bin/cvmini");
    EXPECT_EQ(mb::DesktopExecArg("/a b/cvmini"), "\"/a b/cvmini\"");
    EXPECT_EQ(mb::DesktopExecArg("/a\\b"), "\"/a\\\\\\\\b\"");
    EXPECT_EQ(mb::DesktopEntryString(" a\\b"), "\\sa\\\\b");
}

// One run of a cvsetup in a sandbox home.
struct Sandbox {
    QTemporaryDir tmp;
    QString home() const { return tmp.path() + "/home"; }
    QString data() const { return tmp.path() + "/data"; }
    QString config() const { return tmp.path() + "/config"; }
    QString menuEntry() const { return data() + "/applications/" + mb::EntryFileName; }
    QString path = qEnvironmentVariable("PATH");
    bool display = true;        // offscreen, else no display at all
    QProcessEnvironment extra;  // more variables for the program

    Sandbox() { QDir().mkpath(home()); }
    void desktopDirIs(const QString& dir) {
        QDir().mkpath(config());
        QFile f(config() + "/user-dirs.dirs");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("XDG_DESKTOP_DIR=\"" + dir + "\"\n").toUtf8());
    }
    int run(const QString& program, const QStringList& args = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home());
        env.insert("XDG_DATA_HOME", data());
        env.insert("XDG_CONFIG_HOME", config());
        env.insert("PATH", path);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        if (!display)
            for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(v);
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        for (const QString& k : extra.keys()) env.insert(k, extra.value(k));
        p.setProcessEnvironment(env);
        p.start(program, args);
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // Every file under the sandbox, relative to it, sorted.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        QDirIterator it(tmp.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out.push_back(QDir(tmp.path()).relativeFilePath(it.next()).toStdString());
        std::sort(out.begin(), out.end());
        return out;
    }
};

bool Validates(const QString& path) {
    QProcess p;
    p.start("desktop-file-validate", {path});
    p.waitForFinished(20000);
    const QByteArray out = p.readAllStandardOutput() + p.readAllStandardError();
    // Output of any kind counts as a failure, so a warning is caught even when the validator ends
    // with code 0.
    EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A tree of our own with the real cvsetup copied into its bin/, so that
// its folder name can hold blanks and quotes.
QString MakeTree(const QString& root) {
    // Returns the path of the copy. The tests expect the entries to point into the tree the
    // program was started from, hence a copy and not a call of CVSETUP_PATH.
    const QString bin = root + "/bin";
    EXPECT_TRUE(QDir().mkpath(bin));
    EXPECT_TRUE(QFile::copy(CVSETUP_PATH, bin + "/cvsetup"));
    // run() can start the copy only if the execute permission comes along.
    QFile::setPermissions(bin + "/cvsetup", QFile::permissions(CVSETUP_PATH));
    return bin + "/cvsetup";
}

TEST(Cvsetup, BothEntriesPointAtTheTreeAndValidate) {
    const char* const trees[] = {"tree", "my tree", "it's \"quoted\" $HOME 100%"};
    for (const char* name : trees) {
        Sandbox sb;
        sb.desktopDirIs(sb.home() + "/Desk top");
        QDir().mkpath(sb.home() + "/Desk top");
        const QString root = sb.tmp.path() + "/" + QString::fromUtf8(name);
        ASSERT_EQ(sb.run(MakeTree(root)), 0) << name;
        const QString shortcut = sb.home() + "/Desk top/" + mb::EntryFileName;
        for (const QString& entry : {sb.menuEntry(), shortcut}) {
            ASSERT_TRUE(QFileInfo::exists(entry)) << entry.toStdString();
            EXPECT_TRUE(Validates(entry)) << entry.toStdString();
            const QString text = ReadAll(entry);
            // A path with a % is started through env (see the launch test).
            QStringList want{root + "/bin/cvmini"};
            if (root.contains('%')) want.prepend("env");
            EXPECT_EQ(ExecArgs(Key(text, "Exec")), want) << name;
            EXPECT_EQ(UnescapeString(Key(text, "Path")), root + "/bin") << name;
            EXPECT_EQ(UnescapeString(Key(text, "Icon")), mb::IconPath(root)) << name;
            EXPECT_EQ(Key(text, "Name"), "Zelvo MiniBridge");
            EXPECT_EQ(Key(text, "Categories"), "Game;CardGame;");
        }
        EXPECT_TRUE(QFileInfo(shortcut).isExecutable());
        EXPECT_FALSE(QFileInfo(sb.menuEntry()).isExecutable());
    }
}

// The entries as GLib starts them (GNOME, Xfce, and every program that
// launches through GIO): gio launch, with a stand-in cvmini that writes
// down how it was started.
TEST(Cvsetup, GioLaunchStartsTheGameFromAnyTreeName) {
    const char* const trees[] = {"tree", "100%", "%f %u 50%% done", "it's \"quoted\" $HOME 100%"};
    for (const char* name : trees) {
        Sandbox sb;
        sb.desktopDirIs(sb.home() + "/Desktop");
        QDir().mkpath(sb.home() + "/Desktop");
        const QString root = sb.tmp.path() + "/" + QString::fromUtf8(name);
        const QString cvsetup = MakeTree(root);
        {
            QFile stub(root + "/bin/cvmini");
            ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
            stub.write(
                "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$#\" \"$PWD\" > \"$MB_LAUNCHED.tmp\"\n"
                "mv \"$MB_LAUNCHED.tmp\" \"$MB_LAUNCHED\"\n");
        }
        QFile::setPermissions(root + "/bin/cvmini", QFile::permissions(cvsetup));
        ASSERT_EQ(sb.run(cvsetup), 0) << name;
        for (const QString& entry : {sb.menuEntry(), sb.home() + "/Desktop/" + mb::EntryFileName}) {
            const QString mark = sb.tmp.path() + "/launched";
            QFile::remove(mark);
            sb.extra.insert("MB_LAUNCHED", mark);
            const int rc = sb.run("gio", {"launch", entry});
            EXPECT_EQ(rc, 0) << name << " " << entry.toStdString();
            if (rc != 0) continue;
            for (int i = 0; i < 200 && !QFileInfo::exists(mark); ++i) QThread::msleep(50);
            const QStringList lines = ReadAll(mark).split('\n');
            EXPECT_EQ(lines.value(0), root + "/bin/cvmini") << name;
            EXPECT_EQ(lines.value(1), "0") << name;
            EXPECT_EQ(lines.value(2), root + "/bin") << name;
        }
    }
}

// XDG_DESKTOP_DIR set to the home folder is how a desktop is switched
// off: the home folder gets no shortcut, and --remove leaves it alone.
TEST(Cvsetup, DesktopDirEqualToHomeMakesOnlyTheMenuEntry) {
    for (const char* dir : {"$HOME", "$HOME/", "<home>"}) {
        Sandbox sb;
        sb.desktopDirIs(QString(dir) == "<home>" ? sb.home() : QString(dir));
        std::vector<std::string> want = sb.files();
        want.push_back("data/applications/" + std::string(mb::EntryFileName));
        std::sort(want.begin(), want.end());
        EXPECT_EQ(sb.run(CVSETUP_PATH), 0) << dir;
        EXPECT_EQ(sb.files(), want) << dir;
        QFile mine(sb.home() + "/" + mb::EntryFileName);
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.close();
        EXPECT_EQ(sb.run(CVSETUP_PATH, {"--remove"}), 0) << dir;
        EXPECT_TRUE(mine.exists()) << dir;
    }
}

// With no display at all (ssh, a package script) the entries are written
// without the window, and that is success.
TEST(Cvsetup, NoDisplayWritesTheEntriesAndSucceeds) {
    Sandbox sb;
    sb.display = false;
    QDir().mkpath(sb.home() + "/Desktop");
    ASSERT_EQ(sb.run(CVSETUP_PATH), 0);
    EXPECT_TRUE(QFileInfo::exists(sb.menuEntry()));
    EXPECT_TRUE(QFileInfo(sb.home() + "/Desktop/" + mb::EntryFileName).isExecutable());
}

TEST(Cvsetup, RemoveLeavesNoFileBehind) {
    Sandbox sb;
    QDir().mkpath(sb.home() + "/Desktop");
    const std::vector<std::string> before = sb.files();
    ASSERT_EQ(sb.run(CVSETUP_PATH), 0);
    // The two new files are the menu entry and the desktop shortcut.
    EXPECT_EQ(sb.files().size(), before.size() + 2);
    EXPECT_EQ(sb.run(CVSETUP_PATH, {"--remove"}), 0);
    // Compares names and not just the count, so removing a wrong file would show as well.
    EXPECT_EQ(sb.files(), before);
    // Removing again finds nothing and is no error.
    EXPECT_EQ(sb.run(CVSETUP_PATH, {"--remove"}), 0);
}

TEST(Cvsetup, MissingDesktopFolderMakesOnlyTheMenuEntry) {
    struct Case {
        const char* what;
        bool configured;  // user-dirs.dirs names a desktop folder
        bool withTool;    // xdg-user-dir on PATH
    };
    const Case cases[] = {{"configured folder missing", true, true},
                          {"no user-dirs, ~/Desktop missing", false, true},
                          {"no xdg-user-dir, ~/Desktop missing", false, false}};
    for (const Case& c : cases) {
        Sandbox sb;
        if (c.configured) sb.desktopDirIs(sb.home() + "/Schreibtisch");
        // The folder does not exist, so a search along PATH finds no xdg-user-dir.
        if (!c.withTool) sb.path = sb.tmp.path() + "/nobin";
        // Taken before the run, so that user-dirs.dirs is already in the list when the case
        // configures it. The menu entry is then the only file allowed to appear.
        std::vector<std::string> want = sb.files();
        want.push_back("data/applications/" + std::string(mb::EntryFileName));
        std::sort(want.begin(), want.end());
        EXPECT_EQ(sb.run(CVSETUP_PATH), 0) << c.what;
        EXPECT_EQ(sb.files(), want) << c.what;
        // The file list cannot show an empty folder, so these two checks make sure that no desktop
        // folder was created.
        EXPECT_FALSE(QFileInfo::exists(sb.home() + "/Schreibtisch")) << c.what;
        EXPECT_FALSE(QFileInfo::exists(sb.home() + "/Desktop")) << c.what;
    }
}

TEST(Cvsetup, DesktopFolderWithoutTheToolIsHomeDesktop) {
    Sandbox sb;
    sb.path = sb.tmp.path() + "/nobin";
    QDir().mkpath(sb.home() + "/Desktop");
    EXPECT_EQ(sb.run(CVSETUP_PATH), 0);
    EXPECT_TRUE(QFileInfo::exists(sb.home() + "/Desktop/" + mb::EntryFileName));
}

// An installed tree (here a flat one with the marker) has its menu entry
// already: cvsetup makes and removes the desktop shortcut only, and says
// there is nothing to do without a desktop folder.
TEST(Cvsetup, InstalledTreeOnlyTouchesTheDesktopShortcut) {
    Sandbox sb;
    const QString root = sb.tmp.path() + "/usr";
    const QString setup = MakeTree(root);
    QFile marker(root + "/bin/INSTALLED");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // The entry the package put into the menu folder stays untouched.
    QDir().mkpath(sb.data() + "/applications");
    QFile installed(sb.menuEntry());
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.write("[Desktop Entry]\n");
    installed.close();

    std::vector<std::string> before = sb.files();
    EXPECT_EQ(sb.run(setup), 0);
    EXPECT_EQ(sb.files(), before);  // no desktop folder: nothing to do

    QDir().mkpath(sb.home() + "/Desktop");
    EXPECT_EQ(sb.run(setup), 0);
    const QString shortcut = sb.home() + "/Desktop/" + mb::EntryFileName;
    ASSERT_TRUE(QFileInfo::exists(shortcut));
    EXPECT_EQ(ExecArgs(Key(ReadAll(shortcut), "Exec")), QStringList{root + "/bin/cvmini"});
    EXPECT_EQ(ReadAll(sb.menuEntry()), "[Desktop Entry]\n");

    EXPECT_EQ(sb.run(setup, {"--remove"}), 0);
    EXPECT_FALSE(QFileInfo::exists(shortcut));
    EXPECT_EQ(ReadAll(sb.menuEntry()), "[Desktop Entry]\n");
}

TEST(Cvsetup, BadArgumentIsRefused) {
    Sandbox sb;
    EXPECT_EQ(sb.run(CVSETUP_PATH, {"--bogus"}), 2);
    // The argument has to be checked before the first file is written.
    EXPECT_TRUE(sb.files().empty());
}

}  // namespace
