// The journal export: the grid filled from the year archive that the movement form names,
// the exact bytes of "Movimenti.xls", the two questions, the failure that keeps the previous
// file, the hand-off and the guide.
#include "support/Exports.h"
#include "support/TestSupport.h"

#include "app/GuideTexts.h"
#include "app/forms/Startup.h"
#include "common/ProgramFolder.h"
#include "common/SafeWrite.h"
#include "common/TextGridModel.h"
#include "common/forms/ClickableLabel.h"
#include "common/forms/RecordGridView.h"
#include "journal/JournalArchive.h"
#include "journal/JournalExport.h"
#include "journal/MovementRecord.h"
#include "journal/forms/TfrmExpMovimenti.h"
#include "journal/forms/TfrmMovimenti.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The exact bytes expected before the first row. They form an HTML page that names the worksheet
// and declares the windows-1252 charset, in which every expected cell below is written.
const QByteArray Head =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Riepilogo annuale movimenti</x:Name><x:WorksheetOptions><x:Selected/><x:Panes>"
    "<x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
    "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";

// Closes the table opened at the end of Head; the expected file ends here, with no trailing line
// break.
const QByteArray Tail = "</table></body></html>";

// Headings and column widths of the exported sheet. These widths belong to the file and differ
// from the grid's: 180 for the operation date where the grid uses 150. The accented heading is
// given as its single windows-1252 byte.
QByteArray headingRow() {
    const QList<QPair<QByteArray, int>> headings = {{"Tipo movimento", 150},
                                                    {"Data operazione", 180},
                                                    {"Causale", 300},
                                                    {"Promemoria", 300},
                                                    {"Data scadenza", 180},
                                                    {"Giorni preavviso", 150},
                                                    {"Importo in euro", 150},
                                                    {"Pagatore", 250},
                                                    {"Recapito", 250},
                                                    {"Codice fiscale", 200},
                                                    {"Partita IVA", 180},
                                                    {"Tessera n.", 200},
                                                    {"E-mail", 250},
                                                    {"Modalit\xE0 pagamento", 250},
                                                    {"Beneficiario", 250},
                                                    {"Recapito", 250},
                                                    {"CRO o Ricevuta n.", 250},
                                                    {"Note", 300},
                                                    {"Tariffa applicata", 250},
                                                    {"Saldato", 120}};
    return exportHeadingRow(headings);
}

// The amount is the amount column, the operation and due dates the date columns.
constexpr int Columns = 20;
// Index 6 of the 20 exported columns holds the signed amount. In the grid the same column is 7,
// because the grid puts its row-number column first.
constexpr int AmountColumn = 6;
// Indexes of the operation date and the due date among the exported columns.
const QList<int> DateColumns = {1, 4};

// Builds one expected row from cells given as they appear in the file, already escaped and in
// windows-1252, telling the helper which column is the amount and which are dates.
QByteArray dataRow(const QList<QByteArray> &cells) {
    return exportDataRow(cells, Columns, AmountColumn, DateColumns);
}

// A settled entry whose texts need escaping, with the fields that are never exported filled.
TSchedaMovimento entry() {
    TSchedaMovimento m;
    m.Entrata = MovementFlag::Si;
    m.Uscita = MovementFlag::No;
    m.Data = QStringLiteral("05/01/2024");
    // The ampersand, angle brackets and quotes here must come out as entities, as EntryRow shows.
    m.Causale = QStringLiteral("Quota & <iscrizione>");
    m.Promemoria = QStringLiteral("Rata \"gennaio\"");
    m.DataSca = QStringLiteral("31/01/2024");
    m.Preavviso = QStringLiteral("10");
    m.Importo = QStringLiteral("25,50");
    m.Totale = QStringLiteral("+25,50");
    m.Pagatore = QStringLiteral("Rossi Mario");
    m.RecapitoPag = QStringLiteral("0543 123456");
    m.CodFisc = QStringLiteral("RSSMRA80B01D704X");
    m.PartitaIva = QStringLiteral("01234567890");
    m.Tessera = QStringLiteral("T-17");
    m.Email = QStringLiteral("rossi@example.org");
    m.Pagamento = QStringLiteral("Bonifico");
    m.Beneficiario = QStringLiteral("Circolo di Forlì");
    m.RecapitoBen = QStringLiteral("0543 654321");
    m.Ricevuta = QStringLiteral("CRO 123");
    // The euro sign must leave as a single windows-1252 byte.
    m.Note = QStringLiteral("€ 25,50 versati");
    m.Tariffa = QStringLiteral("Ordinaria > 18 anni");
    m.Saldato = MovementFlag::Si;
    // File01 and Desc01 have no export column, so nothing of them may appear in EntryRow.
    m.File01 = QStringLiteral("/home/circolo/ricevuta.pdf");
    m.Desc01 = QStringLiteral("Ricevuta");
    return m;
}

