// Files the programs rely on, written when the write cannot succeed: a
// full disk, a folder of the file's name, a folder the user cannot write.
// Each writer reports the failure and leaves the old file byte for byte.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../common/full_disk.h"
#include "CVTerms.h"
#include "test_main_harness.h"

namespace {

using namespace mb;

QByteArray Slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Everything but the one file: no temporary file left beside it.
QStringList Others(const QString& dir, const QString& name) {
    QStringList all = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    all.removeAll(name);
    return all;
}

// The ways a write is made to fail. A writer is run on path in dir; the
// old file (or folder) must be there as it was afterwards.
enum class Failure { FullDisk, FolderOfTheName, ReadOnlyFolder, UnreadableOldFile };

const char* Name(Failure f) {
    switch (f) {
    case Failure::FullDisk: return "full disk";
    case Failure::FolderOfTheName: return "a folder of the file's name";
    case Failure::ReadOnlyFolder: return "a folder the user cannot write";
    case Failure::UnreadableOldFile: return "an old file that cannot be read";
    }
    return "";
}

// Runs write under failure f; false from write is what every case wants.
// The old bytes are bigger than the full disk's limit, so that the new
// file cannot be written either.
void ExpectFailedWriteKeepsOld(Failure f, const QString& dir, const QString& name,
                               const std::function<bool(const QString&)>& write) {
    SCOPED_TRACE(Name(f));
    const QString path = dir + "/" + name;
    QByteArray old(4096, 'x');
    for (int i = 0; i < old.size(); i += 64) old[i] = '\n';
    bool root = geteuid() == 0;
    if (root && (f == Failure::ReadOnlyFolder || f == Failure::UnreadableOldFile)) return;
    if (f == Failure::FolderOfTheName) {
        ASSERT_TRUE(QDir(dir).mkdir(name));
    } else {
        Put(path, old);
    }
    bool ok = true;
    if (f == Failure::FullDisk) {
        mbtest::FullDisk full(64);
        ok = write(path);
    } else if (f == Failure::ReadOnlyFolder) {
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
        ok = write(path);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (f == Failure::UnreadableOldFile) {
        QFile::setPermissions(path, QFile::WriteOwner);
        ok = write(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    } else {
        ok = write(path);
    }
    EXPECT_FALSE(ok);
    if (f == Failure::FolderOfTheName) {
        EXPECT_TRUE(QFileInfo(path).isDir());
        QDir(dir).rmdir(name);
    } else {
        EXPECT_EQ(Slurp(path), old);
        QFile::remove(path);
    }
    EXPECT_EQ(Others(dir, name), QStringList());
}

constexpr Failure kFailures[] = {Failure::FullDisk, Failure::FolderOfTheName, Failure::ReadOnlyFolder,
                                 Failure::UnreadableOldFile};

TEST(WriteFailures, OptionSettingsKeepTheOldFile) {
    QTemporaryDir tmp;
    CVglob g;
    g.YourSeat = 2;
    for (Failure f : kFailures) {
        ExpectFailedWriteKeepsOld(f, tmp.path(), "CV.INI", [&](const QString& p) {
            return SaveOptionSettings(p, g);
        });
        ExpectFailedWriteKeepsOld(f, tmp.path(), "CV.INI", [&](const QString& p) {
            return WriteLanguageSettings(p, 1, 2);
        });
        ExpectFailedWriteKeepsOld(f, tmp.path(), "CV.INI", [&](const QString& p) { return WriteShowInfo(p, 0); });
    }
}

TEST(WriteFailures, HandFileKeepsTheOldFile) {
    QTemporaryDir tmp;
    HandDeals deals;
    deals.count = 1;
    deals.deal[0].boardNo = 1;
    for (Failure f : kFailures) {
        if (f == Failure::UnreadableOldFile) continue;  // a hand file is replaced whole
        ExpectFailedWriteKeepsOld(f, tmp.path(), "a.hnd", [&](const QString& p) {
            return WriteHandFile(p.toStdString(), deals);
        });
    }
}

// Save Option Settings in the game: the message, and the old file as it was.
class SaveOptionSettingsFails : public mbtest::TableFixture {};

TEST_F(SaveOptionSettingsFails, ShowsTheMessage) {
    WriteIni("YourSeat=1\r\n; the user's own notes\r\n");
    const QByteArray old = Slurp(bin + "CV.INI");
    TFormMain* f = Start();
    Cv().YourSeat = 3;
    mbtest::DialogScript script;
    const QString path = SettingsPath(Cv().ProgramDir);
    script.Push(mbtest::BoxAnswer(Tx(32) + "\n" + path, QMessageBox::Ok));
    {
        mbtest::FullDisk full(8);
        f->SaveOptionSettingCmdClick();
    }
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(script.unexpected.empty());
    EXPECT_EQ(Slurp(bin + "CV.INI"), old);
}

}  // namespace
