#include "CVlayout.h"

#include "CVglob.h"
#include "CVtable.h"

namespace mb {

int DesktopClass(int width, int height) {
    if (height > 766 && width > 1022) return 2;
    if (height > 598 && width > 798) return 1;
    return 0;
}

int ChooseScreenClass(int desktopClass, int screenSizeMax, bool& tooSmall) {
    tooSmall = false;
    if (desktopClass == 2 && screenSizeMax >= 2) return 2;
    if (desktopClass >= 1 && screenSizeMax >= 1) return 1;
    tooSmall = true;
    return 0;
}

QSize TableClientSize(int screenClass) {
    if (screenClass == 2) return {892, 664};
    if (screenClass == 1) return {784, 532};
    return {626, 420};
}

QPoint DummyBadgePoint(int, int) { return {}; }

void LayoutTable(TableControls&, const CVglob&) {}

}  // namespace mb
