#include "UnitAnal.h"

#include <QAction>
#include <QFile>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "CVTerms.h"
#include "CVcmds.h"
#include "CVglob.h"
#include "CVnotation.h"
#include "UnitMain.h"
#include "records/CVteamFiles.h"
#include "records/forms/UnitSc.h"

namespace mb {

namespace {

// Table order of the solver's tables: seats N E S W, strains NT S H D C.
constexpr int TableSeats[4] = {North, East, South, West};
constexpr int TableStrains[5] = {NoTrump, Spades, Hearts, Diamonds, Clubs};
// Play record columns, as the review of the play shows them: S W N E.
constexpr int ColumnSeats[4] = {South, West, North, East};

QString CardName(int suit, int rank, int symbolNo) {
    return HintCardText(MakeCardCode(suit, rank, true), symbolNo);
}

// The card that won the trick of cards first..first+3; -1 for a trick
// left unfinished by a claim.
int TrickWinnerCard(const std::vector<CardCost>& cards, size_t first, int strain) {
    if (first + 4 > cards.size()) return -1;
    int suit[4], rank[4];
    for (size_t k = 0; k < 4; ++k) {
        suit[k] = cards[first + k].suit;
        rank[k] = cards[first + k].rank;
    }
    return int(first) + WinningCard(suit, rank, strain);
}

}  // namespace

QString StrainName(int strain, int symbolNo) {
    const QString s = StrainLetter(symbolNo, strain);
    // A one-letter no trump reads as a seat beside the seats: "NT".
    return strain == NoTrump && s.size() == 1 ? s + "T" : s;
}

QString ParContractText(const std::string& contract, int symbolNo) {
    const QString text = QString::fromStdString(contract);
    QStringList parts = text.split(' ');
    QString bid = parts.value(0);
    const bool doubled = bid.endsWith('X');
    if (doubled) bid.chop(1);
    const int strain = bid.size() >= 2 ? QString("CDHSN").indexOf(bid.back()) : -1;
    if (parts.size() < 2 || strain < 0) return text;
    bid.chop(1);
    parts[0] = bid + StrainLetter(symbolNo, strain) + (doubled ? "X" : "");
    if (parts[1] == "NS" || parts[1] == "EW")
        parts[1] = SideName(symbolNo, parts[1] == "NS" ? 0 : 1);
    else if (parts[1].size() == 1 && SeatFromLetter(parts[1][0].toLatin1()) >= 0)
        parts[1] = SeatLetter(symbolNo, SeatFromLetter(parts[1][0].toLatin1()));
    return parts.join(' ');
}

namespace {

// The room's contract and result in one line, as the last-deal window
// words them.
QString ContractText(const BoardResult& r) {
    const ContractLines c = MakeContractLines(r);
    QStringList parts;
    for (const QString& p : {c.target, c.trump, c.declarer, c.madeDown})
        if (!p.isEmpty()) parts << p;
    return parts.join("    ");
}

}  // namespace

struct TFormAnal::Page {
    int ending;  // text of a claim or concession, or 0
    QWidget* widget;
    QLabel* contract;
    QTableWidget* table;
    QLabel* par;
    QLabel* summary;
    QTableWidget* play;
    QLabel* better;
    QScrollArea* betterArea;  // as tall as its lines, up to five
    QString allBetter;        // every costly card, shown while none is selected
    // The card of each cell of the play grid: index into the analysis.
    int cardAt[13][4];
};

TFormAnal::TFormAnal(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("TFormAnal");
    RoomTabs = new QTabWidget(this);
    RoomTabs->setObjectName("RoomTabs");
    Progress = new QProgressBar(this);
    Progress->setObjectName("Progress");
    Progress->setRange(0, 0);  // busy: the solver gives no steps
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName("StatusLabel");
    CloseBtn = new QPushButton(this);
    CloseBtn->setObjectName("CloseBtn");
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
    // The closed room's result is looked for while its page waits for it.
    closedPoll_ = new QTimer(this);
    closedPoll_->setInterval(1000);
    connect(closedPoll_, &QTimer::timeout, this, &TFormAnal::PollClosedRoom);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(StatusLabel, 1);
    bottom->addWidget(Progress, 1);
    bottom->addWidget(CloseBtn);
    auto* col = new QVBoxLayout(this);
    col->addWidget(RoomTabs, 1);
    col->addLayout(bottom);
    resize(560, 640);
    SetCaptions();
}

TFormAnal::~TFormAnal() {
    if (worker_) worker_->wait();
}

void TFormAnal::SetCaptions() {
    // The deal by its number: the window stays open while the next is played.
    setWindowTitle(boardNo_ > 0 ? Tx(701) + "  (" + Tx(186) + " " + QString::number(boardNo_) + ")"
                                : Tx(701));
    CloseBtn->setText(Tx(3));
    StatusLabel->setText(Solving() ? Tx(703) : QString());
    for (int i = 0; i < RoomTabs->count(); ++i) RoomTabs->setTabText(i, Tx(i == 0 ? 704 : 705));
}

bool TFormAnal::Solving() const { return worker_ && worker_->isRunning(); }

QLabel* TFormAnal::ContractLabel(int room) const {
    return room < int(pages_.size()) ? pages_[size_t(room)]->contract : nullptr;
}
QTableWidget* TFormAnal::TableGrid(int room) const {
    return room < int(pages_.size()) ? pages_[size_t(room)]->table : nullptr;
}
QTableWidget* TFormAnal::PlayGrid(int room) const {
    return room < int(pages_.size()) ? pages_[size_t(room)]->play : nullptr;
}
QLabel* TFormAnal::BetterLabel(int room) const {
    return room < int(pages_.size()) ? pages_[size_t(room)]->better : nullptr;
}

void TFormAnal::Analyse(const std::vector<AnalysisRoom>& rooms, int symbolNo,
                        ClosedRoomReader closedLater) {
    Fill(rooms, symbolNo, std::move(closedLater));
    show();
    raise();
}

void TFormAnal::Fill(const std::vector<AnalysisRoom>& rooms, int symbolNo,
                     ClosedRoomReader closedLater) {
    if (worker_) {
        worker_->wait();
        delete worker_;
        worker_ = nullptr;
    }
    rooms_ = rooms;
    closedLater_ = std::move(closedLater);
    closedPoll_->stop();
    symbolNo_ = symbolNo;
    boardNo_ = rooms.empty() ? 0 : rooms[0].input.boardNo;
    SetCaptions();
    // 1. A page a room, empty until the solver is done.
    for (int i = RoomTabs->count() - 1; i >= 0; --i) RoomTabs->widget(i)->deleteLater();
    RoomTabs->clear();
    pages_.clear();
    for (size_t i = 0; i < rooms.size(); ++i) {
        auto p = std::make_unique<Page>();
        p->ending = rooms[i].ending;
        p->widget = new QWidget;
        p->contract = new QLabel(ContractText(rooms[i].result), p->widget);
        p->contract->setObjectName("ContractLabel");
        p->contract->setWordWrap(true);
        p->table = new QTableWidget(4, 5, p->widget);
        p->table->setObjectName("TableGrid");
        p->table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        p->table->setSelectionMode(QAbstractItemView::NoSelection);
        p->par = new QLabel(p->widget);
        p->par->setObjectName("ParLabel");
        p->summary = new QLabel(p->widget);
        p->summary->setObjectName("SummaryLabel");
        p->summary->setWordWrap(true);
        p->play = new QTableWidget(13, 4, p->widget);
        p->play->setObjectName("PlayGrid");
        p->play->setEditTriggers(QAbstractItemView::NoEditTriggers);
        p->play->setSelectionMode(QAbstractItemView::SingleSelection);
        // A page not shown yet has narrow columns: wrapped, a marked
        // card's text would make its row twice as tall as the others.
        p->play->setWordWrap(false);
        p->better = new QLabel(p->widget);
        p->better->setObjectName("BetterLabel");
        p->better->setWordWrap(true);
        for (auto& row : p->cardAt)
            for (int& c : row) c = -1;
        for (QTableWidget* t : {p->table, p->play})
            t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        // Four rows and the header, no scrolling.
        p->table->setHorizontalHeaderLabels({"NT", "S", "H", "D", "C"});
        p->table->setFixedHeight(p->table->horizontalHeader()->sizeHint().height() +
                                 4 * p->table->verticalHeader()->defaultSectionSize() +
                                 2 * p->table->frameWidth());
        p->table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (QLabel* l : {p->contract, p->par, p->summary, p->better})
            l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* col = new QVBoxLayout(p->widget);
        col->addWidget(p->contract);
        col->addWidget(p->table);
        col->addWidget(p->par);
        col->addWidget(p->summary);
        col->addWidget(p->play, 1);
        // Every costly card may be many lines: they scroll below five.
        p->betterArea = new QScrollArea(p->widget);
        p->betterArea->setObjectName("BetterArea");
        p->betterArea->setWidget(p->better);
        p->betterArea->setWidgetResizable(true);
        p->betterArea->setFrameShape(QFrame::NoFrame);
        p->betterArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p->betterArea->setFixedHeight(0);
        col->addWidget(p->betterArea);
        const int room = int(i);
        connect(p->play, &QTableWidget::currentCellChanged, this,
                [this, room](int row, int column) { ShowBetter(room, row, column); });
        RoomTabs->addTab(p->widget, Tx(i == 0 ? 704 : 705));
        pages_.push_back(std::move(p));
    }
    // The closed room's page says so while its result has not come in.
    if (closedLater_) {
        auto* note = new QLabel(Tx(406) + "\n" + Tx(407));
        note->setObjectName("ClosedPendingLabel");
        note->setAlignment(Qt::AlignCenter);
        RoomTabs->addTab(note, Tx(705));
        closedPoll_->start();
    }
    // 2. The solver on its own thread; the result comes back queued.
    results_ = std::make_shared<std::vector<DealAnalysis>>();
    auto results = results_;
    std::vector<AnalysisInput> inputs;
    for (const AnalysisRoom& r : rooms_) inputs.push_back(r.input);
    worker_ = QThread::create([results, inputs] {
        if (!AnalyseDeals(inputs, 0, *results)) results->clear();
    });
    connect(worker_, &QThread::finished, this, &TFormAnal::ShowResults, Qt::QueuedConnection);
    Progress->show();
    StatusLabel->setText(Tx(703));
    worker_->start();
}

void TFormAnal::PollClosedRoom() {
    if (!closedLater_ || rooms_.empty() || Solving() || !isVisible()) return;
    AnalysisRoom closed;
    if (!closedLater_(closed)) return;
    // A file of a later match's deal is not this deal's closed room.
    if (std::memcmp(closed.input.hands, rooms_[0].input.hands, sizeof closed.input.hands) != 0)
        return;
    std::vector<AnalysisRoom> both = rooms_;
    both.push_back(closed);
    // In place: the window stays where the player left it.
    const int shown = RoomTabs->currentIndex();
    Fill(both, symbolNo_, {});
    RoomTabs->setCurrentIndex(shown);
}

void TFormAnal::ShowResults() {
    Progress->hide();
    StatusLabel->clear();
    const auto& all = *results_;
    for (size_t i = 0; i < pages_.size() && i < all.size(); ++i) {
        Page& p = *pages_[i];
        const DealAnalysis& a = all[i];
        // The table.
        QStringList seats, strains;
        for (int seat : TableSeats) seats << SeatLetter(symbolNo_, seat);
        for (int strain : TableStrains) strains << StrainName(strain, symbolNo_);
        p.table->setVerticalHeaderLabels(seats);
        p.table->setHorizontalHeaderLabels(strains);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c) {
                auto* item = new QTableWidgetItem(
                    QString::number(a.table.tricks[TableSeats[r]][TableStrains[c]]));
                item->setTextAlignment(Qt::AlignCenter);
                p.table->setItem(r, c, item);
            }
        QStringList contracts;
        for (const auto& c : a.par.contracts) contracts << ParContractText(c, symbolNo_);
        p.par->setText(Tx(702) + QString("  %1%2  %3")
                                     .arg(a.par.score > 0 ? "+" : "")
                                     .arg(a.par.score)
                                     .arg(contracts.join(", ")));
        // The play, a row a trick, the costly cards marked.
        QStringList columns;
        for (int seat : ColumnSeats) columns << SeatLetter(symbolNo_, seat);
        p.play->setHorizontalHeaderLabels(columns);
        if (a.played)
            p.summary->setText(Tx(711).arg(a.ddStart).arg(a.ddEnd) +
                               (a.declarerLoss + a.defenceLoss ? QString() : "  " + Tx(709)) +
                               (p.ending ? "  " + Tx(p.ending) : QString()));
        QStringList costly;
        for (size_t k = 0; k < a.cards.size(); ++k) {
            const CardCost& c = a.cards[k];
            const int row = int(k / 4);
            int column = 0;
            while (ColumnSeats[column] != c.seat) ++column;
            QString text = CardName(c.suit, c.rank, symbolNo_);
            auto* item = new QTableWidgetItem(c.cost ? text + QString("  -%1").arg(c.cost) : text);
            item->setTextAlignment(Qt::AlignCenter);
            if (c.cost) {
                item->setForeground(QColor(176, 0, 0));
                item->setBackground(QColor(255, 224, 224));
                item->setToolTip(BetterText(c));
                costly << QString("%1. %2  %3")
                              .arg(row + 1)
                              .arg(SeatLetter(symbolNo_, c.seat), BetterText(c));
            }
            // The card that won the trick, bold and underlined as in Review
            // Play (the columns keep the seats' order, not the lead's).
            if (int(k) == TrickWinnerCard(a.cards, k - k % 4, a.strain)) {
                QFont bold = item->font();
                bold.setBold(true);
                bold.setUnderline(true);
                item->setFont(bold);
            }
            p.play->setItem(row, column, item);
            p.cardAt[row][column] = int(k);
        }
        p.play->resizeRowsToContents();
        p.allBetter = costly.join("\n");
        SetBetter(p, p.allBetter);
    }
    emit Solved();
}

