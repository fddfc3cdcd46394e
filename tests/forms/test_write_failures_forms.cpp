// Score sheets and saved hands written where the write cannot succeed:
// text 32, and the old file byte for byte, for a new file and for both
// kinds of append.
#include <QTemporaryDir>

#include "../support/write_failures.h"
#include "forms_fixture.h"
#include "records/forms/UnitFop1.h"
#include "records/forms/UnitSvHn.h"

namespace {

using namespace mb;
using mbtest::Failure;

TEST(WriteFailures, ScoreSheetsAndSavedHandsKeepTheOldFile) {
    formstest::EnsureApp();
    formstest::Texts();
    QTemporaryDir tmp;
    const std::string block(100, 'b');
    for (FileKind kind : {FileKind::ScoreSheet, FileKind::Hands}) {
        for (FileTarget::Mode mode :
             {FileTarget::NewFile, FileTarget::AppendExisting, FileTarget::AppendLast}) {
            SCOPED_TRACE(int(mode));
            const bool append = mode != FileTarget::NewFile;
            for (Failure f : {Failure::FullDisk, Failure::FolderOfTheName, Failure::ReadOnlyFolder,
                              Failure::ReadOnlyFile}) {
                // A new file replaces the old one whole, through the folder;
                // an append writes the file alone.
                if (f == (append ? Failure::ReadOnlyFolder : Failure::ReadOnlyFile)) continue;
                // Appending: the disk fills up within the block.
                const rlim_t limit = mode == FileTarget::NewFile ? 64 : 4096 + 8;
                mbtest::ExpectFailedWriteKeepsOld(
                    f, tmp.path(), "file.txt",
                    [&](const QString& path) {
                        FileTarget t;
                        t.mode = mode;
                        t.kind = kind;
                        t.append = append;
                        t.path = path;
                        formstest::DialogQueue q;
                        q.Push(formstest::MessageBoxAnswer(FTx(32)));
                        const bool ok = WriteFileTarget(nullptr, t, block);
                        EXPECT_TRUE(q.Done());
                        EXPECT_TRUE(q.unexpected.empty());
                        return ok;
                    },
                    limit);
            }
        }
    }
}

// Save Hands to a new file (the append's failed write is SvHn's own test).
TEST(WriteFailures, SavedHandsToANewFileKeepTheOldFile) {
    formstest::EnsureApp();
    formstest::Texts();
    QTemporaryDir tmp;
    HandsSession session;
    session.deals.count = 2;
    const bool selected[32] = {true, true};
    for (Failure f : mbtest::kFailures) {
        if (f == Failure::UnreadableOldFile) continue;  // a new file does not read the old one
        mbtest::ExpectFailedWriteKeepsOld(f, tmp.path(), "saved.hnd", [&](const QString& path) {
            FileTarget t;
            t.mode = FileTarget::NewFile;
            t.kind = FileKind::Hands;
            t.path = path;
            formstest::DialogQueue q;
            q.Push(formstest::MessageBoxAnswer(FTx(32) + "\n" + path));
            const bool ok = SaveHandsTo(nullptr, t, session, selected);
            EXPECT_TRUE(q.Done());
            EXPECT_TRUE(q.unexpected.empty());
            return ok;
        });
    }
}

}  // namespace
