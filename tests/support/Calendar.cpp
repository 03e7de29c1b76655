/*
 * Drives the calendar dialog with keys and clicks as a user does. typeOnCalendarAndImport types on
 * the focused day grid and presses "Importa". typeDateIntoField opens the dialog from a form field
 * with Space and does the dialog work inside the callback it hands to DialogSpy; a captured flag
 * carries out whether the dialog stayed open, and the spy's recorded classes give the count of
 * calendars.
 */
#include "support/Calendar.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void typeOnCalendarAndImport(QDialog *dialog, const QString &typed, const QString &when,
                             const QString &press) {
    auto *calendar = child<QCalendarWidget>(dialog, QStringLiteral("calAppuntamenti"));
    // The calendar accepts a typed date after 30 ms, so the 300 ms wait below comes well after it,
    // while "at once" presses the button before it.
    calendar->setDateEditAcceptDelay(30);
    QWidget *days = dialog->focusWidget();
    // Precondition: the keys must go to a widget inside the calendar, the grid of days.
    QVERIFY(calendar->isAncestorOf(days));
    for (const QChar c : typed) {
        if (c == u'\b')
            QTest::keyClick(days, Qt::Key_Backspace);
        else
            QTest::keyClick(days, c.toLatin1());
    }
    // "at once" matches neither branch, so the button is pressed straight after the last key.
    if (when == QStringLiteral("after Return"))
        QTest::keyClick(days, Qt::Key_Return);
    else if (when == QStringLiteral("after the pause"))
        QTest::qWait(300);
    auto *importa = child<QPushButton>(dialog, QStringLiteral("btnImportaData"));
    if (press == QStringLiteral("click")) {
        QTest::mouseClick(importa, Qt::LeftButton);
        return;
    }
    if (press.startsWith(QStringLiteral("Tab"))) {
        // From the calendar to "Importa" with the keyboard alone, the date still typed.
        QTest::keyClick(days, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), importa);
    } else {
        importa->setFocus(Qt::TabFocusReason);
    }
    // "Tab, Space" and "Space" both end as Space; only a press ending in "Return" sends Return.
    QTest::keyClick(importa,
                    press.endsWith(QStringLiteral("Return")) ? Qt::Key_Return : Qt::Key_Space);
}

bool typeDateIntoField(QLineEdit *field, const QString &typed, const QString &when, int *opened) {
    bool stayedOpen = false;
    DialogSpy calendar([&](QDialog *dialog) {
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        typeOnCalendarAndImport(dialog, typed, when);
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnAnnulla")),
                              Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    });
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Space);
    *opened = int(calendar.classes.count(QStringLiteral("TfrmCalendario")));
    return stayedOpen;
}