// "SK: cost 1   Better: SA SQ" for a card that cost its side a trick.
QString TFormAnal::BetterText(const CardCost& c) const {
    QStringList cards;
    for (int s = 3; s >= 0; --s)
        for (int r = 0; r < 13; ++r)
            if (c.better[s] & (1u << r)) cards << CardName(s, r, symbolNo_);
    return CardName(c.suit, c.rank, symbolNo_) + ": " + Tx(707).arg(c.cost) + "   " + Tx(708) +
           " " + cards.join(" ");
}

void TFormAnal::SetBetter(Page& p, const QString& text) {
    p.better->setText(text);
    // The play keeps its room: the lines take what they need, and scroll
    // beyond five.
    const int lines = text.isEmpty() ? 0 : std::min<int>(5, int(text.count('\n')) + 1);
    p.betterArea->setFixedHeight(lines ? lines * p.better->fontMetrics().lineSpacing() + 6 : 0);
}

void TFormAnal::ShowBetter(int room, int row, int column) {
    if (room >= int(pages_.size()) || room >= int(results_->size()) || row < 0 || row > 12 ||
        column < 0 || column > 3)
        return;
    Page& p = *pages_[size_t(room)];
    const int k = p.cardAt[row][column];
    const CardCost* c = k < 0 ? nullptr : &(*results_)[size_t(room)].cards[size_t(k)];
    // Nothing costly selected: every costly card with the cards that kept the tricks.
    SetBetter(p, c && c->cost ? BetterText(*c) : p.allBetter);
}

