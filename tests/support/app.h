// The one application object of a test binary that shows windows:
// created on first use, offscreen unless QT_QPA_PLATFORM says otherwise.
#pragma once

#include <QApplication>

namespace mbtest {

inline QApplication* EnsureApp() {
    if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return a;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "mbtest";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}

}  // namespace mbtest
