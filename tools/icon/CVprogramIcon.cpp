#include "CVprogramIcon.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "CVdesktopEntry.h"

namespace mb {

QIcon ProgramIcon() {
    const QString share =
        SetupFolder(QCoreApplication::applicationDirPath()) + "/share/icons/hicolor/";
    QIcon icon;
    for (int s : IconSizes) {
        const QString f = share + QString("%1x%1/apps/").arg(s) + AppId + ".png";
        if (QFileInfo::exists(f)) icon.addFile(f, QSize(s, s));
    }
    return icon;
}

}  // namespace mb
