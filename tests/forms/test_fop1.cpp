// The save-options dialog: its default choice, the file dialogs, the
// extension rules, and writing a new file or appending to one.
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "forms_fixture.h"
#include "records/forms/UnitFop1.h"

namespace {

using namespace mb;
using formstest::DialogQueue;

class Fop1 : public ::testing::Test {
  protected:
    void SetUp() override {
        formstest::EnsureApp();
        formstest::Texts();
        LastFileName(FileKind::ScoreSheet).clear();
        LastFileName(FileKind::Hands).clear();
        ASSERT_TRUE(dir.isValid());
    }
    QString Path(const char* name) const { return dir.path() + "/" + name; }
    // The marker text keeps a file that can't be opened apart from an empty one in a comparison.
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Runs the dialog with the answers queued, waiting for them all.
    FileTarget Run(TDilgFop1& d, FileKind kind, DialogQueue& q) {
        const FileTarget t = d.Run(kind, dir.path());
        EXPECT_TRUE(q.Done());
        // front() is evaluated only when the expectation fails, since gtest builds the message
        // just then, so an empty list is never read here.
        EXPECT_TRUE(q.unexpected.empty()) << q.unexpected.front();
        return t;
    }
    // The cast in the action needs no check because the queue runs it only on a widget that the
    // match has accepted.
    static DialogQueue::Answer Options(std::function<void(TDilgFop1*)> act) {
        return {"TDilgFop1", [](QWidget* w) { return qobject_cast<TDilgFop1*>(w) != nullptr; },
                [act](QWidget* w) { act(static_cast<TDilgFop1*>(w)); }};
    }
    // An empty path stands for cancelling. sawSave receives whether the dialog was opened for
    // saving, and must outlive the run since it is written when the dialog is answered.
    static DialogQueue::Answer Files(const QString& path, bool* sawSave = nullptr) {
        return {"file dialog", [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                [path, sawSave](QWidget* w) {
                    auto* d = static_cast<QFileDialog*>(w);
                    if (sawSave) *sawSave = d->acceptMode() == QFileDialog::AcceptSave;
                    if (path.isEmpty()) {
                        d->reject();
                        return;
                    }
                    // Typed into the name box and accepted, as a user does.
                    if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText(path);
                    // QFileDialog makes accept() protected while QDialog has it public. The call
                    // is virtual, so the file dialog's own handling of the typed name still runs.
                    static_cast<QDialog*>(d)->accept();
                }};
    }
    QTemporaryDir dir;
};

struct DefaultCase {
    FileKind kind;
    bool hasLast;
    const char* checked;  // object name of the choice taken at first
    bool lastEnabled;
    int firstText;  // caption of the new-file choice
};

TEST_F(Fop1, DefaultChoiceByKindAndLastFile) {
    const DefaultCase cases[] = {
        {FileKind::ScoreSheet, false, "NewFileBtn", false, 370},
        {FileKind::ScoreSheet, true, "AppendLastBtn", true, 370},
        // Hands start a new file even when a last one exists.
        {FileKind::Hands, true, "NewFileBtn", true, 373},
        {FileKind::Hands, false, "NewFileBtn", false, 373},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.firstText + 10 * c.hasLast);
        LastFileName(c.kind) = c.hasLast ? Path("last.txt") : QString();
        TDilgFop1 d;
        DialogQueue q;
        q.Push(Options([&](TDilgFop1* w) {
            EXPECT_TRUE(w->findChild<QRadioButton*>(c.checked)->isChecked());
            EXPECT_EQ(w->AppendLastBtn->isEnabled(), c.lastEnabled);
            EXPECT_EQ(w->NewFileBtn->text(), FTx(c.firstText));
            EXPECT_EQ(w->LastFileEdit->text(), LastFileName(c.kind));
            EXPECT_TRUE(w->LastFileEdit->isReadOnly());
            // On opening the name is black whenever there is a last file,
            // whichever choice is taken (hands: the new file); a choice the
            // user makes then greys it, or shows it black for append-to-last.
            auto black = [w] {
                return w->LastFileEdit->palette().color(QPalette::Text) == Qt::black;
            };
            EXPECT_EQ(black(), c.hasLast);
            w->NewFileBtn->click();
            EXPECT_FALSE(black());
            if (c.lastEnabled) {
                w->AppendLastBtn->click();
                EXPECT_TRUE(black());
            }
            w->AppendFileBtn->click();
            EXPECT_FALSE(black());
            w->CancelBtn->click();
        }));
        EXPECT_EQ(Run(d, c.kind, q).mode, FileTarget::None);
    }
}

// An extension is added only to a name that has none. The filter decides between .hnd and .pbn for
// hands, and a typed .txt stays even under the second filter. The last case has its dot in the
// folder name, which must not count as an extension.
TEST_F(Fop1, ExtensionRules) {
    struct {
        const char* in;
        FileKind kind;
        bool firstFilter;
        const char* out;
    } cases[] = {
        {"/x/sheet", FileKind::ScoreSheet, true, "/x/sheet.txt"},
        {"/x/sheet.log", FileKind::ScoreSheet, true, "/x/sheet.log"},
        {"/x/hands", FileKind::Hands, true, "/x/hands.hnd"},
        {"/x/hands", FileKind::Hands, false, "/x/hands.pbn"},
        {"/x/hands.txt", FileKind::Hands, false, "/x/hands.txt"},
        {"/x.d/hands", FileKind::Hands, true, "/x.d/hands.hnd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.in, c.kind, c.firstFilter), QString(c.out)) << c.in;
}

TEST_F(Fop1, NewFileThroughTheSaveDialogGetsItsExtension) {
    TDilgFop1 d;
    DialogQueue q;
    // Starts as the opposite of the expected value, so the check fails if the file dialog never
    // reports its mode.
    bool save = false;
    // A cancelled file dialog keeps the options open; the second OK goes on.
    q.Push(Options([](TDilgFop1* w) { w->OkBtn->click(); }));
    q.Push(Files(QString()));
    q.Push(Options([](TDilgFop1* w) { w->OkBtn->click(); }));
    q.Push(Files(Path("sheet"), &save));
    const FileTarget t = Run(d, FileKind::ScoreSheet, q);
    EXPECT_TRUE(save);
    EXPECT_EQ(t.mode, FileTarget::NewFile);
    EXPECT_FALSE(t.append);
    EXPECT_EQ(t.path, Path("sheet.txt"));
    // Not yet the last file: only a successful write makes it so.
    EXPECT_TRUE(LastFileName(FileKind::ScoreSheet).isEmpty());
}

TEST_F(Fop1, AppendToExistingAsksForAnExistingFile) {
    QFile f(Path("old.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old\r\n");
    f.close();
    TDilgFop1 d;
    DialogQueue q;
    // Starts true because this choice must bring up an open dialog, which sets it to false.
    bool save = true;
    q.Push(Options([](TDilgFop1* w) {
        w->AppendFileBtn->setChecked(true);
        w->OkBtn->click();
    }));
    q.Push(Files(Path("old.txt"), &save));
    const FileTarget t = Run(d, FileKind::ScoreSheet, q);
    EXPECT_EQ(t.mode, FileTarget::AppendExisting);
    EXPECT_TRUE(t.append);
    EXPECT_FALSE(save);
    ASSERT_TRUE(WriteFileTarget(nullptr, t, "new\r\n"));
    // The comparison is byte for byte, so it also shows that the line ends are written unchanged
    // and that nothing is put between the old text and the new.
    EXPECT_EQ(Read(Path("old.txt")), "old\r\nnew\r\n");
    EXPECT_EQ(LastFileName(FileKind::ScoreSheet), Path("old.txt"));
}

// The first write goes round the dialog and makes run.txt the last file, which is why the dialog
// then starts on append-to-last. No file dialog is queued: if one opened, the queue would record
// it as unexpected and Run would fail.
TEST_F(Fop1, AppendToLastClosesAtOnceAndAddsABlock) {
    FileTarget first;
    first.mode = FileTarget::NewFile;
    first.path = Path("run.txt");
    ASSERT_TRUE(WriteFileTarget(nullptr, first, "one\r\n"));
    TDilgFop1 d;
    DialogQueue q;
    q.Push(Options([](TDilgFop1* w) { w->OkBtn->click(); }));  // append-to-last is taken
    const FileTarget t = Run(d, FileKind::ScoreSheet, q);
    EXPECT_EQ(t.mode, FileTarget::AppendLast);
    ASSERT_TRUE(WriteFileTarget(nullptr, t, "two\r\n"));
    EXPECT_EQ(Read(Path("run.txt")), "one\r\ntwo\r\n");
    // A new file over it empties it first.
    ASSERT_TRUE(WriteFileTarget(nullptr, first, "three\r\n"));
    EXPECT_EQ(Read(Path("run.txt")), "three\r\n");
}

TEST_F(Fop1, FailureShowsText32AndWritesNothing) {
    struct {
        FileTarget::Mode mode;
        const char* name;
    } cases[] = {
        {FileTarget::NewFile, "no-such-folder/sheet.txt"},
        {FileTarget::AppendLast, "gone.txt"},  // the last file was removed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A name different from the target, so the check at the end can tell whether a failed
        // write replaced it.
        LastFileName(FileKind::ScoreSheet) = Path("kept.txt");
        FileTarget t;
        t.mode = c.mode;
        t.append = c.mode != FileTarget::NewFile;
        t.path = Path(c.name);
        DialogQueue q;
        // Queued before the write, which waits in the message box until it is answered. An empty
        // queue afterwards proves the box appeared.
        q.Push(formstest::MessageBoxAnswer(FTx(32)));
        EXPECT_FALSE(WriteFileTarget(nullptr, t, "x\r\n"));
        EXPECT_TRUE(q.Done());
        // For the append case this means that a file that has gone is not created anew.
        EXPECT_FALSE(QFile::exists(t.path));
        EXPECT_EQ(LastFileName(FileKind::ScoreSheet), Path("kept.txt"));
    }
}

}  // namespace
