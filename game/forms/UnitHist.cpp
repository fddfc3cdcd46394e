/*
 * Stores finished deals, adds solver figures to them later, and shows them in a filtered list and
 * in charts. RecordDealInHistory writes a row at once, then a worker thread analyses the deal and
 * its finish handler updates the row and the visible windows. GameHistoryState holds the store,
 * the worker and the team-match rows still waiting for a closed-room result. Both windows copy the
 * rows in Reload and draw from that copy. The end of the file serves the teaching hint and adds
 * the menu commands.
 */
#include "UnitHist.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>

#include "CVTerms.h"
#include "CVcmds.h"
#include "CVdialog.h"
#include "CVglob.h"
#include "CVnewses.h"
#include "CVnotation.h"
#include "CVsettings.h"
#include "UnitAnal.h"
#include "UnitMain.h"
#include "analysis/mbSolver.h"
#include "common/mbpaths.h"
#include "engine/asmGlob.h"
#include "records/CVatomicFile.h"
#include "records/CVhandFile.h"

namespace mb {

// ------------------------------------------------------------ the store

namespace {

struct GameHistoryState {
    std::unique_ptr<HistoryStore> store;
    // The rows of this team match still waiting for the closed room's
    // result, by deal: the room may play a deal after the table did.
    long long waitingRow[32] = {};
    // Full copies of the waiting rows, so that a late result can be written without reading the
    // store again. An entry counts only while its waitingRow is not 0.
    HistoryDeal waiting[32];
    // Stays true after a failure, so GameHistory neither opens the file again nor repeats the
    // message until ResetGameHistory clears it.
    bool tried = false;  // opened once, or failed once and told
    QPointer<QThread> worker;
};

// Never destroyed: Qt's database registry is gone before static
// destructors run. ShutDown closes the file.
GameHistoryState& State() {
    static GameHistoryState* s = [] { return new GameHistoryState; }();
    return *s;
}

// A QPointer turns null when its window is deleted, for example along with the main form, and the
// Show functions then create a new one.
QPointer<TFormHist> HistWindow;
QPointer<TFormProgress> ProgressWindow;

// One text of the row's contract in the notation: "3NT", "4SX", "Pass".
QString ContractText(const HistoryDeal& d, int symbolNo) {
    if (!d.deal.played) return Tx(889);
    ContractParts p;
    // A contract that cannot be parsed is shown as it was stored, without the outer spaces.
    if (!ParseContract(d.contract, p)) return QString::fromStdString(d.contract).trimmed();
    QString s = QString::number(p.level) + StrainName(p.strain, symbolNo);
    if (p.doubled == 1) s += "X";
    if (p.doubled == 2) s += "XX";
    return s;
}

QString RoleText(HistoryRole r) {
    switch (r) {
        case HistoryRole::Declarer:
            return Tx(865);
        case HistoryRole::Dummy:
            return Tx(866);
        case HistoryRole::Defender:
            return Tx(867);
        default:
            return QString();
    }
}

}  // namespace

QString HistoryPath() {
    const QString dir = QDir::cleanPath(Cv().ProgramDir);
    return QString::fromStdString(HistoryFile(ResolveTreePaths(dir.toStdString())));
}

void ResetGameHistory() {
    // The wait comes first, so that a running analysis can still write its figures into the store
    // before it is closed.
    WaitForHistoryAnalysis();
    State().store.reset();
    State().tried = false;
}

// Opens the store at the first call and returns the same one afterwards. Null means that there is
// no history to use, and each caller must test for it.
HistoryStore* GameHistory() {
    GameHistoryState& s = State();
    if (!s.tried) {
        // Set before opening, so a failed attempt counts as well.
        s.tried = true;
        auto store = std::make_unique<HistoryStore>();
        if (store->Open(HistoryPath())) {
            s.store = std::move(store);
        } else if (TFormMain* f = FormMain()) {
            ShowError(f, Tx(876).arg(HistoryPath() + ": " + store->error()));
        }
    }
    return s.store.get();
}

void WaitForHistoryAnalysis() {
    // The pointer is null before the first analysis and again after a finished worker has been
    // deleted. Waiting for a worker that has already finished returns at once.
    QPointer<QThread> w = State().worker;
    if (!w) return;
    w->wait();
    // The row's update is queued to this thread: run it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void FillClosedResults() {
    CVglob& cv = Cv();
    GameHistoryState& st = State();
    // Reads the store directly and not through GameHistory: with no store open, there is nothing
    // to complete and no reason to open one.
    if (!cv.TeamMatch || !st.store) return;
    for (int n = 1; n <= 32; ++n) {
        if (!st.waitingRow[n - 1] || !cv.ClosedRoom[n - 1].played()) continue;
        HistoryDeal& d = st.waiting[n - 1];
        d.closedPlayed = true;
        d.closed = cv.ClosedRoom[n - 1];
        // The mark is cleared only when the write succeeds; after a failure the row stays waiting
        // and the next call tries again.
        if (st.store->SetClosed(d)) st.waitingRow[n - 1] = 0;
    }
}

// Writes the deal just finished and starts its analysis. Nothing is stored without a player mode,
// with a seat outside 0 to 3, or when OpenRoom has no room to give.
void RecordDealInHistory() {
    CVglob& cv = Cv();
    if (cv.PlayerMode == 0 || cv.YourSeat < 0 || cv.YourSeat > 3) return;
    AnalysisRoom room;
    if (!OpenRoom(cv, room)) return;
    HistoryStore* store = GameHistory();
    if (!store) return;
    // Shared, because the worker and its finish handler both use the deal after this function has
    // returned.
    auto d = std::make_shared<HistoryDeal>();
    d->playedAt = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss").toStdString();
    d->deal = room.input;
    d->vulnerable = ScoringVulnerable(cv.Settings.Language) ? 3 : 0;
    // One bit per seat: seat 2 gives 1 << 2, which is 4.
    d->userSeats = 1 << cv.YourSeat;
    d->team = cv.TeamMatch;
    d->level = cv.Settings.PlayLevel;
    d->contract = std::string(room.result.contract.view());
    // The two ending codes are stored as 1 and 2 and anything else as 0. The Analysis button of
    // the history window maps them back, so both places must change together.
    d->ending = room.ending == 530 ? 1 : room.ending == 531 ? 2 : 0;
    d->declarerTricks = cv.DeclarerTricks;
    d->result = room.result;
    if (cv.TeamMatch && cv.ClosedRoom[cv.DealIndex - 1].played()) {
        d->closedPlayed = true;
        d->closed = cv.ClosedRoom[cv.DealIndex - 1];
    }
    QElapsedTimer clock;
    clock.start();
    if (!store->Add(*d)) {
        // Tell once; the deal itself is scored and kept in the session.
        if (TFormMain* f = FormMain()) ShowError(f, Tx(876).arg(store->error()));
        // With the store gone and tried still true, GameHistory returns null from now on, so later
        // deals are neither stored nor complained about.
        State().store.reset();
        return;
    }
    // Milliseconds spent in Add alone; opening the store came before the clock started.
    cv.HistoryWriteMs = int(clock.elapsed());
    GameHistoryState& st = State();
    // This must come before the new row is noted below, or deal 1 would wipe its own entry.
    if (cv.DealIndex == 1)
        for (long long& id : st.waitingRow) id = 0;  // a new session
    // A row waits only if the closed room has not played the deal yet. The copy is taken after
    // Add, so it carries the id that the later update needs.
    if (cv.TeamMatch && !d->closedPlayed && cv.DealIndex >= 1 && cv.DealIndex <= 32) {
        st.waitingRow[cv.DealIndex - 1] = d->id;
        st.waiting[cv.DealIndex - 1] = *d;
    }

    // The solver off the window's thread; the row takes its figures after.
    WaitForHistoryAnalysis();
    auto result = std::make_shared<std::vector<DealAnalysis>>();
    QThread* worker = QThread::create([d, result] {
        // The worker reads the deal and writes to result, and leaves the store and the windows
        // alone. An empty result marks a failure, and the row then stays without figures.
        if (!AnalyseDeals({d->deal}, d->vulnerable, *result)) result->clear();
    });
    // With qApp as context the handler runs in the application's thread, where the store and the
    // windows are used. It starts after the worker's function has ended, so the two do not touch
    // the deal at the same time.
    QObject::connect(worker, &QThread::finished, qApp, [d, result, worker] {
        if (!result->empty()) {
            SetAnalysisOf(*d, (*result)[0]);
            // The store is looked up again here, since it may have been closed while the solver
            // was working.
            if (HistoryStore* s = State().store.get()) s->SetAnalysis(*d);
            if (HistWindow && HistWindow->isVisible()) HistWindow->Reload();
            if (ProgressWindow && ProgressWindow->isVisible()) ProgressWindow->Reload();
        }
        // Deleting the thread object also turns State().worker null.
        worker->deleteLater();
    });
    State().worker = worker;
    worker->start(QThread::LowPriority);
}

// ------------------------------------------------------------ the History window

namespace {

// The order must match the header texts in SetCaptions, which are given by position. ColumnCount
// stays last so that it equals the number of columns.
enum Column {
    ColDate,
    ColBoard,
    ColLevel,
    ColRole,
    ColContract,
    ColDeclarer,
    ColTricks,
    ColScore,
    ColClosed,
    ColLoss,
    ColumnCount
};

// Sorts numbers as numbers.
class NumberItem : public QTableWidgetItem {
  public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& o) const override {
        // Compared as text, "10" would come before "9"; the number itself is kept under UserRole +
        // 1 for this test.
        return data(Qt::UserRole + 1).toDouble() < o.data(Qt::UserRole + 1).toDouble();
    }
};

QTableWidgetItem* Item(const QString& text, int row) {
    auto* it = new QTableWidgetItem(text);
    // The index into rows_ travels with the cell, so a line of the grid still finds its deal after
    // sorting.
    it->setData(Qt::UserRole, row);
    it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    return it;
}

QTableWidgetItem* Number(double v, const QString& text, int row) {
    auto* it = new NumberItem(text);
    it->setData(Qt::UserRole, row);
    it->setData(Qt::UserRole + 1, v);
    it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return it;
}

}  // namespace

