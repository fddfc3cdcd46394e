/*
 * Plays the boards of a closed-room hand file with four computer players and writes a result file
 * for each finished deal, plus one record file for the run. The constructor builds the widgets,
 * StartUp loads settings, arguments and hands, and FinishStartUp starts the timer, waits for the
 * Start button or leaves an error in view. Timer and button both lead to PlayAllDeals, which hands
 * BeforeCard and AfterCard to the play as callbacks. Window events are let through during the
 * play, so running_ and abort_ decide what a click or a close then does.
 */
#include "CvpCntl.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "CvpHand.h"
#include "analysis/mbExpert.h"
#include "common/mbtext.h"
#include "engine/asmGlob.h"
#include "engine/asmLevel.h"
#include "records/CVhandFile.h"
#include "records/CVscore.h"
#include "records/CVteamFiles.h"
#include "table/mbTable.h"

namespace mb {

namespace {

QString Board2(int board) { return QString::fromStdString(IntField(board, 2)); }

// Handlers of this form can run inside this call, in the middle of a deal, which is why the play
// is guarded by running_ and abort_.
void PumpEvents(void*) { QCoreApplication::processEvents(); }

// The game reads a result file while it grows: each deal's text goes out
// in one write, never in pieces from a buffer.
constexpr QIODevice::OpenMode Unbuffered =
    QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;

}  // namespace

TFormAuto::TFormAuto(const AutoStartOptions& opt, QWidget* parent) : QWidget(parent) {
    setObjectName("FormAuto");
    setWindowTitle("Zelvo MiniBridge    Auto Player");
    setWindowIconText("Closed Room");
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    TitleLabel = label("TitleLabel", "Closed Room Play");
    QFont big = TitleLabel->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    TitleLabel->setFont(big);
    TitleLabel->setAlignment(Qt::AlignHCenter);
    DealLabel = label("DealLabel", "Now Playing Deal  #");
    TotalLabel = label("TotalLabel", "Total :");
    LevelLabel = label("LevelLabel", "Level :");
    ErrorLabel = label("ErrorLabel", QString());
    ErrorLabel->setStyleSheet("color: red;");
    ErrorLabel->setWordWrap(true);
    ErrorLabel->hide();
    PlayLabel = label("PlayLabel", QString());
    PlayLabel->hide();
    StartBtn = new QPushButton("Start", this);
    StartBtn->setObjectName("StartBtn");
    CloseBtn = new QPushButton("Close", this);
    CloseBtn->setObjectName("CloseBtn");
    connect(StartBtn, &QPushButton::clicked, this, &TFormAuto::StartBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TFormAuto::CloseBtnClick);
    // Escape does what a visible Close button does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        // Close is hidden while a run started with arguments plays outside debug mode, and Escape
        // then does nothing.
        if (CloseBtn->isVisible()) CloseBtnClick();
    });
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TFormAuto::Timer1Timer);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(24, 16, 24, 16);
    box->addWidget(TitleLabel);
    box->addSpacing(8);
    box->addWidget(DealLabel);
    box->addWidget(TotalLabel);
    box->addWidget(LevelLabel);
    box->addWidget(PlayLabel);
    box->addWidget(ErrorLabel);
    box->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(StartBtn);
    buttons->addWidget(CloseBtn);
    box->addLayout(buttons);
    setMinimumWidth(380);

    // StartUp writes to the labels, so it comes after all widgets exist; FinishStartUp reads
    // failed_ and so comes last.
    failed_ = !StartUp(opt);
    FinishStartUp();
}

TFormAuto::~TFormAuto() = default;

