// The report parameters window and the journal-and-budget report window, driven through
// their controls from the start menu.
#include "support/Records.h"
#include "support/TestSupport.h"

#include "app/GuideTexts.h"
#include "app/forms/Startup.h"
#include "app/forms/TfrmAvvio.h"
#include "budget/forms/TfrmMenuZiziduze.h"
#include "budget/forms/TfrmZiziduze.h"
#include "common/CercaSuccessivo.h"
#include "common/Clock.h"
#include "common/ProgramFolder.h"
#include "common/forms/ClickableLabel.h"
#include "common/forms/ListLinesView.h"
#include "common/forms/ReportPrinter.h"
#include "dialogs/forms/TfrmGuida.h"
#include "journal/JournalArchive.h"
#include "journal/MovementRecord.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Every archive written here is the 2024 one, the year the parameters window shows on entry.
const QString Year = QStringLiteral("2024");

TSchedaMovimento movement(const QString &date, const QString &reason, const QString &signedAmount) {
    return movementRecord({.reason = reason,
                           .signedAmount = signedAmount,
                           .date = date,
                           .dueDate = date,
                           .settled = true});
}

// Records are appended in list order to the year's archive in the current temporary folder.
void writeFixture(const QList<TSchedaMovimento> &records) {
    for (const TSchedaMovimento &record : records)
        JournalArchive::append(JournalArchive::path(Year), record);
}

// Entries and exits mixed, one of them in another year.
QList<TSchedaMovimento> journal() {
    // In cents, the entries are 10 and 20, the exits 35000 and 1255, and the 2023 record is
    // outside any 2024 period. Without a filter, the exits total −36255 and the balance −36225.
    return {
        movement("05/01/2024", "Quota annuale", "+0,10"),
        movement("12/01/2024", "Affitto sala", "-350,00"),
        movement("31/12/2023", "Quota vecchia", "+99,00"),
        movement("20/02/2024", "Rinnovo QUOTA sostenitore", "+0,20"),
        movement("31/12/2024", "Bolletta", "-12,55"),
    };
}

// The expected line is built by the same helper the report uses, from the record's own fields.
QString line(JournalReport::Side side, const TSchedaMovimento &m) {
    return JournalReport::reportLine(side, m.Causale, m.Data, m.Pagatore, m.Beneficiario, m.Totale);
}

} // namespace

class TestReportWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showingResetsTheInputs();
    void yearKeysAndLabels();
    void listsArePickedOnlyAndReturnWalksTheChain();
    void leavingAListChecksItsText();
    void refusals_data();
    void refusals();
    void acceptedPeriodOpensTheReport();
    void viewFromTheKeyboard();
    void yearWithoutArchive();

    void reportListAndTotals();
    void reportWithoutReasonAndWithoutMovements();
    void unreadableMovementsAreCountedAndTold();
    void archiveThatCannotBeRead();
    void findKeyCarriesOverToTheNextReport();
    void print();
    void guideAndClosingBackToTheStartMenu();

private:
    template <class T = QWidget> T *c(const char *name) {
        return child<T>(frmMenuZiziduze, QLatin1String(name));
    }
    QComboBox *list(const char *name) { return c<QComboBox>(name); }
    // Enters the parameters window the way a user does, then makes it an active window at normal
    // size. Focus and key events then reach its controls.
    void enter();
    // The year typed and left, so the year labels follow it.
    void setYear(const QString &year);
    void setPeriod(const QString &startDay, const QString &startMonth, const QString &endDay,
                   const QString &endMonth);
    void clickView();
    // Opens the report over the inputs now in the parameters window and runs inside on the
    // report window while it is on screen; it is closed afterwards if still open.
    void viewReport(const std::function<void(TfrmZiziduze *)> &inside);

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<MessageSpy> messages;
};

// The forms are made once. The clock is fixed, so the print date on paper is 10/05/2024.
void TestReportWindows::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
    Clock::setFixed(QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
    QVERIFY(frmMenuZiziduze);
    QVERIFY(frmMenuZiziduze->windowState() & Qt::WindowMaximized);
    QCOMPARE(frmMenuZiziduze->windowTitle(), QStringLiteral(" Tarvello - Primanota e Ziziduze"));
}