TFormHist::TFormHist(QWidget* parent) : QDialog(parent) {
    setObjectName("FormHist");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* top = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    RoleFilter = new QComboBox(this);
    RoleFilter->setObjectName("RoleFilter");
    ResultFilter = new QComboBox(this);
    ResultFilter->setObjectName("ResultFilter");
    FromDate = new QDateEdit(this);
    FromDate->setObjectName("FromDate");
    FromDate->setCalendarPopup(true);
    FromDate->setDisplayFormat("yyyy-MM-dd");
    // Set before the signal is connected, so this start value does not count as a date picked by
    // the user.
    FromDate->setDate(QDate(2000, 1, 1));
    ContractFilter = new QLineEdit(this);
    ContractFilter->setObjectName("ContractFilter");
    ContractFilter->setClearButtonEnabled(true);
    filters->addWidget(RoleFilter);
    filters->addWidget(ResultFilter);
    filters->addWidget(FromDate);
    filters->addWidget(ContractFilter, 1);
    top->addLayout(filters);
    Grid = new QTableWidget(this);
    Grid->setObjectName("HistoryGrid");
    Grid->setColumnCount(ColumnCount);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setStretchLastSection(true);
    top->addWidget(Grid, 1);
    auto* buttons = new QHBoxLayout;
    AnalysisBtn = new QPushButton(this);
    PlayAgainBtn = new QPushButton(this);
    ExportBtn = new QPushButton(this);
    ProgressBtn = new QPushButton(this);
    CloseBtn = new QPushButton(this);
    AnalysisBtn->setObjectName("AnalysisBtn");
    PlayAgainBtn->setObjectName("PlayAgainBtn");
    ExportBtn->setObjectName("ExportBtn");
    ProgressBtn->setObjectName("ProgressBtn");
    CloseBtn->setObjectName("CloseBtn");
    for (QPushButton* b : {AnalysisBtn, PlayAgainBtn, ExportBtn, ProgressBtn})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    top->addLayout(buttons);
    resize(1000, 460);

    connect(RoleFilter, &QComboBox::currentIndexChanged, this, &TFormHist::Fill);
    connect(ResultFilter, &QComboBox::currentIndexChanged, this, &TFormHist::Fill);
    connect(FromDate, &QDateEdit::dateChanged, this, [this] {
        // The mark tells Reload to leave the date alone from now on.
        FromDate->setProperty("picked", true);
        Fill();
    });
    connect(ContractFilter, &QLineEdit::textChanged, this, &TFormHist::Fill);
    connect(Grid, &QTableWidget::itemSelectionChanged, this, &TFormHist::UpdateButtons);
    // A double click presses the button rather than calling its code, so it has no effect while
    // the button is disabled.
    connect(Grid, &QTableWidget::cellDoubleClicked, AnalysisBtn, &QPushButton::click);
    AnalysisBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(ProgressBtn, &QPushButton::clicked, this, [] { ShowProgress(); });
    connect(AnalysisBtn, &QPushButton::clicked, this, [this] {
        const auto sel = Selected();
        // Pressing Enter can reach this default button too; without a selection nothing happens.
        // With several lines selected, the topmost one in the grid is analysed.
        if (sel.empty()) return;
        AnalysisRoom room;
        room.input = sel[0].deal;
        room.result = sel[0].result;
        room.ending = sel[0].ending == 1 ? 530 : sel[0].ending == 2 ? 531 : 0;
        ShowAnalysisOf({room});
    });
    connect(PlayAgainBtn, &QPushButton::clicked, this, [this] {
        const auto sel = Selected();
        // Busy is tested again here, because the button's state dates from the last call of
        // UpdateButtons and play may have started since.
        if (sel.empty() || Cv().Busy) return;
        HandDeals deals;
        deals.count = 1;
        deals.deal[0].boardNo = sel[0].deal.boardNo;
        deals.deal[0].dealer = sel[0].deal.dealer;
        for (int i = 0; i < 16; ++i) deals.deal[0].hands[i] = sel[0].deal.hands[i];
        int boardNo[MaxBoards] = {};
        StoreDeals(deals, Eng().board, boardNo);
        ResetSession();
        Cv().NumDeals = 1;
        // The board numbers wait in a local array while ResetSession runs and are copied into the
        // session after it, just as NumDeals is set after it. SessionReady comes last, when both
        // are in place.
        for (int i = 0; i < MaxBoards; ++i) Cv().BoardNo[i] = boardNo[i];
        SessionReady();
        close();
    });
    connect(ExportBtn, &QPushButton::clicked, this, [this] {
        // The button's text serves as the title, without the & that marks its shortcut letter.
        QFileDialog dlg(this, Tx(875).remove('&'), QString(), Tx(877) + " (*.pbn)");
        dlg.setObjectName("ExportDialog");
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix("pbn");
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
        if (!ExportTo(dlg.selectedFiles().first()))
            ShowError(this, Tx(32) + "\n" + dlg.selectedFiles().first());
    });
    SetCaptions();
}

