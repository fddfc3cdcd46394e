/*
 * Builds the window icon from PNGs located relative to the running executable, so the application
 * object must exist first.
 */
#include "CVprogramIcon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mb {

QString SetupFolder(const QString& appDir) {
    QDir d(appDir);
    d.cdUp();
    return QDir::cleanPath(d.absolutePath());
}

QIcon ProgramIcon() {
    const QString share =
        SetupFolder(QCoreApplication::applicationDirPath()) + "/share/icons/hicolor/";
    QIcon icon;
    for (int s : IconSizes) {
        const QString f = share + QString("%1x%1/apps/").arg(s) + AppId + ".png";
        // Qt loads added files on demand, so a missing size has to be skipped here.
        if (QFileInfo::exists(f)) icon.addFile(f, QSize(s, s));
    }
    return icon;
}

}  // namespace mb