// Start-up, steps 1 to 8; false when it failed (the error label says why).
bool TFormAuto::StartUp(const AutoStartOptions& opt) {
    // cleanPath drops a trailing slash, so one is added back. The settings file is looked for in
    // the program's directory, even when the match has its own.
    dir_ = QDir::cleanPath(opt.matchDir.isEmpty() ? opt.programDir : opt.matchDir) + "/";
    // Step 1.
    const QString ini =
        opt.settingsFile.isEmpty() ? QDir::cleanPath(opt.programDir) + "/CV.INI" : opt.settingsFile;
    set_ = ReadAutoSettings(ini.toStdString());
    dev_ = set_.AutoplayDebugMode == 1;
    PlayLabel->setVisible(dev_);
    // Step 2.
    withArgs_ = !opt.args.empty();
    if (withArgs_) {
        std::string error;
        if (!ParseAutoArgs(opt.args, args_, error)) {
            // The game learns of it as of an unreadable CLOSED.HND: from the
            // first line of the first result file.
            QFile first(Path(ResultFileName(1).c_str()));
            if (first.open(Unbuffered)) first.write((error + Crlf).c_str());
            ShowError(QString::fromStdString(error));
            return false;
        }
    } else if (!dev_) {
        ShowError("Error: No parameters.");
        return false;
    } else {
        // Debug mode without arguments: the settings take the place of the command line.
        args_.level = set_.PlayLevel;
        args_.tenMode = set_.TenMode;
        args_.leadFromAK = set_.LeadFromAK;
    }
    // Step 3.
    LevelLabel->setText("Level :  " + QString::number(args_.level));
    // Step 4: the engine as the game sets it up, four computer players.
    eng_ = AsmGlob::Create();
    eng_->opt.TenAsT = args_.tenMode == 1 ? 1 : 0;
    eng_->opt.LeadFromAKOption = u8(args_.leadFromAK);
    eng_->opt.TrustSignals = 1;
    eng_->hooks.pump = &PumpEvents;
    // Level 4 puts the Expert into the hook, while the parameters loaded next are those of level
    // 3, which its sampler reads.
    SetExpertLevel(*eng_, args_.level);
    LoadLevelParams(*eng_, EngineLevel(args_.level), false);
    // Step 5.
    records_.setFileName(Path(ClosedRecordsName));
    // Opening truncates the records of an earlier run; the file then stays open over all deals.
    if (!records_.open(Unbuffered)) {
        ShowError("Error: " + Path(ClosedRecordsName) + " file could not be opened.");
        return false;
    }
    // Step 6.
    const QString first = Path(ResultFileName(1).c_str());
    // Opened before the hands are read, so that a reading error has a file to go to. PlayAllDeals
    // closes it and opens it again for the first deal.
    result_.setFileName(first);
    if (!result_.open(Unbuffered)) {
        ShowError("Error: " + first + " file could not be opened.");
        return false;
    }
    // Step 7.
    deals_ = 0;
    for (int& b : boardNo_) b = 0;
    // Step 8: the auto player's reading rules; an error reaches the game
    // as the first line of the first result file.
    HandFileError err;
    if (!ReadHandFileToBoards(Path(ClosedHandsName).toStdString(), HandRules::Auto, eng_->board,
                              boardNo_, err)) {
        const std::string line = AutoHandFileMessage(err);
        result_.write((line + Crlf).c_str());
        result_.close();
        ShowError(QString::fromStdString(line));
        return false;
    }
    // Set only after a successful read; until then deals_ is 0 and there is nothing to play.
    deals_ = eng_->board.BoardCount;
    TotalLabel->setText("Total :  " + QString::number(deals_) + "  Boards");
    return true;
}

// Step 9: what is shown and whether the timer runs.
void TFormAuto::FinishStartUp() {
    const bool showDeal = !failed_;
    for (QLabel* l : {DealLabel, TotalLabel, LevelLabel}) l->setVisible(showDeal);
    if (failed_) {
        StartBtn->hide();
        CloseBtn->show();
        CloseBtn->setFocus();
        Timer1->stop();
        // Started by the game: the error stays in view until the game
        // asks its auto player to stop (a new match, or the game's exit).
        if (withArgs_ && !dev_) {
            // No play runs after a failure, so nothing else would look for the stop flag; this
            // timer looks once a second.
            auto* watch = new QTimer(this);
            watch->setObjectName("StopWatch");
            connect(watch, &QTimer::timeout, this, [this] {
                if (StopRequested()) close();
            });
            watch->start(1000);
        }
        return;
    }
    // Started with arguments, the play begins by itself through the timer, after the constructor
    // has returned.
    if (withArgs_) {
        StartBtn->hide();
        CloseBtn->setVisible(dev_);
        Timer1->start();
    } else {
        StartBtn->show();
        CloseBtn->show();
        StartBtn->setFocus();  // Space starts the play
        Timer1->stop();
    }
}

void TFormAuto::ShowError(const QString& text) {
    ErrorLabel->setText(text);
    ErrorLabel->show();
}

bool TFormAuto::StopRequested() const { return FileExists(Path(StopFlagName).toStdString()); }

// ------------------------------------------------------------ handlers

void TFormAuto::Timer1Timer() {
    // Stopped first, because the play processes events and takes longer than the 200 ms interval:
    // a second timeout would find running_ set, skip the play, and close the records and the
    // window in mid-deal.
    Timer1->stop();
    PlayAllDeals();
    records_.close();
    close();
}

void TFormAuto::StartBtnClick() {
    // A nested call would return from PlayAllDeals at once but still close the records under the
    // running play.
    if (running_) return;
    StartBtn->setEnabled(false);
    // The first press finds the file open from StartUp. A later press finds it closed by the run
    // before, and Append keeps the deals already written.
    if (!records_.isOpen())
        records_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    PlayAllDeals();
    records_.close();
    StartBtn->setEnabled(true);
}