void TestReportWindows::enter() {
    frmAvvio->show();
    QTest::mouseClick(child<ClickableLabel>(frmAvvio, QStringLiteral("imgZiziduze")),
                      Qt::LeftButton);
    QVERIFY(frmMenuZiziduze->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    // The window opens maximised, as checked in initTestCase. It is brought to a fixed size so
    // mouse clicks land the same on any screen.
    frmMenuZiziduze->setWindowState(Qt::WindowNoState);
    frmMenuZiziduze->resize(1016, 713);
    QApplication::setActiveWindow(frmMenuZiziduze);
    QVERIFY(QTest::qWaitForWindowActive(frmMenuZiziduze));
}

// Each test starts from a fresh folder, a fresh message spy and a newly shown parameters window,
// so the inputs are reset.
void TestReportWindows::init() {
    folder = std::make_unique<TempProgramFolder>();
    messages = std::make_unique<MessageSpy>();
    enter();
}

// The print handler is reset so a handler that captures one test's locals is never called by a
// later test.
void TestReportWindows::cleanup() {
    frmMenuZiziduze->hide();
    frmAvvio->hide();
    ReportPrinter::resetHandler();
    messages.reset();
    folder.reset();
}

void TestReportWindows::setYear(const QString &year) {
    c("txtAnno")->setFocus();
    c<QLineEdit>("txtAnno")->setText(year);
    c("txtTipologia")->setFocus();
}

// The four texts are set directly, and focus never enters or leaves the lists.
void TestReportWindows::setPeriod(const QString &startDay, const QString &startMonth,
                                  const QString &endDay, const QString &endMonth) {
    list("txtGiornoInizio")->setEditText(startDay);
    list("txtMeseInizio")->setEditText(startMonth);
    list("txtGiornoFine")->setEditText(endDay);
    list("txtMeseFine")->setEditText(endMonth);
}

void TestReportWindows::clickView() {
    QTest::mouseClick(c<QPushButton>("btnVisualizza"), Qt::LeftButton);
}

void TestReportWindows::viewReport(const std::function<void(TfrmZiziduze *)> &inside) {
    // Counts only report windows. Other dialogs seen by the spy, such as the guide, return early.
    int reports = 0;
    DialogSpy spy([&](QDialog *dialog) {
        auto *report = qobject_cast<TfrmZiziduze *>(dialog);
        if (!report)
            return;
        ++reports;
        QCOMPARE(report->parentWidget(), static_cast<QWidget *>(frmMenuZiziduze));
        QVERIFY(report->windowState() & Qt::WindowMaximized);
        // The report opens maximised. Here it is shown at normal size and made active, so focus
        // checks and clicks inside behave as on the parameters window.
        report->show();
        report->setWindowState(Qt::WindowNoState);
        report->resize(1016, 713);
        QApplication::setActiveWindow(report);
        QVERIFY(QTest::qWaitForWindowActive(report));
        // The wait notice stays while the report is open.
        QVERIFY(c("lblAttendere")->isVisible());
        inside(report);
        // It is closed only if inside did not already close it through its own button.
        if (report->isVisible())
            report->close();
    });
    clickView();
    // One click opens exactly one report, and the wait notice is gone once the report has closed.
    QCOMPARE(reports, 1);
    QVERIFY(!c("lblAttendere")->isVisible());
}

// Entering again resets the year, the reason and the four lists. The hidden hand-over labels are
// left untouched.
void TestReportWindows::showingResetsTheInputs() {
    QCOMPARE(c<QLineEdit>("txtAnno")->text(), Year);
    QCOMPARE(c<QLabel>("lblAnnoInizio")->text(), Year);
    QCOMPARE(c<QLabel>("lblAnnoFine")->text(), Year);
    QCOMPARE(QApplication::focusWidget(), c("txtTipologia"));
    QVERIFY(c("effTipologia")->isVisible());
    QVERIFY(!c("lblAttendere")->isVisible());
    // The month list holds the 12 months in calendar order, so index 8 is "Settembre". The day
    // list holds 31 items.
    QCOMPARE(list("txtMeseFine")->count(), 12);
    QCOMPARE(list("txtMeseFine")->itemText(8), QStringLiteral("Settembre"));
    QCOMPARE(list("txtGiornoInizio")->count(), 31);

    setYear(QStringLiteral("2020"));
    c<QLineEdit>("txtTipologia")->setText(QStringLiteral("quota"));
    setPeriod("01", "Marzo", "15", "Marzo");
    // A picked index is also undone by the next showing, as the −1 checks below show.
    list("txtMeseInizio")->setCurrentIndex(2);
    c<QLabel>("lblDataInizio")->setText(QStringLiteral("01/03/2020"));
    c<QLabel>("lblFile")->setText(QStringLiteral("percorso"));

    frmMenuZiziduze->close();
    enter();
    QCOMPARE(c<QLineEdit>("txtAnno")->text(), Year);
    QCOMPARE(c<QLabel>("lblAnnoInizio")->text(), Year);
    QCOMPARE(c<QLabel>("lblAnnoFine")->text(), Year);
    QVERIFY(c<QLineEdit>("txtTipologia")->text().isEmpty());
    for (const char *name : {"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine", "txtMeseFine"}) {
        QVERIFY(list(name)->currentText().isEmpty());
        QCOMPARE(list(name)->currentIndex(), -1);
    }
    QCOMPARE(QApplication::focusWidget(), c("txtTipologia"));
    // The hand-over labels keep the last view's values.
    QCOMPARE(c<QLabel>("lblDataInizio")->text(), QStringLiteral("01/03/2020"));
    QCOMPARE(c<QLabel>("lblFile")->text(), QStringLiteral("percorso"));
}

void TestReportWindows::yearKeysAndLabels() {
    auto *year = c<QLineEdit>("txtAnno");
    year->setFocus();
    QVERIFY(c("effAnno")->isVisible());
    year->clear();
    // Only digits are accepted, and at most four of them. "2a0 2-56" keeps 2, 0, 2 and 5 and
    // refuses the final 6.
    typeText(year, QStringLiteral("2a0 2-56"));
    QCOMPARE(year->text(), QStringLiteral("2025"));
    QCOMPARE(c<QLabel>("lblAnnoInizio")->text(), QStringLiteral("2025"));
    // The year labels follow every edit, even one that leaves an incomplete year.
    QTest::keyClick(year, Qt::Key_Backspace);
    QCOMPARE(c<QLabel>("lblAnnoFine")->text(), QStringLiteral("202"));
    // Paste brings in digits only.
    year->insert(QStringLiteral("x"));
    QCOMPARE(year->text(), QStringLiteral("202"));
    // Return only moves focus to the reason. The three-digit year is not refused until the report
    // is asked for.
    QTest::keyClick(year, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), c("txtTipologia"));
    QVERIFY(!c("effAnno")->isVisible());
    QVERIFY(messages->shown.isEmpty());
}