// ------------------------------------------------------------ the game's side

namespace {

// Owned by the main window, and gone with it.
QPointer<TFormAnal> Window;

// How the play ended before its last card: text 530 when the declarer
// claimed the tricks left, 531 when he conceded them, else 0. The record
// carries the words over the first trick not played.
int PlayEndingText(const PlayRecord& play) {
    for (const auto& t : play.trick) {
        if (t[0].view() == ClaimWords[0]) return 530;
        if (t[0].view() == ConcedeWords[0]) return 531;
    }
    return 0;
}

}  // namespace

// The open room's deal as the game holds it, and its scored result.
bool OpenRoom(const CVglob& cv, AnalysisRoom& out) {
    if (cv.DealIndex < 1 || cv.DealIndex > 32) return false;
    out.result = cv.OpenRoom[cv.DealIndex - 1];
    HandRecordBoard b;
    b.boardNo = cv.BoardNo[cv.DealIndex - 1];
    b.dealer = cv.Dealer & 3;
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) {
            RankMask m = 0;
            if (!ParseHolding(cv.DealtHands[seat][s].view(), m)) return false;
            b.hands[seat * 4 + s] = m;
        }
    b.contract = cv.Contract;
    b.declarer = cv.Declarer >= 0 && cv.Declarer <= 3 ? cv.Declarer : NoSeat;
    b.play = cv.PlayRecord;
    out.ending = PlayEndingText(b.play);
    std::string fault;
    return InputFromRecord(b, out.input, fault);
}

