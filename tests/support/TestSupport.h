#pragma once

#include "common/forms/MessageBoxes.h"

#include <QAbstractItemView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <source_location>

class QDialog;
class QWidget;

// Points the program folder at a fresh temporary folder for the life of the object.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const; // with trailing separator
    QString file(const QString &name) const;

private:
    QTemporaryDir dir;
};

// Records every message box instead of showing it; questions are answered from a queue
// (Yes when the queue is empty).
class MessageSpy {
public:
    struct Shown {
        Messages::Kind kind;
        QString text;
    };

    MessageSpy();
    ~MessageSpy();

    void answerNext(bool yes) { answers << yes; }
    QList<Shown> shown;
    // Runs on every box, after it was recorded (for example to check the focus then).
    std::function<void(const Shown &)> onShown;

private:
    QList<bool> answers;
};

// Takes every modal dialog in hand instead of showing it: records its class and runs the
// test's action on it while it exists.
class DialogSpy {
public:
    explicit DialogSpy(std::function<void(QDialog *)> action = {});
    ~DialogSpy();

    QStringList classes;

private:
    std::function<void(QDialog *)> action;
};

// Records the requests to end the program instead of ending the test's event loop.
class TerminateSpy {
public:
    TerminateSpy();
    ~TerminateSpy();
    int count = 0;
};

// Records what is handed to the system's opener: a small script takes the opener's place
// and writes each argument it receives, one file per call, so a test sees what the opener
// got and that nothing else ran. Going, it waits for the calls still running.
class OpenerSpy {
public:
    OpenerSpy();
    ~OpenerSpy();
    // Waits for the calls to arrive; returns the argument lists of each call, in order.
    QList<QStringList> calls(int expected, int timeoutMs = 5000) const;
    QString folder() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

// A cell as LibreOffice Calc reads it from a file: what it shows, and what it took it for.
// A number's text is its value written plainly ("12.5", "-3"), whatever the language; a
// date's is what the cell shows, and date holds the day.
struct CalcCell {
    QString text;
    bool number = false;
    double value = 0; // for a number
    QDate date;       // for a date: valid only then
    bool isDate() const { return date.isValid(); }
};
// The language Calc reads a file in: the language of the import and of Calc itself.
enum class CalcLanguage { Italian, English };
// The first sheet of a file opened in LibreOffice Calc, run headless; by default in Italian,
// as on the systems the program is for. Empty cells at the end of a row are left out. Empty,
// with the reason in *error, when Calc cannot be run, hangs or gives nothing back.
QList<QList<CalcCell>> cellsInCalc(const QString &path, QString *error,
                                   CalcLanguage language = CalcLanguage::Italian);

// A file's whole content (empty when it cannot be read), and a file written whole.
QByteArray fileBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

// Types the text into the widget one key at a time, any character included (QTest's own
// keyClicks takes ASCII only).
void typeText(QWidget *widget, const QString &text);

// Puts the text on the clipboard and pastes it into the widget with Ctrl+V, as the user does.
void pasteText(QWidget *widget, const QString &text);

// Double-clicks the row of a list or grid, as the user chooses a line.
void doubleClickRow(QAbstractItemView *view, int row);

// Finds a named control. A control that the window lacks fails the running test function (the
// row of a data-driven one) at the caller's line, with a message naming the control, and comes
// back as an inert stand-in of the class asked for (in no window, connected to nothing), so that
// the code after the lookup runs on without crashing; the row's next check ends it (see below).
// Nothing is thrown: a lookup may run in a dialog's action or a message box's handler, called
// from Qt's own event and signal code, which is built without exception support here.
template <class T>
T *child(QWidget *parent, const QString &name,
         std::source_location where = std::source_location::current());

namespace MissingControls {
// Records the failure of a lookup and returns the widget that holds the stand-ins.
QWidget *record(const char *className, const QString &name, const QWidget *parent,
                std::source_location where);
// Whether the running row has failed for a missing control: its checks then end it.
bool rowLacksControl();
// Deletes the stand-ins made so far; TARVELLO_TEST_MAIN calls it after the last test function.
void releaseStandIns();
} // namespace MissingControls

// Qt's checks, each asking first whether a control was missing in the row: after that, the first
// check the row comes to ends it as a failed check does, in the function that looked for the
// control and in every caller (a dialog's action, a helper, the test function), so that the row
// records the missing control and nothing more. The checks of a row that only failed a check of
// its own keep Qt's behaviour. Defined as Qt 6.4 defines them but for that first question.
#undef QVERIFY
#define QVERIFY(statement)                                                                         \
    do {                                                                                           \
        if (MissingControls::rowLacksControl() ||                                                  \
            !QTest::qVerify(static_cast<bool>(statement), #statement, "", __FILE__, __LINE__))     \
            return;                                                                                \
    } while (false)

#undef QVERIFY2
#define QVERIFY2(statement, description)                                                           \
    do {                                                                                           \
        if (MissingControls::rowLacksControl())                                                    \
            return;                                                                                \
        if (statement) {                                                                           \
            if (!QTest::qVerify(true, #statement, static_cast<const char *>(description),          \
                                __FILE__, __LINE__))                                               \
                return;                                                                            \
        } else {                                                                                   \
            if (!QTest::qVerify(false, #statement, static_cast<const char *>(description),         \
                                __FILE__, __LINE__))                                               \
                return;                                                                            \
        }                                                                                          \
    } while (false)

#undef QCOMPARE
#define QCOMPARE(actual, expected)                                                                 \
    do {                                                                                           \
        if (MissingControls::rowLacksControl() ||                                                  \
            !QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__))            \
            return;                                                                                \
    } while (false)

// QCOMPARE_EQ and its kin.
#undef QCOMPARE_OP_IMPL
#define QCOMPARE_OP_IMPL(lhs, rhs, op, opId)                                                       \
    do {                                                                                           \
        if (MissingControls::rowLacksControl())                                                    \
            return;                                                                                \
        if (![](auto &&qt_lhs_arg, auto &&qt_rhs_arg) {                                            \
                return QTest::reportResult(                                                        \
                    std::forward<decltype(qt_lhs_arg)>(qt_lhs_arg)                                 \
                        op std::forward<decltype(qt_rhs_arg)>(qt_rhs_arg),                         \
                    [&qt_lhs_arg] { return QTest::toString(qt_lhs_arg); },                         \
                    [&qt_rhs_arg] { return QTest::toString(qt_rhs_arg); }, #lhs, #rhs,             \
                    QTest::ComparisonOperation::opId, __FILE__, __LINE__);                         \
            }(lhs, rhs))                                                                           \
            return;                                                                                \
    } while (false)

// The main of a test program that looks for controls with child: it runs the test object as
// QTEST_MAIN does, then deletes the stand-ins while the application still exists.
int execTests(QObject *test, int argc, char **argv);
#define TARVELLO_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char *argv[]) {                                                             \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return execTests(&tc, argc, argv);                                                         \
    }
#include "support/TestSupport_impl.h"
