// TDilgChoo: which deals of a PBN file of more than 32 deals make the
// session. A list of every deal (board number, dealer, vulnerability and
// contract, where the file records one), a first deal and a count; a
// choice in the list sets the two fields and the fields select in the
// list. Created for each use.
#pragma once

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace mb {

struct PbnGame;

class TDilgChoo : public QDialog {
    Q_OBJECT
  public:
    TDilgChoo(QWidget* parent, const std::vector<PbnGame>& games, int symbolNo);

    QLabel* LbInfo;          // text 791 with the number of deals
    QTableWidget* DealList;  // a row a deal, in file order
    QSpinBox* FirstEdit;     // 1-based place of the first deal
    QSpinBox* CountEdit;     // 1..32
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

    // Modal, with the given first deal (1-based) and count shown; false
    // when cancelled, else first and count as chosen (count cut to what
    // the file holds from first on).
    bool Ask(int& first, int& count);

  private:
    void ListSelectionChanged();
    void FieldsChanged();
    bool syncing_ = false;
    int deals_ = 0;
};

}  // namespace mb
