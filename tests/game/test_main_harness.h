// Drives the real TFormMain offscreen: a program tree in a temporary
// folder, a start without the Welcome dialog, and a script of answers for
// the modal dialogs the flow opens.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include "../support/app.h"
#include "CVglob.h"
#include "CVinit.h"
#include "CVnewses.h"
#include "UnitDcls.h"
#include "UnitHcp.h"
#include "UnitMain.h"
#include "UnitOinf.h"
#include "UnitTarg.h"
#include "records/CVhandFile.h"
#include "records/forms/UnitSc.h"

namespace mbtest {

// A deal from holding texts [seat][suit] (N S E W x C D H S); ranks not
// given are dealt out in order to the seats that still lack cards.
inline mb::HandDeal MakeDeal(int board, int dealer, const char* const text[4][4]) {
    mb::HandDeal d;
    d.boardNo = board;
    d.dealer = dealer;
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) {
            mb::RankMask m = 0;
            mb::ParseHolding(text[seat][s], m);
            d.hands[seat * 4 + s] = m;
        }
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r) {
            bool held = false;
            for (int seat = 0; seat < 4; ++seat) held |= (d.hands[seat * 4 + s] >> r) & 1;
            if (held) continue;
            for (int seat = 0; seat < 4; ++seat) {
                int n = 0;
                for (int x = 0; x < 4; ++x) n += mb::MaskCount(d.hands[seat * 4 + x]);
                if (n < 13) {
                    d.hands[seat * 4 + s] |= mb::RankMask(1u << r);
                    break;
                }
            }
        }
    return d;
}

// One expected dialog and how to answer it.
struct Answer {
    std::string what;                     // for the failure message
    std::function<bool(QWidget*)> match;  // is this the dialog?
    std::function<void(QWidget*)> act;    // must close it
    bool opensDialog = false;             // act opens another modal dialog
};

inline Answer HcpAnswer(int points) {
    return {"TDilgHcp " + std::to_string(points),
            [](QWidget* w) { return qobject_cast<mb::TDilgHcp*>(w) != nullptr; },
            [points](QWidget* w) {
                auto* d = static_cast<mb::TDilgHcp*>(w);
                d->SpinEdit1->setValue(points);
                d->Button1->click();
            }};
}
inline Answer TargAnswer(int target, int trump) {
    return {"TDilgTarg", [](QWidget* w) { return qobject_cast<mb::TDilgTarg*>(w) != nullptr; },
            [target, trump](QWidget* w) {
                auto* d = static_cast<mb::TDilgTarg*>(w);
                d->TargetItem[target]->setChecked(true);
                d->TrumpItem[trump]->setChecked(true);
                d->Button1->click();
            }};
}
// A message box with the given text; clicks the button with that role.
inline Answer BoxAnswer(const QString& text, QMessageBox::StandardButton button) {
    return {"message box: " + text.toStdString(),
            [text](QWidget* w) {
                auto* b = qobject_cast<QMessageBox*>(w);
                return b && b->text() == text;
            },
            [button](QWidget* w) {
                auto* b = static_cast<QMessageBox*>(w);
                if (QAbstractButton* x = b->button(button))
                    x->click();
                else
                    b->done(button);
            }};
}
inline Answer FileAnswer(const QString& path) {
    return {"open dialog " + path.toStdString(),
            [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
            [path](QWidget* w) {
                auto* d = static_cast<QFileDialog*>(w);
                d->selectFile(path);
                static_cast<QDialog*>(d)->done(QDialog::Accepted);
            }};
}

// Answers modal dialogs in order as they open. A dialog that is not the
// next expected one fails the test and is closed as well as it can be.
class DialogScript : public QObject {
  public:
    DialogScript() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    ~DialogScript() override { timer_.stop(); }
    void Push(Answer a) { answers_.push_back(std::move(a)); }
    // An answer for a dialog that may or may not come, as often as it comes.
    void Allow(Answer a) { optional_.push_back(std::move(a)); }
    int allowedSeen = 0;
    bool Done() const { return answers_.empty(); }
    std::vector<std::string> unexpected;

  private:
    void Poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (pending_ || !w || !w->isVisible()) return;
        if (!answers_.empty() && answers_.front().match(w)) {
            Run(std::move(answers_.front()), w);
            answers_.pop_front();
            return;
        }
        std::string what = w->metaObject()->className();
        what += ' ';
        what += w->windowTitle().toStdString();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            what += ' ';
            what += box->text().toStdString();
        }
        for (auto& a : optional_) {
            if (!a.match(w)) continue;
            ++allowedSeen;
            Run(a, w);
            return;
        }
        unexpected.push_back(what);
        // Keep the flow moving: answer the point dialog truly, close the rest.
        if (auto* h = qobject_cast<mb::TDilgHcp*>(w)) {
            h->SpinEdit1->setValue(mb::Cv().SeatHcp[mb::Cv().CurrentSeat]);
            h->Button1->click();
        } else if (auto* t = qobject_cast<mb::TDilgTarg*>(w)) {
            t->Button1->click();
        } else if (auto* d = qobject_cast<QDialog*>(w)) {
            d->done(0);
        }
    }
    // An answer that opens another dialog runs from a timer of its own, so
    // that it does not hold up the polling (a timer does not re-enter).
    void Run(Answer a, QWidget* w) {
        if (!a.opensDialog) {
            a.act(w);
            return;
        }
        pending_ = true;
        QPointer<QWidget> pw(w);
        QTimer::singleShot(0, [this, a, pw] {
            pending_ = false;
            if (pw) a.act(pw);
        });
    }
    bool pending_ = false;
    QTimer timer_;
    std::deque<Answer> answers_;
    std::vector<Answer> optional_;
};

