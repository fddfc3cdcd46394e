/*
 * Words scored boards as display texts and shows one deal's score in a window, with a panel for
 * the closed room in a team match. Three free functions do the wording from plain data and touch
 * no widget; MakeImpPanelTexts builds on MakeContractLines. Fill copies the deal's texts into the
 * labels, records the position in FilledDeal and hands over to FillTeam, which reads that
 * position. The buttons other than Close only emit signals, so whoever connects to them decides
 * what opens. The constructor and FillTeam both end in FitHeight, which settles the window's size.
 */
#include "UnitSc.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace mb {

LastDealTexts MakeLastDealTexts(const ScoreSession& s, const BoardResult& r,
                                const ScoreParts& parts, int tricks) {
    LastDealTexts t;
    t.BoardNo = FTx(186) + " " + QString::number(s.boardOf(s.DealIndex));
    // A passed-out board keeps just its number and text 193. The other strings stay empty and the
    // amounts 0, so Fill wipes whatever an earlier deal left in the labels.
    if (r.status == StatusPassedOut || !r.hasContract()) {
        t.Contract1 = FTx(193);
        return t;
    }
    const char level = r.contract.c[0];
    const int strain = StrainFromLetter(r.contract.c[1]);
    t.Contract1 = FTx(190) + ": " + FTx(level == '1' ? 191 : 192);
    // The clamp stops a negative strain from picking a text before 195: strain 3 gives text 198,
    // and a value below 0 falls back to 195.
    t.Contract2 = FTx(194) + ": " + FTx(195 + std::max(0, strain));
    t.Declarer = FTx(170) + ": " + FSeatName(r.status);
    if (parts.over >= 0) {
        t.MadeDown = FTx(400) + "  " + QString::number(tricks) + " " + FTx(403);
    } else {
        // over is negative here, so -2 is shown as 2; exactly 1 takes text 402 instead of 403.
        const int down = -parts.over;
        t.MadeDown = FTx(401) + "  " + QString::number(down) + " " + FTx(down == 1 ? 402 : 403);
    }
    // The amounts are turned to the side of YourSeat, while the test for made or down keeps using
    // the unturned parts.over.
    const ScoreParts u = UserView(parts, r.status, s.YourSeat);
    t.TrickPt = u.contractPoints + u.overtrickPoints;
    t.PartScore = u.partScoreBonus;
    t.Game = u.gameBonus;
    // A failed contract shows its whole amount here as well as in Total; a made one shows 0.
    t.Undertrick = parts.over < 0 ? u.total : 0;
    t.Total = u.total;
    return t;
}

ContractLines MakeContractLines(const BoardResult& r) {
    ContractLines t;
    if (r.status == StatusPassedOut || !r.hasContract()) {
        t.target = FTx(193);
        return t;
    }
    const int strain = StrainFromLetter(r.contract.c[1]);
    t.target = FTx(190) + ": " + FTx(r.contract.c[0] == '1' ? 191 : 192);
    t.trump = FTx(194) + ": " + FTx(195 + std::max(0, strain));
    t.declarer = FTx(170) + ": " + FSeatName(r.status);
    if (r.result >= 0) {
        // result counts from six tricks: 3 is shown as 9 tricks, while a negative value is the
        // number of tricks short.
        t.madeDown = FTx(400) + "  " + QString::number(r.result + 6) + " " + FTx(403);
    } else {
        const int down = -r.result;
        t.madeDown = FTx(401) + "  " + QString::number(down) + " " + FTx(down == 1 ? 402 : 403);
    }
    return t;
}

