// The calendar picker: the picked date goes into the date field named by the caller tag.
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

void TestCalendar::typedDateIsImported_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("press");   // how "Importa" is pressed
    QTest::addColumn<QString>("written"); // empty: what Return in the editor gives
    QTest::newRow("click") << "251227"
                           << "click"
                           << "25/12/2027";
    QTest::newRow("Return") << "251227"
                            << "Return"
                            << "25/12/2027";
    QTest::newRow("Space") << "251227"
                           << "Space"
                           << "25/12/2027";
    QTest::newRow("as written, click") << "25/12/2027"
                                       << "click"
                                       << "25/12/2027";
    // A day that the month lacks: "Importa" takes what the editor makes of it on Return.
    QTest::newRow("no such day, click") << "310227"
                                        << "click"
                                        << "";
}

// Digits typed on the calendar open its date editor, which applies the date only after a
// pause or on Return; "Importa" pressed at once takes the typed date all the same.
void TestCalendar::typedDateIsImported() {
    QFETCH(QString, typed);
    QFETCH(QString, press);
    QFETCH(QString, written);
    const auto open = [&](const std::function<void(TfrmCalendario &, QWidget *)> &finish) {
        setFieldTexts(QStringLiteral("01/01/2000"));
        TfrmCalendario dialog(&owner);
        DialogTargets::setCallerTag(&dialog, tags[0]);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget *days = dialog.focusWidget();
        QVERIFY(child<QCalendarWidget>(&dialog, "calAppuntamenti")->isAncestorOf(days));
        QTest::keyClicks(days, typed);
        finish(dialog, days);
        QVERIFY(!dialog.isVisible());
    };
    if (written.isEmpty()) {
        open([](TfrmCalendario &dialog, QWidget *days) {
            QTest::keyClick(days, Qt::Key_Return);
            QTest::mouseClick(child<QPushButton>(&dialog, "btnImportaData"), Qt::LeftButton);
        });
        written = fields[0]->text();
        QVERIFY(written != QStringLiteral("05/03/2024"));
    }
    open([&](TfrmCalendario &dialog, QWidget *) {
        auto *importa = child<QPushButton>(&dialog, "btnImportaData");
        if (press == QStringLiteral("click")) {
            QTest::mouseClick(importa, Qt::LeftButton);
            return;
        }
        importa->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(importa,
                        press == QStringLiteral("Return") ? Qt::Key_Return : Qt::Key_Space);
    });
    QCOMPARE(fields[0]->text(), written);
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
    QTest::newRow("typed year 0") << "0" << QDate();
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
