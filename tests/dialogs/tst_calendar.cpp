// The calendar picker: the picked date goes into the date field named by the caller tag.
#include "support/Calendar.h"
#include "support/TestSupport.h"

#include "common/Clock.h"
#include "common/FormatSettings.h"
#include "common/TextHelpers.h"
#include "common/forms/DialogRunner.h"
#include "dialogs/forms/DialogTargets.h"
#include "dialogs/forms/TfrmCalendario.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <array>

// How a typed date meets "Importa": pressed at once, after Return in the calendar, or after
// the calendar's pause; and how "Importa" is pressed. A '\b' in the text is Backspace.
struct Typing {
    QString typed;
    QString when;  // "at once", "after Return", "after the pause"
    QString press; // "click", "Return", "Space"
};
Q_DECLARE_METATYPE(Typing)

namespace {
const QStringList tags{"datasca", "movimenti_data", "movimenti_scadenza"};
// Day and month of one digit each, so that the written date must pad both.
const QDate today(2024, 3, 5);
} // namespace

class TestCalendar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void importWithoutTouchingWritesToday_data();
    void importWithoutTouchingWritesToday();
    void pickedDateReplacesField_data();
    void pickedDateReplacesField();
    void buttonsFromTheKeyboard_data();
    void buttonsFromTheKeyboard();
    void typedDateIsImported_data();
    void typedDateIsImported();
    void typedNoDateWritesNothing_data();
    void typedNoDateWritesNothing();
    void otherKeysAndClicksStayAsTheyAre();
    void annullaLeavesField_data();
    void annullaLeavesField();
    void unknownTagWritesNothing_data();
    void unknownTagWritesNothing();
    void tagWithoutFieldWritesNothing();
    void neverOutsideItsRange_data();
    void neverOutsideItsRange();
    void windowShape();
    void daysOutsideTheRangeDrawnAsEmptyCells_data();
    void daysOutsideTheRangeDrawnAsEmptyCells();

private:
    // Stands in for the record windows: one read-only date edit per caller tag.
    QWidget owner;
    std::array<QLineEdit *, 3> fields{};
    std::array<TargetRegistration, 3> targets;

    QStringList fieldTexts() const;
    void setFieldTexts(const QString &text);
};

void TestCalendar::initTestCase() {
    owner.resize(600, 400);
    for (int i = 0; i < 3; ++i) {
        fields[i] = new QLineEdit(&owner);
        fields[i]->setReadOnly(true);
        QLineEdit *field = fields[i];
        targets[i] = DialogTargets::setDateTarget(tags[i], [field] { return field; });
    }
    Clock::setFixed(QDateTime(today, QTime(23, 59, 59)));
}

void TestCalendar::init() {
    // The dialog must set the program's date format itself, not rely on an earlier window.
    FormatSettings::resetToSystem();
    setFieldTexts(QString());
}

void TestCalendar::cleanupTestCase() {
    Clock::setFixed(QDateTime());
}

QStringList TestCalendar::fieldTexts() const {
    QStringList texts;
    for (const QLineEdit *field : fields)
        texts << field->text();
    return texts;
}

void TestCalendar::setFieldTexts(const QString &text) {
    for (QLineEdit *field : fields)
        field->setText(text);
}

void TestCalendar::importWithoutTouchingWritesToday_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("before");
    QTest::newRow("datasca, empty") << 0 << "";
    // A field holding a date still opens the calendar on today.
    QTest::newRow("movimenti_data, holding a date") << 1 << "31/12/1999";
    QTest::newRow("movimenti_scadenza, holding a date") << 2 << "17/08/2030";
}

void TestCalendar::importWithoutTouchingWritesToday() {
    QFETCH(int, target);
    QFETCH(QString, before);
    setFieldTexts(before);

    // As a record window opens it: fresh dialog, tag, modal run, freed.
    bool closedByImport = false;
    DialogSpy spy([&](QDialog *dialog) {
        QCOMPARE(DialogTargets::callerTag(dialog), tags[target]);
        QCOMPARE(child<QCalendarWidget>(dialog, "calAppuntamenti")->selectedDate(), today);
        dialog->show();
        QTest::mouseClick(child<QPushButton>(dialog, "btnImportaData"), Qt::LeftButton);
        closedByImport = !dialog->isVisible();
    });
    DialogRunner::run<TfrmCalendario>(&owner, [&](TfrmCalendario &dialog) {
        DialogTargets::setCallerTag(&dialog, tags[target]);
    });

    QCOMPARE(spy.classes, QStringList{"TfrmCalendario"});
    QVERIFY(closedByImport);
    QStringList expected{before, before, before};
    expected[target] = QStringLiteral("05/03/2024");
    QCOMPARE(fieldTexts(), expected);
}