void TFormAuto::CloseBtnClick() {
    abort_ = true;
    close();
}

void TFormAuto::closeEvent(QCloseEvent* e) {
    // However the window is closed, a running play stops after its card.
    abort_ = true;
    e->accept();
}

// ------------------------------------------------------------ the play

bool TFormAuto::BeforeCard(int n) {
    // Before tricks 1 to 11 the game may ask to stop; the deal then has
    // no result line.
    if (!dev_ && n % 4 == 0 && n / 4 < 11 && StopRequested()) return false;
    // With n counting cards from 0, the flag is looked for at n = 0, 4, .. 40; at 44, the lead to
    // trick 12, 44 / 4 is 11 and only abort_ counts.
    return !abort_;
}

bool TFormAuto::AfterCard(int, int seat, int suit, int rank) {
    if (abort_) return false;
    if (dev_) {
        static const char* const Seats[4] = {"North", "South", "East", "West"};
        const CardCode card = MakeCardCode(suit, rank, args_.tenMode == 1);
        PlayLabel->setText(QString("%1 plays  %2")
                               .arg(Seats[seat])
                               .arg(QString::fromLatin1(card.view().data(), 3).trimmed()));
    }
    // A click on Close or a closed window is handled here and sets abort_, so it is tested again
    // afterwards.
    QCoreApplication::processEvents();
    return !abort_;
}

void TFormAuto::PlayAllDeals() {
    if (failed_ || running_) return;
    running_ = true;
    abort_ = false;
    ComputerTable table;
    table.level = args_.level;
    table.tenAsT = args_.tenMode == 1;
    table.leadFromAK = args_.leadFromAK;
    table.vulnerable = ScoringVulnerable(set_.Language);
    table.ctx = this;
    // The lambdas capture nothing; the form reaches them through ctx.
    table.beforeCard = [](void* ctx, int n) { return static_cast<TFormAuto*>(ctx)->BeforeCard(n); };
    table.afterCard = [](void* ctx, int n, int seat, int suit, int rank) {
        return static_cast<TFormAuto*>(ctx)->AfterCard(n, seat, suit, rank);
    };
    HandRecordHeader head;
    head.symbolNo = set_.SymbolNo;
    head.playLevel = args_.level;
    head.tenAsT = args_.tenMode == 1;
    // Each pass first closes the file of the pass before. In pass 1 that is the file StartUp left
    // open, and in pass deals_ + 1 it is the last deal's, just before the loop ends.
    for (int n = 1;; ++n) {
        // Step 1.
        result_.close();
        // Step 2.
        if (n > deals_ || abort_ || (!dev_ && StopRequested())) break;
        // Step 3.
        const QString name = Path(ResultFileName(n).c_str());
        result_.setFileName(name);
        // Opened before the cards are played, so the file is there but empty during the deal, and
        // stays empty when the deal is stopped or not legal.
        if (!result_.open(Unbuffered)) {
            ShowError("Error: " + name + " file could not be opened.");
            break;
        }
        // Step 5 (the deal itself is loaded by the play).
        DealLabel->setText("Now Playing Deal  #" + Board2(boardNo_[n - 1]));
        QCoreApplication::processEvents();
        // Steps 4 and 6 to 8.
        ComputerDeal deal;
        // n is the place in the hand file, counted from 1, and boardNo_ is indexed from 0. If the
        // third board is numbered 12, the play and the file name take 3, while the label and the
        // record take boardNo_[2] = 12.
        PlayComputerDeal(*eng_, n, table, deal);
        // A stop asked for by the callbacks is no error: nothing is shown and no result is
        // written.
        if (deal.stopped) break;
        if (!deal.legal) {
            ShowError(QString("Error: board %1: %2")
                          .arg(boardNo_[n - 1])
                          .arg(QString::fromStdString(deal.fault)));
            break;
        }
        deal.board.boardNo = boardNo_[n - 1];
        // Steps 9 and 10.
        const ClosedDealText text = MakeClosedDealText(deal, head);
        result_.write(text.resultFile.data(), qint64(text.resultFile.size()));
        result_.flush();
        // The records may be closed if reopening them failed on a later Start; the result files
        // are still written.
        if (records_.isOpen()) {
            records_.write(text.record.data(), qint64(text.record.size()));
            records_.flush();
        }
    }
    // Reached from every break above, some of which leave the file open; closing it twice does no
    // harm. Clearing running_ lets Start work again.
    result_.close();
    running_ = false;
}

}  // namespace mb