// Expected row for entry(). Importo is absent and the signed Totale fills the amount column. The
// entry flag becomes the type "Entrata", and the accented letters are single windows-1252 bytes.
const QByteArray EntryRow = dataRow({"Entrata",
                                     "05/01/2024",
                                     "Quota &amp; &lt;iscrizione&gt;",
                                     "Rata &quot;gennaio&quot;",
                                     "31/01/2024",
                                     "10",
                                     "+25,50",
                                     "Rossi Mario",
                                     "0543 123456",
                                     "RSSMRA80B01D704X",
                                     "01234567890",
                                     "T-17",
                                     "rossi@example.org",
                                     "Bonifico",
                                     "Circolo di Forl\xEC",
                                     "0543 654321",
                                     "CRO 123",
                                     "\x80 25,50 versati",
                                     "Ordinaria &gt; 18 anni",
                                     "S\xEC"});

// An exit not yet settled, with only the fields the form requires.
TSchedaMovimento exitOf(const QString &reason, const QString &amount) {
    TSchedaMovimento m;
    m.Entrata = MovementFlag::No;
    m.Uscita = MovementFlag::Si;
    m.Data = QStringLiteral("12/02/2024");
    m.Causale = reason;
    m.DataSca = QStringLiteral("12/03/2024");
    m.Preavviso = QStringLiteral("0");
    m.Importo = amount;
    // Totale comes from the same helper the program uses, so "7,50" becomes "-7,50", which exitRow
    // repeats by hand.
    m.Totale = MovementAmount::signedText(false, amount);
    m.Pagatore = QStringLiteral("Circolo");
    m.Beneficiario = QStringLiteral("Cartoleria");
    m.Saldato = MovementFlag::No;
    return m;
}

// Expected row for exitOf(). The reason is passed already escaped, the amount gains the minus
// sign, and every field exitOf leaves empty is an empty cell.
QByteArray exitRow(const QByteArray &reason, const QByteArray &amount) {
    return dataRow({"Uscita",     "12/02/2024", reason, "", "12/03/2024", "0", "-" + amount,
                    "Circolo",    "",           "",     "", "",           "",  "",
                    "Cartoleria", "",           "",     "", "",           "No"});
}

// A record no form writes: its entry flag holds neither value, so its type stays empty.
TSchedaMovimento foreign() {
    TSchedaMovimento m;
    // Two characters, so it fits the flag's width, yet it matches neither flag text.
    m.Entrata = QStringLiteral("??");
    m.Causale = QStringLiteral("Importata");
    return m;
}

} // namespace

class TestJournalExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAndGrid();
    void exportedBytes_data();
    void exportedBytes();
    void anotherYearReplacesTheFile();
    void typedCellsAreExportedNotSaved();
    void calcShowsEveryCellAsStored();
    void answerNoStops_data();
    void answerNoStops();
    void handsTheFileToTheSystem();
    void failedWriteKeepsThePreviousFile_data();
    void failedWriteKeepsThePreviousFile();
    void unreadableArchiveKeepsTheDesignRows();
    void guideAndExit();

private:
    // The year the movement form has open: its archive, as the year chooser names it.
    void chooseYear(const QString &year) {
        // The path is worked out from the program folder in effect at the call, so a test that
        // moves the folder must choose the year again afterwards.
        frmMovimenti->setArchivePath(JournalArchive::path(year));
    }
    // Defaults to 2024, the year init chooses.
    QString archive(const QString &year = QStringLiteral("2024")) const {
        return JournalArchive::path(year);
    }
    QString xls() const { return folder->file(QStringLiteral("Movimenti.xls")); }
    // Shows a fresh window owned by the movement form, which fills its grid.
    void open();
    // Clicks the export label. Its questions are answered from whatever the test queued on the
    // message spy before the click.
    void clickExport() {
        QTest::mouseClick(child<ClickableLabel>(window.get(), QStringLiteral("cmdEsporta")),
                          Qt::LeftButton);
    }
    TextGridModel *grid() { return window->grid(); }
    QString cell(int row, int column) { return grid()->text(row, column); }

    // Created fresh in init and released in cleanup, so every test starts with an empty program
    // folder, no recorded messages and no window.
    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<MessageSpy> messages;
    std::unique_ptr<TfrmExpMovimenti> window;
};