void TestCalendar::pickedDateReplacesField_data() {
    QTest::addColumn<int>("keyPresses");
    QTest::addColumn<QDate>("picked");
    QTest::addColumn<QString>("written");
    // Picked with the keyboard: the calendar has the focus when the dialog opens.
    QTest::newRow("one week on, by keyboard") << 1 << QDate() << "12/03/2024";
    QTest::newRow("into next month, by keyboard") << 4 << QDate() << "02/04/2024";
    QTest::newRow("another year") << 0 << QDate(2031, 11, 2) << "02/11/2031";
    QTest::newRow("last day of a year") << 0 << QDate(1999, 12, 31) << "31/12/1999";
}

void TestCalendar::pickedDateReplacesField() {
    QFETCH(int, keyPresses);
    QFETCH(QDate, picked);
    QFETCH(QString, written);
    setFieldTexts(QStringLiteral("01/01/2000"));

    TfrmCalendario dialog(&owner);
    DialogTargets::setCallerTag(&dialog, QStringLiteral("movimenti_scadenza"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *calendar = child<QCalendarWidget>(&dialog, "calAppuntamenti");
    for (int i = 0; i < keyPresses; ++i)
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
    if (picked.isValid())
        calendar->setSelectedDate(picked);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportaData"), Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(fieldTexts(), QStringList({"01/01/2000", "01/01/2000", written}));
}

void TestCalendar::buttonsFromTheKeyboard_data() {
    QTest::addColumn<int>("tabs"); // from the calendar: 1 to "Importa", 2 to "Annulla"
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("written");
    QTest::newRow("Importa, Return") << 1 << int(Qt::Key_Return) << 0 << "12/03/2024";
    QTest::newRow("Importa, keypad Enter")
        << 1 << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "12/03/2024";
    QTest::newRow("Annulla, Return") << 2 << int(Qt::Key_Return) << 0 << "01/01/2000";
}

// A day picked with the arrows, Tab to a button, Return on it.
void TestCalendar::buttonsFromTheKeyboard() {
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, written);
    setFieldTexts(QStringLiteral("01/01/2000"));
    bool closed = false;
    DialogSpy spy([&](QDialog *dialog) {
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Down);
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog->focusWidget(),
                 child<QPushButton>(dialog, tabs == 1 ? "btnImportaData" : "btnAnnulla"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        closed = !dialog->isVisible();
    });
    DialogRunner::run<TfrmCalendario>(
        &owner, [&](TfrmCalendario &dialog) { DialogTargets::setCallerTag(&dialog, tags[0]); });
    QVERIFY(closed);
    QCOMPARE(fieldTexts(), QStringList({written, "01/01/2000", "01/01/2000"}));
}

namespace {

// The pixels of a widget as shown that are clearly red.
int redPixels(QWidget *widget) {
    const QImage shown = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            count += c.red() > 150 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
        }
    return count;
}

void addTypingRows(const QString &typed, const QString &result) {
    const QString whens[] = {"at once", "after Return", "after the pause"};
    const QString presses[] = {"click", "Return", "Space"};
    for (const QString &when : whens)
        for (const QString &press : presses)
            QTest::addRow("%s, %s, %s", qPrintable(typed), qPrintable(when), qPrintable(press))
                << Typing{typed, when, press} << result;
}

} // namespace

void TestCalendar::typedDateIsImported_data() {
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("written");
    // Months with a leading zero, as well as the last of the year.
    addTypingRows("15/03/2027", "15/03/2027");
    addTypingRows("01/09/2027", "01/09/2027");
    addTypingRows("09/01/2027", "09/01/2027");
    addTypingRows("25/12/2027", "25/12/2027");
    // One digit for day or month, other separators, and none: a third digit starts the
    // next part.
    QTest::newRow("one-digit month") << Typing{"10/1/2027", "at once", "click"} << "10/01/2027";
    QTest::newRow("one-digit day and month")
        << Typing{"1/9/2027", "at once", "click"} << "01/09/2027";
    QTest::newRow("dots") << Typing{"15.03.2027", "after Return", "click"} << "15/03/2027";
    QTest::newRow("dashes") << Typing{"29-02-2028", "at once", "Space"} << "29/02/2028";
    QTest::newRow("keyboard alone, Space")
        << Typing{"15/03/2027", "at once", "Tab, Space"} << "15/03/2027";
    QTest::newRow("keyboard alone, Return")
        << Typing{"01/09/2027", "at once", "Tab, Return"} << "01/09/2027";
    QTest::newRow("digits alone") << Typing{"15032027", "at once", "click"} << "15/03/2027";
    QTest::newRow("first day") << Typing{"01/01/0001", "at once", "click"} << "01/01/0001";
    QTest::newRow("last day") << Typing{"31/12/9999", "at once", "click"} << "31/12/9999";
    // Backspace takes back what was typed; a fifth year digit is not taken.
    QTest::newRow("mended") << Typing{"30/02\b\b04/2027", "at once", "click"} << "30/04/2027";
    QTest::newRow("five year digits") << Typing{"02/03/20271", "at once", "click"} << "02/03/2027";
}

