#include "UnitSc.h"

#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "CVTerms.h"
#include "CVglob.h"
#include "CVnotation.h"

namespace mb {

LastDealTexts MakeLastDealTexts(const CVglob& cv, const BoardResult& r, const ScoreParts& parts,
                                int tricks) {
    LastDealTexts t;
    const int board = (cv.DealIndex >= 1 && cv.DealIndex <= 32) ? cv.BoardNo[cv.DealIndex - 1] : 0;
    t.BoardNo = Tx(186) + " " + QString::number(board ? board : cv.DealIndex);
    if (r.status == StatusPassedOut || !r.hasContract()) {
        t.Contract1 = Tx(193);
        return t;
    }
    const char level = r.contract.c[0];
    const int strain = StrainFromLetter(r.contract.c[1]);
    t.Contract1 = Tx(190) + ": " + Tx(level == '1' ? 191 : 192);
    t.Contract2 = Tx(194) + ": " + Tx(195 + std::max(0, strain));
    t.Declarer = Tx(170) + ": " + SeatName(cv.Settings.SymbolNo, r.status);
    if (parts.over >= 0) {
        t.MadeDown = Tx(400) + "  " + QString::number(tricks) + " " + Tx(403);
    } else {
        const int down = -parts.over;
        t.MadeDown = Tx(401) + "  " + QString::number(down) + " " + Tx(down == 1 ? 402 : 403);
    }
    const ScoreParts u = UserView(parts, r.status, cv.YourSeat);
    t.TrickPt = u.contractPoints + u.overtrickPoints;
    t.PartScore = u.partScoreBonus;
    t.Game = u.gameBonus;
    t.Undertrick = parts.over < 0 ? u.total : 0;
    t.Total = u.total;
    return t;
}

TFormSc::TFormSc(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FormSc");
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    BoardNo = label("BoardNo");
    Contract1 = label("Contract1");
    Contract2 = label("Contract2");
    Declarer = label("Declarer");
    MadeDown = label("MadeDown");
    TrickPtLb = label("TrickPtLb");
    PartScoreLb = label("PartScoreLb");
    GameLb = label("GameLb");
    UndertrickLb = label("UndertrickLb");
    TotalLb = label("TotalLb");
    TrickPt = label("TrickPt");
    PartScore = label("PartScore");
    Game = label("Game");
    Undertrick = label("Undertrick");
    Total = label("Total");
    for (QLabel* n : {TrickPt, PartScore, Game, Undertrick, Total})
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CloseBtn = new QPushButton(this);
    CloseBtn->setObjectName("CloseBtn");
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->addWidget(BoardNo, 0, 0, 1, 2);
    grid->addWidget(Contract1, 1, 0, 1, 2);
    grid->addWidget(Contract2, 2, 0, 1, 2);
    grid->addWidget(Declarer, 3, 0, 1, 2);
    grid->addWidget(MadeDown, 4, 0, 1, 2);
    int row = 0;
    for (auto [lb, n] : {std::pair{TrickPtLb, TrickPt}, {PartScoreLb, PartScore}, {GameLb, Game},
                         {UndertrickLb, Undertrick}, {TotalLb, Total}}) {
        grid->addWidget(lb, row, 2);
        grid->addWidget(n, row, 3);
        ++row;
    }
    grid->setColumnMinimumWidth(3, 60);
    grid->setRowStretch(5, 1);
    grid->addWidget(CloseBtn, 6, 0, 1, 4, Qt::AlignHCenter);
    setFixedSize(453, 293);
    SetCaptions();
}

void TFormSc::SetCaptions() {
    setWindowTitle(Tx(410));
    for (QLabel* l : {BoardNo, Contract1, Contract2, Declarer, MadeDown}) SetLabelCaption(l, -1, 1);
    SetLabelCaption(TrickPtLb, 412, 3);
    SetLabelCaption(PartScoreLb, 413, 3);
    SetLabelCaption(GameLb, 414, 3);
    SetLabelCaption(UndertrickLb, 415, 3);
    SetLabelCaption(TotalLb, 416, 3);
    for (QLabel* l : {TrickPt, PartScore, Game, Undertrick, Total}) SetLabelCaption(l, -1, 3);
    SetButtonCaption(CloseBtn, 3, 3);
}

void TFormSc::Fill(const CVglob& cv, const BoardResult& r, const ScoreParts& parts) {
    const LastDealTexts t = MakeLastDealTexts(cv, r, parts, cv.DeclarerTricks);
    BoardNo->setText(t.BoardNo);
    Contract1->setText(t.Contract1);
    Contract2->setText(t.Contract2);
    Declarer->setText(t.Declarer);
    MadeDown->setText(t.MadeDown);
    TrickPt->setText(QString::number(t.TrickPt));
    PartScore->setText(QString::number(t.PartScore));
    Game->setText(QString::number(t.Game));
    Undertrick->setText(QString::number(t.Undertrick));
    Total->setText(QString::number(t.Total));
}

void TFormSc::ShowOver(QWidget& main, int screenClass) {
    const bool large = screenClass == 2;
    // The top is measured from the main window's client area.
    const QWidget* client = static_cast<QMainWindow&>(main).centralWidget();
    const int clientTop = client ? client->mapToGlobal(QPoint(0, 0)).y() : main.y();
    move(main.frameGeometry().left() + (large ? 122 : 65), clientTop + (large ? 105 : 87));
    show();
    raise();
}

}  // namespace mb
