#include "CVtable.h"

#include <QMouseEvent>

namespace mb {

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        emit clicked();
        e->accept();
        return;
    }
    QLabel::mousePressEvent(e);
}

void CreateTableControls(QWidget* parent, TableControls& t) { t.Table = parent; }
void SetTableCaptions(TableControls&) {}

}  // namespace mb
