// cvsetup: puts the game into the desktop's menu and onto the desktop
// (cvsetup --remove takes both away again). Run once after installing.
#include <QApplication>
#include <QTextStream>

#include "CVdesktopEntry.h"
#include "CVprogramIcon.h"
#include "UnitSetup.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--remove") {
            QCoreApplication core(argc, argv);
            return Report(mb::RemoveIcons());
        }
        if (a == "--help" || a == "-h") {
            QTextStream(stdout)
                << "usage: cvsetup [--remove]\n"
                   "  Creates the Zelvo MiniBridge menu entry and desktop shortcut\n"
                   "  for the tree this cvsetup belongs to; --remove takes them away.\n";
            return 0;
        }
        QTextStream(stderr) << "cvsetup: unknown argument " << a << " (try --help)\n";
        return 2;
    }
    if (!HasDisplay()) {
        QCoreApplication core(argc, argv);
        return Report(mb::CreateIcons(mb::SetupFolder(QCoreApplication::applicationDirPath())));
    }
    QApplication app(argc, argv);
    app.setWindowIcon(mb::ProgramIcon());
    mb::TFormSetup form(mb::SetupFolder(QCoreApplication::applicationDirPath()));
    form.show();
    form.activateWindow();
    app.exec();
    return Report(form.Result);
}
