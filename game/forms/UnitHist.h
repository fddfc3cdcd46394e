// The learner's record in the game: every deal the user plays is kept in
// the history file when it is scored, its double-dummy figures added once
// the solver has run on a thread of its own. The History window lists the
// deals (sort, filter, analyse, play again, export as PBN); the Progress
// window draws the tricks lost and the contracts made over time.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "history/mbHistory.h"

class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace mb {

// The history file: beside CV.INI.
QString HistoryPath();
// The store the game writes to; null when the file could not be used
// (the player was told once, and the game plays on without history).
HistoryStore* GameHistory();
// Called when a deal the user played has been scored: the row, then the
// solver's figures later. Nothing happens in demonstration mode.
void RecordDealInHistory();
// The closed room's results that came in after their deals were kept.
void FillClosedResults();
// Waits for the solver of the last recorded deal (tests, closing).
void WaitForHistoryAnalysis();
// Forgets the open file (tests point the game at another one).
void ResetGameHistory();

class TFormHist : public QDialog {
    Q_OBJECT
  public:
    explicit TFormHist(QWidget* parent = nullptr);
    void Reload();
    void SetCaptions();

    QTableWidget* Grid;
    QComboBox* RoleFilter;    // every role, declarer, dummy, defender
    QComboBox* ResultFilter;  // every result, made, down
    QDateEdit* FromDate;
    QLineEdit* ContractFilter;
    QPushButton* AnalysisBtn;
    QPushButton* PlayAgainBtn;
    QPushButton* ExportBtn;
    QPushButton* ProgressBtn;
    QPushButton* CloseBtn;

    // The rows shown, in the grid's order, and those selected.
    std::vector<HistoryDeal> Shown() const;
    std::vector<HistoryDeal> Selected() const;
    // Writes the selected deals (or every deal shown) as PBN; false when
    // the file cannot be written.
    bool ExportTo(const QString& path);

  private:
    void Fill();
    bool Passes(const HistoryDeal& d) const;
    void UpdateButtons();
    std::vector<HistoryDeal> rows_;
    bool sortedOnce_ = false;
};

class TFormProgress : public QDialog {
    Q_OBJECT
  public:
    explicit TFormProgress(QWidget* parent = nullptr);
    void Reload();
    void SetCaptions();

    QComboBox* LevelFilter;  // every level, 1..4
    QChartView* LossChart;
    QChartView* ShareChart;
    QPlainTextEdit* Figures;  // the same as text
    QPushButton* CloseBtn;

    static QString FiguresText(const ProgressFigures& f);

  private:
    std::vector<HistoryDeal> rows_;
};

// The teaching hint: the double-dummy tricks the side to move takes in
// all (tricks won so far included) with each card it may play; -1 for a
// card it may not play. False when the solver is not there.
bool HintCardValues(int (&tricks)[52]);
// The lines the hint adds: every legal card with its tricks, the best marked.
QString HintValuesText(const int (&tricks)[52]);

void ShowHistory();
void ShowProgress();
// Adds History... (F7) and Progress... (Shift+F7) to the Score menu,
// Teaching Hint to the Options menu.
void CreateHistoryCommands();

}  // namespace mb
