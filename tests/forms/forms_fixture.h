// The record forms without the game: the English language file read into
// a table of texts, and a queue of answers for the modal dialogs a form
// opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include "../support/app.h"
#include "records/forms/CVformsEnv.h"

// Failure messages show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace formstest {

using mbtest::EnsureApp;

// The texts of data/terms_en.TXT: a number in columns 1-3, the text from
// column 11.
class EnglishTexts : public mb::FormsTexts {
  public:
    EnglishTexts() {
        QFile f(QString(MB_SOURCE_DATA) + "/terms_en.TXT");
        if (!f.open(QIODevice::ReadOnly)) return;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine()).remove('\r').remove('\n');
            bool ok = false;
            const int n = line.left(3).trimmed().toInt(&ok);
            if (ok && n >= 0 && n < 1000) text_[n] = line.mid(10);
        }
    }
    QString Text(int n) const override {
        return n >= 0 && n < 1000 && !text_[n].isNull() ? text_[n] : QString("#####");
    }
    QFont Font(int n, int extraSize) const override {
        static const char* names[] = {"Times New Roman", "Arial", "MS Sans Serif", "Courier New"};
        static const int sizes[] = {13, 10, 10, 11};
        const int i = (n >= 1 && n <= 4 ? n : 3) - 1;
        QFont f(names[i]);
        f.setPointSize(sizes[i] + extraSize);
        f.setBold(i != 1);
        return f;
    }
    int SymbolNo() const override { return symbolNo; }
    int symbolNo = 0;

  private:
    QString text_[1000];
};

// A language file of data/ as the game loads it: its texts and its four
// fonts, with the notation set the player chose.
class LanguageTexts : public mb::FormsTexts {
  public:
    LanguageTexts(const char* file, int symbolNo) : symbolNo_(symbolNo) {
        QFile f(QString(MB_SOURCE_DATA) + "/" + file);
        if (!f.open(QIODevice::ReadOnly)) return;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine()).remove('\r').remove('\n');
            bool ok = false;
            const int n = line.left(3).trimmed().toInt(&ok);
            if (ok && n >= 0 && n < 1000 && line.size() > 3 && line[3] == ' ') {
                text_[n] = line.mid(10);
                continue;
            }
            for (int i = 0; i < 4; ++i) {
                const QString key = QString("FONT%1").arg(i + 1);
                if (line.startsWith(key + "NAME=")) font_[i].setFamily(line.mid(10));
                if (line.startsWith(key + "SIZE=")) font_[i].setPointSize(line.mid(10).toInt());
                if (line.startsWith(key + "BOLD=")) font_[i].setBold(line.mid(10) == "YES");
            }
        }
    }
    QString Text(int n) const override {
        return n >= 0 && n < 1000 && !text_[n].isNull() ? text_[n] : QString("#####");
    }
    QFont Font(int n, int extraSize) const override {
        QFont f = font_[(n >= 1 && n <= 4 ? n : 4) - 1];
        f.setPointSize(f.pointSize() + extraSize);
        return f;
    }
    int SymbolNo() const override { return symbolNo_; }

  private:
    QString text_[1000];
    QFont font_[4];
    int symbolNo_;
};

inline EnglishTexts& Texts() {
    static EnglishTexts t;
    mb::SetFormsTexts(&t);
    return t;
}

// Answers the modal dialogs in order as they open; a dialog nobody
// expected is recorded and rejected.
class DialogQueue {
  public:
    struct Answer {
        std::string what;
        std::function<bool(QWidget*)> match;
        std::function<void(QWidget*)> act;
    };
    DialogQueue() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    void Push(Answer a) { answers_.push_back(std::move(a)); }
    bool Done() const { return answers_.empty(); }
    std::vector<std::string> unexpected;

  private:
    void Poll() {
        QWidget* w = QApplication::activeModalWidget();
        // A dialog is answered once it has stayed on top for two polls: a
        // closing one may be the top widget for a moment.
        const bool steady = w == seen_;
        seen_ = w;
        if (!w || !w->isVisible() || w == last_ || !steady) return;
        if (!answers_.empty() && answers_.front().match(w)) {
            Answer a = std::move(answers_.front());
            answers_.pop_front();
            last_ = w;
            // From a timer of its own: an answer may open the next dialog.
            QPointer<QWidget> pw(w);
            QTimer::singleShot(0, [a, pw, this] {
                last_ = nullptr;
                if (pw) a.act(pw);
            });
            return;
        }
        std::string what = w->metaObject()->className();
        if (auto* box = qobject_cast<QMessageBox*>(w))
            what.append(" ").append(box->text().toStdString());
        unexpected.push_back(what);
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    }
    QTimer timer_;
    QPointer<QWidget> last_;
    QPointer<QWidget> seen_;
    std::deque<Answer> answers_;
};

inline DialogQueue::Answer MessageBoxAnswer(const QString& text) {
    return {"message box " + text.toStdString(),
            [text](QWidget* w) {
                auto* b = qobject_cast<QMessageBox*>(w);
                return b && b->text() == text;
            },
            [](QWidget* w) { static_cast<QMessageBox*>(w)->accept(); }};
}

}  // namespace formstest