ImpPanelTexts MakeImpPanelTexts(const ScoreSession& s, int deal) {
    ImpPanelTexts t;
    t.line[0] = FTx(405);
    // The range test has to come first, because Closed[deal - 1] may only be read for 1 to 32.
    // Without a played closed-room board the heading and two lines of notice are filled, and diff
    // and imps stay empty.
    if (deal < 1 || deal > 32 || !s.Closed[deal - 1].played()) {
        t.line[2] = FTx(406);
        t.line[4] = FTx(407);
        return t;
    }
    const BoardResult& closed = s.Closed[deal - 1];
    const BoardResult& open = s.Open[deal - 1];
    const ContractLines c = MakeContractLines(closed);
    t.line[1] = c.target;
    t.line[2] = c.trump;
    t.line[3] = c.declarer;
    t.line[4] = c.madeDown;
    const bool userNs = SideOf(s.YourSeat) == 0;
    // The stored score is from side 0's view, so it changes sign for a user of the other side: 420
    // becomes -420, padded on the left to six characters. A board without a contract counts as 0.
    const int closedScore = closed.hasContract() ? closed.score : 0;
    t.line[5] = FSideLabel(SideOf(s.YourSeat)) + ":" +
                QString::number(userNs ? closedScore : -closedScore).rightJustified(6);
    const int diff = TeamDifference(open, closed, s.YourSeat);
    // A gain gets its plus sign here, a loss brings its minus from QString::number, and zero has
    // no sign: +50, -50, 0.
    t.diff = FTx(408) + (diff > 0 ? " +" : " ") + QString::number(diff);
    const int imps = ImpsOf(diff);
    t.imps = FTx(720) + (imps > 0 ? " +" : " ") + QString::number(imps);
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
    ImpPanel = new QFrame(this);
    ImpPanel->setObjectName("ImpPanel");
    ImpPanel->setFrameShape(QFrame::Box);
    auto* imp = new QVBoxLayout(ImpPanel);
    imp->setContentsMargins(8, 4, 8, 4);
    imp->setSpacing(0);
    for (int i = 0; i < 6; ++i) {
        ImpLine[i] = new QLabel(ImpPanel);
        ImpLine[i]->setObjectName(QString("ImpLine%1").arg(i));
        imp->addWidget(ImpLine[i]);
    }
    ImpLine5d = new QLabel(ImpPanel);
    ImpLine5d->setObjectName("ImpLine5d");
    imp->addWidget(ImpLine5d);
    ImpLine5i = new QLabel(ImpPanel);
    ImpLine5i->setObjectName("ImpLine5i");
    imp->addWidget(ImpLine5i);
    // A width of its own, so that the numbers beside it stay in place
    // whatever the closed room's lines say.
    ImpPanel->setFixedWidth(180);
    ImpPanel->hide();
    ContinuationMsg = label("ContinuationMsg");
    ContinuationMsg->setWordWrap(true);
    ContinuationMsg->hide();
    ScoreSheetBtn = new QPushButton(this);
    ScoreSheetBtn->setObjectName("ScoreSheetBtn");
    connect(ScoreSheetBtn, &QPushButton::clicked, this, &TFormSc::ScoreSheetRequested);
    ClosedRoomBtn = new QPushButton(this);
    ClosedRoomBtn->setObjectName("ClosedRoomBtn");
    ClosedRoomBtn->hide();
    // FilledDeal is read at the click, not at the connection, so the signal carries the position
    // of the latest Fill.
    connect(ClosedRoomBtn, &QPushButton::clicked, this,
            [this] { emit ClosedRoomRequested(FilledDeal); });
    AnalysisBtn = new QPushButton(this);
    AnalysisBtn->setObjectName("AnalysisBtn");
    connect(AnalysisBtn, &QPushButton::clicked, this, &TFormSc::AnalysisRequested);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->addWidget(BoardNo, 0, 0, 1, 2);
    grid->addWidget(Contract1, 1, 0, 1, 2);
    grid->addWidget(Contract2, 2, 0, 1, 2);
    grid->addWidget(Declarer, 3, 0, 1, 2);
    grid->addWidget(MadeDown, 4, 0, 1, 2);
    int row = 0;
    for (auto [lb, n] : {std::pair{TrickPtLb, TrickPt},
                         {PartScoreLb, PartScore},
                         {GameLb, Game},
                         {UndertrickLb, Undertrick},
                         {TotalLb, Total}}) {
        grid->addWidget(lb, row, 2);
        grid->addWidget(n, row, 3);
        ++row;
    }
    grid->setColumnMinimumWidth(3, 60);
    grid->addWidget(ImpPanel, 5, 0, 1, 2, Qt::AlignTop);
    grid->addWidget(ContinuationMsg, 5, 2, 1, 2, Qt::AlignTop);
    grid->setRowStretch(6, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseBtn);
    buttons->addWidget(ScoreSheetBtn);
    buttons->addWidget(ClosedRoomBtn);
    buttons->addWidget(AnalysisBtn);
    buttons->addStretch();
    grid->addLayout(buttons, 7, 0, 1, 4);
    SetCaptions();
    FitHeight();
}