void TestReportWindows::listsArePickedOnlyAndReturnWalksTheChain() {
    auto *reason = c<QLineEdit>("txtTipologia");
    typeText(reason, QStringLiteral("Quota"));
    QCOMPARE(reason->text(), QStringLiteral("Quota"));
    QTest::keyClick(reason, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), c("txtGiornoInizio"));

    const char *chain[] = {"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine", "txtMeseFine"};
    // Typing, arrow keys and paste all leave each list empty, so a value can only be picked from
    // its drop-down.
    for (const char *name : chain) {
        QComboBox *box = list(name);
        QCOMPARE(QApplication::focusWidget(), box);
        // The marker's name is "eff" plus the list's name after "txt". It is visible while the
        // list has focus.
        QVERIFY(c((QByteArray("eff") + QByteArray(name).mid(3)).constData())->isVisible());
        typeText(box, QStringLiteral("12"));
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(box->currentText().isEmpty());
        QTest::keyClick(box, Qt::Key_Return);
    }
    QTRY_COMPARE(QApplication::focusWidget(), c("btnVisualizza"));
    // Return only moves there; nothing was checked.
    QVERIFY(messages->shown.isEmpty());

    // What the drop-down picks stays.
    list("txtMeseInizio")->setCurrentIndex(2);
    QCOMPARE(list("txtMeseInizio")->currentText(), QStringLiteral("Marzo"));
}

// On leaving, a text that matches no item once trimmed and folded is cleared. A matching one stays
// exactly as typed, blanks and capitals included. "5" and "32" match no day, and "Marz" matches no
// month.
void TestReportWindows::leavingAListChecksItsText() {
    struct Case {
        const char *list;
        QString text;
        QString left;
    };
    const Case cases[] = {
        {"txtGiornoInizio", "5", ""},  {"txtGiornoInizio", " 05 ", " 05 "},
        {"txtGiornoFine", "32", ""},   {"txtMeseInizio", "MARZO", "MARZO"},
        {"txtMeseFine", "Marz", ""},   {"txtMeseFine", " aprile ", " aprile "},
        {"txtGiornoFine", "31", "31"},
    };
    for (const Case &one : cases) {
        QComboBox *box = list(one.list);
        box->setFocus();
        box->setEditText(one.text);
        c("txtTipologia")->setFocus();
        QCOMPARE(box->currentText(), one.left);
    }
}

