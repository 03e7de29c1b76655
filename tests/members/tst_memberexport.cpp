// The members export: the grid filled from "Redo.pro", the exact bytes of "Redo.xls", the
// two questions, the failure that keeps the previous file, the hand-off and the guide.
#include "support/Exports.h"
#include "support/TestSupport.h"

#include "app/GuideTexts.h"
#include "common/Cp1252.h"
#include "common/FileLayer.h"
#include "common/ProgramFolder.h"
#include "common/SafeWrite.h"
#include "common/SpreadsheetFile.h"
#include "common/TextGridModel.h"
#include "common/forms/ClickableLabel.h"
#include "common/forms/RecordGridView.h"
#include "dialogs/forms/ExportWindow.h"
#include "members/MemberArchive.h"
#include "members/MemberExport.h"
#include "members/MemberRecord.h"
#include "members/forms/TfrmExpAnagrafica.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The exported file must begin with exactly these bytes: an HTML page declared as windows-1252
// that names the sheet and opens the table.
const QByteArray Head =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Riepilogo Redo</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
    "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
    "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";

// Closes the table and the page; nothing may follow it in the file.
const QByteArray Tail = "</table></body></html>";

// The 18 exported headings with their column widths, given as bytes in the file's code page,
// turned into the expected heading row by exportHeadingRow.
QByteArray headingRow() {
    const QList<QPair<QByteArray, int>> headings = {{"Cognome e nome", 250},
                                                    {"Tessera n.", 200},
                                                    {"Quota associativa", 200},
                                                    {"Luogo di nascita", 250},
                                                    {"Data di nascita", 200},
                                                    {"Codice fiscale", 200},
                                                    {"Partita IVA", 180},
                                                    {"Indirizzo di residenza", 250},
                                                    {"Citt\xE0", 250},
                                                    {"Prov.", 150},
                                                    {"CAP", 150},
                                                    {"Qualifiche", 300},
                                                    {"Incarico ricoperto", 250},
                                                    {"IBAN", 250},
                                                    {"Note", 400},
                                                    {"Scadenza abbonamento", 200},
                                                    {"Recapito telefonico", 200},
                                                    {"E-mail", 250}};
    return exportHeadingRow(headings);
}

// The fee is the amount column, the birth date and the expiry the date columns.
constexpr int Columns = 18;
// Export columns count from 0 in heading order: 2 is "Quota associativa", 4 is "Data di nascita"
// and 15 is "Scadenza abbonamento".
constexpr int AmountColumn = 2;
const QList<int> DateColumns = {4, 15};

// Builds the expected bytes of one exported row from its cells, with the amount column and the
// date columns marked.
QByteArray dataRow(const QList<QByteArray> &cells) {
    return exportDataRow(cells, Columns, AmountColumn, DateColumns);
}

// A member whose texts need escaping, with the fields that are never exported filled too.
TSchedaSocio marked() {
    TSchedaSocio s;
    s.CognomeNome = QStringLiteral("Rossi & <Figli>");
    s.Tessera = QStringLiteral("T-1");
    s.Quota = QStringLiteral("25,00");
    s.LuogoNasc = QStringLiteral("Forlì");
    s.DataNasc = QStringLiteral("01/02/1980");
    s.CodFisc = QStringLiteral("RSSMRA80B01D704X");
    s.Indirizzo = QStringLiteral("Via \"Roma\" 1");
    s.Citta = QStringLiteral("Città");
    s.Prov = QStringLiteral("FC");
    s.Cap = QStringLiteral("47121");
    s.Qualifiche = QStringLiteral("Socio > 10 anni");
    s.Incarico = QStringLiteral("Tesoriere");
    s.Iban = QStringLiteral("IT60X0542811101000000123456");
    s.Note = QStringLiteral("Quota € 25 l'anno");
    s.DataSca = QStringLiteral("31/12/2024");
    s.Preavviso = QStringLiteral("45");
    s.Recapito = QStringLiteral("0543 123456");
    s.Email = QStringLiteral("rossi@example.org");
    s.File01 = QStringLiteral("/home/socio/documento.pdf");
    // Preavviso, File01 and Desc01 have no exported column. PartitaIva stays empty, which shows as
    // an empty seventh cell in MarkedRow.
    s.Desc01 = QStringLiteral("Carta d'identità");
    return s;
}

