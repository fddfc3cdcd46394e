// cvsetup: puts the game into the desktop's menu and onto the desktop
// (cvsetup --remove takes both away again). Run once after installing.
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

#include "CVdesktopEntry.h"
#include "CVprogramIcon.h"
#include "UnitSetup.h"
#include "common/mbpaths.h"

namespace {

// Created and removed paths go to stdout and failures to stderr; one failure is enough to make the
// exit code 1, whatever else succeeded.
int Report(const mb::SetupResult& r) {
    QTextStream out(stdout), err(stderr);
    for (const QString& p : r.Created) out << "created " << p << "\n";
    for (const QString& p : r.Removed) out << "removed " << p << "\n";
    for (const QString& p : r.Failed) err << "cvsetup: " << p << "\n";
    return r.Failed.isEmpty() ? 0 : 1;
}

// Without a display (a terminal over ssh, a package script) there is no
// window to show, and Qt would abort for want of one.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The folder of this program, before any Qt application exists.
QString OwnFolder(const char* argv0) {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    const QString exe = n > 0 ? QString::fromLocal8Bit(buf, int(n)) : QString::fromLocal8Bit(argv0);
    return QFileInfo(exe).absolutePath();
}

}  // namespace

int main(int argc, char** argv) {
    // An installed tree (a package, cmake --install) brings its menu
    // entry with it: only the desktop shortcut is left to make.
    const QString own = OwnFolder(argv[0]);
    const bool installed = mb::ResolveTreePaths(own.toStdString()).mode == mb::TreeMode::Installed;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--remove") {
            QCoreApplication core(argc, argv);
            return Report(mb::RemoveIcons(!installed));
        }
        if (a == "--help" || a == "-h") {
            QTextStream(stdout)
                << "usage: cvsetup [--remove]\n"
                   "  Creates the Zelvo MiniBridge menu entry and desktop shortcut\n"
                   "  for the tree this cvsetup belongs to; --remove takes them away.\n"
                   "  An installed game has its menu entry already: only the desktop\n"
                   "  shortcut is made or removed.\n";
            return 0;
        }
        QTextStream(stderr) << "cvsetup: unknown argument " << a << " (try --help)\n";
        return 2;
    }
    if (installed) {
        QCoreApplication core(argc, argv);
        if (!QFileInfo(mb::DesktopFolder()).isDir()) {
            QTextStream(stdout) << "Nothing to do: the game's menu entry is installed with it, "
                                   "and there is no desktop folder for a shortcut.\n";
            return 0;
        }
    }
    if (!HasDisplay()) {
        QCoreApplication core(argc, argv);
        return Report(mb::CreateIcons(mb::SetupFolder(own), !installed));
    }
    QApplication app(argc, argv);
    app.setWindowIcon(mb::ProgramIcon());
    mb::TFormSetup form(mb::SetupFolder(own), !installed);
    form.show();
    form.activateWindow();
    app.exec();
    return Report(form.Result);
}
