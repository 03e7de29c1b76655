// The two spreadsheet exports' amounts and dates: each cell carries its value for the
// spreadsheet beside its text, and Calc reads them as numbers and dates in Italian and in
// English alike; an amount typed into the grid's cell takes the keys of the amount edits.
#include "support/Exports.h"
#include "support/TestSupport.h"

#include "app/forms/Startup.h"
#include "common/SpreadsheetFile.h"
#include "common/forms/ClickableLabel.h"
#include "common/forms/RecordGridView.h"
#include "journal/JournalArchive.h"
#include "journal/MovementRecord.h"
#include "journal/forms/TfrmExpMovimenti.h"
#include "journal/forms/TfrmMovimenti.h"
#include "members/MemberArchive.h"
#include "members/MemberRecord.h"
#include "members/forms/TfrmExpAnagrafica.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// An amount as the program writes it, in cents; nothing for any other text.
std::optional<qint64> cents(const QString &text) {
    static const QRegularExpression amount(QStringLiteral("^([+-]?)(\\d+)(?:,(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = amount.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 value =
        match.captured(2).toLongLong() * 100 + match.captured(3).leftJustified(2, u'0').toInt();
    return match.captured(1) == QStringLiteral("-") ? -value : value;
}

// One export as the user makes it: the archive, the window, the file, and where its amounts
// and dates stand among the file's columns.
struct ExportCase {
    QString fileName;
    int amountColumn;
    QList<int> dateColumns;
    // Appends a record with the amount and the dates (one per date column).
    void (*append)(const QString &amount, const QStringList &dates);
    // The export window as its record form makes it, shown and active.
    std::unique_ptr<QWidget> (*open)();
};

std::unique_ptr<QWidget> shown(std::unique_ptr<QWidget> window) {
    window->show();
    QApplication::setActiveWindow(window.get());
    [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
    return window;
}

// Exports the window's grid, answering Yes to the export and No to opening the file.
void exportFrom(QWidget *window) {
    MessageSpy messages;
    messages.answerNext(true);
    messages.answerNext(false);
    QTest::mouseClick(child<ClickableLabel>(window, QStringLiteral("cmdEsporta")), Qt::LeftButton);
    QCOMPARE(messages.shown.size(), 2);
}

const ExportCase members{QStringLiteral("Redo.xls"),
                         2,
                         {4, 15},
                         [](const QString &amount, const QStringList &dates) {
                             TSchedaSocio s;
                             s.CognomeNome = QStringLiteral("Socio");
                             s.Quota = amount;
                             s.DataNasc = dates[0];
                             s.DataSca = dates[1];
                             MemberArchive::append(s);
                         },
                         [] { return shown(std::make_unique<TfrmExpAnagrafica>(nullptr)); }};

const ExportCase journal{
    QStringLiteral("Movimenti.xls"),
    6,
    {1, 4},
    [](const QString &amount, const QStringList &dates) {
        TSchedaMovimento m;
        m.Entrata = MovementFlag::text(!amount.startsWith(u'-'));
        m.Uscita = MovementFlag::text(amount.startsWith(u'-'));
        m.Data = dates[0];
        m.DataSca = dates[1];
        m.Totale = amount;
        m.Causale = QStringLiteral("Movimento");
        JournalArchive::append(JournalArchive::path(QStringLiteral("2024")), m);
    },
    [] {
        frmMovimenti->setArchivePath(JournalArchive::path(QStringLiteral("2024")));
        return shown(std::make_unique<TfrmExpMovimenti>(frmMovimenti));
    }};

// Types into a cell of the grid as the user does: its first key opens the cell's editor,
// which takes the others; 'K' stands for the keypad's decimal key. Then the clipboard's text
// is pasted when there is one (F2 opens the editor if no key did), and Return ends the
// typing.
void typeIntoCell(RecordGridView *view, int row, int column, const QString &keys,
                  const QString &pasted = {}) {
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    for (QChar c : keys) {
        QWidget *target = QApplication::focusWidget();
        if (c == u'K')
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Period, QStringLiteral("."),
                                Qt::KeypadModifier);
        else
            typeText(target, QString(c));
    }
    if (!pasted.isEmpty()) {
        if (QApplication::focusWidget() == view)
            QTest::keyClick(view, Qt::Key_F2);
        QVERIFY(QApplication::focusWidget() != view);
        pasteText(QApplication::focusWidget(), pasted);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The editor hands its text to the grid once back in the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), view);
}

// Ascending, as Calc sorts a column: numbers and dates by value, before texts.
QList<int> calcOrder(const QList<CalcCell> &cells) {
    QList<int> order;
    for (int i = 0; i < cells.size(); ++i)
        order << i;
    const auto key = [](const CalcCell &cell) -> std::optional<double> {
        if (cell.isDate())
            return double(cell.date.toJulianDay());
        if (cell.number)
            return cell.value;
        return std::nullopt;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const std::optional<double> x = key(cells[a]);
        const std::optional<double> y = key(cells[b]);
        if (x.has_value() != y.has_value())
            return x.has_value();
        return x ? *x < *y : cells[a].text < cells[b].text;
    });
    return order;
}

} // namespace

