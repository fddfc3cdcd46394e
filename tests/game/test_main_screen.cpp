// The table's size class chosen at start-up from the desktop and
// ScreenSizeMax: each case starts the window in a child run of this test
// binary on an offscreen desktop of the case's size.
#include <QProcess>

#include "test_main_harness.h"

namespace {

using namespace mb;

struct ScreenCase {
    int width, height;  // available desktop
    int screenSizeMax;
    int exitCode;  // of StartUp
    int screenClass;
    int tableWidth, tableHeight;
};
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " max " << c.screenSizeMax;
}

class ScreenSize : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenSize, ClassFollowsTheDesktopAndTheSetting) {
    const ScreenCase& c = GetParam();
    mbtest::EnsureApp();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString config = tmp.path() + "/screen.json";
    QFile json(config);
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(QString(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": %1, "height": %2,
                          "logicalDpi": 96}]})")
                   .arg(c.width)
                   .arg(c.height)
                   .toUtf8());
    json.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    env.insert("MB_SCREEN_CHILD", QString::number(c.screenSizeMax));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ScreenSizeChild.*", "--gtest_brief=1"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString expected = QString("start %1 class %2 table %3x%4")
                                 .arg(c.exitCode)
                                 .arg(c.screenClass)
                                 .arg(c.tableWidth)
                                 .arg(c.tableHeight);
    EXPECT_TRUE(out.contains(expected)) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ScreenSize,
    ::testing::Values(
        // A large desktop with the default ScreenSizeMax 1 keeps the middle table.
        ScreenCase{1280, 1024, 1, 0, 1, 784, 532}, ScreenCase{1280, 1024, 2, 0, 2, 892, 664},
        // Class 2 needs more than 1022 x 766.
        ScreenCase{1022, 1024, 2, 0, 1, 784, 532},
        // Below 799 x 599 nothing fits: the small table and the failed start.
        ScreenCase{798, 700, 2, 8, 0, 626, 420}));

// The child: started by the cases above, skipped in a normal run.
class ScreenSizeChild : public mbtest::TableFixture {};

TEST_F(ScreenSizeChild, Start) {
    if (!qEnvironmentVariableIsSet("MB_SCREEN_CHILD")) GTEST_SKIP() << "run by ScreenSize";
    WriteIni("ScreenSizeMax=" + qEnvironmentVariable("MB_SCREEN_CHILD") + "\r\n");
    // The too-small message is answered at once.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
    });
    closer.start(5);
    StartOptions o;
    o.programDir = bin;
    o.showWelcome = false;
    const int rc = StartUp(o);
    const QSize t = FormMain() ? FormMain()->Table->size() : QSize();
    printf("start %d class %d table %dx%d\n", rc, Cv().ScreenClass, t.width(), t.height());
    fflush(stdout);
}

}  // namespace
