// A program folder for the auto player: CV.INI and CLOSED.HND in a
// temporary folder, the window made in-process for that folder, or the
// built program copied there and run as the game runs it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "../support/app.h"
#include "CvpCntl.h"
#include "records/CVhandFile.h"
#include "records/CVhandRecord.h"

namespace mbtest {

inline std::string Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// The hand records of a text, one per "<Hand Record>" block.
inline std::vector<mb::HandRecordRead> Records(const std::string& text) {
    std::vector<mb::HandRecordRead> out;
    for (size_t at = text.find("<Hand Record>"); at != std::string::npos;
         at = text.find("<Hand Record>", at + 1)) {
        mb::HandRecordRead r;
        if (mb::ReadHandRecord(std::string_view(text).substr(at), r)) out.push_back(r);
    }
    return out;
}

class AutoFixture : public ::testing::Test {
  protected:
    QTemporaryDir tmp;
    QString dir;  // with a trailing '/'

    AutoFixture() { EnsureApp(); }
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        dir = tmp.path() + "/";
    }
    void WriteFile(const QString& name, const std::string& bytes) {
        QFile f(dir + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), qint64(bytes.size()));
    }
    void WriteIni(const std::string& lines) { WriteFile("CV.INI", "[MiniBridge]\r\n" + lines); }
    void CopyHands(const char* testData) {
        ASSERT_TRUE(QFile::copy(QString(MB_TEST_DATA) + "/" + testData, dir + "CLOSED.HND"));
    }
    void CopySourceHands(const char* dataFile) {
        ASSERT_TRUE(QFile::copy(QString(MB_SOURCE_DATA) + "/" + dataFile, dir + "CLOSED.HND"));
    }
    std::unique_ptr<mb::TFormAuto> Make(std::vector<std::string> args) {
        mb::AutoStartOptions o;
        o.programDir = dir;
        o.args = std::move(args);
        return std::make_unique<mb::TFormAuto>(o);
    }
    bool Exists(const QString& name) const { return QFile::exists(dir + name); }
    std::string Read(const QString& name) const { return Slurp(dir + name); }

    // The built program copied into the folder and run with args; its exit
    // code, or -1 when it did not end in time.
    int RunProgram(const QStringList& args, int ms = 60000) {
        const QString exe = dir + "cvauto";
        if (!QFile::exists(exe)) {
            EXPECT_TRUE(QFile::copy(CVAUTO_PATH, exe));
            QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
        }
        QProcess p;
        p.setWorkingDirectory(dir);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(exe, args);
        if (!p.waitForFinished(ms)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        return p.exitCode();
    }
};

}  // namespace mbtest