void TFormHist::SetCaptions() {
    setWindowTitle(Tx(852));
    // Clearing a combo box loses its choice, so the indexes are kept and set again below. They are
    // -1 on the first call, when the boxes are still empty, and become 0.
    const int roleItem = RoleFilter->currentIndex(), resultItem = ResultFilter->currentIndex();
    // Without the block, clearing and refilling would each run Fill with half-built filters.
    RoleFilter->blockSignals(true);
    ResultFilter->blockSignals(true);
    RoleFilter->clear();
    RoleFilter->addItems({Tx(864), Tx(865), Tx(866), Tx(867)});
    ResultFilter->clear();
    ResultFilter->addItems({Tx(868), Tx(869), Tx(870)});
    RoleFilter->setCurrentIndex(roleItem < 0 ? 0 : roleItem);
    ResultFilter->setCurrentIndex(resultItem < 0 ? 0 : resultItem);
    RoleFilter->blockSignals(false);
    ResultFilter->blockSignals(false);
    ContractFilter->setPlaceholderText(Tx(872));
    FromDate->setToolTip(Tx(871));
    Grid->setHorizontalHeaderLabels(
        {Tx(854), Tx(855), Tx(856), Tx(857), Tx(858), Tx(859), Tx(860), Tx(861), Tx(862), Tx(863)});
    AnalysisBtn->setText(Tx(873));
    PlayAgainBtn->setText(Tx(874));
    ExportBtn->setText(Tx(875));
    ProgressBtn->setText(Tx(851));
    CloseBtn->setText(Tx(3));
}

