#include "UnitFop1.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CVformsEnv.h"
#include "records/CVatomicFile.h"

namespace mb {

namespace {

// Index 0 holds the last score sheet, index 1 the last hand file.
QString lastNames[2];

// The order matters for hands: OkBtnClick takes the first filter to mean .hnd and any other to
// mean .pbn.
QStringList Filters(FileKind kind) {
    if (kind == FileKind::ScoreSheet) return {FTx(55) + " (*.txt)"};
    return {FTx(53) + " (*.hnd)", "PBN (*.pbn)"};
}

}  // namespace

// Returns a reference because WriteFileTarget assigns the new name through it.
QString& LastFileName(FileKind kind) { return lastNames[kind == FileKind::Hands ? 1 : 0]; }

// Any suffix counts as an extension: "match.12" stays as it is, while the hand file "match"
// becomes "match.hnd" under the first filter and "match.pbn" under the other. Score sheets ignore
// firstFilter.
QString WithDefaultExtension(const QString& path, FileKind kind, bool firstFilter) {
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    if (kind == FileKind::ScoreSheet) return path + ".txt";
    return path + (firstFilter ? ".hnd" : ".pbn");
}

TDilgFop1::TDilgFop1(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgFop1");
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    auto radio = [this](const char* name) {
        auto* b = new QRadioButton(GroupBox1);
        b->setObjectName(name);
        connect(b, &QRadioButton::toggled, this, &TDilgFop1::ChoiceChanged);
        // A click on the choice already taken is a choice as well.
        connect(b, &QRadioButton::clicked, this, &TDilgFop1::ChoiceChanged);
        return b;
    };
    NewFileBtn = radio("NewFileBtn");
    AppendFileBtn = radio("AppendFileBtn");
    AppendLastBtn = radio("AppendLastBtn");
    auto* choices = new QVBoxLayout(GroupBox1);
    for (QRadioButton* b : {NewFileBtn, AppendFileBtn, AppendLastBtn}) choices->addWidget(b);

    FileNameGroup = new QGroupBox(this);
    FileNameGroup->setObjectName("FileNameGroup");
    LastFileEdit = new QLineEdit(FileNameGroup);
    LastFileEdit->setObjectName("LastFileEdit");
    LastFileEdit->setReadOnly(true);
    LastFileEdit->setMinimumWidth(320);
    (new QVBoxLayout(FileNameGroup))->addWidget(LastFileEdit);

    QHBoxLayout* buttons = OkCancelRow(this, OkBtn, CancelBtn);
    connect(OkBtn, &QPushButton::clicked, this, &TDilgFop1::OkBtnClick);
    auto* all = new QVBoxLayout(this);
    all->addWidget(GroupBox1);
    all->addWidget(FileNameGroup);
    all->addLayout(buttons);
    SetCaptions();
}

void TDilgFop1::SetCaptions() {
    setWindowTitle(FTx(369));
    FormsGroup(GroupBox1, 369, 3);
    FormsGroup(FileNameGroup, 376, 3);
    // Each kind has three consecutive texts, in the order of the buttons: 370 to 372 for score
    // sheets, 373 to 375 for hands. Run calls SetCaptions again because the kind can differ from
    // the previous call.
    const int first = kind_ == FileKind::ScoreSheet ? 370 : 373;
    FormsButton(NewFileBtn, first, 3);
    FormsButton(AppendFileBtn, first + 1, 3);
    FormsButton(AppendLastBtn, first + 2, 3);
    LastFileEdit->setFont(FormsText().Font(3));
    FormsButton(OkBtn, 1, 3);
    FormsButton(CancelBtn, 2, 3);
}

void TDilgFop1::SetNameColour(bool black) {
    QPalette p = LastFileEdit->palette();
    p.setColor(QPalette::Text, black ? Qt::black : Qt::gray);
    LastFileEdit->setPalette(p);
}

void TDilgFop1::ChoiceChanged() { SetNameColour(AppendLastBtn->isChecked()); }

FileTarget TDilgFop1::Run(FileKind kind, const QString& dir) {
    kind_ = kind;
    dir_ = dir;
    result_ = FileTarget{};
    result_.kind = kind;
    SetCaptions();
    const QString last = LastFileName(kind);
    LastFileEdit->setText(last);
    AppendLastBtn->setEnabled(!last.isEmpty());
    // Score sheets go on collecting in the last file; hands start a new one.
    if (!last.isEmpty() && kind == FileKind::ScoreSheet)
        AppendLastBtn->setChecked(true);
    else
        NewFileBtn->setChecked(true);
    // On opening the last file's name is black whenever there is one, also
    // for hand files, where the new-file choice is taken; a choice made
    // afterwards greys it or shows it black.
    SetNameColour(!last.isEmpty());
    adjustSize();
    if (exec() != QDialog::Accepted) return FileTarget{};
    return result_;
}

void TDilgFop1::OkBtnClick() {
    if (AppendLastBtn->isChecked()) {
        result_.mode = FileTarget::AppendLast;
        result_.path = LastFileName(kind_);
        result_.append = true;
        result_.pbn = QFileInfo(result_.path).suffix().compare("pbn", Qt::CaseInsensitive) == 0;
        accept();
        return;
    }
    const bool newFile = NewFileBtn->isChecked();
    QPointer<QFileDialog> d = new QFileDialog(this);
    d->setObjectName("FileDialog");
    d->setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = Filters(kind_);
    d->setNameFilters(filters);
    d->selectNameFilter(filters.first());
    if (!dir_.isEmpty()) d->setDirectory(dir_);
    if (newFile) {
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);  // asks before overwriting
    } else {
        d->setAcceptMode(QFileDialog::AcceptOpen);
        d->setFileMode(QFileDialog::ExistingFile);
    }
    auto suffix = [d, filters, this] {
        d->setDefaultSuffix(kind_ == FileKind::ScoreSheet                ? "txt"
                            : d->selectedNameFilter() == filters.first() ? "hnd"
                                                                         : "pbn");
    };
    suffix();
    connect(d, &QFileDialog::filterSelected, d, suffix);
    FileDialog = d;
    const bool chosen = d->exec() == QDialog::Accepted && !d->selectedFiles().isEmpty();
    FileDialog = nullptr;
    if (!d) return;
    const QString path = chosen ? d->selectedFiles().first() : QString();
    const bool firstFilter = d->selectedNameFilter() == filters.first();
    delete d;
    // A cancelled file dialog leaves the options open.
    if (!chosen) return;
    result_.mode = newFile ? FileTarget::NewFile : FileTarget::AppendExisting;
    result_.path = WithDefaultExtension(path, kind_, firstFilter);
    result_.append = !newFile;
    result_.pbn = QFileInfo(result_.path).suffix().compare("pbn", Qt::CaseInsensitive) == 0;
    accept();
}