// The row that marked() must give. &, <, > and " become entities, while the apostrophe is left as
// it is. Accented letters and the euro are single code-page bytes. Only the 18 exported fields
// appear, in heading order.
const QByteArray MarkedRow =
    dataRow({"Rossi &amp; &lt;Figli&gt;", "T-1", "25,00", "Forl\xEC", "01/02/1980",
             "RSSMRA80B01D704X", "", "Via &quot;Roma&quot; 1", "Citt\xE0", "FC", "47121",
             "Socio &gt; 10 anni", "Tesoriere", "IT60X0542811101000000123456",
             "Quota \x80 25 l'anno", "31/12/2024", "0543 123456", "rossi@example.org"});

// A member with only a name; every other field is empty.
TSchedaSocio named(const QString &name) {
    TSchedaSocio s;
    s.CognomeNome = name;
    return s;
}

} // namespace

// Each test builds its own export window over a temporary program folder; its grid has a number
// column in front of the 18 exported ones.
class TestMemberExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndGrid();
    void exportedBytes_data();
    void exportedBytes();
    void typedCellsAreExportedNotSaved();
    void calcShowsEveryCellAsStored();
    void answerNoStops_data();
    void answerNoStops();
    void handsTheFileToTheSystem();
    void failedWriteKeepsThePreviousFile_data();
    void failedWriteKeepsThePreviousFile();
    void unreadableArchiveKeepsTheDesignRows();
    void guideHintsAndExit();
    void cellBytesAreWrittenAsTheirText();
    void escapeCheckFindsEveryByteAnywhere();
    void largeFileIsWrittenInPieces();
    void gridModelIsSound();

private:
    // Shows a fresh window, which fills its grid.
    void open();
    void clickExport() {
        QTest::mouseClick(child<ClickableLabel>(window.get(), QStringLiteral("cmdEsporta")),
                          Qt::LeftButton);
    }
    // The model behind the window's grid, used to read and edit cells by row and column.
    TextGridModel *grid() { return window->grid(); }
    QString cell(int row, int column) { return grid()->text(row, column); }

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<MessageSpy> messages;
    std::unique_ptr<TfrmExpAnagrafica> window;
};

// Each test gets a fresh program folder, and with it a fresh archive, plus a message spy; the
// window is built only by open().
void TestMemberExport::init() {
    folder = std::make_unique<TempProgramFolder>();
    messages = std::make_unique<MessageSpy>();
}

// The window goes first, and forced write failures are switched off, so one test's failure setting
// cannot reach the next.
void TestMemberExport::cleanup() {
    window.reset();
    SafeWrite::setFailWrites(false);
    messages.reset();
    folder.reset();
}

void TestMemberExport::open() {
    window = std::make_unique<TfrmExpAnagrafica>(nullptr);
    window->show();
    // The window is made active so that the tests' key clicks and mouse moves reach it.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestMemberExport::windowAndGrid() {
    MemberArchive::append(marked());
    MemberArchive::append(named(QStringLiteral("Bianchi Anna")));
    open();
    QCOMPARE(window->windowTitle(), QStringLiteral(" Esporta archivio Redo in Microsoft Excel"));
    QCOMPARE(window->size(), QSize(862, 560));
    // The size is fixed, with minimum equal to maximum, and the title bar has no close button.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));

    auto *view = child<RecordGridView>(window.get(), QStringLiteral("grdRecords"));
    QCOMPARE(view->model(), grid());
    QCOMPARE(grid()->rowCount(), 2);
    QCOMPARE(grid()->columnCount(), 19);
    // Column 0 numbers the rows from 1 and the members' fields follow, so grid column n holds
    // export column n - 1; for example, the expiry sits at 16.
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
    QCOMPARE(cell(1, 0), QStringLiteral("2"));
    QCOMPARE(cell(0, 1), QStringLiteral("Rossi & <Figli>"));
    QCOMPARE(cell(0, 16), QStringLiteral("31/12/2024"));
    QCOMPARE(cell(1, 1), QStringLiteral("Bianchi Anna"));
    QCOMPARE(cell(1, 3), QStringLiteral(""));
    QCOMPARE(grid()->headerData(0, Qt::Horizontal), QVariant(QStringLiteral("N.")));
    QCOMPARE(grid()->headerData(18, Qt::Horizontal), QVariant(QStringLiteral("E-mail")));
    QCOMPARE(view->columnWidth(0), 60);
    QCOMPARE(view->columnWidth(15), 350);
    QCOMPARE(view->rowHeight(1), 21);

    // Only the fee, birth date, fiscal code, postcode, IBAN, expiry and e-mail take typing.
    QList<int> editable;
    for (int column = 0; column < grid()->columnCount(); ++column)
        if (grid()->flags(grid()->index(0, column)) & Qt::ItemIsEditable)
            editable << column;
    QCOMPARE(editable, QList<int>({3, 5, 6, 11, 14, 16, 18}));
}