void TFormHist::Reload() {
    rows_.clear();
    if (HistoryStore* s = GameHistory()) s->All(rows_);
    // Until the player picks a date, the filter starts at the first deal.
    if (!FromDate->property("picked").toBool() && !rows_.empty()) {
        // The stored time begins with the date, so "2024-05-01 20:15:00" gives "2024-05-01".
        const QDate first = QDate::fromString(
            QString::fromStdString(rows_.front().playedAt).left(10), "yyyy-MM-dd");
        if (first.isValid()) {
            // An unblocked change would run the dateChanged handler and count as the user's own
            // pick.
            FromDate->blockSignals(true);
            FromDate->setDate(first);
            FromDate->blockSignals(false);
        }
    }
    Fill();
}

bool TFormHist::Passes(const HistoryDeal& d) const {
    const HistoryRole role = d.role();
    // A row without a role is shown only under the first item; testing it apart keeps it clear of
    // the subtraction below.
    if (role == HistoryRole::None && RoleFilter->currentIndex() > 0) return false;
    // The list has an extra first item for all roles, so item 3, the defender, matches role value
    // 2.
    if (RoleFilter->currentIndex() > 0 && int(role) != RoleFilter->currentIndex() - 1) return false;
    if (ResultFilter->currentIndex() == 1 && !d.made()) return false;
    // A deal that was passed out did not fail, so it is kept out of this choice.
    if (ResultFilter->currentIndex() == 2 && (d.made() || !d.deal.played)) return false;
    const QDate played =
        QDate::fromString(QString::fromStdString(d.playedAt).left(10), "yyyy-MM-dd");
    // A row whose date cannot be read is kept rather than hidden.
    if (played.isValid() && played < FromDate->date()) return false;
    const QString want = ContractFilter->text().trimmed();
    // The search looks at the text as the grid shows it, in the current notation, and any part of
    // it matches: "3n" finds "3NT".
    if (!want.isEmpty() &&
        !ContractText(d, Cv().Settings.SymbolNo).contains(want, Qt::CaseInsensitive))
        return false;
    return true;
}