// A program tree: bin/ with the texts and CV.INI, card/ from the build,
// MyHands/ for hand files.
class TableFixture : public ::testing::Test {
  protected:
    QTemporaryDir tmp;
    QString bin, hands;

    // Before the derived fixtures' members: their timers need the application.
    TableFixture() { EnsureApp(); }

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        QDir root(tmp.path());
        root.mkpath("bin");
        root.mkpath("MyHands");
        bin = tmp.path() + "/bin/";
        hands = tmp.path() + "/MyHands/";
        QFile::copy(QString(MB_SOURCE_DATA) + "/terms_en.TXT", bin + "terms_en.TXT");
        QFile::link(QString(MB_DIST_DIR) + "/card", tmp.path() + "/card");
    }
    void TearDown() override {
        mb::ShutDown();
        QApplication::processEvents();
    }
    // CV.INI lines after [MiniBridge]; PlayLevel 1 keeps the computer quick.
    void WriteIni(const QString& keys) {
        QFile f(bin + "CV.INI");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // How to Play a Card would open over the table at the first
        // activation: off unless a test asks for it.
        const QString info = keys.contains("ShowInfo=") ? QString() : QString("ShowInfo=0\r\n");
        // Level 1 for speed, unless the test gives its own: the first of
        // two keys is the one read.
        const QString level = keys.contains("PlayLevel=") ? QString() : QString("PlayLevel=1\r\n");
        f.write(("[MiniBridge]\r\n" + level + keys + info).toUtf8());
    }
    mb::TFormMain* Start() {
        mb::StartOptions o;
        o.programDir = bin;
        o.showWelcome = false;
        EXPECT_EQ(mb::StartUp(o), 0);
        mb::TFormMain* f = mb::FormMain();
        f->show();
        QApplication::processEvents();
        return f;
    }
    QString WriteHands(const QString& name, std::initializer_list<mb::HandDeal> deals) {
        mb::HandDeals list;
        for (const auto& d : deals) list.deal[list.count++] = d;
        const QString path = hands + name;
        EXPECT_TRUE(mb::WriteHandFile(path.toStdString(), list));
        return path;
    }
    // Waits until cond holds, running the event loop.
    static bool WaitFor(const std::function<bool()>& cond, int ms = 20000) {
        return QTest::qWaitFor(cond, ms);
    }
};

// A table fixture with a dialog script whose unexpected dialogs fail the
// test at its end.
class ScriptedTable : public TableFixture {
  protected:
    mb::TFormMain* f = nullptr;
    DialogScript script;
    void TearDown() override {
        EXPECT_TRUE(script.unexpected.empty())
            << "unexpected dialog: " << script.unexpected.front();
        TableFixture::TearDown();
    }
};

// The first image (suit * 13 + rank) of a card the seat to play may
// play: the suit led when it holds one; -1 when it holds no card.
inline int LegalImage() {
    const mb::CVglob& cv = mb::Cv();
    const int seat = cv.NextToPlay;
    for (int pass = 0; pass < 2; ++pass)
        for (int s = 0; s < 4; ++s) {
            if (pass == 0 && (cv.CardNo == 1 || s != cv.LedSuit)) continue;
            mb::RankMask m = 0;
            mb::ParseHolding(cv.Hands[seat][s].view(), m);
            for (int r = 0; r < 13; ++r)
                if (m & (1u << r)) return s * 13 + r;
        }
    return -1;
}

// South 23 points, North 10, East 7, West 0 ([seat][suit], N S E W x C D H S).
inline const char* const SouthStrongDeal[4][4] = {
    {"AKQJ", "543", "543", "543"},
    {"432", "AK2", "AK2", "AKQ2"},
    {"765", "QJT", "QJT9", "JT9"},
    {"T98", "9876", "876", "876"},
};

}  // namespace mbtest