// The columns are the year, the four period texts, the message kind and text, the widget focused
// after the refusal, and the date labels. Checks run year, days and months, start date, end date,
// then order. Each date goes into its label when built, even one refused next.
void TestReportWindows::refusals_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("period");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");

    const QStringList full{"01", "Marzo", "15", "Marzo"};
    const int warning = int(Messages::Kind::Warning);
    const int plain = int(Messages::Kind::Plain);
    const QString year = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro "
                                        "cifre.");
    // Date refusals end with this second paragraph, after a "\n\r\n\r" break.
    const QString valid = QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è "
                                         "necessario indicare una data valida.");
    QTest::newRow("three digits") << "202" << full << warning << year << "txtAnno"
                                  << ""
                                  << "";
    QTest::newRow("no year") << "" << full << warning << year << "txtAnno"
                             << ""
                             << "";
    QTest::newRow("no start day")
        << "2024" << QStringList{"", "Marzo", "15", "Marzo"} << warning
        << "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a "
           "cascata."
        << "txtGiornoInizio"
        << ""
        << "";
    QTest::newRow("start month of blanks")
        << "2024" << QStringList{"01", "  ", "15", "Marzo"} << warning
        << "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a "
           "cascata."
        << "txtMeseInizio"
        << ""
        << "";
    QTest::newRow("no end day")
        << "2024" << QStringList{"01", "Marzo", "", ""} << warning
        << "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."
        << "txtGiornoFine"
        << ""
        << "";
    QTest::newRow("no end month")
        << "2024" << QStringList{"01", "Marzo", "15", ""} << warning
        << "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."
        << "txtMeseFine"
        << ""
        << "";
    QTest::newRow("29 February of a common year")
        << "2023" << QStringList{"29", "Febbraio", "15", "Marzo"} << plain
        << "Attenzione: la data 29/02/2023 di inizio intervallo non esiste." + valid
        << "txtGiornoInizio"
        << "29/02/2023"
        << "";
    // "0000" has four digits and passes the year check. The date 01/03/0000 is then refused as not
    // existing.
    QTest::newRow("year 0000") << "0000" << full << plain
                               << "Attenzione: la data 01/03/0000 di inizio intervallo non "
                                  "esiste." +
                                      valid
                               << "txtGiornoInizio"
                               << "01/03/0000"
                               << "";
    QTest::newRow("31 April as the end")
        << "2024" << QStringList{"01", "Marzo", "31", "APRILE"} << plain
        << "Attenzione: la data 31/04/2024 di fine intervallo non esiste." + valid
        << "txtGiornoFine"
        << "01/03/2024"
        << "31/04/2024";
    // Both dates exist and both are in their labels. Only their order is refused, and focus goes
    // to the view button.
    QTest::newRow("end before start")
        << "2024" << QStringList{"16", "Marzo", "15", "Marzo"} << plain
        << "Attenzione: la data di fine intervallo (15/03/2024) non può essere anteriore a quella "
           "di inizio intervallo (16/03/2024).\n\r\n\rPer poter visualizzare il riepilogo è "
           "necessario indicare un intervallo di tempo valido."
        << "btnVisualizza"
        << "16/03/2024"
        << "15/03/2024";
}

void TestReportWindows::refusals() {
    QFETCH(QString, year);
    QFETCH(QStringList, period);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, start);
    QFETCH(QString, end);

    setYear(year);
    setPeriod(period[0], period[1], period[2], period[3]);
    // Leftovers of an earlier view are emptied first.
    c<QLabel>("lblDataInizio")->setText(QStringLiteral("01/01/2020"));
    c<QLabel>("lblDataFine")->setText(QStringLiteral("31/12/2020"));
    c<QLabel>("lblFile")->setText(QStringLiteral("precedente"));
    // The spy records the class of every dialog opened. An empty list means the refusal opened no
    // report.
    DialogSpy dialogs;
    messages->onShown = [this](const MessageSpy::Shown &) {
        // The wait notice is up while the user reads the refusal.
        QVERIFY(c("lblAttendere")->isVisible());
    };
    clickView();

    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(int(messages->shown[0].kind), kind);
    QCOMPARE(messages->shown[0].text, message);
    QCOMPARE(QApplication::focusWidget(), c(qPrintable(focus)));
    QVERIFY(!c("lblAttendere")->isVisible());
    QCOMPARE(c<QLabel>("lblDataInizio")->text(), start);
    QCOMPARE(c<QLabel>("lblDataFine")->text(), end);
    // The file label keeps its earlier value on any refusal, unlike the two date labels.
    QCOMPARE(c<QLabel>("lblFile")->text(), QStringLiteral("precedente"));
    QVERIFY(dialogs.classes.isEmpty());
}