// The window is 453 x 293; its rows move closer together when their
// fonts need it, and only lines that still do not fit (the taller East
// Asian fonts in a team match) make it taller, never overlapping.
void TFormSc::FitHeight() {
    // The cast relies on the constructor having installed a grid layout. Spacing -1 stands for the
    // style's own distance; the first of the four values that fits is kept. activate makes the
    // layout recompute before its minimum height is read.
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int spacing : {-1, 4, 2, 0}) {
        grid->setVerticalSpacing(spacing);
        grid->activate();
        if (grid->totalMinimumSize().height() <= 293) {
            setFixedSize(453, 293);
            return;
        }
    }
    // Reached when even spacing 0 is too tall. The rows get 2 pixels back and the window takes the
    // height they need, say 310 instead of 293, at the same width.
    grid->setVerticalSpacing(2);
    grid->activate();
    setFixedSize(453, grid->totalMinimumSize().height());
}

void TFormSc::SetCaptions() {
    setWindowTitle(FTx(410));
    // Labels passed -1 have no caption number. Their words come from Fill and FillTeam, or for
    // ContinuationMsg from the two texts joined below.
    for (QLabel* l : {BoardNo, Contract1, Contract2, Declarer, MadeDown}) FormsLabel(l, -1, 1);
    FormsLabel(TrickPtLb, 412, 3);
    FormsLabel(PartScoreLb, 413, 3);
    FormsLabel(GameLb, 414, 3);
    FormsLabel(UndertrickLb, 415, 3);
    FormsLabel(TotalLb, 416, 3);
    for (QLabel* l : {TrickPt, PartScore, Game, Undertrick, Total}) FormsLabel(l, -1, 3);
    FormsButton(CloseBtn, 3, 3);
    for (QLabel* l : ImpLine) FormsLabel(l, -1, 3);
    FormsLabel(ImpLine5d, -1, 3);
    FormsLabel(ImpLine5i, -1, 3);
    FormsLabel(ContinuationMsg, -1, 3);
    ContinuationMsg->setText(FTx(420) + "\n" + FTx(421));
    FormsButton(ScoreSheetBtn, 137, 3);
    FormsButton(ClosedRoomBtn, 138, 3);
    FormsButton(AnalysisBtn, 706, 3);
}

void TFormSc::Fill(const ScoreSession& s, const BoardResult& r, const ScoreParts& parts,
                   int tricks) {
    const LastDealTexts t = MakeLastDealTexts(s, r, parts, tricks);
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
    // Must be set before FillTeam, which chooses the closed-room board and its button by this
    // position.
    FilledDeal = s.DealIndex;
    FillTeam(s);
}

// Needs only the FilledDeal of the last Fill, so the team part can be refreshed alone. The
// analysis button asks isHidden and not isVisible, because a child of a window not yet shown is
// never visible, even when it was switched on.
void TFormSc::FillTeam(const ScoreSession& s) {
    ImpPanel->setVisible(s.TeamMatch);
    // Offered once this deal's closed-room record has arrived.
    ClosedRoomBtn->setVisible(s.TeamMatch && FilledDeal >= 1 && FilledDeal <= 32 &&
                              s.Closed[FilledDeal - 1].played());
    // The row holds three buttons: with the closed room's, the analysis
    // is reached from the Score menu.
    AnalysisBtn->setVisible(ClosedRoomBtn->isHidden());
    ContinuationMsg->setVisible(s.TeamMatch && s.ClosedRoomFinished);
    // Hidden widgets take no room in the layout, so the height is fitted again on both paths.
    if (!s.TeamMatch) {
        FitHeight();
        return;
    }
    const ImpPanelTexts t = MakeImpPanelTexts(s, FilledDeal);
    for (int i = 0; i < 6; ++i) ImpLine[i]->setText(t.line[i]);
    ImpLine5d->setText(t.diff);
    ImpLine5i->setText(t.imps);
    FitHeight();
}

void TFormSc::ShowOver(QWidget& main, int screenClass, bool takeKeyboard) {
    const bool large = screenClass == 2;
    // The top is measured from the main window's client area.
    const QWidget* client = static_cast<QMainWindow&>(main).centralWidget();
    // Without a central widget the main window's own top is used instead. The cast above requires
    // main to be a QMainWindow.
    const int clientTop = client ? client->mapToGlobal(QPoint(0, 0)).y() : main.y();
    move(main.frameGeometry().left() + (large ? 122 : 65), clientTop + (large ? 105 : 87));
    show();
    raise();
    if (takeKeyboard) activateWindow();
}

void TFormSc::keyPressEvent(QKeyEvent* e) {
    if (!CloseOnEscape(this, e)) QWidget::keyPressEvent(e);
}

void TFormSc::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    ReturnKeyboard(this);
}

}  // namespace mb
