/*
 * Lets the user choose between playing one seat and controlling the ticked seats, and hands the
 * choice back as a mode and four flags. The constructor builds the widgets and their connections
 * once. Each Ask then renews the captions, loads the caller's mode into the radio buttons and
 * boxes, runs the dialog modally and reads the same widgets after OK. The widgets hold all the
 * state, and UpdateBoxes keeps the check boxes in line with the radio buttons.
 */
#include "UnitPmod.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CVTerms.h"
#include "CVdialog.h"
#include "CVglob.h"
#include "CVnotation.h"

namespace mb {

namespace {

// A small table seen from above: the bottom hand face up (yours), the
// other three face down.
QPixmap NormalModePicture() {
    // The size equals the icon size set in the constructor; change both together. Each hand lies 4
    // pixels from its edge, so the bottom one spans y 48 to 60.
    QPixmap p(64, 64);
    p.fill(QColor(0, 128, 0));
    QPainter g(&p);
    g.setPen(Qt::black);
    const QRect hands[4] = {{20, 48, 24, 12}, {4, 20, 12, 24}, {20, 4, 24, 12}, {48, 20, 12, 24}};
    for (int i = 0; i < 4; ++i) {
        g.setBrush(i == 0 ? QColor(Qt::white) : QColor(40, 60, 160));
        g.drawRect(hands[i]);
    }
    g.setBrush(QColor(Qt::yellow));
    g.drawEllipse(QPoint(32, 42), 3, 3);
    return p;
}

}  // namespace

TDilgPmod::TDilgPmod(QWidget* parent) : QDialog(parent) {
    setObjectName("TDilgPmod");
    setModal(true);
    RadioBtnNormal = new QRadioButton(this);
    RadioBtnNormal->setObjectName("RadioBtnNormal");
    RadioBtnMulti = new QRadioButton(this);
    RadioBtnMulti->setObjectName("RadioBtnMulti");
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setIcon(NormalModePicture());
    BitBtn1->setIconSize(QSize(64, 64));
    // A push button in a dialog is an auto-default button unless told otherwise; switched off, the
    // picture cannot take Enter away from OK.
    BitBtn1->setAutoDefault(false);
    BitBtn1->setFocusPolicy(Qt::NoFocus);
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName("Label1");
    static constexpr const char* BoxNames[4] = {"CheckBoxN", "CheckBoxS", "CheckBoxE", "CheckBoxW"};
    auto* pl = new QVBoxLayout(Panel1);
    pl->addWidget(Label1);
    for (int s = 0; s < 4; ++s) {
        CheckBox[s] = new QCheckBox(Panel1);
        CheckBox[s]->setObjectName(BoxNames[s]);
        pl->addWidget(CheckBox[s]);
    }
    // A frame and a label have no clicked signal, so eventFilter watches for their mouse presses.
    Panel1->installEventFilter(this);
    Label1->installEventFilter(this);
    BitBtn3 = NewButton(this, "BitBtn3", true);
    BitBtn4 = NewButton(this, "BitBtn4");

    auto* normal = new QHBoxLayout;
    normal->addWidget(RadioBtnNormal);
    normal->addStretch();
    normal->addWidget(BitBtn1);
    auto* multi = new QHBoxLayout;
    multi->addWidget(RadioBtnMulti, 0, Qt::AlignTop);
    multi->addStretch();
    multi->addWidget(Panel1);
    auto* row = ButtonRow({BitBtn3, BitBtn4});
    auto* col = new QVBoxLayout(this);
    col->addLayout(normal);
    col->addLayout(multi);
    col->addLayout(row);

    // One connection serves both directions: the two buttons exclude each other, so a change to
    // either one toggles RadioBtnNormal.
    connect(RadioBtnNormal, &QRadioButton::toggled, this, [this] { UpdateBoxes(); });
    connect(BitBtn1, &QPushButton::clicked, RadioBtnNormal,
            [this] { RadioBtnNormal->setChecked(true); });
    connect(BitBtn3, &QPushButton::clicked, this, &TDilgPmod::OkClick);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
    KeyboardRadioGroup({RadioBtnNormal, RadioBtnMulti});
    SetCaptions(0);
}

void TDilgPmod::SetCaptions(int symbolNo) {
    setWindowTitle(Tx(550));
    SetButtonCaption(RadioBtnNormal, 552, 3);
    SetButtonCaption(RadioBtnMulti, 553, 3);
    SetLabelCaption(Label1, 555, 3);
    for (int s = 0; s < 4; ++s) {
        CheckBox[s]->setText(SeatName(symbolNo, s));
        SetTermFont(CheckBox[s], 3);
    }
    SetButtonCaption(BitBtn3, 1, 3);
    SetButtonCaption(BitBtn4, 2, 3);
    AddAccelerators(
        {RadioBtnNormal, RadioBtnMulti, CheckBox[0], CheckBox[1], CheckBox[2], CheckBox[3]});
}

std::optional<TDilgPmod::Choice> TDilgPmod::Ask(int playerMode, const int control[4],
                                                int symbolNo) {
    SetCaptions(symbolNo);
    const bool normal = playerMode == 1;
    (normal ? RadioBtnNormal : RadioBtnMulti)->setChecked(true);
    // In normal mode the boxes start empty whatever control holds, so a change to multi-control
    // begins with no seat ticked.
    for (int s = 0; s < 4; ++s) CheckBox[s]->setChecked(!normal && control[s] == 1);
    // Needed besides the toggled connection, which stays silent when RadioBtnNormal already has
    // the wanted state, as on a first call in multi-control mode.
    UpdateBoxes();
    PlaceDialogAt(this, 40, 65);
    (normal ? RadioBtnNormal : RadioBtnMulti)->setFocus();
    if (exec() != Accepted) return std::nullopt;
    Choice c;
    bool any = false;
    for (int s = 0; s < 4; ++s) {
        c.control[s] = CheckBox[s]->isChecked() ? 1 : 0;
        any |= c.control[s] == 1;
    }
    // Ticks in boxes 0 and 2 give control {1, 0, 1, 0} and mode 3. Disabled boxes keep their
    // ticks, so with mode 1 control may still hold ones; the mode has to be looked at first.
    c.mode = RadioBtnNormal->isChecked() ? 1 : (any ? 3 : 0);
    return c;
}

// Passes the press on after selecting the mode, so the widgets still handle it as usual.
bool TDilgPmod::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && (obj == Panel1 || obj == Label1))
        RadioBtnMulti->setChecked(true);
    return QDialog::eventFilter(obj, e);
}

void TDilgPmod::UpdateBoxes() {
    for (QCheckBox* b : CheckBox) b->setEnabled(RadioBtnMulti->isChecked());
}

void TDilgPmod::OkClick() { accept(); }

}  // namespace mb
