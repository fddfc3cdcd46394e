// cvauto: the closed room of a team match. The game starts it with the
// play level, T-10 and LeadFromAK; it plays every deal of CLOSED.HND in
// the match folder (its program folder in a portable tree) and leaves a
// result file per deal there.
#include <QApplication>

#include "CVprogramIcon.h"
#include "CvpCntl.h"
#include "common/mbpaths.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("cvauto");
    app.setWindowIcon(mb::ProgramIcon());
    mb::AutoStartOptions opt;
    opt.programDir = QCoreApplication::applicationDirPath();
    // The same folders as the game's, which started it in the match folder.
    const mb::TreePaths paths = mb::ResolveTreePaths(opt.programDir.toStdString());
    opt.settingsFile = QString::fromStdString(paths.settingsFile);
    opt.matchDir = QString::fromStdString(paths.matchDir);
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
