// TFormSetup: the "Create Icons" window of cvsetup. It shows while the
// menu entry and the desktop shortcut are written, then closes itself.
#pragma once

#include <QLabel>
#include <QWidget>

#include "CVdesktopEntry.h"

namespace mb {

class TFormSetup : public QWidget {
    Q_OBJECT
  public:
    // withMenu false: an installed tree, whose menu entry stands already.
    explicit TFormSetup(const QString& setupFolder, bool withMenu = true,
                        QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;  // "Create Icons"
    SetupResult Result;
    bool Done = false;

  protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void FormActivate();
    QString setupFolder_;
    bool withMenu_ = true;
    bool started_ = false;
};

}  // namespace mb