class TestExportValues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void cellsCarryTheirValues_data();
    void cellsCarryTheirValues();
    void calcReadsNumbersAndDates_data();
    void calcReadsNumbersAndDates();
    void gridCellTakesItsColumnsKeys_data();
    void gridCellTakesItsColumnsKeys();
    void feeTypedOnTheKeypadSums();
};

void TestExportValues::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
}

void TestExportValues::cellsCarryTheirValues_data() {
    QTest::addColumn<bool>("asBytes");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QByteArray>("amountMarkup");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QByteArray>("dateMarkup");
    for (const bool bytes : {false, true}) {
        const auto row = [bytes](const char *name) -> QTestData & {
            return QTest::addRow("%s%s", name, bytes ? " (bytes)" : "") << bytes;
        };
        row("plain") << "25,5" << exportAmountCell("25.5") + "25,5"
                     << "15/03/2024" << exportDateCell(45366) + "15/03/2024";
        row("signed, trimmed") << " +12,50 " << exportAmountCell("12.50") + "+12,50"
                               << " 01/01/2027" << exportDateCell(46388) + "01/01/2027";
        row("minus, no decimals") << "-1234" << exportAmountCell("-1234") + "-1234"
                                  << "01/03/1900" << exportDateCell(61) + "01/03/1900";
        row("four decimals") << "1234,5678" << exportAmountCell("1234.5678") + "1234,5678"
                             << "31/12/9999" << exportDateCell(2958465) + "31/12/9999";
        // Texts that are no amount or no date stay text.
        row("comma without decimals") << "12," << exportTextCell + "12,"
                                      << "29/02/2023" << exportTextCell + "29/02/2023";
        row("words") << "venti" << exportTextCell + "venti"
                     << "1/3/2024" << exportTextCell + "1/3/2024";
        row("point") << "12.5" << exportTextCell + "12.5"
                     << "15-03-2024" << exportTextCell + "15-03-2024";
        // Before March 1900 the two spreadsheets count days differently.
        row("sign only") << "+" << exportTextCell + "+"
                         << "28/02/1900" << exportTextCell + "28/02/1900";
        row("empty") << "" << exportPlainCell << "" << exportPlainCell;
    }
}

void TestExportValues::cellsCarryTheirValues() {
    QFETCH(bool, asBytes);
    QFETCH(QString, amount);
    QFETCH(QByteArray, amountMarkup);
    QFETCH(QString, date);
    QFETCH(QByteArray, dateMarkup);
    SpreadsheetFile::Layout layout{QStringLiteral("prova.xls"), QStringLiteral("Prova"), {}};
    layout.columns.append({0, QStringLiteral("Importo"), 100, true});
    SpreadsheetFile::Column dateColumn{1, QStringLiteral("Data"), 100};
    dateColumn.date = true;
    layout.columns.append(dateColumn);
    layout.columns.append({2, QStringLiteral("Nota"), 100});
    const QStringList texts{amount, date, date};
    // Every text here is ASCII: its Windows-1252 bytes are its Latin-1 ones.
    const QList<QByteArray> bytes{amount.toLatin1(), date.toLatin1(), date.toLatin1()};
    const QByteArray file = SpreadsheetFile::build(layout, 1, [&](int, int column) {
        return asBytes ? SpreadsheetFile::Cell::fromBytes(bytes[column])
                       : SpreadsheetFile::Cell(texts[column]);
    });
    const QByteArray row = file.mid(file.lastIndexOf("<tr>"));
    // A date in a column that holds no dates is a text like any other.
    const QByteArray noteCell = date.trimmed().isEmpty() ? exportPlainCell : exportTextCell;
    QCOMPARE(row, "<tr>" + amountMarkup + "</td>" + dateMarkup + "</td>" + noteCell +
                      date.trimmed().toLatin1() + "</td></tr></table></body></html>");
}