void TFormHist::Fill() {
    const int symbolNo = Cv().Settings.SymbolNo;
    // Sorting must be off while lines are filled; otherwise setting a cell in the sorted column
    // could move the line, and the next cells would land in another one.
    Grid->setSortingEnabled(false);
    Grid->setRowCount(0);
    // i counts the stored rows and r the grid lines; they drift apart as soon as a row is filtered
    // out, so the cells are given i.
    for (int i = 0; i < int(rows_.size()); ++i) {
        const HistoryDeal& d = rows_[size_t(i)];
        if (!Passes(d)) continue;
        const int r = Grid->rowCount();
        Grid->insertRow(r);
        Grid->setItem(r, ColDate, Item(QString::fromStdString(d.playedAt), i));
        Grid->setItem(r, ColBoard, Number(d.deal.boardNo, QString::number(d.deal.boardNo), i));
        Grid->setItem(r, ColLevel, Number(d.level, QString::number(d.level), i));
        Grid->setItem(r, ColRole, Item(RoleText(d.role()), i));
        Grid->setItem(r, ColContract, Item(ContractText(d, symbolNo), i));
        Grid->setItem(r, ColDeclarer,
                      Item(d.deal.played ? SeatName(symbolNo, d.deal.declarer) : QString(), i));
        Grid->setItem(
            r, ColTricks,
            Number(d.declarerTricks, d.deal.played ? QString::number(d.declarerTricks) : "", i));
        Grid->setItem(r, ColScore, Number(d.result.score, QString::number(d.result.score), i));
        Grid->setItem(r, ColClosed,
                      d.closedPlayed ? Number(d.closed.score, QString::number(d.closed.score), i)
                                     : Item(QString(), i));
        // A deal passed out, or one the user only watched, has no loss to count.
        const bool counted = d.role() != HistoryRole::None;
        // A row not analysed yet shows "?" with the sort value -1, which places it below a true
        // loss of 0.
        Grid->setItem(r, ColLoss,
                      !counted     ? Item(QString(), i)
                      : d.analysed ? Number(d.userLoss(), QString::number(d.userLoss()), i)
                                   : Number(-1, "?", i));
    }
    Grid->setSortingEnabled(true);
    // The newest deal first until the player sorts otherwise.
    if (!sortedOnce_) {
        sortedOnce_ = true;
        Grid->sortItems(ColDate, Qt::DescendingOrder);
    }
    Grid->resizeColumnsToContents();
    UpdateButtons();
}

