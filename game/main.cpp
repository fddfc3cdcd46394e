// cvmini: the game window.
#include <QApplication>

#include "CVglob.h"
#include "CVinit.h"
#include "CVnewses.h"
#include "CVprogramIcon.h"
#include "UnitHist.h"
#include "UnitMain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setDesktopFileName("zelvo-minibridge");
    app.setWindowIcon(mb::ProgramIcon());
    mb::StartOptions opt;
    opt.programDir = QCoreApplication::applicationDirPath();
    const int failed = mb::StartUp(opt);
    if (failed == 1) return 1;
    mb::TFormMain* f = mb::FormMain();
    if (!failed) {
        f->show();
        f->activateWindow();  // the keyboard plays: the table takes the focus
    }
    // A failed start has posted its quit request: the loop ends at once.
    const int rc = app.exec();
    mb::CloseProgram();
    // The last deal's solver finishes and the history file is closed.
    mb::ResetGameHistory();
    return rc;
}