void TestExportValues::calcReadsNumbersAndDates_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("language");
    for (const char *kind : {"members", "journal"})
        for (const auto &[name, language] : {std::pair("Italian", CalcLanguage::Italian),
                                             std::pair("English", CalcLanguage::English)})
            QTest::addRow("%s, %s", kind, name) << QString::fromLatin1(kind) << int(language);
}

// The amounts sum to the archive's total in cents and the dates sort by date, whatever
// the spreadsheet's language.
void TestExportValues::calcReadsNumbersAndDates() {
    QFETCH(QString, kind);
    QFETCH(int, language);
    const ExportCase &exported = kind == QStringLiteral("members") ? members : journal;
    TempProgramFolder folder;
    // Sorted by their day of the month, these dates would come in another order.
    const QList<QPair<QString, QStringList>> records = {
        {QStringLiteral("+25,50"), {QStringLiteral("15/03/2024"), QStringLiteral("01/01/2027")}},
        {QStringLiteral("-7,50"), {QStringLiteral("28/01/2024"), QStringLiteral("31/12/2026")}},
        {QStringLiteral("1000,00"), {QStringLiteral("03/11/1975"), QStringLiteral("")}},
        {QStringLiteral("0,05"), {QStringLiteral("05/02/2024"), QStringLiteral("30/02/2026")}},
        {QStringLiteral("1234,57"), {QStringLiteral("12/12/1999"), QStringLiteral("02/06/2026")}},
    };
    qint64 archiveCents = 0;
    for (const auto &[amount, dates] : records) {
        exported.append(amount, dates);
        archiveCents += cents(amount).value_or(0);
    }
    exportFrom(exported.open().get());

    QString error;
    const QList<QList<CalcCell>> rows =
        cellsInCalc(folder.file(exported.fileName), &error, CalcLanguage(language));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(rows.size(), 1 + records.size());

    // SUM over the amount column: number cells count, text cells are nothing.
    qint64 calcCents = 0;
    for (int r = 1; r < rows.size(); ++r) {
        const CalcCell cell = rows[r].value(exported.amountColumn);
        QVERIFY2(cell.number, qPrintable(cell.text));
        calcCents += qRound64(cell.value * 100);
    }
    QCOMPARE(calcCents, archiveCents);

    for (int d = 0; d < exported.dateColumns.size(); ++d) {
        QList<CalcCell> cells;
        QList<QDate> dates;
        for (int r = 1; r < rows.size(); ++r) {
            const CalcCell cell = rows[r].value(exported.dateColumns[d]);
            const QString stored = records[r - 1].second[d];
            const QDate date = QDate::fromString(stored, QStringLiteral("dd/MM/yyyy"));
            // A valid date is a date; an impossible one and an empty cell stay texts.
            QCOMPARE(cell.isDate(), date.isValid());
            if (date.isValid())
                QCOMPARE(cell.date, date);
            else
                QCOMPARE(cell.text, stored);
            cells << cell;
            dates << date;
        }
        QList<QDate> sorted;
        for (int i : calcOrder(cells))
            if (dates[i].isValid())
                sorted << dates[i];
        QVERIFY2(std::is_sorted(sorted.begin(), sorted.end()),
                 qPrintable(QStringLiteral("column %1").arg(exported.dateColumns[d])));
        QCOMPARE(sorted.size(), int(std::count_if(dates.begin(), dates.end(),
                                                  [](const QDate &x) { return x.isValid(); })));
    }
}