void TFormHist::UpdateButtons() {
    const bool one = !Grid->selectionModel()->selectedRows().isEmpty();
    // Several selected lines are enough as well; the handlers then take the first.
    AnalysisBtn->setEnabled(one);
    PlayAgainBtn->setEnabled(one && !Cv().Busy);
    ExportBtn->setEnabled(Grid->rowCount() > 0);
}

// Gives copies in the order of the grid, so an export follows the filters and the sorting on
// screen. The index in the first column leads back to rows_.
std::vector<HistoryDeal> TFormHist::Shown() const {
    std::vector<HistoryDeal> out;
    for (int r = 0; r < Grid->rowCount(); ++r)
        out.push_back(rows_[size_t(Grid->item(r, 0)->data(Qt::UserRole).toInt())]);
    return out;
}

// Whole lines are selected, so testing the first cell is enough.
std::vector<HistoryDeal> TFormHist::Selected() const {
    std::vector<HistoryDeal> out;
    for (int r = 0; r < Grid->rowCount(); ++r)
        if (Grid->item(r, 0)->isSelected())
            out.push_back(rows_[size_t(Grid->item(r, 0)->data(Qt::UserRole).toInt())]);
    return out;
}

bool TFormHist::ExportTo(const QString& path) {
    std::vector<HistoryDeal> rows = Selected();
    // With no selection, the export takes all the lines that pass the filters.
    if (rows.empty()) rows = Shown();
    return WriteFileAtomic(path.toStdString(), HistoryPbn(rows));
}

// ------------------------------------------------------------ the Progress window

TFormProgress::TFormProgress(QWidget* parent) : QDialog(parent) {
    setObjectName("FormProgress");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* top = new QVBoxLayout(this);
    LevelFilter = new QComboBox(this);
    LevelFilter->setObjectName("LevelFilter");
    top->addWidget(LevelFilter, 0, Qt::AlignLeft);
    auto* charts = new QHBoxLayout;
    LossChart = new QChartView(this);
    LossChart->setObjectName("LossChart");
    LossChart->setRenderHint(QPainter::Antialiasing);
    ShareChart = new QChartView(this);
    ShareChart->setObjectName("ShareChart");
    ShareChart->setRenderHint(QPainter::Antialiasing);
    charts->addWidget(LossChart, 3);
    charts->addWidget(ShareChart, 2);
    top->addLayout(charts, 1);
    Figures = new QPlainTextEdit(this);
    Figures->setObjectName("Figures");
    Figures->setReadOnly(true);
    Figures->setMaximumHeight(90);
    top->addWidget(Figures);
    CloseBtn = new QPushButton(this);
    CloseBtn->setObjectName("CloseBtn");
    top->addWidget(CloseBtn, 0, Qt::AlignRight);
    resize(860, 480);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(LevelFilter, &QComboBox::currentIndexChanged, this, &TFormProgress::Reload);
    SetCaptions();
}

void TFormProgress::SetCaptions() {
    setWindowTitle(Tx(853));
    const int item = LevelFilter->currentIndex();
    LevelFilter->blockSignals(true);
    LevelFilter->clear();
    LevelFilter->addItem(Tx(885));
    // The levels follow one item for all of them, so the index equals the level number, and Reload
    // passes it on as it is.
    for (int l = 1; l <= 4; ++l) LevelFilter->addItem(Tx(184) + " " + QString::number(l));
    LevelFilter->setCurrentIndex(item < 0 ? 0 : item);
    LevelFilter->blockSignals(false);
    CloseBtn->setText(Tx(3));
}

QString TFormProgress::FiguresText(const ProgressFigures& f) {
    auto pct = [](int part, int whole) {
        // 7 of 9 gives "78"; the factor 100.0 avoids integer division, and a whole of 0 gives "-"
        // instead of a division by zero.
        return whole ? QString::number(100.0 * part / whole, 'f', 0) : QString("-");
    };
    QString s = Tx(878).arg(f.deals) + "\n";
    // Each arg() fills the lowest-numbered marker still left in the text, so the order of these
    // calls must fit the numbering in text 879.
    s += Tx(879)
             .arg(f.asDeclarer)
             .arg(f.made)
             .arg(pct(f.made, f.asDeclarer))
             .arg(QString::number(f.lossDeclarer, 'f', 2))
             .arg(f.analysedDeclarer) +
         "\n";
    s += Tx(880)
             .arg(f.asDefender)
             .arg(f.defeated)
             .arg(pct(f.defeated, f.asDefender))
             .arg(QString::number(f.lossDefence, 'f', 2))
             .arg(f.analysedDefender);
    return s;
}