// Three cases: two members, one with blanks around the name that the export trims; an archive with
// no records; and no archive at all. The last two both export ten empty rows.
void TestMemberExport::exportedBytes_data() {
    QTest::addColumn<QList<TSchedaSocio>>("records");
    QTest::addColumn<bool>("archiveExists");
    QTest::addColumn<QByteArray>("rows");

    // With no members the export still writes ten rows of 18 empty cells, as many as the grid's
    // design rows.
    const QByteArray tenEmpty = exportEmptyRows(10, Columns);
    QTest::newRow("marked and plain members")
        << QList<TSchedaSocio>{marked(), named(QStringLiteral("  Bianchi Anna  "))} << true
        << MarkedRow + dataRow({"Bianchi Anna"});
    QTest::newRow("empty archive") << QList<TSchedaSocio>{} << true << tenEmpty;
    QTest::newRow("missing archive") << QList<TSchedaSocio>{} << false << tenEmpty;
}

void TestMemberExport::exportedBytes() {
    QFETCH(QList<TSchedaSocio>, records);
    QFETCH(bool, archiveExists);
    QFETCH(QByteArray, rows);

    // An empty file is created first, so "empty archive" and "missing archive" differ only in
    // whether the file exists.
    if (archiveExists)
        writeBytes(MemberArchive::path(), QByteArray());
    for (const TSchedaSocio &record : records)
        MemberArchive::append(record);
    // An incomplete record after the last one is not a record.
    if (archiveExists) {
        QFile archive(MemberArchive::path());
        QVERIFY(archive.open(QIODevice::Append));
        // 100 bytes is less than one record, so they must be neither shown nor exported.
        archive.write(QByteArray(100, 'x'));
    }
    open();
    // The window created the missing archive empty.
    QVERIFY(QFile::exists(MemberArchive::path()));

    // The previous export is replaced.
    writeBytes(folder->file(QStringLiteral("Redo.xls")), QByteArray(100000, 'z'));
    // Answers are used in the order queued: yes to exporting, then no to opening the file.
    messages->answerNext(true);
    messages->answerNext(false);
    clickExport();

    const QByteArray file = fileBytes(folder->file(QStringLiteral("Redo.xls")));
    // Equality with the whole expected content also proves that none of the 100000 old bytes
    // survive past the new end.
    QCOMPARE(file, Head + headingRow() + rows + Tail);
    // The file is one line: no line breaks separate rows or tags.
    QVERIFY(!file.contains('\n') && !file.contains('\r'));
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

void TestMemberExport::typedCellsAreExportedNotSaved() {
    MemberArchive::append(marked());
    open();
    auto *view = child<RecordGridView>(window.get(), QStringLiteral("grdRecords"));
    view->setFocus();

    // A read-only column ignores typing.
    view->setCurrentIndex(grid()->index(0, 1));
    QTest::keyClick(view, Qt::Key_X);
    // Typing on a read-only column opens no editor over the cell.
    QVERIFY(!view->indexWidget(grid()->index(0, 1)));

    // A text column takes any text.
    view->setCurrentIndex(grid()->index(0, 6));
    // F2 opens the editor. Ctrl+A then selects the whole old text so that the typing replaces it,
    // and Return commits it to the model.
    QTest::keyClick(view, Qt::Key_F2);
    QWidget *editor = view->indexWidget(grid()->index(0, 6));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    typeText(editor, QStringLiteral(" RSS & più "));
    QTest::keyClick(editor, Qt::Key_Return);
    // The grid keeps the text exactly as typed, blanks included.
    QTRY_COMPARE(cell(0, 6), QStringLiteral(" RSS & più "));

    // The fee is typed over and the export is clicked while the cell is still being edited:
    // the picture takes no focus, and the typed text goes into the file all the same.
    view->setCurrentIndex(grid()->index(0, 3));
    QTest::keyClick(view, Qt::Key_F2);
    editor = view->indexWidget(grid()->index(0, 3));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    typeText(editor, QStringLiteral("30,5"));
    messages->answerNext(true);
    messages->answerNext(false);
    // The fee editor is still open here; nothing committed the typing before the export.
    clickExport();

    const QByteArray file = fileBytes(folder->file(QStringLiteral("Redo.xls")));
    // The amount cell carries the typed fee both as the number 30.5, with a point, and as the text
    // "30,5" that is shown.
    QVERIFY(file.contains(exportTextCell + "T-1</td>" + exportAmountCell("30.5") + "30,5</td>"));
    // In the file the fiscal code is trimmed and escaped, while the grid keeps its blanks.
    QVERIFY(file.contains("01/02/1980</td>" + exportTextCell + "RSS &amp; pi\xF9</td>"));
    QCOMPARE(cell(0, 3), QStringLiteral("30,5"));
    // The archive keeps the stored values: typing in the grid changes only the export.
    QCOMPARE(MemberArchive::read(1).Quota, QStringLiteral("25,00"));
    QCOMPARE(MemberArchive::read(1).CodFisc, QStringLiteral("RSSMRA80B01D704X"));
}

// The file opened in LibreOffice Calc: texts that look like numbers, dates or formulas stay
// the texts stored, markup and accents arrive whole, the fee is a number and the dates are
// dates.
void TestMemberExport::calcShowsEveryCellAsStored() {
    TSchedaSocio tricky = marked();
    // Texts that a spreadsheet could take for a number, a formula, a reference or a boolean,
    // placed in text columns.
    tricky.CognomeNome = QStringLiteral("+1");
    tricky.Tessera = QStringLiteral("007");
    tricky.Quota = QStringLiteral("25,50");
    tricky.PartitaIva = QStringLiteral("01234567897");
    tricky.Indirizzo = QStringLiteral("Via \"Roma\" 1; <b>scala</b> & c.");
    tricky.Cap = QStringLiteral("00184");
    tricky.Qualifiche = QStringLiteral("-1");
    tricky.Incarico = QStringLiteral("@A1");
    tricky.Iban = QStringLiteral("0542811101000000123456");
    tricky.Note = QStringLiteral("=cmd|' /C calc'!A0");
    tricky.Recapito = QStringLiteral("00390543123456");
    tricky.Email = QStringLiteral("=1+2");
    TSchedaSocio plain = named(QStringLiteral("Bianchi Anna"));
    // Also "1e5", a zero fee, "TRUE", "1/2", a percent and a time in the expiry column.
    plain.Tessera = QStringLiteral("1e5");
    plain.Quota = QStringLiteral("0,00");
    plain.Cap = QStringLiteral("06100");
    plain.Qualifiche = QStringLiteral("1/2");
    plain.Incarico = QStringLiteral("TRUE");
    plain.Iban = QStringLiteral("IT60X0542811101000000123456");
    plain.Note = QStringLiteral("Quota € 25 l'anno, 50%");
    plain.DataSca = QStringLiteral("12:30");
    TSchedaSocio other = named(QStringLiteral("Perché Città"));
    other.Quota = QStringLiteral("1234,5678");
    const QList<TSchedaSocio> records = {tricky, plain, other};
    for (const TSchedaSocio &record : records)
        MemberArchive::append(record);
    open();
    messages->answerNext(true);
    messages->answerNext(false);
    clickExport();

    QString error;
    // cellsInCalc reads the file back as a spreadsheet and reports its own trouble in error; only
    // an empty error makes the cell checks below meaningful.
    const QList<QList<CalcCell>> rows =
        cellsInCalc(folder->file(QStringLiteral("Redo.xls")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // One heading row plus one row per record.
    QCOMPARE(rows.size(), 1 + records.size());
    const auto columns = MemberExport::layout().columns;
    for (int c = 0; c < columns.size(); ++c) {
        QCOMPARE(rows[0].value(c).text, columns[c].heading);
        QVERIFY(!rows[0].value(c).number);
    }
    // Pointers to members in export column order, so fields[c] gives the stored text expected in
    // column c.
    const QList<QString TSchedaSocio::*> fields = {
        &TSchedaSocio::CognomeNome, &TSchedaSocio::Tessera,   &TSchedaSocio::Quota,
        &TSchedaSocio::LuogoNasc,   &TSchedaSocio::DataNasc,  &TSchedaSocio::CodFisc,
        &TSchedaSocio::PartitaIva,  &TSchedaSocio::Indirizzo, &TSchedaSocio::Citta,
        &TSchedaSocio::Prov,        &TSchedaSocio::Cap,       &TSchedaSocio::Qualifiche,
        &TSchedaSocio::Incarico,    &TSchedaSocio::Iban,      &TSchedaSocio::Note,
        &TSchedaSocio::DataSca,     &TSchedaSocio::Recapito,  &TSchedaSocio::Email};
    for (int r = 0; r < records.size(); ++r) {
        // Calc leaves out empty cells at the end of a row.
        const QList<CalcCell> &row = rows[r + 1];
        QVERIFY(row.size() <= fields.size());
        for (int c = 0; c < fields.size(); ++c) {
            const QString stored = records[r].*fields[c];
            // value() gives a default cell past the end of a row, standing for the trailing empty
            // cells that are left out.
            const CalcCell cell = row.value(c);
            // Only a valid dd/MM/yyyy date in a date column is expected as a date. "12:30" in the
            // expiry is not one, so it must stay text.
            const QDate date = QDate::fromString(stored, QStringLiteral("dd/MM/yyyy"));
            if (c == AmountColumn) {
                QVERIFY2(cell.number, qPrintable(cell.text));
                // The fee is compared as a number after the decimal comma becomes a point:
                // "1234,5678" gives 1234.5678 and "0,00" gives 0.
                QCOMPARE(cell.text.toDouble(), QString(stored).replace(u',', u'.').toDouble());
            } else if (DateColumns.contains(c) && date.isValid()) {
                QCOMPARE(cell.date, date);
                QCOMPARE(cell.text, stored);
            } else {
                QCOMPARE(cell.text, stored);
                // Every other cell, "007", "+1", "=1+2" and "TRUE" included, must come back as the
                // stored text and not as a number.
                QVERIFY2(!cell.number, qPrintable(stored));
            }
        }
    }
}

// first is the answer to the export question; opening is always refused. A "no" to exporting ends
// after one question with the old file kept. After a "yes" the file is rewritten and the second
// question is asked.
void TestMemberExport::answerNoStops_data() {
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("written");

    QTest::newRow("no to exporting") << false << 1 << false;
    QTest::newRow("no to opening") << true << 2 << true;
}

void TestMemberExport::answerNoStops() {
    QFETCH(bool, first);
    QFETCH(int, questions);
    QFETCH(bool, written);

    MemberArchive::append(marked());
    const QString xls = folder->file(QStringLiteral("Redo.xls"));
    writeBytes(xls, "previous export");
    open();
    // Records the hand-offs of files to the system's opener.
    OpenerSpy opener;
    messages->answerNext(first);
    messages->answerNext(false);
    clickExport();

    QCOMPARE(messages->shown.size(), questions);
    QCOMPARE(fileBytes(xls) == "previous export", !written);
    // Neither case hands any file to the opener.
    QVERIFY(opener.calls(0, 300).isEmpty());
}

void TestMemberExport::handsTheFileToTheSystem() {
    // A folder whose name needs quoting: the path still reaches the opener as one argument.
    const QString odd = folder->file(QStringLiteral("Dati Tarvello l'archivio \"2024\""));
    QVERIFY(QDir().mkpath(odd));
    // The program folder is moved into that directory, so the archive and the export both live
    // there.
    ProgramFolder::setOverride(odd);
    MemberArchive::append(marked());
    open();
    OpenerSpy opener;
    // No answers are queued, yet both questions are asked, and the file is both written and handed
    // on.
    clickExport();

    const QString xls = odd + QStringLiteral("/Redo.xls");
    QCOMPARE(fileBytes(xls), Head + headingRow() + MarkedRow + Tail);
    QCOMPARE(messages->shown.size(), 2);
    // There is one call, and its argument list holds the whole path as a single element.
    QCOMPARE(opener.calls(1), QList<QStringList>({{xls}}));
    // exportPath reports the file just written.
    QCOMPARE(window->exportPath(), xls);
    // The window stays open for another export.
    QVERIFY(window->isVisible());
}

void TestMemberExport::failedWriteKeepsThePreviousFile_data() {
    // Two ways a write fails: writes forced to fail over an earlier export, or a directory where
    // the file should be.
    QTest::addColumn<bool>("folderInTheWay");
    QTest::newRow("writes refused") << false;
    QTest::newRow("a folder in the way") << true;
}

void TestMemberExport::failedWriteKeepsThePreviousFile() {
    QFETCH(bool, folderInTheWay);

    MemberArchive::append(marked());
    const QString xls = folder->file(QStringLiteral("Redo.xls"));
    if (folderInTheWay)
        QVERIFY(QDir().mkdir(xls));
    else
        writeBytes(xls, "previous export");
    // Failure is forced only when no directory is in the way, so in that case the directory alone
    // must make the write fail.
    SafeWrite::setFailWrites(!folderInTheWay);
    open();
    OpenerSpy opener;
    clickExport();

    // Message 0 is the export question; message 1 is the plain failure notice, shown in place of
    // the question about opening.
    QCOMPARE(messages->shown.size(), 2);
    QCOMPARE(messages->shown[1].kind, Messages::Kind::Plain);
    QCOMPARE(messages->shown[1].text,
             QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                            "Accertarsi che il file di Excel non sia già aperto."));
    // With a directory in the way there is no earlier file to compare.
    if (!folderInTheWay)
        QCOMPARE(fileBytes(xls), QByteArray("previous export"));
    QVERIFY(opener.calls(0, 300).isEmpty());
    // Nothing is left beside it.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files),
             QStringList({QStringLiteral("Redo.pro")}) +
                 (folderInTheWay ? QStringList() : QStringList{QStringLiteral("Redo.xls")}));
}

void TestMemberExport::unreadableArchiveKeepsTheDesignRows() {
    // A directory at the archive's path cannot be read as an archive.
    QVERIFY(QDir().mkdir(MemberArchive::path()));
    open();
    // No message is shown, and the grid keeps its ten empty design rows across all 19 columns.
    QVERIFY(messages->shown.isEmpty());
    QCOMPARE(grid()->rowCount(), 10);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 19; ++column)
            QVERIFY(grid()->text(row, column).isEmpty());
}