void TestExportValues::gridCellTakesItsColumnsKeys_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys"); // 'K': the keypad's decimal key
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // The fee takes the keys of the amount edits: digits and the comma, which the keypad's
    // decimal key types; a paste of anything else is refused.
    QTest::newRow("fee, keypad decimal key") << "members" << 3 << "30K25"
                                             << ""
                                             << "30,25";
    QTest::newRow("fee, comma") << "members" << 3 << "30,25"
                                << ""
                                << "30,25";
    QTest::newRow("fee, other keys") << "members" << 3 << "3 0.2x5"
                                     << ""
                                     << "3025";
    QTest::newRow("fee, amount pasted") << "members" << 3 << ""
                                        << "12,5"
                                        << "12,5";
    QTest::newRow("fee, a cell copied, LF") << "members" << 3 << ""
                                            << "7,25\n"
                                            << "7,25";
    QTest::newRow("fee, a cell copied, CR LF") << "members" << 3 << ""
                                               << "12,40\r\n"
                                               << "12,40";
    QTest::newRow("fee, a number with blanks and a tab around") << "members" << 3 << ""
                                                                << "  \t7,25 \n"
                                                                << "7,25";
    QTest::newRow("fee, words pasted") << "members" << 3 << ""
                                       << "12 euro"
                                       << "10,00";
    // The other editable columns take any text; a line break pasted into one is a blank.
    QTest::newRow("postcode, keypad decimal key") << "members" << 11 << "00K1"
                                                  << ""
                                                  << "00.1";
    QTest::newRow("postcode, address pasted") << "members" << 11 << ""
                                              << "00100\nRoma"
                                              << "00100 Roma";
    QTest::newRow("journal note, keypad decimal key") << "journal" << 18 << "12K5 euro"
                                                      << ""
                                                      << "12.5 euro";
    QTest::newRow("journal note, lines pasted") << "journal" << 18 << ""
                                                << "Pagata\r\nin contanti"
                                                << "Pagata in contanti";
}

void TestExportValues::gridCellTakesItsColumnsKeys() {
    QFETCH(QString, kind);
    QFETCH(int, column);
    QFETCH(QString, keys);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    const ExportCase &exported = kind == QStringLiteral("members") ? members : journal;
    TempProgramFolder folder;
    exported.append(QStringLiteral("10,00"), {QString(), QString()});
    const std::unique_ptr<QWidget> window = exported.open();
    auto *view = child<RecordGridView>(window.get(), QStringLiteral("grdRecords"));
    typeIntoCell(view, 0, column, keys, pasted);
    QCOMPARE(view->model()->index(0, column).data().toString(), shown);
}

// A fee typed on the keypad into the members grid reaches the spreadsheet as a number that a
// SUM over the fee column counts; a point typed into a text column stays a text.
void TestExportValues::feeTypedOnTheKeypadSums() {
    TempProgramFolder folder;
    members.append(QStringLiteral("10,00"), {QString(), QString()});
    members.append(QStringLiteral("20,00"), {QString(), QString()});
    const std::unique_ptr<QWidget> window = members.open();
    auto *view = child<RecordGridView>(window.get(), QStringLiteral("grdRecords"));
    typeIntoCell(view, 0, 3, QStringLiteral("30K25"));
    typeIntoCell(view, 1, 11, QStringLiteral("00K1"));
    exportFrom(window.get());

    QString error;
    const QList<QList<CalcCell>> rows = cellsInCalc(folder.file(members.fileName), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(rows.size(), 3);
    qint64 sumCents = 0;
    for (int r = 1; r < rows.size(); ++r) {
        const CalcCell fee = rows[r].value(members.amountColumn);
        QVERIFY2(fee.number, qPrintable(fee.text));
        sumCents += qRound64(fee.value * 100);
    }
    QCOMPARE(sumCents, 3025 + 2000);
    const CalcCell postcode = rows[2].value(10);
    QCOMPARE(postcode.text, QStringLiteral("00.1"));
    QVERIFY(!postcode.number);
}

TARVELLO_TEST_MAIN(TestExportValues)
#include "tst_exportvalues.moc"
