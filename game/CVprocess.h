// Starting the auto player beside the game and learning whether it still
// runs. The child is detached (its own session, reaped by the system), so
// it outlives neither a handle nor a descriptor of ours.
#pragma once

#include <QString>
#include <QStringList>

namespace mb {

// Starts program with args in dir: standard input and output on
// /dev/null, every other descriptor of this process closed in it. Returns
// its process id, or 0 when it could not be started.
long long StartDetached(const QString& program, const QStringList& args, const QString& dir);

// True while the process pid still runs program (an ended process, a
// zombie or a number reused by another program is not running).
bool ProcessRunning(long long pid, const QString& program);

// Sends sig to pid while it still runs program (never to a number reused
// by another program); false when it does not run program.
bool SignalProcess(long long pid, const QString& program, int sig);

}  // namespace mb