void TestReportWindows::acceptedPeriodOpensTheReport() {
    // The reason is handed over untrimmed. The days and months work in any case and with blanks,
    // and 29 February exists in 2024.
    c<QLineEdit>("txtTipologia")->setText(QStringLiteral(" quota "));
    setPeriod("29", "FEBBRAIO", " 29 ", "febbraio");
    viewReport([this](TfrmZiziduze *) {
        const JournalReport::Parameters handed = frmMenuZiziduze->reportParameters();
        QCOMPARE(handed.reason, QStringLiteral(" quota "));
        QCOMPARE(handed.start, QStringLiteral("29/02/2024"));
        QCOMPARE(handed.end, QStringLiteral("29/02/2024"));
        QCOMPARE(handed.archive, folder->file(QStringLiteral("2024.eur")));
    });
    QVERIFY(messages->shown.isEmpty());
    // The archive path is also left in the file label after the report closes.
    QCOMPARE(c<QLabel>("lblFile")->text(), folder->file(QStringLiteral("2024.eur")));
    QVERIFY(frmMenuZiziduze->isVisible());
}

// The last list's Return moves to "Visualizza riepilogo", and Return there opens the
// report, without the wait notice that only the mouse shows.
void TestReportWindows::viewFromTheKeyboard() {
    setPeriod("01", "Marzo", "31", "Marzo");
    list("txtMeseFine")->setFocus();
    QTest::keyClick(list("txtMeseFine"), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), c("btnVisualizza"));
    QStringList opened;
    // It starts true, so the check below fails if the spy never runs.
    bool waitShown = true;
    DialogSpy spy([&](QDialog *dialog) {
        opened << frmMenuZiziduze->reportParameters().start;
        waitShown = c("lblAttendere")->isVisible();
        dialog->close();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(spy.classes, QStringList({QStringLiteral("TfrmZiziduze")}));
    QCOMPARE(opened, QStringList({QStringLiteral("01/03/2024")}));
    QVERIFY(!waitShown);
    QVERIFY(messages->shown.isEmpty());
}

void TestReportWindows::yearWithoutArchive() {
    // 2031 has no archive. Viewing creates the file empty and shows zero totals with the euro
    // sign.
    setYear(QStringLiteral("2031"));
    setPeriod("01", "Gennaio", "31", "Dicembre");
    const QString path = folder->file(QStringLiteral("2031.eur"));
    QVERIFY(!QFile::exists(path));
    viewReport([](TfrmZiziduze *report) {
        QCOMPARE(child<ListLinesView>(report, "lstRecords")->rowCount(), 0);
        for (const char *total : {"lblTotEntrate", "lblTotUscite", "lblZiziduze"})
            QCOMPARE(child<QLabel>(report, total)->text(), QString::fromUtf8("0,00 €"));
        QCOMPARE(child<QLabel>(report, "lblIntervallo")->text(),
                 QStringLiteral("Dal   01/01/2031   al   31/12/2031"));
    });
    QVERIFY(QFile::exists(path));
    QVERIFY(messages->shown.isEmpty());
}

void TestReportWindows::reportListAndTotals() {
    const QList<TSchedaMovimento> records = journal();
    writeFixture(records);
    // The filter is looked for as typed, trailing blank included, and shown trimmed.
    c<QLineEdit>("txtTipologia")->setText(QStringLiteral("QUOTA "));
    setPeriod("01", "Gennaio", "31", "Dicembre");
    viewReport([&](TfrmZiziduze *report) {
        QCOMPARE(report->windowTitle(), QStringLiteral(" Tarvello - Primanota e Ziziduze"));
        QCOMPARE(child<QLabel>(report, "titTipologia")->text(), QStringLiteral("QUOTA"));
        QCOMPARE(child<QLabel>(report, "lblConta")->text(), QStringLiteral("1"));
        auto *lines = child<ListLinesView>(report, "lstRecords");
        QCOMPARE(lines->texts(), (QStringList{line(JournalReport::Side::Entry, records[0]),
                                              line(JournalReport::Side::Entry, records[3])}));
        QCOMPARE(lines->selectedRow(), -1);
        QCOMPARE(child<QLabel>(report, "lblTotEntrate")->text(), QString::fromUtf8("0,30 €"));
        QCOMPARE(child<QLabel>(report, "lblTotUscite")->text(), QString::fromUtf8("0,00 €"));
        QCOMPARE(child<QLabel>(report, "lblZiziduze")->text(), QString::fromUtf8("0,30 €"));
        QCOMPARE(child<QLabel>(report, "lblIntervallo")->text(),
                 QStringLiteral("Dal   01/01/2024   al   31/12/2024"));
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(report, "txtTrova"));
        QVERIFY(!child<QLabel>(report, "lblEsclusi")->isVisible());

        // A double-click loads nothing and leaves the window open.
        doubleClickRow(lines, 0);
        QVERIFY(report->isVisible());

        QTest::mouseClick(child<QPushButton>(report, "btnEsci"), Qt::LeftButton);
        QVERIFY(!report->isVisible());
        // Leaving the report empties its list.
        QCOMPARE(lines->rowCount(), 0);
    });
    QVERIFY(messages->shown.isEmpty());
}