FileTarget AskFileTarget(QWidget* parent, FileKind kind, const QString& dir) {
    // A modal dialog in the middle of a dealing or a decision would hold it up.
    if (FormsText().Busy()) return FileTarget{};
    static QPointer<TDilgFop1> dialog;
    if (!dialog) dialog = new TDilgFop1(parent);
    return dialog->Run(kind, dir);
}

bool WriteFileTarget(QWidget* parent, const FileTarget& target, std::string_view bytes) {
    if (target.mode == FileTarget::None) return false;
    // Let the closed dialogs repaint before the disk is touched.
    QCoreApplication::processEvents();
    bool ok = false;
    if (target.append) {
        QFile f(target.path);
        // Appending never creates: the file was chosen as an existing one.
        if (f.exists() &&
            f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            const qint64 oldSize = f.size();
            ok = f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
            ok = f.flush() && ok;
            // Unbuffered, so that nothing is left to flush at close: a block
            // cut short by a full disk is taken off again.
            if (!ok) f.resize(oldSize);
            f.close();
        }
    } else {
        ok = WriteFileAtomic(QFile::encodeName(target.path).toStdString(), bytes);
    }
    if (!ok) {
        QMessageBox::critical(parent, FTx(10), FTx(32));
        return false;
    }
    LastFileName(target.kind) = target.path;
    return true;
}

}  // namespace mb