// A date typed on the calendar is the date that "Importa" writes, however it comes.
void TestCalendar::typedDateIsImported() {
    QFETCH(Typing, typing);
    QFETCH(QString, written);
    setFieldTexts(QStringLiteral("01/01/2000"));
    bool closed = false;
    DialogSpy spy([&](QDialog *dialog) {
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        typeOnCalendarAndImport(dialog, typing.typed, typing.when, typing.press);
        closed = !dialog->isVisible();
    });
    DialogRunner::run<TfrmCalendario>(
        &owner, [&](TfrmCalendario &dialog) { DialogTargets::setCallerTag(&dialog, tags[0]); });
    QVERIFY(closed);
    QCOMPARE(fieldTexts(), QStringList({written, "01/01/2000", "01/01/2000"}));
}

void TestCalendar::typedNoDateWritesNothing_data() {
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("written"); // unused: nothing is written
    for (const char *typed : {"31/02/2027", "15/13/2027"})
        addTypingRows(typed, QString());
    QTest::newRow("29/02 of a common year") << Typing{"29/02/2027", "at once", "click"} << "";
    QTest::newRow("31/11") << Typing{"31/11/2026", "after Return", "click"} << "";
    QTest::newRow("day 0") << Typing{"00/01/2027", "after the pause", "Return"} << "";
    QTest::newRow("month 0") << Typing{"10/00/2027", "at once", "Space"} << "";
    QTest::newRow("year 0") << Typing{"01/01/0000", "at once", "click"} << "";
    QTest::newRow("two-digit year") << Typing{"25/12/27", "after the pause", "click"} << "";
    QTest::newRow("no year") << Typing{"25/12", "after Return", "Return"} << "";
    QTest::newRow("day alone") << Typing{"7", "at once", "click"} << "";
}

// A typed text that is no date is never taken as another date: the calendar's editor shows
// it in red and stays, the dialog stays open and the field keeps what it held. Esc drops the
// text, and the calendar's own date is then taken.
void TestCalendar::typedNoDateWritesNothing() {
    QFETCH(Typing, typing);
    setFieldTexts(QStringLiteral("01/01/2000"));
    TfrmCalendario dialog(&owner);
    DialogTargets::setCallerTag(&dialog, tags[2]);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *calendar = child<QCalendarWidget>(&dialog, "calAppuntamenti");
    typeOnCalendarAndImport(&dialog, typing.typed, typing.when, typing.press);
    QVERIFY(dialog.isVisible());
    QCOMPARE(fieldTexts(), QStringList({"01/01/2000", "01/01/2000", "01/01/2000"}));
    QCOMPARE(calendar->selectedDate(), today);
    auto *editor = calendar->findChild<QLabel *>(QStringLiteral("typedDate"));
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(), QString(typing.typed).replace(u'.', u'/').replace(u'-', u'/'));
    QVERIFY2(redPixels(editor) > 40, qPrintable(QString::number(redPixels(editor))));
    // Pressing "Importa" again changes nothing.
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportaData"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());

    calendar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportaData"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(fieldTexts(), QStringList({"01/01/2000", "01/01/2000", "05/03/2024"}));
}