// Reads the rows again and builds both charts from nothing. It runs when the level changes, when
// the window is shown, and after an analysis if the window is visible.
void TFormProgress::Reload() {
    rows_.clear();
    if (HistoryStore* s = GameHistory()) s->All(rows_);
    const int window = 10;
    const ProgressFigures f = Progress(rows_, LevelFilter->currentIndex(), window);
    Figures->setPlainText(FiguresText(f));

    auto* loss = new QChart;
    loss->setTitle(Tx(881).arg(window));
    auto* dec = new QLineSeries;
    dec->setName(Tx(882));
    auto* def = new QLineSeries;
    def->setName(Tx(883));
    // The vertical axis reaches at least 1, so a chart without losses still has some height; a top
    // of 2.3 is rounded up to 3.
    double top = 1.0;
    for (const ProgressPoint& p : f.points) {
        // A negative value means that there is no figure at this deal; the point is left out and
        // the line joins its neighbours.
        if (p.declarer >= 0) dec->append(p.deal, p.declarer);
        if (p.defence >= 0) def->append(p.deal, p.defence);
        top = std::max({top, p.declarer, p.defence});
    }
    loss->addSeries(dec);
    loss->addSeries(def);
    auto* x = new QValueAxis;
    x->setTitleText(Tx(884));
    x->setLabelFormat("%d");
    // With no deals or one, the axis still runs from 1 to 2, as a range needs some width.
    x->setRange(1, std::max(2, f.deals));
    auto* y = new QValueAxis;
    y->setRange(0, std::ceil(top));
    loss->addAxis(x, Qt::AlignBottom);
    loss->addAxis(y, Qt::AlignLeft);
    for (QLineSeries* s : {dec, def}) {
        // An axis can be attached only after it and the series have been added to the same chart,
        // hence the order of these steps.
        s->attachAxis(x);
        s->attachAxis(y);
    }
    QChart* old = LossChart->chart();
    LossChart->setChart(loss);
    // setChart() hands the previous chart back to the caller, so it is deleted here; otherwise
    // each reload would leave one behind.
    delete old;

    auto* share = new QChart;
    share->setTitle(Tx(886));
    auto* bars = new QBarSeries;
    auto* set = new QBarSet("%");
    *set << (f.asDeclarer ? 100.0 * f.made / f.asDeclarer : 0.0)
         << (f.asDefender ? 100.0 * f.defeated / f.asDefender : 0.0);
    bars->append(set);
    share->addSeries(bars);
    auto* cats = new QBarCategoryAxis;
    cats->append({Tx(865), Tx(867)});
    auto* pctAxis = new QValueAxis;
    pctAxis->setRange(0, 100);
    share->addAxis(cats, Qt::AlignBottom);
    share->addAxis(pctAxis, Qt::AlignLeft);
    bars->attachAxis(cats);
    bars->attachAxis(pctAxis);
    share->legend()->hide();
    old = ShareChart->chart();
    ShareChart->setChart(share);
    delete old;
}

// ------------------------------------------------------------ the teaching hint

bool HintCardValues(int (&tricks)[52]) {
    // Every entry starts at -1, meaning no value, so the array is well defined even when false is
    // returned.
    for (int& t : tricks) t = -1;
    const CVglob& cv = Cv();
    AnalysisRoom room;
    if (!OpenRoom(cv, room) || !room.input.played) return false;
    // Passing the number of cards already played gives the position at this moment, before the
    // next card.
    const dd::Position pos = PositionBefore(room.input, room.input.cards);
    std::vector<dd::CardValues> out;
    if (!dd::SolvePositions({pos}, out) || out.empty()) return false;
    const int seat = cv.NextToPlay;
    // The solver counts the tricks still to come. Those already won by the side to play are added,
    // so 5 won and 4 to come shows 9 for the whole deal.
    const int won = SideOf(seat) == 0 ? cv.NsTricks : cv.EwTricks;
    for (int i = 0; i < 52; ++i)
        if (out[0].tricks[i] >= 0) tricks[i] = won + out[0].tricks[i];
    return true;
}

