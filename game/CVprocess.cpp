/*
 * Starts a program detached from the caller through a double fork, and later tests or signals it
 * by pid. One pipe brings back the grandchild's pid, the other the errno of a failed start, so
 * StartDetached returns a pid only once the exec has succeeded, and 0 otherwise. Since pids are
 * reused, the later calls also compare the process's executable with the expected program.
 */
#include "CVprocess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <string>
#include <vector>

#ifndef CLOSE_RANGE_CLOEXEC
#define CLOSE_RANGE_CLOEXEC (1U << 2)
#endif

namespace mb {

namespace {

// In the child, before exec: every descriptor from 3 up is closed at exec.
void CloseOnExecAll() {
#ifdef SYS_close_range
    // Marking instead of closing keeps execPipe usable until the exec, so that a failure can still
    // be reported.
    if (::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
    const long max = ::sysconf(_SC_OPEN_MAX);
    for (long fd = 3; fd < (max > 0 && max < 65536 ? max : 65536); ++fd)
        ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
}

// False also when the stream ends before n bytes, which StartDetached relies on to recognise a
// successful exec.
bool ReadAll(int fd, void* buf, size_t n) {
    char* p = static_cast<char*>(buf);
    while (n > 0) {
        const ssize_t r = ::read(fd, p, n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        n -= size_t(r);
    }
    return true;
}

std::string CanonicalPath(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return (c.isEmpty() ? path : c).toStdString();
}

}  // namespace

long long StartDetached(const QString& program, const QStringList& args, const QString& dir) {
    const std::string exe = program.toStdString();
    const std::string cwd = dir.toStdString();
    if (::access(exe.c_str(), X_OK) != 0) return 0;
    std::vector<std::string> argStore{exe};
    for (const QString& a : args) argStore.push_back(a.toStdString());
    // The pointers are taken only once argStore is complete, as its growth would move the strings.
    // All of it is built before the fork because allocating in the child is not async-signal-safe.
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    // pidPipe: the grandchild's pid from the child; execPipe: errno of a
    // failed exec, or nothing when the exec closed it.
    int pidPipe[2], execPipe[2];
    if (::pipe2(pidPipe, O_CLOEXEC) != 0) return 0;
    if (::pipe2(execPipe, O_CLOEXEC) != 0) {
        ::close(pidPipe[0]);
        ::close(pidPipe[1]);
        return 0;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        ::setsid();
        // The child exits at once, so the grandchild is adopted by another process and the caller
        // has no zombie to reap.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            if (::chdir(cwd.c_str()) != 0) {
                const int e = errno;
                (void)::write(execPipe[1], &e, sizeof e);
                ::_exit(127);
            }
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                ::dup2(null, 0);
                ::dup2(null, 1);
                ::dup2(null, 2);
                // If the caller ran with a standard descriptor closed, null may itself be 0, 1 or
                // 2 and must stay open.
                if (null > 2) ::close(null);
            }
            CloseOnExecAll();
            ::execv(exe.c_str(), argv.data());
            const int e = errno;
            (void)::write(execPipe[1], &e, sizeof e);
            ::_exit(127);
        }
        // A failed fork sends -1 here, which the caller turns into 0.
        const long long id = grandchild;
        (void)::write(pidPipe[1], &id, sizeof id);
        ::_exit(grandchild > 0 ? 0 : 1);
    }
    ::close(pidPipe[1]);
    ::close(execPipe[1]);
    long long pid = 0;
    if (child > 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!ReadAll(pidPipe[0], &pid, sizeof pid) || pid <= 0) pid = 0;
        int e = 0;
        // This blocks until the exec or its failure. With the caller's write end closed, a
        // successful exec closes the last one, so the read meets end of file and pid stands.
        if (pid > 0 && ReadAll(execPipe[0], &e, sizeof e)) pid = 0;  // the exec failed
    }
    ::close(pidPipe[0]);
    ::close(execPipe[0]);
    return pid;
}

bool ProcessRunning(long long pid, const QString& program) {
    // Signal 0 delivers nothing and only tests; a process the caller may not signal counts as not
    // running.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0) return false;
    // A zombie has no executable link; another program has another one.
    char link[4096];
    const std::string proc = "/proc/" + std::to_string(pid) + "/exe";
    const ssize_t n = ::readlink(proc.c_str(), link, sizeof link - 1);
    if (n <= 0) return false;
    std::string target(link, size_t(n));
    const std::string deleted = " (deleted)";
    // Linux appends this suffix once the running executable's file is removed or replaced; the
    // process still counts as the same program.
    if (target.size() > deleted.size() && target.ends_with(deleted))
        target.resize(target.size() - deleted.size());
    return target == CanonicalPath(program);
}

bool SignalProcess(long long pid, const QString& program, int sig) {
    return ProcessRunning(pid, program) && ::kill(pid_t(pid), sig) == 0;
}

}  // namespace mb
