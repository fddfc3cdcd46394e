// TFormAuto: the closed-room auto player's window. Its creation runs the
// start-up checks; with arguments the first tick of Timer1 plays every
// deal of CLOSED.HND and closes the window; in development mode without
// arguments Start plays them and shows each card.
#pragma once

#include <QFile>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "CvpUtil.h"
#include "engine/asmGlob.h"

class QLabel;
class QPushButton;
class QTimer;

namespace mb {

struct AutoStartOptions {
    QString programDir;             // the folder of the executable
    std::vector<std::string> args;  // the command line without the program
    // Installed, the user's own (common/mbpaths.h); empty: CV.INI and the
    // exchange files in programDir, as in a portable tree.
    QString settingsFile;
    QString matchDir;
};

class TFormAuto : public QWidget {
    Q_OBJECT
  public:
    explicit TFormAuto(const AutoStartOptions& opt, QWidget* parent = nullptr);
    ~TFormAuto() override;

    QLabel* TitleLabel;
    QLabel* DealLabel;   // "Now Playing Deal  #" and the board number
    QLabel* TotalLabel;  // "Total :" count "Boards"
    QLabel* LevelLabel;  // "Level :" level
    QLabel* ErrorLabel;
    QLabel* PlayLabel;  // the card just played, development mode only
    QPushButton* StartBtn;
    QPushButton* CloseBtn;
    QTimer* Timer1;

    bool Failed() const { return failed_; }
    bool DevelopmentMode() const { return dev_; }
    bool WithArguments() const { return withArgs_; }
    int Deals() const { return deals_; }
    QString MatchDir() const { return dir_; }

    void Timer1Timer();
    void StartBtnClick();
    void CloseBtnClick();
    // Plays every deal from the first, writing the result files and the
    // records; stops early on the stop flag, Close or a file error.
    void PlayAllDeals();

    // Called by the play of a deal (through the table's checks).
    bool BeforeCard(int n);
    bool AfterCard(int n, int seat, int suit, int rank);

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    bool StartUp(const AutoStartOptions& opt);
    void ShowError(const QString& text);
    void FinishStartUp();
    QString Path(const char* name) const { return dir_ + name; }
    bool StopRequested() const;

    QString dir_;  // the exchange files, with a trailing '/'
    AutoSettings set_;
    AutoArgs args_;
    bool dev_ = false, withArgs_ = false, failed_ = false, abort_ = false, running_ = false;
    int deals_ = 0;
    int boardNo_[MaxBoards] = {};
    std::unique_ptr<AsmGlob> eng_;
    QFile records_, result_;
};

}  // namespace mb