QString HintValuesText(const int (&tricks)[52]) {
    int best = -1;
    for (int t : tricks) best = std::max(best, t);
    QStringList lines;
    for (int s = Spades; s >= Clubs; --s) {
        QStringList cards;
        for (int r = 0; r < 13; ++r) {
            // The 52 values lie suit after suit, 13 to a suit, the layout in which HintCardValues
            // leaves them.
            const int t = tricks[s * 13 + r];
            if (t < 0) continue;
            // Every card that reaches the best total gets the star: with 9, 8 and 9, both nines
            // are marked. Cards without a value were skipped above, so the starting best of -1
            // never marks one.
            cards << HintCardText(MakeCardCode(s, r, Cv().Settings.tenAsT()),
                                  Cv().Settings.SymbolNo) +
                         " " + QString::number(t) + (t == best ? "*" : "");
        }
        if (!cards.isEmpty()) lines << cards.join("   ");
    }
    return Tx(891) + "\n" + lines.join("\n");
}

// ------------------------------------------------------------ the commands

void ShowHistory() {
    TFormMain* f = FormMain();
    if (!f) return;
    // The window is kept after closing and used again, so its filters, sorting and picked date
    // last until the main form goes.
    if (!HistWindow) HistWindow = new TFormHist(f);
    HistWindow->SetCaptions();
    HistWindow->Reload();
    HistWindow->show();
    HistWindow->raise();
    HistWindow->activateWindow();
    // The keyboard in the list, on the newest deal: Enter or Alt+A analyses it.
    HistWindow->Grid->setFocus();
    // Reload has just refilled the grid, which drops the earlier selection, so the top line is
    // chosen.
    if (HistWindow->Grid->rowCount() > 0 && HistWindow->Selected().empty())
        HistWindow->Grid->selectRow(0);
}

void ShowProgress() {
    TFormMain* f = FormMain();
    if (!f) return;
    if (!ProgressWindow) ProgressWindow = new TFormProgress(f);
    ProgressWindow->SetCaptions();
    ProgressWindow->Reload();
    ProgressWindow->show();
    ProgressWindow->raise();
    ProgressWindow->activateWindow();
}

void CreateHistoryCommands() {
    TFormMain* f = FormMain();
    if (!f || !f->ScoreMenu) return;
    auto* hist = new QAction(f);
    hist->setObjectName("HistoryCmd");
    hist->setShortcut(QKeySequence(Qt::Key_F7));
    auto* prog = new QAction(f);
    prog->setObjectName("ProgressCmd");
    prog->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F7));
    f->ScoreMenu->addAction(hist);
    f->ScoreMenu->addAction(prog);
    // Added to the form as well as to the menu, so that the shortcut belongs to the window itself.
    f->addAction(hist);
    f->addAction(prog);
    QObject::connect(hist, &QAction::triggered, f, [] { ShowHistory(); });
    QObject::connect(prog, &QAction::triggered, f, [] { ShowProgress(); });
    auto* teach = new QAction(f);
    teach->setObjectName("TeachingHintCmd");
    teach->setCheckable(true);
    teach->setChecked(Cv().Settings.TeachingHint == 1);
    if (f->OptionsMenu) f->OptionsMenu->insertAction(f->SaveOptionSettingCmd, teach);
    // The setting changes in memory as soon as the item is switched; nothing is saved here.
    QObject::connect(teach, &QAction::toggled, f,
                     [](bool on) { Cv().Settings.TeachingHint = on ? 1 : 0; });
    auto captions = [hist, prog, teach] {
        hist->setText(Tx(850));
        prog->setText(Tx(851));
        teach->setText(Tx(890));
        // Takes up a change of the setting made elsewhere. If the check mark changes, the toggled
        // handler runs and writes the matching value back.
        teach->setChecked(Cv().Settings.TeachingHint == 1);
    };
    // Texts are read again whenever a menu opens, so they follow a change of language without any
    // call from outside.
    QObject::connect(f->ScoreMenu, &QMenu::aboutToShow, hist, captions);
    if (f->OptionsMenu) QObject::connect(f->OptionsMenu, &QMenu::aboutToShow, teach, captions);
    // The actions have no text until this first call.
    captions();
}

}  // namespace mb
