// The table's size classes and the positions of its controls.
#pragma once

#include <QPoint>
#include <QSize>

namespace mb {

struct CVglob;
struct TableControls;

// Class of a desktop: 2 above 1022 x 766, 1 above 798 x 598, else 0.
int DesktopClass(int width, int height);

// The class the table uses: 2 when the desktop allows it and ScreenSizeMax
// is at least 2, 1 when the desktop is at least 1 and ScreenSizeMax at
// least 1, else 0 with tooSmall set (the program must then end).
int ChooseScreenClass(int desktopClass, int screenSizeMax, bool& tooSmall);

// Client area of a class: 892 x 664, 784 x 532, 626 x 420.
QSize TableClientSize(int screenClass);

// Top-left of the dummy badge at screen position 0..3.
QPoint DummyBadgePoint(int screenClass, int position);

// The trick bars of the play panel: top of bar 1..13 (bar 1 at the
// bottom), and the level line for k tricks, between bar k and bar k + 1.
int TrickBarTop(int bar);
constexpr int TrickLineTop(int k) { return 218 - 12 * k; }

// Places every control of the table for g.ScreenClass (class -1 is taken
// as 0) and sizes the parent to the class's client area.
void LayoutTable(TableControls& t, const CVglob& g);

}  // namespace mb
