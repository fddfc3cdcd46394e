// The Analysis window: the deal just played solved double dummy, its
// table and par, and the play record with every card that cost its side
// a trick marked; selecting a card says what would have kept the tricks.
// In a team match the closed room's play has a page of its own. The
// solver runs on a thread of its own; the window shows its progress and
// stays responsive.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/mbAnalysis.h"
#include "records/CVscore.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QThread;
class QTimer;

namespace mb {

// One room's deal: what the solver reads, and the contract and result the
// page names above the play.
struct AnalysisRoom {
    AnalysisInput input;
    BoardResult result;
    int ending = 0;  // text 530 or 531 when a claim or a concession ended the play
};

class TFormAnal : public QWidget {
    Q_OBJECT
  public:
    explicit TFormAnal(QWidget* parent = nullptr);
    ~TFormAnal() override;

    QTabWidget* RoomTabs;    // one page a room: text 704, 705
    QProgressBar* Progress;  // busy while the solver runs
    QLabel* StatusLabel;     // text 703 while solving
    QPushButton* CloseBtn;   // text 3

    // Reads the closed room's deal once its result has come in; false
    // while it has not.
    using ClosedRoomReader = std::function<bool(AnalysisRoom&)>;
    // Starts the analysis of the rooms' deals (the open room first) and
    // shows the window; a running analysis is finished first. Given a
    // reader, the closed room's page says its result is not in yet, and
    // the window asks the reader until it is, then shows both rooms.
    void Analyse(const std::vector<AnalysisRoom>& rooms, int symbolNo,
                 ClosedRoomReader closedLater = {});
    bool Solving() const;
    // The page widgets of room i, for tests.
    QLabel* ContractLabel(int room) const;
    QTableWidget* TableGrid(int room) const;
    QTableWidget* PlayGrid(int room) const;
    QLabel* BetterLabel(int room) const;
    void SetCaptions();

  signals:
    void Solved();

  private:
    void ShowResults();
    void ShowBetter(int room, int row, int column);
    QString BetterText(const CardCost& c) const;
    struct Page;
    void SetBetter(Page& p, const QString& text);

    std::vector<std::unique_ptr<Page>> pages_;
    void Fill(const std::vector<AnalysisRoom>& rooms, int symbolNo, ClosedRoomReader closedLater);
    void PollClosedRoom();

    std::vector<AnalysisRoom> rooms_;
    ClosedRoomReader closedLater_;
    QTimer* closedPoll_;
    std::shared_ptr<std::vector<DealAnalysis>> results_;
    QThread* worker_ = nullptr;
    int symbolNo_ = 0;
    int boardNo_ = 0;
};

// A strain's letter in notation symbolNo; a one-letter no trump as "NT".
QString StrainName(int strain, int symbolNo);
// A par contract as the solver writes it ("4S N", "5DX EW -1", "3N NS +2")
// in the letters of notation symbolNo.
QString ParContractText(const std::string& contract, int symbolNo);

struct CVglob;
// The open room's deal just scored as the game holds it; false before one.
bool OpenRoom(const CVglob& cv, AnalysisRoom& out);
// The closed room's record of deal n, when its result file has come in.
bool ClosedRoom(const CVglob& cv, int n, AnalysisRoom& out);
// The window over the given rooms (a deal of the history, say).
void ShowAnalysisOf(const std::vector<AnalysisRoom>& rooms);

// The Score menu's Analysis command and the last-deal window's button:
// the deal just scored (and its closed-room play, when it has come in).
void ShowAnalysis();
// Adds the command to the Score menu of the main window.
void CreateAnalysisCommand();

}  // namespace mb
