// Writers of files the programs rely on, run where the write cannot
// succeed: a full disk, a folder of the file's name, a folder the user
// cannot write, an old file that cannot be read. Each must report the
// failure and leave the old file byte for byte, with nothing beside it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>

#include "full_disk.h"

namespace mbtest {

inline QByteArray Slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Everything in dir but the one file: no temporary file is left beside it.
inline QStringList Others(const QString& dir, const QString& name) {
    QStringList all = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    all.removeAll(name);
    return all;
}

// The ways a write is made to fail. A writer is run on path in dir; the
// old file (or folder) must be there as it was afterwards.
enum class Failure { FullDisk, FolderOfTheName, ReadOnlyFolder, UnreadableOldFile, ReadOnlyFile };

inline const char* Name(Failure f) {
    switch (f) {
        case Failure::FullDisk:
            return "full disk";
        case Failure::FolderOfTheName:
            return "a folder of the file's name";
        case Failure::ReadOnlyFolder:
            return "a folder the user cannot write";
        case Failure::UnreadableOldFile:
            return "an old file that cannot be read";
        case Failure::ReadOnlyFile:
            return "an old file the user cannot write";
    }
    return "";
}

// Runs write under failure f; false from write is what every case wants.
// The old file is 4096 bytes; the full disk takes fullDiskLimit bytes a
// file (below the old size, nothing can be appended either).
inline void ExpectFailedWriteKeepsOld(Failure f, const QString& dir, const QString& name,
                                      const std::function<bool(const QString&)>& write,
                                      rlim_t fullDiskLimit = 64) {
    SCOPED_TRACE(Name(f));
    const QString path = dir + "/" + name;
    QByteArray old(4096, 'x');
    for (int i = 0; i < old.size(); i += 64) old[i] = '\n';
    bool root = geteuid() == 0;
    if (root && (f == Failure::ReadOnlyFolder || f == Failure::UnreadableOldFile ||
                 f == Failure::ReadOnlyFile))
        return;
    const QStringList others = Others(dir, name);
    if (f == Failure::FolderOfTheName) {
        ASSERT_TRUE(QDir(dir).mkdir(name));
    } else {
        Put(path, old);
    }
    bool ok = true;
    if (f == Failure::FullDisk) {
        FullDisk full(fullDiskLimit);
        ok = write(path);
    } else if (f == Failure::ReadOnlyFolder) {
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
        ok = write(path);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (f == Failure::ReadOnlyFile) {
        QFile::setPermissions(path, QFile::ReadOwner);
        ok = write(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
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
        const QByteArray now = Slurp(path);
        EXPECT_TRUE(now == old) << "the old file is now " << now.size() << " bytes";
        QFile::remove(path);
    }
    EXPECT_EQ(Others(dir, name), others);
}

// The failures of a file replaced whole (ReadOnlyFile concerns appends:
// a replacing write renames over it).
inline constexpr Failure kFailures[] = {Failure::FullDisk, Failure::FolderOfTheName,
                                        Failure::ReadOnlyFolder, Failure::UnreadableOldFile};

}  // namespace mbtest
