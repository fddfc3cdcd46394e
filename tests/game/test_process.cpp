// Starting the auto player detached: nothing of the game's descriptors in
// it, not a child of the game, and its end seen by the process check.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "CVprocess.h"

namespace {

// Runs real programs through StartDetached in temporary folders and judges them from outside, by
// the file they write or by their pid. A pid above 0 means started, 0 means failed. The started
// process is no child to wait for, so this helper polls its output until a last line "end" shows
// that it is complete.
std::string WaitForFile(const QString& path) {
    QByteArray bytes;
    const bool ended = QTest::qWaitFor(
        [&] {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) return false;
            bytes = f.readAll();
            return bytes.endsWith("end\n");
        },
        10000);
    EXPECT_TRUE(ended) << "no end line in " << path.toStdString();
    return bytes.toStdString();
}

TEST(StartDetached, InheritsNoDescriptorAndIsNoChild) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A descriptor the game holds open without close-on-exec.
    const int leaked = ::open("/dev/null", O_RDONLY);
    // Descriptors 0 to 2 belong in the new process anyway; only a number from 3 up can show a
    // leak.
    ASSERT_GE(leaked, 3);
    // "out" is a relative name, so finding it in the folder also proves the working directory.
    const long long pid = mb::StartDetached(
        "/bin/sh", {"-c", "exec >out; ls /proc/$$/fd; echo parent $PPID; pwd; echo end"},
        dir.path());
    ::close(leaked);
    ASSERT_GT(pid, 0);
    const std::string out = WaitForFile(dir.path() + "/out");
    // $$ is the shell's own pid, so the descriptors ls opens for itself are not listed.
    EXPECT_EQ(out.substr(0, 6), "0\n1\n2\n") << out;
    EXPECT_EQ(out.find("\n3\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("parent " + std::to_string(::getpid()) + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find(QDir(dir.path()).canonicalPath().toStdString() + "\n"), std::string::npos)
        << out;
}

TEST(StartDetached, FailsForAProgramThatCannotRun) {
    QTemporaryDir dir;
    EXPECT_EQ(mb::StartDetached(dir.path() + "/cvauto", {}, dir.path()), 0);
    QFile f(dir.path() + "/cvauto");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Executable by its mode, but neither a binary nor a script with an interpreter line.
    f.write("not a program\n");
    f.close();
    f.setPermissions(QFile::permissions(f.fileName()) | QFileDevice::ExeOwner);
    EXPECT_EQ(mb::StartDetached(f.fileName(), {}, dir.path()), 0);
    EXPECT_EQ(mb::StartDetached("/bin/true", {}, dir.path() + "/no such folder"), 0);
}

TEST(ProcessRunning, UntilItEnds) {
    QTemporaryDir dir;
    const QString sleeper = dir.path() + "/cvauto";
    // The copy gives the process a program path of its own to be checked against.
    ASSERT_TRUE(QFile::copy("/bin/sleep", sleeper));
    const long long pid = mb::StartDetached(sleeper, {"30"}, dir.path());
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(mb::ProcessRunning(pid, sleeper));
    // The same process under another program's name is not the auto player.
    EXPECT_FALSE(mb::ProcessRunning(pid, "/bin/sleep"));
    ::kill(pid_t(pid), SIGKILL);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mb::ProcessRunning(pid, sleeper); }, 10000));
    EXPECT_FALSE(mb::ProcessRunning(0, sleeper));
}

}  // namespace