// The keys that move the calendar still do while no date is being typed; a day clicked
// with the mouse drops a date being typed.
void TestCalendar::otherKeysAndClicksStayAsTheyAre() {
    setFieldTexts(QString());
    TfrmCalendario dialog(&owner);
    DialogTargets::setCallerTag(&dialog, tags[0]);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *calendar = child<QCalendarWidget>(&dialog, "calAppuntamenti");
    QWidget *days = dialog.focusWidget();
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Down);
    QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 13));
    QTest::keyClick(days, Qt::Key_PageDown);
    QCOMPARE(calendar->selectedDate(), QDate(2024, 4, 13));
    // While typing, an arrow does not move the calendar under the typed text.
    QTest::keyClicks(days, QStringLiteral("2/1"));
    QTest::keyClick(days, Qt::Key_Right);
    QCOMPARE(calendar->selectedDate(), QDate(2024, 4, 13));
    auto *editor = calendar->findChild<QLabel *>(QStringLiteral("typedDate"));
    QVERIFY(editor && editor->isVisible());
    // Being typed, the text is not shown as wrong.
    QCOMPARE(redPixels(editor), 0);
    // A click on a day is the user's choice.
    auto *view = calendar->findChild<QTableView *>();
    QVERIFY(view);
    const QModelIndex day = view->indexAt(view->viewport()->rect().center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(day).center());
    QVERIFY(!editor->isVisible());
    const QDate clicked = calendar->selectedDate();
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportaData"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(fields[0]->text(), FormatSettings::formatDate(clicked));
}

void TestCalendar::annullaLeavesField_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("empty") << "";
    QTest::newRow("holding a date") << "09/10/2023";
}