// The closed room's record of deal n, when its result file has come in.
bool ClosedRoom(const CVglob& cv, int n, AnalysisRoom& out) {
    QFile f(cv.MatchDir + QString::fromStdString(ResultFileName(n)));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    // The result line as the team match reads it, then the play record.
    const ResultFileRead head =
        ReadResultFileText(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (head.kind != ResultFileRead::Result) return false;
    out.result = head.record;
    const int from = bytes.indexOf("<Hand Record>");
    if (from < 0) return false;
    HandRecordRead r;
    if (!ReadHandRecord(std::string_view(bytes.constData() + from, size_t(bytes.size() - from)), r))
        return false;
    out.ending = PlayEndingText(r.board.play);
    std::string fault;
    return InputFromRecord(r.board, out.input, fault);
}

void ShowAnalysisOf(const std::vector<AnalysisRoom>& rooms) {
    TFormMain* f = FormMain();
    if (!f || rooms.empty()) return;
    if (!Window) Window = new TFormAnal(f);
    Window->Analyse(rooms, Cv().Settings.SymbolNo);
}

void ShowAnalysis() {
    CVglob& cv = Cv();
    TFormMain* f = FormMain();
    if (!f || cv.Busy || !cv.DealScored) return;
    std::vector<AnalysisRoom> rooms(1);
    if (!OpenRoom(cv, rooms[0])) return;
    AnalysisRoom closed;
    if (cv.TeamMatch && ClosedRoom(cv, cv.DealIndex, closed)) rooms.push_back(closed);
    if (!Window) Window = new TFormAnal(f);
    TFormAnal::ClosedRoomReader later;
    if (cv.TeamMatch && rooms.size() == 1)
        later = [deal = cv.DealIndex](AnalysisRoom& r) { return ClosedRoom(Cv(), deal, r); };
    Window->Analyse(rooms, cv.Settings.SymbolNo, later);
}

void CreateAnalysisCommand() {
    TFormMain* f = FormMain();
    if (!f || !f->ScoreMenu) return;
    auto* cmd = new QAction(f);
    cmd->setObjectName("AnalysisCmd");
    f->ScoreMenu->addAction(cmd);
    QObject::connect(cmd, &QAction::triggered, f, [] { ShowAnalysis(); });
    // Caption and state as the menu opens: the language may have changed,
    // and a deal been scored, since.
    QObject::connect(f->ScoreMenu, &QMenu::aboutToShow, cmd, [cmd] {
        cmd->setText(Tx(700));
        cmd->setEnabled(Cv().DealScored && !Cv().Busy);
    });
    cmd->setText(Tx(700));
}

}  // namespace mb