// Runs once before all tests, so the application and its forms exist before init first calls
// chooseYear.
void TestJournalExport::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
}

// Each test gets its own folder, so archives and exports never pass from one test to another. The
// year is chosen only after the folder exists because the archive path depends on it.
void TestJournalExport::init() {
    folder = std::make_unique<TempProgramFolder>();
    messages = std::make_unique<MessageSpy>();
    chooseYear(QStringLiteral("2024"));
}

void TestJournalExport::cleanup() {
    // The window is released first, while the folder it worked in still exists. Write failures are
    // switched off so a test that enabled them cannot make the next one fail.
    window.reset();
    SafeWrite::setFailWrites(false);
    messages.reset();
    folder.reset();
}

void TestJournalExport::open() {
    // Created only when a test asks for it, after the archive is prepared, because the grid is
    // filled from the archive as the window opens.
    window = std::make_unique<TfrmExpMovimenti>(frmMovimenti);
    window->show();
    QApplication::setActiveWindow(window.get());
    // Waiting until the window is active lets the later mouse clicks reach its labels.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestJournalExport::windowAndGrid() {
    JournalArchive::append(archive(), entry());
    JournalArchive::append(archive(), exitOf(QStringLiteral("Cancelleria"), "7,50"));
    // Three records: an entry, an exit and one whose flag is unrecognised.
    JournalArchive::append(archive(), foreign());
    open();
    QCOMPARE(window->windowTitle(),
             QStringLiteral(" Esporta archivio movimenti in Microsoft Excel"));
    QCOMPARE(window->size(), QSize(862, 560));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(child<QLabel>(window.get(), QStringLiteral("panInfo"))->text(),
             QStringLiteral("Esportazione archivio in Microsoft Excel."));

    auto *view = child<RecordGridView>(window.get(), QStringLiteral("grdRecords"));
    QCOMPARE(view->model(), grid());
    // One grid row per record, and 21 columns: the running number followed by the 20 exported
    // columns.
    QCOMPARE(grid()->rowCount(), 3);
    QCOMPARE(grid()->columnCount(), 21);
    // Rows are numbered from 1, so the third record shows 3.
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
    QCOMPARE(cell(2, 0), QStringLiteral("3"));
    QCOMPARE((QStringList{cell(0, 1), cell(1, 1), cell(2, 1)}),
             (QStringList{"Entrata", "Uscita", ""}));
    // The amount column shows the signed Totale, not the bare Importo.
    QCOMPARE(cell(0, 7), QStringLiteral("+25,50"));
    QCOMPARE(cell(1, 7), QStringLiteral("-7,50"));
    QCOMPARE(cell(0, 20), QStringLiteral("Sì"));
    QCOMPARE(cell(1, 20), QStringLiteral("No"));
    QCOMPARE(cell(2, 3), QStringLiteral("Importata"));

    QStringList headers;
    QList<int> widths;
    QList<int> editable;
    for (int column = 0; column < grid()->columnCount(); ++column) {
        headers << grid()->headerData(column, Qt::Horizontal).toString();
        widths << view->columnWidth(column);
        if (grid()->flags(grid()->index(0, column)) & Qt::ItemIsEditable)
            editable << column;
    }
    QCOMPARE(headers, (QStringList{"N.",
                                   "Tipo movimento",
                                   "Data operazione",
                                   "Causale",
                                   "Promemoria",
                                   "Data scadenza",
                                   "Giorni preavviso",
                                   "Importo in euro",
                                   "Pagatore",
                                   "Recapito",
                                   "Codice fiscale",
                                   "Partita IVA",
                                   "Tessera n.",
                                   "E-mail",
                                   "Modalità pagamento",
                                   "Beneficiario",
                                   "Recapito",
                                   "CRO o Ricevuta n.",
                                   "Note",
                                   "Tariffa applicata",
                                   "Saldato"}));
    // These are the grid's own widths, starting with 60 for the number column; they differ from
    // the widths headingRow puts in the file.
    QCOMPARE(widths, (QList<int>{60,  150, 150, 300, 300, 150, 120, 150, 250, 250, 200,
                                 180, 200, 200, 250, 250, 250, 250, 300, 250, 100}));
    // Only the notes and the settled flag take typing.
    QCOMPARE(editable, QList<int>({18, 20}));
    QCOMPARE(view->rowHeight(1), 21);
}