void TestMemberExport::guideHintsAndExit() {
    open();
    auto *status = child<QLabel>(window.get(), QStringLiteral("panInfo"));
    QCOMPARE(status->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    // Hovering each clickable picture puts its hint in the status label, and moving onto the grid
    // empties the label again.
    const QList<QPair<const char *, QString>> hints = {
        {"cmdEsporta", QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
        {"cmdGuida", QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {"cmdEsci", QStringLiteral("Esci da questo ambiente di lavoro.")}};
    for (const auto &[name, hint] : hints) {
        QTest::mouseMove(child<QWidget>(window.get(), QLatin1String(name)), QPoint(20, 20));
        QTRY_COMPARE(status->text(), hint);
        auto *view = child<RecordGridView>(window.get(), QStringLiteral("grdRecords"));
        QTest::mouseMove(view->viewport(), QPoint(100, 100));
        QTRY_COMPARE(status->text(), QString());
    }

    QString title;
    QString text;
    DialogSpy dialogs([&](QDialog *dialog) {
        title = child<QLabel>(dialog, QStringLiteral("lblTitolo"))->text();
        text = child<QPlainTextEdit>(dialog, QStringLiteral("txtGuida"))->toPlainText();
        // The guide's parent is the export window.
        QCOMPARE(dialog->parentWidget(), window.get());
    });
    QTest::mouseClick(child<ClickableLabel>(window.get(), QStringLiteral("cmdGuida")),
                      Qt::LeftButton);
    QCOMPARE(dialogs.classes, QStringList({QStringLiteral("TfrmGuida")}));
    QCOMPARE(title, QStringLiteral("Esportazione archivio Redo in Microsoft Excel."));
    QCOMPARE(text, QString(GuideTexts::membersExportGuideText())
                       .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Three paragraphs, separated by blank lines.
    QCOMPARE(text.split(QStringLiteral("\n\n")).size(), 3);

    // cmdEsci hides the window without any message.
    QTest::mouseClick(child<ClickableLabel>(window.get(), QStringLiteral("cmdEsci")),
                      Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(messages->shown.isEmpty());
}

void TestMemberExport::cellBytesAreWrittenAsTheirText() {
    // Every byte value, markup, control codes, the euro and the five undefined bytes
    // included, with blanks around, and amounts and near-amounts in a column of amounts: a
    // cell given as its bytes must reach the file exactly as the same cell given as text.
    QByteArray all = "  ";
    // Byte 0 is left out; bytes 1 to 255 follow two blanks and are followed by a blank, a tab and
    // a blank.
    for (int b = 1; b < 256; ++b)
        all += char(b);
    all += " \t ";
    const QList<QByteArray> cells = {all,
                                     "",
                                     "   ",
                                     "Citt\xE0 & <co> \"x\"",
                                     "\x80\x81\x9D",
                                     "a\tb",
                                     " +12,50 ",
                                     "-0,05",
                                     "12a",
                                     "007",
                                     ",5",
                                     "1,2,3",
                                     " 15/03/2024 ",
                                     "31/02/2024",
                                     "15/03/24"};
    // The second entry marks an amount column and the third a date column.
    const SpreadsheetFile::Layout layout{QStringLiteral("x.xls"),
                                         QStringLiteral("Foglio"),
                                         {{0, QStringLiteral("A"), 10, false},
                                          {0, QStringLiteral("Importo"), 10, true},
                                          {0, QStringLiteral("Data"), 10, false, true}}};
    QList<QString> texts;
    // Each byte sequence is decoded from the code page into the text that the second build gets.
    for (const QByteArray &bytes : cells)
        texts << Cp1252::decode(bytes);
    // The callback ignores the column, so each row shows the same cell in all three columns, and
    // every cell is tried as text, as an amount and as a date.
    const QByteArray fromBytes =
        SpreadsheetFile::build(layout, int(cells.size()), [&cells](int row, int) {
            return SpreadsheetFile::Cell::fromBytes(cells[row]);
        });
    const QByteArray fromTexts =
        SpreadsheetFile::build(layout, int(texts.size()), [&texts](int row, int) {
            return SpreadsheetFile::Cell(texts[row]);
        });
    // Building from raw bytes must give, byte for byte, what building from the decoded texts
    // gives.
    QCOMPARE(fromBytes, fromTexts);
    QVERIFY(fromBytes.contains(">Citt\xE0 &amp; &lt;co&gt; &quot;x&quot;</td>"));
    // A tab is written as a numeric character entity.
    QVERIFY(fromBytes.contains(">a&#9;b<"));
    // " +12,50 " in the amount column is trimmed and carries the number 12.50 along with the text
    // "+12,50".
    QVERIFY(fromBytes.contains(exportAmountCell("12.50") + "+12,50</td>"));
    QVERIFY(fromBytes.contains(exportDateCell(45366) + "15/03/2024</td>"));
    // "31/02/2024" is no real date, so the date column writes it as a plain text cell.
    QVERIFY(fromBytes.contains(exportTextCell + "31/02/2024</td>"));
}

void TestMemberExport::escapeCheckFindsEveryByteAnywhere() {
    // The check that lets a whole row of cells be copied as it is: every byte value, at every
    // place of texts long and short, in the blocks it checks at once and in the bytes after.
    for (int length = 1; length <= 40; ++length) {
        // For every length from 1 to 40 and every position in it, each of the 256 byte values is
        // set among 'a' bytes. Only bytes below 32 and the four characters & < > " must call for
        // escaping.
        for (int place = 0; place < length; ++place) {
            QByteArray bytes(length, 'a');
            for (int b = 0; b < 256; ++b) {
                bytes[place] = char(b);
                const bool special = b < 32 || b == '&' || b == '<' || b == '>' || b == '"';
                if (SpreadsheetFile::needsEscaping(bytes) != special)
                    QFAIL(qPrintable(
                        QStringLiteral("byte %1 at %2 of %3").arg(b).arg(place).arg(length)));
            }
        }
    }
    // An empty text needs no escaping.
    QVERIFY(!SpreadsheetFile::needsEscaping({}));
}

void TestMemberExport::largeFileIsWrittenInPieces() {
    // Some 15 MB: the file is written a few megabytes at a time, and must come out as the
    // whole content built at once; a disk that fills halfway keeps the previous file.
    const int rows = 100000;
    const SpreadsheetFile::Layout layout{
        QStringLiteral("x.xls"),
        QStringLiteral("Foglio"),
        {{0, QStringLiteral("A"), 10, false}, {1, QStringLiteral("Importo"), 10, true}}};
    QByteArray cells[2];
    // Amounts are row % 500 followed by ",50", so they run from "0,50" to "499,50"; the first
    // column has an "&" to escape in every row.
    const auto cell = [&cells](int row, int column) {
        cells[column] = column == 0 ? "Socio n. " + QByteArray::number(row) + " & figli"
                                    : QByteArray::number(row % 500) + ",50";
        return SpreadsheetFile::Cell::fromBytes(cells[column]);
    };
    const QByteArray whole = SpreadsheetFile::build(layout, rows, cell);
    // The content must be larger than three times 4 MiB, that is 12582912 bytes.
    QVERIFY(whole.size() > 3 * (4 << 20));
    const QString path = ProgramFolder::file(QStringLiteral("x.xls"));
    // Writing in pieces must give a file identical to the content built whole.
    QVERIFY(SpreadsheetFile::write(path, layout, rows, cell));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), whole);
    written.close();

    // Only a quarter of the content's size is left on the disk, while the second write of half the
    // rows needs about half of it.
    FileLayer::setSpaceLeft(whole.size() / 4);
    QString error;
    const bool second = SpreadsheetFile::write(path, layout, rows / 2, cell, &error);
    FileLayer::setSpaceLeft(-1);
    QVERIFY(!second);
    // The failed write reports an error text. It must also keep the earlier file whole and leave
    // no other file whose name starts with "x.xls".
    QVERIFY(!error.isEmpty());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), whole);
    QCOMPARE(QDir(ProgramFolder::path()).entryList({QStringLiteral("x.xls*")}, QDir::Files),
             QStringList{QStringLiteral("x.xls")});
}

void TestMemberExport::gridModelIsSound() {
    MemberArchive::append(named(QStringLiteral("Rossi Mario")));
    MemberArchive::append(named(QStringLiteral("Bianchi Anna")));
    // The grid starts with MemberExport::DesignRows rows, ten, before any fill.
    TextGridModel grid(MemberExport::gridColumns(), MemberExport::DesignRows);
    // The tester checks the model's signals and answers against Qt's model rules through every
    // change below, and reports any breach as a test failure.
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(grid.rowCount(), 10);
    // fill replaces the ten design rows with one row per member.
    QVERIFY(MemberExport::fill(grid));
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.data(grid.index(1, 0)).toString(), QStringLiteral("2"));
    QCOMPARE(grid.data(grid.index(1, 1)).toString(), QStringLiteral("Bianchi Anna"));
    // Column 3, the fee, accepts data, while column 1, the name, refuses it and keeps its text.
    QVERIFY(grid.setData(grid.index(0, 3), QStringLiteral("30,00")));
    QVERIFY(!grid.setData(grid.index(0, 1), QStringLiteral("Verdi")));
    QCOMPARE(grid.text(0, 3), QStringLiteral("30,00"));
    QCOMPARE(grid.text(0, 1), QStringLiteral("Rossi Mario"));
}

TARVELLO_TEST_MAIN(TestMemberExport)
#include "tst_memberexport.moc"
