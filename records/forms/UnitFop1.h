// TDilgFop1: the save-options dialog, shared by the score sheets (text
// files) and the saving of hands (hand files). It asks whether to write a
// new file, append to an existing one or append to the last file of that
// kind used in this run, runs the file dialog for the first two, and
// writes the caller's bytes.
//
// Use from a caller (one call asks, one call writes):
//
//     const FileTarget t = AskFileTarget(this, FileKind::Hands, dir);
//     if (t.mode == FileTarget::None) return;      // cancelled
//     std::string bytes = ...;                     // t.append says which
//     WriteFileTarget(this, t, bytes);             // text 32 on failure
//
// WriteFileTarget writes a new file through WriteFileAtomic (a temporary
// file renamed over the old name) and appends in one write to the end of
// the file; on success the name becomes the last file of its kind. The
// last-file names live as long as the program runs and start empty.
#pragma once

#include <QDialog>
#include <QString>
#include <string_view>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QFileDialog;

namespace mb {

enum class FileKind { ScoreSheet, Hands };

struct FileTarget {
    enum Mode { None, NewFile, AppendExisting, AppendLast };
    Mode mode = None;
    FileKind kind = FileKind::ScoreSheet;
    QString path;         // with its extension
    bool append = false;  // AppendExisting or AppendLast
    bool pbn = false;     // hand files: a .pbn name (chosen or typed)
};

// The last file of a kind used in this run (empty at first).
QString& LastFileName(FileKind kind);

// The name a chosen file gets: unchanged with an extension, else ".txt"
// (score sheets), ".hnd" (hand files, first filter) or ".pbn" (hand files,
// another filter).
QString WithDefaultExtension(const QString& path, FileKind kind, bool firstFilter);

class TDilgFop1 : public QDialog {
    Q_OBJECT
  public:
    explicit TDilgFop1(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;         // text 369: the three choices
    QRadioButton* NewFileBtn;     // 370 / 373
    QRadioButton* AppendFileBtn;  // 371 / 374
    QRadioButton* AppendLastBtn;  // 372 / 375
    QGroupBox* FileNameGroup;     // text 376
    QLineEdit* LastFileEdit;      // read only, font 3
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

    // Shows the dialog for a kind; dir is where the file dialog starts.
    FileTarget Run(FileKind kind, const QString& dir);

    // The file dialog of the last OK, while it runs (tests answer it).
    QFileDialog* FileDialog = nullptr;

  private:
    void SetCaptions();
    void ChoiceChanged();
    void SetNameColour(bool black);
    void OkBtnClick();

    FileKind kind_ = FileKind::ScoreSheet;
    QString dir_;
    FileTarget result_;
};

// The dialog (created once) and the file dialogs: what to write where.
FileTarget AskFileTarget(QWidget* parent, FileKind kind, const QString& dir);
// Writes bytes as the target says; text 32 in an error box and false when
// the file cannot be created or opened (nothing is written then).
bool WriteFileTarget(QWidget* parent, const FileTarget& target, std::string_view bytes);

}  // namespace mb