void TestJournalExport::exportedBytes_data() {
    QTest::addColumn<QList<TSchedaMovimento>>("records");
    QTest::addColumn<bool>("archiveExists");
    QTest::addColumn<QByteArray>("rows");

    QTest::newRow("entry, exit and a foreign record")
        << QList<TSchedaMovimento>{entry(), exitOf(QStringLiteral("Carta & penne"), "7,50"),
                                   foreign()}
        << true << EntryRow + exitRow("Carta &amp; penne", "7,50") + dataRow({"", "", "Importata"});
    // An archive with no records still exports ten empty rows under the heading, whether the file
    // existed before or the window had to create it.
    QTest::newRow("empty archive")
        << QList<TSchedaMovimento>{} << true << exportEmptyRows(10, Columns);
    QTest::newRow("missing archive")
        << QList<TSchedaMovimento>{} << false << exportEmptyRows(10, Columns);
}

void TestJournalExport::exportedBytes() {
    QFETCH(QList<TSchedaMovimento>, records);
    QFETCH(bool, archiveExists);
    QFETCH(QByteArray, rows);

    // Writing no bytes creates an empty archive for the cases that need the file to exist before
    // the window opens.
    if (archiveExists)
        writeBytes(archive(), QByteArray());
    for (const TSchedaMovimento &record : records)
        JournalArchive::append(archive(), record);
    // An incomplete record after the last one is not a movement.
    if (archiveExists) {
        QFile file(archive());
        QVERIFY(file.open(QIODevice::Append));
        // 100 bytes are fewer than one record, so they must not turn into a row.
        file.write(QByteArray(100, 'x'));
    }
    open();
    // The window created the missing archive of the year, empty.
    QVERIFY(QFile::exists(archive()));

    // The previous export is replaced whole.
    writeBytes(xls(), QByteArray(100000, 'z'));
    // Yes to exporting, then no to opening the file, so nothing is handed to the system.
    messages->answerNext(true);
    messages->answerNext(false);
    clickExport();

    const QByteArray file = fileBytes(xls());
    // Only the rows differ between cases. Because the comparison covers the whole file, the
    // earlier 100000 bytes must have been replaced, not partly overwritten.
    QCOMPARE(file, Head + headingRow() + rows + Tail);
    // The file is written as a single line, with no line break anywhere.
    QVERIFY(!file.contains('\n') && !file.contains('\r'));
    // Exactly the two questions and nothing else, their texts compared down to the CR LF pairs.
    QCOMPARE(messages->shown.size(), 2);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Question);
    QCOMPARE(messages->shown[0].text,
             QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a "
                            "seconda del numero di schede presenti in archivio.\r\n\r\nSi vuole "
                            "esportare i dati adesso?"));
    QCOMPARE(messages->shown[1].kind, Messages::Kind::Question);
    QCOMPARE(messages->shown[1].text,
             QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi "
                            "vuole aprire il file di Excel?"));
}

void TestJournalExport::anotherYearReplacesTheFile() {
    // Two years with one exit each; each export must contain only its own year.
    JournalArchive::append(archive(QStringLiteral("2014")),
                           exitOf(QStringLiteral("Affitto 2014"), "100,00"));
    JournalArchive::append(archive(QStringLiteral("2015")),
                           exitOf(QStringLiteral("Affitto 2015"), "120,00"));
    const QByteArray archive2014 = fileBytes(archive(QStringLiteral("2014")));

    // Each year needs a new window, since the grid is filled from the archive named when the
    // window opens.
    chooseYear(QStringLiteral("2014"));
    open();
    messages->answerNext(true);
    messages->answerNext(false);
    clickExport();
    QCOMPARE(fileBytes(xls()), Head + headingRow() + exitRow("Affitto 2014", "100,00") + Tail);

    chooseYear(QStringLiteral("2015"));
    open();
    messages->answerNext(true);
    messages->answerNext(false);
    clickExport();
    // The same file name whatever the year: only the second year is left in it.
    QCOMPARE(fileBytes(xls()), Head + headingRow() + exitRow("Affitto 2015", "120,00") + Tail);
    // Exporting reads the archive and never writes to it.
    QCOMPARE(fileBytes(archive(QStringLiteral("2014"))), archive2014);
}