void TestCalendar::annullaLeavesField() {
    QFETCH(QString, before);
    setFieldTexts(before);
    for (const QString &tag : tags) {
        TfrmCalendario dialog(&owner);
        DialogTargets::setCallerTag(&dialog, tag);
        dialog.show();
        child<QCalendarWidget>(&dialog, "calAppuntamenti")->setSelectedDate(QDate(2025, 6, 1));
        QTest::mouseClick(child<QPushButton>(&dialog, "btnAnnulla"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(fieldTexts(), QStringList({before, before, before}));
}

void TestCalendar::unknownTagWritesNothing_data() {
    QTest::addColumn<QString>("tag");
    QTest::newRow("other case") << "Datasca";
    QTest::newRow("trailing blank") << "movimenti_data ";
    QTest::newRow("leading blank") << " movimenti_scadenza";
    QTest::newRow("another dialog's tag") << "anagrafica";
    QTest::newRow("empty") << "";
    QTest::newRow("design text") << "lblMemory";
}

void TestCalendar::unknownTagWritesNothing() {
    QFETCH(QString, tag);
    setFieldTexts(QStringLiteral("15/05/2015"));

    TfrmCalendario dialog(&owner);
    if (tag != QLatin1String("lblMemory"))
        DialogTargets::setCallerTag(&dialog, tag);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportaData"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportaData"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(fieldTexts(), QStringList({"15/05/2015", "15/05/2015", "15/05/2015"}));

    QTest::mouseClick(child<QPushButton>(&dialog, "btnAnnulla"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(fieldTexts(), QStringList({"15/05/2015", "15/05/2015", "15/05/2015"}));
}

void TestCalendar::tagWithoutFieldWritesNothing() {
    // The record window of this tag has not registered its field (yet).
    targets[1] = DialogTargets::setDateTarget(tags[1], [] { return nullptr; });
    TfrmCalendario dialog(&owner);
    DialogTargets::setCallerTag(&dialog, tags[1]);
    dialog.show();
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportaData"), Qt::LeftButton);
    const bool stayedOpen = dialog.isVisible();
    QLineEdit *field = fields[1];
    targets[1] = DialogTargets::setDateTarget(tags[1], [field] { return field; });

    QVERIFY(stayedOpen);
    QCOMPARE(fieldTexts(), QStringList({"", "", ""}));
}

void TestCalendar::neverOutsideItsRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("set");
    QTest::newRow("typed zeros") << "00000000" << QDate();
    QTest::newRow("typed a long year") << "1199999" << QDate();
    QTest::newRow("set before year 1") << "" << QDate::fromJulianDay(1);
    QTest::newRow("set after year 9999") << "" << QDate(10000, 1, 1);
}

// Whatever is typed into it, the calendar shows and hands back only dates that the date
// fields take: years 1 to 9999.
void TestCalendar::neverOutsideItsRange() {
    QFETCH(QString, typed);
    QFETCH(QDate, set);
    setFieldTexts(QString());
    TfrmCalendario dialog(&owner);
    DialogTargets::setCallerTag(&dialog, QStringLiteral("datasca"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *calendar = child<QCalendarWidget>(&dialog, "calAppuntamenti");
    if (set.isValid())
        calendar->setSelectedDate(set);
    for (const QChar c : typed)
        QTest::keyClick(dialog.focusWidget(), c.toLatin1());
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QVERIFY2(calendar->yearShown() >= 1 && calendar->yearShown() <= 9999,
             qPrintable(QString::number(calendar->yearShown())));
    QVERIFY(calendar->selectedDate() >= QDate(1, 1, 1));
    QVERIFY(calendar->selectedDate() <= QDate(9999, 12, 31));
    QTest::mouseClick(child<QPushButton>(&dialog, "btnImportaData"), Qt::LeftButton);
    // A typed text out of range is no date, and nothing is written.
    if (!typed.isEmpty())
        QCOMPARE(fieldTexts()[0], QString());
    else
        QVERIFY2(IsDate(fieldTexts()[0]), qPrintable(fieldTexts()[0]));
}

void TestCalendar::windowShape() {
    owner.setGeometry(300, 200, 700, 500);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    TfrmCalendario dialog(&owner);
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Importazione data"));
    QCOMPARE(dialog.minimumSize(), QSize(253, 294));
    QCOMPARE(dialog.maximumSize(), QSize(253, 294));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(child<QWidget>(&dialog, "panContainer")->size(), QSize(230, 266));
    QCOMPARE(child<QLabel>(&dialog, "lblCampo001")->text(), QStringLiteral("Importare una data:"));
    auto *memory = child<QLabel>(&dialog, "lblMemory");
    QCOMPARE(memory->text(), QStringLiteral("lblMemory"));
    auto *calendar = child<QCalendarWidget>(&dialog, "calAppuntamenti");
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
    QCOMPARE(calendar->locale().language(), QLocale::Italian);
    auto *importa = child<QPushButton>(&dialog, "btnImportaData");
    auto *annulla = child<QPushButton>(&dialog, "btnAnnulla");
    QCOMPARE(importa->text(), QStringLiteral("Importa"));
    QCOMPARE(annulla->text(), QStringLiteral("Annulla"));
    QCOMPARE(importa->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(annulla->cursor().shape(), Qt::PointingHandCursor);
    // The background lies behind the calendar.
    QVERIFY(child<QWidget>(&dialog, "bkgCalendario")->geometry().contains(calendar->geometry()));

    DialogTargets::setCallerTag(&dialog, tags[0]);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!memory->isVisible());
    QCOMPARE(dialog.frameGeometry().center(), owner.frameGeometry().center());
    QVERIFY(calendar->hasFocus());
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    QVERIFY(importa->hasFocus());
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    QVERIFY(annulla->hasFocus());

    // Neither Esc nor Return does anything: no default button, no cancel key.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(fieldTexts(), QStringList({"", "", ""}));
    owner.hide();
}

void TestCalendar::daysOutsideTheRangeDrawnAsEmptyCells_data() {
    QTest::addColumn<QDate>("shown");
    QTest::newRow("December 9999, days of January 10000") << QDate(9999, 12, 31);
    QTest::newRow("January 0001, days of the year before") << QDate(1, 1, 1);
}

// The days that no date field takes are drawn as light as a day of the month: greyed, never
// as dark blocks. Mean brightness per cell, so that fonts and anti-aliasing do not matter.
void TestCalendar::daysOutsideTheRangeDrawnAsEmptyCells() {
    QFETCH(QDate, shown);
    TfrmCalendario dialog(&owner);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *calendar = child<QCalendarWidget>(&dialog, "calAppuntamenti");
    calendar->setSelectedDate(shown);
    auto *view = calendar->findChild<QTableView *>();
    QVERIFY(view);
    const QImage cells = view->viewport()->grab().toImage();
    const auto brightness = [&](const QModelIndex &index) {
        const QRect rect = view->visualRect(index).intersected(cells.rect());
        double sum = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                sum += qGray(cells.pixel(x, y));
        return sum / (rect.width() * rect.height());
    };

    // The 15th of the shown month, neither selected nor outside the range, is the measure.
    const QAbstractItemModel *model = view->model();
    double day = -1;
    QList<double> outside;
    for (int row = 1; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (!(index.flags() & Qt::ItemIsEnabled))
                outside << brightness(index);
            else if (index.data().toString() == QLatin1String("15"))
                day = brightness(index);
        }
    QVERIFY(day > 128);
    QVERIFY(outside.size() >= 7);
    for (double cell : outside)
        QVERIFY2(cell > day * 0.8, qPrintable(QStringLiteral("%1 against %2").arg(cell).arg(day)));
}

TARVELLO_TEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
