// TFormSc: the last deal's score, from the user's side, shown at the end
// of every deal and again by Score > Last Deal.
#pragma once

#include <QWidget>

#include "CVformsEnv.h"
#include "records/CVscore.h"

class QFrame;
class QLabel;
class QPushButton;

namespace mb {

// The texts of the window for a scored deal.
struct LastDealTexts {
    QString BoardNo, Contract1, Contract2, Declarer, MadeDown;
    int TrickPt = 0, PartScore = 0, Game = 0, Undertrick = 0, Total = 0;
};
// The current deal of the session; tricks: the declaring side's tricks;
// parts: the scorer's outputs.
LastDealTexts MakeLastDealTexts(const ScoreSession& s, const BoardResult& r,
                                const ScoreParts& parts, int tricks);

// A board record's contract as the windows show it: target, trump,
// declarer, made or down; only the target line ("Passed out") for a
// board passed out.
struct ContractLines {
    QString target, trump, declarer, madeDown;
};
ContractLines MakeContractLines(const BoardResult& r);

// The closed room's lines of the team-match panel for deal position deal
// (1-based): line[0..5] are ImpLine0..ImpLine5, diff is ImpLine5d, imps
// ImpLine5i.
struct ImpPanelTexts {
    QString line[6];
    QString diff;
    QString imps;  // ImpLine5i: the difference in IMPs (text 720)
};
ImpPanelTexts MakeImpPanelTexts(const ScoreSession& s, int deal);

class TFormSc : public QWidget {
    Q_OBJECT
  public:
    explicit TFormSc(QWidget* parent = nullptr);

    QLabel* BoardNo;
    QLabel* Contract1;
    QLabel* Contract2;
    QLabel* Declarer;
    QLabel* MadeDown;
    QLabel* TrickPtLb;
    QLabel* PartScoreLb;
    QLabel* GameLb;
    QLabel* UndertrickLb;
    QLabel* TotalLb;
    QLabel* TrickPt;
    QLabel* PartScore;
    QLabel* Game;
    QLabel* Undertrick;
    QLabel* Total;
    QPushButton* CloseBtn;
    // Team match: the closed room's result beside the open room's.
    QFrame* ImpPanel;
    QLabel* ImpLine[6];  // ImpLine0 .. ImpLine5
    QLabel* ImpLine5d;
    QLabel* ImpLine5i;  // beyond the Parts: the difference in IMPs
    QLabel* ContinuationMsg;
    QPushButton* ScoreSheetBtn;  // text 137: the sheet of the session's kind
    QPushButton* ClosedRoomBtn;  // text 138: the closed room's play of this deal
    QPushButton* AnalysisBtn;    // text 706: the deal solved double dummy

    void SetCaptions();
    void Fill(const ScoreSession& s, const BoardResult& r, const ScoreParts& parts, int tricks);
    // The team-match panel and ContinuationMsg for the deal shown; both
    // hidden outside a team match.
    void FillTeam(const ScoreSession& s);
    int FilledDeal = 0;  // the deal position the window shows
    // Opens over the main window: 65 / 87 pixels from its corner (122 /
    // 105 for the largest table). Asked for by the user (the Last Deal
    // command), it takes the keyboard; at a deal's end the table keeps it.
    void ShowOver(QWidget& main, int screenClass, bool takeKeyboard = false);
    void FitHeight();

  protected:
    // Escape closes the window as Close does; a window that had the
    // keyboard gives it back to the table.
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  signals:
    void ScoreSheetRequested();
    void ClosedRoomRequested(int deal);
    void AnalysisRequested();
};

}  // namespace mb
