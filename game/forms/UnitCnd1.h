// TDilgCnd1 "Restricted Deal": the conditions grid (points, distribution
// points and the four suit lengths, for North+South and each seat, minimum
// and maximum), the number of deals, Remove Restrictions and the way to
// the Advanced Options. OK writes the engine's DealRestrictions and the
// arguments of DealSession; a cancelled visit puts everything back as it
// was when the dialog was shown, the advanced options included.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "engine/asmTypes.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace mb {

struct DealRestrictions;
class TDilgCnd2;

// Fields of the grid: 1..20 and 31..70 (21..30 do not exist). In each row
// of ten: minimum, maximum for North+South, then North, South, East, West.
constexpr int FieldCount = 70;
constexpr bool FieldExists(int field) {
    return field >= 1 && field <= FieldCount && (field <= 20 || field > 30);
}
// The text a field starts with and gets back from Remove Restrictions.
const char* FieldDefault(int field);
// The byte of the restriction set a field stands for.
u8& RestrictionField(DealRestrictions& r, int field);

class TDilgCnd1 : public QDialog {
    Q_OBJECT
  public:
    // cnd2 is the Advanced Options dialog, whose controls OK reads.
    TDilgCnd1(TDilgCnd2* cnd2, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;                      // "Restrictions"
    QLineEdit* MaskEdit[FieldCount + 1] = {};  // [1..70], null for 0 and 21..30
    QLabel* ColumnLabel[5];                    // North+South, North, South, East, West
    QLabel* MinMaxLabel[5];                    // "min       max"
    QLabel* RowLabel[6];                       // points, distribution, "Length:" x4
    QLabel* SuitLabel[4];                      // spades, hearts, diamonds, clubs
    QLabel* DistTitle;                         // "Distribution:" in teal, and its three lines
    QLabel* DistLine[3];
    QLabel* Label1;  // "Number of Deals:"
    QSpinBox* SpinEdit1;
    QPushButton* BitBtn1;  // OK
    QPushButton* BitBtn2;  // Cancel
    QPushButton* BitBtn3;  // Advanced...
    QPushButton* BitBtn5;  // Remove Restrictions
    TDilgCnd2* DilgCnd2;

    // The choices of the last accepted visit, kept for the next one.
    int RestrictedDealCount = 8;
    long DealTries = 10000;
    u32 SeedNumber = 0;
    int SeedLow = 0, SeedHigh = 0;

    // What DealSession needs from an accepted visit.
    struct Request {
        int deals = 8;
        long tries = 10000;
        int seedLow = 0, seedHigh = 0;
    };
    // Shows the dialog modally; the request when accepted, nothing when
    // cancelled (the visit is then undone).
    std::optional<Request> Run();

    void SetCaptions();
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    // Field change handlers: each turns its field red when its text is not
    // its default text, black when it is.
    void MaskEdit1Change(QLineEdit* e);   // every minimum ("0")
    void MaskEdit2Change(QLineEdit* e);   // North-South points ("40")
    void MaskEdit4Change(QLineEdit* e);   // a seat's points ("37")
    void MaskEdit12Change(QLineEdit* e);  // North-South distribution ("30")
    void MaskEdit14Change(QLineEdit* e);  // a seat's distribution ("15")
    void MaskEdit32Change(QLineEdit* e);  // every maximum length ("13")

    // Every field's number (empty as its default) into r.
    void GridToRestrictions(DealRestrictions& r) const;

    void done(int r) override;  // FormClose: a visit not accepted is undone

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void MarkField(QLineEdit* e, const char* defaultText);
    // What the dialog showed when it opened (the grid is kept in the
    // engine's DealRestrictions).
    int snapDeals_ = 8;
    int snapItem_ = 0;
    bool snapAutomatic_ = true;
    QString snapSeed_;
};

}  // namespace mb