void TestJournalExport::typedCellsAreExportedNotSaved() {
    JournalArchive::append(archive(), exitOf(QStringLiteral("Cancelleria"), "7,50"));
    const QByteArray stored = fileBytes(archive());
    open();
    // Notes and the settled flag accept typing. The spaces around the note are trimmed in the
    // export, as the expected row shows.
    QVERIFY(grid()->setData(grid()->index(0, 18), QStringLiteral(" Pagata in contanti ")));
    QVERIFY(grid()->setData(grid()->index(0, 20), QStringLiteral("Sì")));
    // A read-only column refuses what is put into it.
    QVERIFY(!grid()->setData(grid()->index(0, 7), QStringLiteral("+7,50")));
    messages->answerNext(true);
    messages->answerNext(false);
    clickExport();

    QByteArray row = exitRow("Cancelleria", "7,50");
    // The last three cells of the exit row are Note, Tariffa and Saldato. An empty cell uses the
    // plain cell markup and a text uses the text cell markup. So the typed note turns the first
    // into a text cell, Tariffa stays empty, and "No" becomes the typed settled text.
    row.replace(exportPlainCell + "</td>" + exportPlainCell + "</td>" + exportTextCell + "No</td>",
                exportTextCell + "Pagata in contanti</td>" + exportPlainCell + "</td>" +
                    exportTextCell + "S\xEC</td>");
    QCOMPARE(fileBytes(xls()), Head + headingRow() + row + Tail);
    // The typed values reach only the file; the archive keeps the bytes it had before the window
    // opened.
    QCOMPARE(fileBytes(archive()), stored);
}

