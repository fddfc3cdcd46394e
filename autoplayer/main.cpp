// cvauto: the closed room of a team match. The game starts it with the
// play level, T-10 and LeadFromAK; it plays every deal of CLOSED.HND in
// its program folder and leaves a result file per deal.
#include <QApplication>

#include "CVprogramIcon.h"
#include "CvpCntl.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("cvauto");
    app.setWindowIcon(mb::ProgramIcon());
    mb::AutoStartOptions opt;
    opt.programDir = QCoreApplication::applicationDirPath();
    for (int i = 1; i < argc; ++i) opt.args.emplace_back(argv[i]);
    mb::TFormAuto w(opt);
    if (w.WithArguments() && !w.DevelopmentMode()) {
        // Beside the game: minimized, never taking the focus from it.
        w.setAttribute(Qt::WA_ShowWithoutActivating);
        w.showMinimized();
    } else {
        w.show();
    }
    return app.exec();
}
