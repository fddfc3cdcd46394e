// TFormAnim: the closed room's play of one deal, replayed card by card on
// a small green table, forwards, backwards or automatically. It reads the
// closed room's hand record from the deal's result file itself. The pauses
// of the automatic play run on ReviewTimer, so the window stays responsive
// and can be stopped at any card.
#pragma once

#include <QWidget>

#include "CVformsEnv.h"
#include "records/CVhandRecord.h"

class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;

namespace mb {

class TFormAnim : public QWidget {
    Q_OBJECT
  public:
    explicit TFormAnim(QWidget* parent = nullptr);

    // Reads the result file of deal position n from session.ProgramDir and
    // shows the window at the opening lead; hidden again when reading
    // failed (text 35 shown).
    void Open(const ScoreSession& session, int n);
    // Reads the record of position n (after its first two lines); false
    // after text 35.
    bool ReadRecord(const QString& programDir, int n);

    void ResetReview();
    void NextCard();
    void PrevCard();
    void Automatic();
    void Stop();
    // The pause is over: the next card of the trick, or of the automatic play.
    void ReviewTimerTimer();

    // Pauses of the automatic play at a speed (-3 fast .. 6 slow).
    static int PauseAfterCard(int speed) { return 700 + 140 * speed; }
    static int PauseAfterTrick(int speed) { return 1500 + 300 * speed; }
    static int PauseBeforeClearing(int speed) { return 200 + 40 * speed; }

    // ---- the record
    HandRecordBoard Record;
    int RecordNotation = 0;
    int RecordDeclarer = -1;  // -1 passed out
    std::string ScoreText;
    QString DealerName;  // as the record writes it
    // ---- the working state
    RankMask ShownHolding[4][4] = {};  // [seat][suit]
    int ReviewTrick = 0;               // 0..12
    int ReviewCard = 0;                // cards of the current trick shown, 0..4
    int ReviewSeat = 0;                // seat to play
    int ReviewNs = 0, ReviewEw = 0;
    bool ReviewRunning = false;
    bool ReviewFailed = false;
    bool ClearPending = false;  // the pause before a new trick's first card

    // ---- controls
    QFrame* TableFrame;  // the green table
    QFrame* Panel1;      // the table's side: names, holdings, cards
    QFrame* Panel2;      // contract and result
    QLabel* TitleLabel;
    QLabel* NameLbl[4];        // North1Lbl, South1Lbl, East1Lbl, West1Lbl
    QLabel* HoldingLbl[4][4];  // [seat][suit]
    QLabel* CardSuitLbl[4];    // Card1NLbl ...: the suit symbol of the card played
    QLabel* CardRankLbl[4];    // Card2NLbl ...: its rank
    QFrame* WonShape[4];       // WonNShape ...: the aqua marker
    QLabel* ClaimLbl;
    QLabel* BoradNoLbl;
    QLabel* DealerLbl;
    QLabel* TrickNsLabel;
    QLabel* TrickEwLabel;
    QLabel* ContractLbl1a;
    QLabel* ContractLbl1b;
    QLabel* ContractLbl2a;
    QLabel* ContractLbl2b;
    QLabel* DeclarerLbl;
    QLabel* MakeDownLbl;
    QLabel* ScoreLbl;
    QToolButton* StartPosButton;
    QToolButton* PrevCardButton;
    QToolButton* StopButton;
    QToolButton* NextCardButton;
    QToolButton* AutomateButton;
    QSlider* TrackBar1;  // ReviewSpeed -3 .. 6
    QLabel* FastLbl;     // 526
    QLabel* SlowLbl;     // 525
    QPushButton* CloseButton;
    QTimer* ReviewTimer;  // every pause of the review

    int ReviewSpeed() const;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void SetCaptions();
    void Place();
    void FillLabels();
    void Advance();
    void ShowCard();
    void AfterCard();
    void AutoStep();
    void SetButtons(bool enabled);
    void ShowHoldings(int seat);
    void ShowCounts();
    void HideTrick();
    QString CellOf(int trick, int seat) const;

    int yourSeat_ = 1;
    int position_ = 0;
    int lastSeat_ = 0;  // the seat of the card Advance took last
};

}  // namespace mb