// The file opened in LibreOffice Calc: texts that look like numbers, dates or formulas stay
// the texts stored, markup and accents arrive whole, and the signed amounts are numbers.
void TestJournalExport::calcShowsEveryCellAsStored() {
    TSchedaMovimento tricky = entry();
    // These texts look like formulas, signed or zero-padded numbers, cell references, percentages
    // or fractions, and each one must still arrive as the stored text.
    tricky.Causale = QStringLiteral("=1+2");
    tricky.Promemoria = QStringLiteral("<i>Rata</i> & \"gennaio\"; saldo");
    tricky.Preavviso = QStringLiteral("007");
    tricky.Pagatore = QStringLiteral("+1");
    tricky.RecapitoPag = QStringLiteral("-1");
    tricky.PartitaIva = QStringLiteral("01234567897");
    tricky.Tessera = QStringLiteral("007");
    tricky.Email = QStringLiteral("@A1");
    tricky.Pagamento = QStringLiteral("Bonifico € 25");
    tricky.RecapitoBen = QStringLiteral("00390543123456");
    tricky.Ricevuta = QStringLiteral("000123");
    tricky.Note = QStringLiteral("=cmd|' /C calc'!A0");
    tricky.Tariffa = QStringLiteral("50%");
    TSchedaMovimento exit = exitOf(QStringLiteral("Cancelleria 1/2"), "7,50");
    exit.Ricevuta = QStringLiteral("0001");
    exit.Tessera = QStringLiteral("1e5");
    const QList<TSchedaMovimento> records = {tricky, exit, foreign()};
    for (const TSchedaMovimento &record : records)
        JournalArchive::append(archive(), record);
    open();
    messages->answerNext(true);
    messages->answerNext(false);
    clickExport();

    QString error;
    // Loads the exported file in Calc and returns its cells row by row; any error text fails the
    // test and is printed.
    const QList<QList<CalcCell>> rows = cellsInCalc(xls(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // One heading row plus one row per record.
    QCOMPARE(rows.size(), 1 + records.size());
    // The headings come from JournalExport's own layout, and each must stay text.
    const auto columns = JournalExport::layout().columns;
    for (int c = 0; c < columns.size(); ++c) {
        QCOMPARE(rows[0].value(c).text, columns[c].heading);
        QVERIFY(!rows[0].value(c).number);
    }
    // The stored fields in export order after the type column. With the type first, Totale lands
    // at index 6, which is AmountColumn.
    const QList<QString TSchedaMovimento::*> fields = {
        &TSchedaMovimento::Data,        &TSchedaMovimento::Causale,
        &TSchedaMovimento::Promemoria,  &TSchedaMovimento::DataSca,
        &TSchedaMovimento::Preavviso,   &TSchedaMovimento::Totale,
        &TSchedaMovimento::Pagatore,    &TSchedaMovimento::RecapitoPag,
        &TSchedaMovimento::CodFisc,     &TSchedaMovimento::PartitaIva,
        &TSchedaMovimento::Tessera,     &TSchedaMovimento::Email,
        &TSchedaMovimento::Pagamento,   &TSchedaMovimento::Beneficiario,
        &TSchedaMovimento::RecapitoBen, &TSchedaMovimento::Ricevuta,
        &TSchedaMovimento::Note,        &TSchedaMovimento::Tariffa,
        &TSchedaMovimento::Saldato};
    for (int r = 0; r < records.size(); ++r) {
        // The expected first cell is the type the program derives from the entry flag, which is
        // empty for the foreign record.
        QStringList stored{JournalExport::movementType(records[r].Entrata)};
        for (QString TSchedaMovimento::*field : fields)
            stored << records[r].*field;
        // Calc leaves out empty cells at the end of a row.
        const QList<CalcCell> &row = rows[r + 1];
        QVERIFY(row.size() <= stored.size());
        for (int c = 0; c < stored.size(); ++c) {
            // QList::value returns an empty cell past the end of a shortened row, so trailing
            // empty fields compare as empty text.
            const CalcCell cell = row.value(c);
            const QDate date = QDate::fromString(stored[c], QStringLiteral("dd/MM/yyyy"));
            // The signed amount must arrive as a number: "+25,50" becomes 25.5 once the decimal
            // comma is turned into a point. The foreign record's empty amount falls through to the
            // text check.
            if (c == AmountColumn && !stored[c].isEmpty()) {
                QVERIFY2(cell.number, qPrintable(cell.text));
                QCOMPARE(cell.text.toDouble(), QString(stored[c]).replace(u',', u'.').toDouble());
            } else if (DateColumns.contains(c) && date.isValid()) {
                QCOMPARE(cell.date, date);
                QCOMPARE(cell.text, stored[c]);
            } else {
                // Everything else must be exactly the stored text and not a number: "007" keeps
                // its zeros and "=1+2" is not evaluated.
                QCOMPARE(cell.text, stored[c]);
                QVERIFY2(!cell.number, qPrintable(stored[c]));
            }
        }
    }
}

void TestJournalExport::answerNoStops_data() {
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("written");

    // Answering no to the first question stops before anything is written. Answering yes and then
    // no writes the file without opening it.
    QTest::newRow("no to exporting") << false << 1 << false;
    QTest::newRow("no to opening") << true << 2 << true;
}

void TestJournalExport::answerNoStops() {
    QFETCH(bool, first);
    QFETCH(int, questions);
    QFETCH(bool, written);

    JournalArchive::append(archive(), entry());
    // A known earlier content shows whether the file was replaced.
    writeBytes(xls(), "previous export");
    open();
    OpenerSpy opener;
    messages->answerNext(first);
    // When the first answer is no, this second queued answer is never asked for.
    messages->answerNext(false);
    clickExport();

    QCOMPARE(messages->shown.size(), questions);
    QCOMPARE(fileBytes(xls()),
             written ? Head + headingRow() + EntryRow + Tail : QByteArray("previous export"));
    // In both cases no hand-off to the system opener is recorded.
    QVERIFY(opener.calls(0, 300).isEmpty());
}

void TestJournalExport::handsTheFileToTheSystem() {
    // A folder whose name needs quoting: the path still reaches the opener as one argument.
    const QString odd = folder->file(QStringLiteral("Cassa l'anno \"2024\" & altro"));
    QVERIFY(QDir().mkpath(odd));
    // Moving the program folder changes every path, so the year is chosen again to point the
    // movement form at the archive inside the new folder.
    ProgramFolder::setOverride(odd);
    chooseYear(QStringLiteral("2024"));
    JournalArchive::append(archive(), entry());
    open();
    OpenerSpy opener;
    clickExport();

    const QString file = odd + QStringLiteral("/Movimenti.xls");
    // The window reports the path it wrote: the program folder followed by Movimenti.xls.
    QCOMPARE(window->exportPath(), file);
    QCOMPARE(fileBytes(file), Head + headingRow() + EntryRow + Tail);
    QCOMPARE(messages->shown.size(), 2);
    // A single call carrying a single argument, the whole path, despite the quotes, apostrophe and
    // ampersand in the folder name.
    QCOMPARE(opener.calls(1), QList<QStringList>({{file}}));
    // The window stays open for another export.
    QVERIFY(window->isVisible());
}

void TestJournalExport::failedWriteKeepsThePreviousFile_data() {
    QTest::addColumn<bool>("folderInTheWay");
    // Two ways to make the write fail. Either SafeWrite refuses writes while an earlier export
    // exists, or a directory takes the file's name.
    QTest::newRow("writes refused") << false;
    QTest::newRow("a folder in the way") << true;
}

void TestJournalExport::failedWriteKeepsThePreviousFile() {
    QFETCH(bool, folderInTheWay);

    JournalArchive::append(archive(), entry());
    if (folderInTheWay)
        QVERIFY(QDir().mkdir(xls()));
    else
        writeBytes(xls(), "previous export");
    // Only the first case switches SafeWrite to fail; in the second the directory alone defeats
    // the write.
    SafeWrite::setFailWrites(!folderInTheWay);
    open();
    OpenerSpy opener;
    clickExport();

    // The failure message and no success question after it.
    QCOMPARE(messages->shown.size(), 2);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Question);
    // The second message is the plain failure notice, shown in place of the success question.
    QCOMPARE(messages->shown[1].kind, Messages::Kind::Plain);
    QCOMPARE(messages->shown[1].text,
             QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                            "Accertarsi che il file di Excel non sia già aperto."));
    // With a directory in the way there is no earlier file to compare; otherwise its content must
    // be unchanged.
    if (!folderInTheWay)
        QCOMPARE(fileBytes(xls()), QByteArray("previous export"));
    // No opener call follows a failure. In the listing below, QDir::Files leaves out directories,
    // so with a folder in the way only the archive is listed.
    QVERIFY(opener.calls(0, 300).isEmpty());
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files),
             QStringList({QStringLiteral("2024.eur")}) +
                 (folderInTheWay ? QStringList() : QStringList{QStringLiteral("Movimenti.xls")}));
    // The window stays open after a failure so the export can be tried again.
    QVERIFY(window->isVisible());
}