void TestReportWindows::reportWithoutReasonAndWithoutMovements() {
    const QList<TSchedaMovimento> records = journal();
    writeFixture(records);
    setPeriod("01", "Gennaio", "31", "Dicembre");
    viewReport([&](TfrmZiziduze *report) {
        QCOMPARE(child<QLabel>(report, "titTipologia")->text(), QStringLiteral("- - -"));
        QCOMPARE(child<QLabel>(report, "lblConta")->text(), QStringLiteral("0"));
        QCOMPARE(child<ListLinesView>(report, "lstRecords")->texts(),
                 (QStringList{line(JournalReport::Side::Entry, records[0]),
                              line(JournalReport::Side::Exit, records[1]),
                              line(JournalReport::Side::Entry, records[3]),
                              line(JournalReport::Side::Exit, records[4])}));
        QCOMPARE(child<QLabel>(report, "lblTotEntrate")->text(), QString::fromUtf8("0,30 €"));
        QCOMPARE(child<QLabel>(report, "lblTotUscite")->text(), QString::fromUtf8("-362,55 €"));
        QCOMPARE(child<QLabel>(report, "lblZiziduze")->text(), QString::fromUtf8("-362,25 €"));
    });

    // A period without movements: an empty list, nothing to find and nothing to print.
    setPeriod("01", "Giugno", "30", "Giugno");
    ReportDocument printed;
    ReportPrinter::setHandler(
        [&](const ReportDocument &document, ReportPrinter::Output) { printed = document; });
    viewReport([&](TfrmZiziduze *report) {
        QCOMPARE(child<ListLinesView>(report, "lstRecords")->rowCount(), 0);
        QCOMPARE(child<QLabel>(report, "lblZiziduze")->text(), QString::fromUtf8("0,00 €"));
        child<QLineEdit>(report, "txtTrova")->setText(QStringLiteral("quota"));
        QTest::mouseClick(child<QPushButton>(report, "btnTrova"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(report, "btnStampa"), Qt::LeftButton);
    });
    // Find refuses with a plain message and print with a warning, and the print handler is never
    // reached.
    QCOMPARE(messages->shown.size(), 2);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Plain);
    QCOMPARE(messages->shown[0].text,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    QCOMPARE(messages->shown[1].kind, Messages::Kind::Warning);
    QCOMPARE(messages->shown[1].text,
             QStringLiteral("Operazione di stampa non applicabile: la primanota non contiene "
                            "nessun movimento in entrata o in uscita."));
    QVERIFY(printed.pages.isEmpty());
}

void TestReportWindows::unreadableMovementsAreCountedAndTold() {
    // "Quota impossibile" has a 31/02 date and "Quota rotta" an amount with two commas, so both
    // are skipped. The balance is 1000 − 250 = 750 cents.
    writeFixture({movement("05/01/2024", "Quota", "+10,00"),
                  movement("31/02/2024", "Quota impossibile", "+500,00"),
                  movement("06/01/2024", "Spesa", "-2,50"),
                  movement("07/01/2024", "Quota rotta", "+1,0,0")});
    setPeriod("01", "Gennaio", "31", "Dicembre");
    const QString notice =
        QStringLiteral("Attenzione: 2 movimenti dell'archivio non sono leggibili "
                       "e sono stati esclusi dal riepilogo e dai totali.");
    viewReport([&](TfrmZiziduze *report) {
        QCOMPARE(child<ListLinesView>(report, "lstRecords")->rowCount(), 2);
        QCOMPARE(child<QLabel>(report, "lblZiziduze")->text(), QString::fromUtf8("7,50 €"));
        QCOMPARE(child<QLabel>(report, "lblIntervallo")->text(),
                 QStringLiteral("Dal   01/01/2024   al   31/12/2024"));
        auto *left = child<QLabel>(report, "lblEsclusi");
        QVERIFY(left->isVisible());
        QCOMPARE(left->text(), notice);
        // Told once the window is on the screen.
        QTRY_COMPARE(messages->shown.size(), 1);
        QCOMPARE(messages->shown[0].kind, Messages::Kind::Warning);
        QCOMPARE(messages->shown[0].text, notice);
    });
}

void TestReportWindows::archiveThatCannotBeRead() {
    // A folder in the archive's place makes the load incomplete. The totals and period labels keep
    // their design texts, and no message is shown.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("2024.eur")));
    setPeriod("01", "Gennaio", "31", "Dicembre");
    viewReport([](TfrmZiziduze *report) {
        QCOMPARE(child<ListLinesView>(report, "lstRecords")->rowCount(), 0);
        // No totals: the design texts without the euro sign, and no period.
        for (const char *total : {"lblTotEntrate", "lblTotUscite", "lblZiziduze"})
            QCOMPARE(child<QLabel>(report, total)->text(), QStringLiteral("0,00"));
        QCOMPARE(child<QLabel>(report, "lblIntervallo")->text(),
                 QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"));
    });
    QVERIFY(messages->shown.isEmpty());
}

void TestReportWindows::findKeyCarriesOverToTheNextReport() {
    writeFixture({movement("05/01/2024", "Quota uno", "+1,00"),
                  movement("06/01/2024", "Spesa", "-1,00"),
                  movement("07/01/2024", "Quota due", "+1,00"),
                  movement("08/01/2024", "Quota tre", "+1,00")});
    setPeriod("01", "Gennaio", "31", "Dicembre");
    // The last key is kept per list kind across reports. It is emptied here so earlier tests
    // cannot change where the search starts.
    FindKeys::last(ListKind::Ziziduze).clear();
    const auto find = [](TfrmZiziduze *report) {
        QTest::mouseClick(child<QPushButton>(report, "btnTrova"), Qt::LeftButton);
        return child<ListLinesView>(report, "lstRecords")->selectedRow();
    };
    viewReport([&](TfrmZiziduze *report) {
        auto *key = child<QLineEdit>(report, "txtTrova");
        typeText(key, QStringLiteral("QUOTA"));
        // Return does nothing of its own: no find and no closing.
        QTest::keyClick(key, Qt::Key_Return);
        QCOMPARE(child<ListLinesView>(report, "lstRecords")->selectedRow(), -1);
        QVERIFY(report->isVisible());
        // "quota" matches rows 0, 2 and 3. The first search finds row 0 and the next one row 2.
        QCOMPARE(find(report), 0);
        QCOMPARE(find(report), 2);
    });
    // The key is kept in lower case, whatever was typed.
    QCOMPARE(FindKeys::last(ListKind::Ziziduze), QStringLiteral("quota"));
    viewReport([&](TfrmZiziduze *report) {
        auto *key = child<QLineEdit>(report, "txtTrova");
        QVERIFY(key->text().isEmpty());
        key->setText(QStringLiteral("quota"));
        // The same key as last time continues after the first line, which comes last.
        QCOMPARE(find(report), 2);
        QCOMPARE(find(report), 3);
        QCOMPARE(find(report), 0);
        // A new key starts again from the first line.
        key->setText(QStringLiteral("spesa"));
        // A different key drops the kept position and finds "Spesa" at row 1.
        QCOMPARE(find(report), 1);
    });
    QVERIFY(messages->shown.isEmpty());
}

void TestReportWindows::print() {
    const QList<TSchedaMovimento> records = journal();
    writeFixture(records);
    c<QLineEdit>("txtTipologia")->setText(QStringLiteral("quota "));
    setPeriod("01", "Gennaio", "31", "Dicembre");
    QList<ReportDocument> printed;
    ReportPrinter::setHandler([&](const ReportDocument &document, ReportPrinter::Output output) {
        QCOMPARE(output, ReportPrinter::Output::Print);
        printed << document;
    });
    const QString question = QStringLiteral("Si vuole stampare la presente primanota?");
    // Answers are used in order: the first question is refused, so only the second click prints.
    messages->answerNext(false);
    messages->answerNext(true);
    viewReport([&](TfrmZiziduze *report) {
        auto *button = child<QPushButton>(report, "btnStampa");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(printed.isEmpty());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(report->isVisible());
    });
    QCOMPARE(messages->shown.size(), 2);
    for (const MessageSpy::Shown &shown : messages->shown) {
        QCOMPARE(shown.kind, Messages::Kind::Question);
        QCOMPARE(shown.text, question);
    }
    QCOMPARE(printed.size(), 1);
    const ReportDocument &document = printed[0];
    QCOMPARE(document.name, QStringLiteral("Primanota"));
    QCOMPARE(document.pages.size(), 1);
    QVERIFY(document.pages[0].isLandscape());
    // The page holds the title, the selected lines and the summary, then the print date from the
    // fixed clock.
    QCOMPARE(document.pages[0].texts(),
             (QStringList{
                 QStringLiteral("PRIMANOTA E ZIZIDUZE - Causale :  quota"),
                 line(JournalReport::Side::Entry, records[0]),
                 line(JournalReport::Side::Entry, records[3]),
                 QStringLiteral("- - - - - - - - - - - - - - - -"),
                 QStringLiteral("INTERVALLO SELEZIONATO :      Dal   01/01/2024   al   31/12/2024"),
                 QString::fromUtf8("TOTALE ENTRATE :              0,30 €"),
                 QString::fromUtf8("TOTALE USCITE :               0,00 €"),
                 QString::fromUtf8("ZIZIDUZE ENTRATE E USCITE :   0,30 €"),
                 QStringLiteral("Stampa eseguita in data 10/05/2024"),
             }));
}

void TestReportWindows::guideAndClosingBackToTheStartMenu() {
    setPeriod("01", "Gennaio", "31", "Dicembre");
    QStringList opened;
    DialogSpy spy([&](QDialog *dialog) {
        opened << QString::fromLatin1(dialog->metaObject()->className());
        if (auto *guide = qobject_cast<TfrmGuida *>(dialog)) {
            QVERIFY(qobject_cast<TfrmZiziduze *>(guide->parentWidget()));
            QCOMPARE(child<QLabel>(guide, QStringLiteral("lblTitolo"))->text(),
                     QStringLiteral("Applicazione Primanota e Ziziduze."));
            // The guide text's CR LF pairs are turned into LF before comparing it with the shown
            // text.
            QCOMPARE(child<QPlainTextEdit>(guide, QStringLiteral("txtGuida"))->toPlainText(),
                     GuideTexts::reportGuideText().replace(QStringLiteral("\r\n"),
                                                           QStringLiteral("\n")));
            // The guide is seen as a second dialog while the report is still open. It returns
            // here, and the report's handling continues after the click that opened it.
            return;
        }
        auto *report = qobject_cast<TfrmZiziduze *>(dialog);
        QVERIFY(report);
        report->show();
        QTest::mouseClick(child<ClickableLabel>(report, "imgGuida"), Qt::LeftButton);
        QVERIFY(report->isVisible());
        QTest::mouseClick(child<QPushButton>(report, "btnEsci"), Qt::LeftButton);
        QVERIFY(!report->isVisible());
    });
    clickView();
    QCOMPARE(opened, (QStringList{"TfrmZiziduze", "TfrmGuida"}));
    // Back in the parameters window, as it was left.
    QVERIFY(frmMenuZiziduze->isVisible());
    QCOMPARE(list("txtMeseFine")->currentText(), QStringLiteral("Dicembre"));

    // Esci of the parameters window brings the start menu back on screen.
    QTest::mouseClick(c<QPushButton>("btnEsci"), Qt::LeftButton);
    QVERIFY(!frmMenuZiziduze->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(messages->shown.isEmpty());
}

TARVELLO_TEST_MAIN(TestReportWindows)
#include "tst_reportwindows.moc"