void TestJournalExport::unreadableArchiveKeepsTheDesignRows() {
    // A directory at the archive path makes the year unreadable.
    QVERIFY(QDir().mkdir(archive()));
    open();
    // An unreadable archive shows no message and leaves the grid as designed: ten rows of 21 empty
    // cells.
    QVERIFY(messages->shown.isEmpty());
    QCOMPARE(grid()->rowCount(), 10);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 21; ++column)
            QVERIFY(grid()->text(row, column).isEmpty());
}

void TestJournalExport::guideAndExit() {
    open();
    QString title;
    QString text;
    // The callback given to DialogSpy records the guide's title and text and checks that the
    // export window is its parent.
    DialogSpy dialogs([&](QDialog *dialog) {
        title = child<QLabel>(dialog, QStringLiteral("lblTitolo"))->text();
        text = child<QPlainTextEdit>(dialog, QStringLiteral("txtGuida"))->toPlainText();
        QCOMPARE(dialog->parentWidget(), window.get());
    });
    QTest::mouseClick(child<ClickableLabel>(window.get(), QStringLiteral("cmdGuida")),
                      Qt::LeftButton);
    QCOMPARE(dialogs.classes, QStringList({QStringLiteral("TfrmGuida")}));
    QCOMPARE(title, QStringLiteral("Esportazione archivio movimenti in Microsoft Excel."));
    // The stored guide text is compared with its CR LF pairs turned into LF, the line ends the
    // text box returns.
    QCOMPARE(text, QString(GuideTexts::journalExportGuideText())
                       .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Blank lines split the guide into three paragraphs.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 3);
    QVERIFY(paragraphs[0].startsWith(
        QStringLiteral("Il pulsante Esporta archivio consente di esportare tutti i movimenti")));

    // The exit label hides the window without asking anything.
    QTest::mouseClick(child<ClickableLabel>(window.get(), QStringLiteral("cmdEsci")),
                      Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(messages->shown.isEmpty());
}

TARVELLO_TEST_MAIN(TestJournalExport)
#include "tst_journalexport.moc"
