// The movement sheet: its page, built from what the movement form shows, and the dialog
// that prints it.
#include "support/Exports.h"
#include "support/TestSupport.h"

#include "app/forms/Startup.h"
#include "common/Clock.h"
#include "common/forms/ReportPrinter.h"
#include "journal/JournalArchive.h"
#include "journal/MovementRecord.h"
#include "journal/MovementSheet.h"
#include "journal/forms/TfrmMovimenti.h"
#include "journal/forms/TfrmStampaMovimento.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Registers the record type with Qt's meta-type system, which the data-driven tests need so that
// QTest::addColumn and QFETCH can carry a TSchedaMovimento in a data row.
Q_DECLARE_METATYPE(TSchedaMovimento)

namespace {

// Matches the clock fixed in initTestCase, 15/03/2024 at 09:30:05, so the footer text is the same
// on every run.
const QString Footer = QStringLiteral("Stampa eseguita in data 15/03/2024 alle ore 09:30:05");

// The twenty row captions, top to bottom, one per row of the sheet. "Recapito:" appears twice,
// once for the payer and once for the beneficiary, so rows are matched by position and never by
// caption text.
const QStringList Captions = {"Tipo movimento:",
                              "Data operazione:",
                              "Causale:",
                              "Promemoria:",
                              "Data scadenza:",
                              "Giorni preavviso:",
                              "Importo in euro:",
                              "Pagatore:",
                              "Recapito:",
                              "Codice fiscale:",
                              "Partita IVA:",
                              "Tessera n.",
                              "E-mail:",
                              "Modalità pagamento:",
                              "Beneficiario:",
                              "Recapito:",
                              "CRO / Ricevuta n.",
                              "Tariffa applicata:",
                              "Note:",
                              "Saldato:"};

// A stored exit, settled, with every field filled, attachments included.
TSchedaMovimento stored() {
    // The record sets File01 and Desc01, but no row shows them. The page holds no picture item
    // either, so attachments leave no trace on the sheet.
    TSchedaMovimento m;
    m.Entrata = MovementFlag::No;
    m.Uscita = MovementFlag::Si;
    m.Data = QStringLiteral("05/01/2024");
    m.Causale = QStringLiteral("Affitto sala");
    m.Promemoria = QStringLiteral("Rata di gennaio");
    m.DataSca = QStringLiteral("31/01/2024");
    m.Preavviso = QStringLiteral("10");
    m.Importo = QStringLiteral("250,00");
    // The signed total disagrees with nothing on the sheet, because the amount row takes Importo,
    // which is "250,00".
    m.Totale = QStringLiteral("-250,00");
    m.Pagatore = QStringLiteral("Circolo");
    m.RecapitoPag = QStringLiteral("0543 123456");
    m.CodFisc = QStringLiteral("RSSMRA80B01D704X");
    m.PartitaIva = QStringLiteral("01234567890");
    m.Tessera = QStringLiteral("T-17");
    m.Email = QStringLiteral("circolo@example.org");
    m.Pagamento = QStringLiteral("Bonifico");
    m.Beneficiario = QStringLiteral("Comune di Forlì");
    m.RecapitoBen = QStringLiteral("0543 654321");
    m.Ricevuta = QStringLiteral("CRO 998877");
    m.Note = QStringLiteral("Pagato in anticipo");
    m.Tariffa = QStringLiteral("Associazioni");
    m.Saldato = MovementFlag::Si;
    m.File01 = QStringLiteral("/home/circolo/contratto.pdf");
    m.Desc01 = QStringLiteral("Contratto");
    return m;
}

// Values in caption order, so index i pairs with Captions[i]. Index 0 is the movement type,
// derived from Uscita being Si, and index 19 is "Sì" for Saldato Si. Tariffa comes before Note
// here, as on the sheet, even though stored() assigns them the other way round.
const QStringList StoredValues = {"Uscita",
                                  "05/01/2024",
                                  "Affitto sala",
                                  "Rata di gennaio",
                                  "31/01/2024",
                                  "10",
                                  "250,00",
                                  "Circolo",
                                  "0543 123456",
                                  "RSSMRA80B01D704X",
                                  "01234567890",
                                  "T-17",
                                  "circolo@example.org",
                                  "Bonifico",
                                  "Comune di Forlì",
                                  "0543 654321",
                                  "CRO 998877",
                                  "Associazioni",
                                  "Pagato in anticipo",
                                  "Sì"};

// The sheet's texts in order: the title, caption and value of each row, the footer.
QStringList expectedTexts(const QStringList &values) {
    // Builds 1 + 2 × 20 + 1 = 42 strings. The values list needs at least as many entries as
    // Captions, or values[i] reads out of range.
    QStringList texts{QStringLiteral("SCHEDA INFORMATIVA MOVIMENTO")};
    for (int i = 0; i < Captions.size(); ++i)
        texts << Captions[i] << values[i];
    return texts << Footer;
}

// Filters the page items by kind, keeping the order in which they were added. The pointers point
// into page.items, so they are valid only while the page they came from is alive and unchanged.
QList<const ReportItem *> itemsOf(const ReportPage &page, ReportItem::Kind kind) {
    QList<const ReportItem *> found;
    for (const ReportItem &item : page.items)
        if (item.kind == kind)
            found << &item;
    return found;
}

// The text items in order of addition, so caption and value of a row are found in pairs.
QList<const ReportItem *> textItems(const ReportPage &page) {
    return itemsOf(page, ReportItem::Kind::Text);
}

// Used for coordinates that the layout computes from sums such as 17 + 5 × row + 0.5, where an
// exact QCOMPARE of qreal values could fail on rounding.
bool near(qreal a, qreal b) {
    return qAbs(a - b) < 1e-6;
}

} // namespace

class TestMovementSheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pageLayout();
    void rowValues_data();
    void rowValues();
    void dialogWindow();
    void printsWhatTheMovementFormShows_data();
    void printsWhatTheMovementFormShows();
    void sheetReadsAsTextInThePdf();
    void annullaPrintsNothing();
    void printerErrorKeepsTheWindowOpen();

private:
    // Finds a control of the movement form by object name. T defaults to QLineEdit because most of
    // the controls touched here are text fields.
    template <class T = QLineEdit> T *c(const char *name) {
        return child<T>(frmMovimenti, QLatin1String(name));
    }
    void clickRadio(const char *name) {
        // Clicks at a fixed point inside the radio button instead of QTest's default, the widget's
        // centre.
        QTest::mouseClick(c<QRadioButton>(name), Qt::LeftButton, {}, QPoint(8, 11));
    }
    // Shows the movement form with its design size, which starts a new movement.
    void showMovementForm();

    // A fresh program folder for each test, created in init and dropped in cleanup, so the archive
    // path never points at files left behind by an earlier test.
    std::unique_ptr<TempProgramFolder> folder;
    // The printer's seam: what each print or preview received.
    QList<QPair<ReportDocument, ReportPrinter::Output>> printed;
};

// Runs once before any test: prepares the application and creates the shared forms, including
// frmMovimenti. It also fixes the clock, which gives both the footer and a new movement's
// operation date (15/03/2024) known values.
void TestMovementSheet::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
    Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(9, 30, 5)));
}

void TestMovementSheet::cleanupTestCase() {
    // Passes a null QDateTime to Clock in place of the fixed time set in initTestCase.
    Clock::setFixed(QDateTime());
}

void TestMovementSheet::init() {
    folder = std::make_unique<TempProgramFolder>();
    // Points the form at the year-2024 archive path inside the new folder.
    // printsWhatTheMovementFormShows later checks that no file exists at this path.
    frmMovimenti->setArchivePath(JournalArchive::path(QStringLiteral("2024")));
    printed.clear();
    // Routes every print or preview to this list instead of a real printer, so the tests can
    // inspect each document and its output kind.
    ReportPrinter::setHandler([this](const ReportDocument &document, ReportPrinter::Output output) {
        printed.append({document, output});
    });
}

void TestMovementSheet::cleanup() {
    // Removes the handler first, so the capture lambda, which holds this, is gone before the form
    // is hidden and the folder is removed.
    ReportPrinter::resetHandler();
    frmMovimenti->hide();
    folder.reset();
}

void TestMovementSheet::showMovementForm() {
    frmMovimenti->show();
    // Clears any maximised or minimised state before resizing, because resize has no visible
    // effect on a maximised window.
    frmMovimenti->setWindowState(Qt::WindowNoState);
    frmMovimenti->resize(1016, 713);
}

void TestMovementSheet::pageLayout() {
    const ReportDocument sheet = MovementSheet::build(stored(), Clock::now());
    QCOMPARE(sheet.name, QStringLiteral("Scheda Movimento"));
    QCOMPARE(sheet.pages.size(), 1);
    const ReportPage &page = sheet.pages.first();
    // An A4 page in millimetres.
    QCOMPARE(page.size, QSizeF(210, 297));
    QCOMPARE(page.texts(), expectedTexts(StoredValues));

    // Page coordinates: the design's millimetres plus the 10 mm margin.
    const auto texts = textItems(page);
    const ReportItem *title = texts.first();
    // The 2 mm design offset plus the 10 mm margin gives 12. Width 185.8 spans the text area
    // inside the 188 mm band, which starts at 11.
    QCOMPARE(title->rect, QRectF(12, 12, 185.8, 4.2));
    QCOMPARE(title->alignment, Qt::AlignCenter);
    QCOMPARE(title->font, (ReportFont{QStringLiteral("Arial"), 9, false, false}));
    for (int row = 0; row < Captions.size(); ++row) {
        // Row r starts at 17 + 5 × r, and its text sits 0.5 mm lower. For example, row 0 gives
        // 17.5 and row 19 gives 17 + 95 + 0.5 = 112.5.
        const qreal top = 17 + 5 * row + 0.5;
        // Text items after the title come in pairs, caption then value. Row r is therefore at
        // indices 1 + 2r and 2 + 2r, which holds only while the layout adds each caption just
        // before its value.
        const ReportItem *caption = texts[1 + 2 * row];
        const ReportItem *value = texts[2 + 2 * row];
        QVERIFY(near(caption->rect.top(), top) && near(caption->rect.height(), 3.5));
        QVERIFY(near(value->rect.top(), top) && near(value->rect.height(), 3.5));
        // Captions must stay within 12..49.8 and values within 54..198. The 1e-9 allows for
        // rounding at the right edge.
        QVERIFY(caption->rect.left() >= 12 && caption->rect.right() <= 12 + 37.8 + 1e-9);
        QVERIFY(value->rect.left() >= 54 && value->rect.right() <= 54 + 144 + 1e-9);
        for (const ReportItem *memo : {caption, value}) {
            QCOMPARE(memo->font, (ReportFont{QStringLiteral("Arial"), 7, false, false}));
            QCOMPARE(memo->colour, QColor(Qt::black));
            QVERIFY(!memo->wordWrap);
        }
    }
    const ReportItem *footer = texts.last();
    QCOMPARE(footer->text, Footer);
    // Sits at 120, just below the last row box, which ends at 112 + 4.6 = 116.6.
    QCOMPARE(footer->rect, QRectF(12, 120, 185.8, 4.2));
    QCOMPARE(footer->alignment, Qt::AlignCenter);
    QCOMPARE(footer->font.pointSize, 8.0);

    // The title and footer bands, and an outlined box round each row.
    const auto boxes = itemsOf(page, ReportItem::Kind::Box);
    // One title band, twenty row boxes and one footer band. The first and last boxes are the bands
    // only because they are added before and after the rows.
    QCOMPARE(boxes.size(), 22);
    QCOMPARE(boxes.first()->rect, QRectF(11, 11, 188, 5.8));
    QCOMPARE(boxes.first()->fill, QColor(0xB0, 0xC4, 0xDE));
    QCOMPARE(boxes.last()->rect, QRectF(11, 119, 188, 5.8));
    QCOMPARE(boxes.last()->fill, QColor(0xFF, 0xD7, 0x00));
    for (int row = 0; row < 20; ++row) {
        const ReportItem *box = boxes[1 + row];
        QVERIFY(near(box->rect.top(), 17 + 5 * row));
        QCOMPARE(box->rect.left(), 11.0);
        QVERIFY(near(box->rect.width(), 188) && near(box->rect.height(), 4.6));
        QVERIFY(box->colour.isValid());
        // Row boxes are outlined only. An invalid fill colour means the box is not filled.
        QVERIFY(!box->fill.isValid());
    }
    // The line between captions and values, down the whole column of rows.
    const auto lines = itemsOf(page, ReportItem::Kind::Line);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0]->rect.topLeft(), QPointF(52, 17));
    // The divider runs from 17 to the bottom of the last row box: 19 × 5 + 4.6 = 99.6 mm. Its zero
    // width makes it vertical at x = 52, in the gap between the caption column (ending 49.8) and
    // the value column (starting 54).
    QVERIFY(near(lines[0]->rect.bottom(), 17 + 99.6) && near(lines[0]->rect.width(), 0));
    QVERIFY(itemsOf(page, ReportItem::Kind::Picture).isEmpty());
}

void TestMovementSheet::rowValues_data() {
    QTest::addColumn<TSchedaMovimento>("shown");
    QTest::addColumn<QStringList>("values");

    // Each row pairs a record with the twenty value strings the sheet should show for it.
    QTest::newRow("settled exit") << stored() << StoredValues;

    TSchedaMovimento entry = stored();
    entry.Entrata = MovementFlag::Si;
    entry.Uscita = MovementFlag::No;
    entry.Saldato = MovementFlag::No;
    // The sheet prints the unsigned amount whatever the signed one says.
    entry.Totale = QStringLiteral("+999,00");
    QStringList entryValues = StoredValues;
    entryValues[0] = QStringLiteral("Entrata");
    entryValues[19] = QStringLiteral("No");
    QTest::newRow("unsettled entry") << entry << entryValues;

    // A default record with only Entrata set. Every value it does not set is expected empty,
    // except the settled row, which reads "No".
    TSchedaMovimento padded;
    padded.Entrata = MovementFlag::Si;
    padded.Causale = QStringLiteral("  Quota \t");
    padded.Importo = QStringLiteral(" 0,00 ");
    padded.Note = QStringLiteral("\tuna nota molto lunga che non sta nella sua casella e resta "
                                 "comunque su una sola riga senza andare a capo, tagliata al "
                                 "bordo destro della casella del valore ");
    // Twenty empty strings. Values are expected trimmed of spaces and tabs, and the long note
    // stays a single text item rather than being split.
    QStringList paddedValues(20);
    paddedValues[0] = QStringLiteral("Entrata");
    paddedValues[2] = QStringLiteral("Quota");
    paddedValues[6] = QStringLiteral("0,00");
    paddedValues[18] = padded.Note.trimmed();
    paddedValues[19] = QStringLiteral("No");
    QTest::newRow("padded and empty values") << padded << paddedValues;
}

void TestMovementSheet::rowValues() {
    QFETCH(TSchedaMovimento, shown);
    QFETCH(QStringList, values);

    const ReportDocument sheet = MovementSheet::build(shown, Clock::now());
    QCOMPARE(sheet.pages.size(), 1);
    QCOMPARE(sheet.pages.first().texts(), expectedTexts(values));
}

void TestMovementSheet::dialogWindow() {
    showMovementForm();
    // The movement form is shown first because the dialog is later expected to centre on it.
    TfrmStampaMovimento dialog(frmMovimenti);
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Stampa scheda corrente"));
    QStringList texts;
    for (const char *name : {"lblTitolo", "lblInfo01", "lblInfo02", "lblInfo03", "lblInfo04",
                             "lblInfo05", "lblInfo06", "lblInfo07"})
        texts << child<QLabel>(&dialog, QLatin1String(name))->text();
    QCOMPARE(texts,
             (QStringList{"Stampa scheda corrente", "Questa operazione provvederà a",
                          "stampare la scheda corrente su carta", "con i dati immessi dall'utente.",
                          "Premere il pulsante Stampa per", "dare avvio alla stampa oppure",
                          "premere Annulla per annullare", "l'operazione."}));
    auto *annulla = child<QPushButton>(&dialog, QStringLiteral("btnAnnulla"));
    auto *stampa = child<QPushButton>(&dialog, QStringLiteral("btnStampa"));
    QCOMPARE(annulla->text(), QStringLiteral("Annulla"));
    QCOMPARE(stampa->text(), QStringLiteral("Stampa"));
    QVERIFY(annulla->x() < stampa->x());
    QCOMPARE(stampa->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!child<QLabel>(&dialog, QStringLiteral("imgStampante"))->pixmap().isNull());
    QVERIFY(!child<QLabel>(&dialog, QStringLiteral("imgLogo01"))->pixmap().isNull());

    dialog.show();
    QCOMPARE(dialog.size(), QSize(364, 287));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    // Centred on the movement form.
    QVERIFY((dialog.frameGeometry().center() - frmMovimenti->frameGeometry().center())
                .manhattanLength() <= 2);
    // Esc does not close it.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    // Confirms that Esc did not trigger a print as a side effect.
    QVERIFY(printed.isEmpty());
}

void TestMovementSheet::printsWhatTheMovementFormShows_data() {
    QTest::addColumn<bool>("exit");
    QTest::addColumn<bool>("settled");

    QTest::newRow("entry, not settled") << false << false;
    QTest::newRow("exit, settled") << true << true;
}

void TestMovementSheet::printsWhatTheMovementFormShows() {
    QFETCH(bool, exit);
    QFETCH(bool, settled);

    // A stored movement with changes not saved: the sheet prints what the controls hold.
    showMovementForm();
    // The record's type and settled flags are set opposite to the ones the controls receive below.
    // The expected sheet can therefore only match if it is built from the controls, not from the
    // record that was loaded.
    TSchedaMovimento record = stored();
    record.Entrata = MovementFlag::text(exit);
    record.Uscita = MovementFlag::text(!exit);
    record.Saldato = MovementFlag::text(!settled);
    frmMovimenti->showRecord(record, 3);
    c("txtCausale")->setText(QStringLiteral("  Affitto sala grande  "));
    c("txtImporto")->setText(QStringLiteral("275,50"));
    c("txtDataSca")->setText(QStringLiteral("28/02/2024"));
    clickRadio(exit ? "optUscita" : "optEntrata");
    c<QCheckBox>("chkSaldato")->setChecked(settled);
    // Taken after the edits, so the later comparison shows that printing itself changed nothing in
    // the form.
    const TSchedaMovimento before = frmMovimenti->currentRecord();

    TfrmStampaMovimento dialog(frmMovimenti);
    dialog.show();
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("btnStampa")), Qt::LeftButton);

    QCOMPARE(printed.size(), 1);
    QCOMPARE(printed[0].second, ReportPrinter::Output::Print);
    QStringList values = StoredValues;
    values[0] = exit ? QStringLiteral("Uscita") : QStringLiteral("Entrata");
    values[2] = QStringLiteral("Affitto sala grande");
    values[4] = QStringLiteral("28/02/2024");
    values[6] = QStringLiteral("275,50");
    values[19] = settled ? QStringLiteral("Sì") : QStringLiteral("No");
    QCOMPARE(printed[0].first.name, QStringLiteral("Scheda Movimento"));
    QCOMPARE(printed[0].first.pages.size(), 1);
    // Causale is expected trimmed; the date, amount, type and settled rows follow the edited
    // controls, and every other row keeps the loaded record's value.
    QCOMPARE(printed[0].first.pages.first().texts(), expectedTexts(values));
    QVERIFY(!dialog.isVisible());
    // Nothing changed in the form, and the archive was not even opened.
    QCOMPARE(frmMovimenti->currentRecord(), before);
    QCOMPARE(c<QLabel>("lblPosizione")->text(), QStringLiteral("3"));
    // The path lies in this test's new folder, so the file exists only if printing opened or wrote
    // the archive.
    QVERIFY(!QFile::exists(frmMovimenti->archivePath()));
}

void TestMovementSheet::sheetReadsAsTextInThePdf() {
    // A new movement never saved prints as it stands.
    showMovementForm();
    c("txtCausale")->setText(QStringLiteral("Quota sociale"));
    c("txtPagatore")->setText(QStringLiteral("Rossi Mario"));
    c("txtImporto")->setText(QStringLiteral("25,00"));
    TfrmStampaMovimento dialog(frmMovimenti);
    // Calls the Stampa handler directly, without showing the dialog. The dialog therefore does not
    // need to be visible for a print to happen.
    dialog.btnStampaClick();
    QCOMPARE(printed.size(), 1);

    QTemporaryDir pdfFolder;
    const QString pdf = pdfFolder.filePath(QStringLiteral("scheda.pdf"));
    // Writes the PDF before the pdftotext check, so the PDF output is tested even when the text
    // check is skipped.
    QVERIFY(ReportPrinter::toPdf(printed[0].first, pdf));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler's pdftotext is not installed");
    const QString text = pdfText(pdf);
    QVERIFY(!text.isEmpty());
    // One page, each caption beside its value on one line, in order from the top.
    QVERIFY(text.count(QLatin1Char('\f')) <= 1);
    // Expected values of an unsaved new movement: Entrata, today's fixed date, a notice of "0"
    // days, the three typed fields and "No"; every other value is empty.
    QStringList values(20);
    values[0] = QStringLiteral("Entrata");
    values[1] = QStringLiteral("15/03/2024");
    values[2] = QStringLiteral("Quota sociale");
    values[5] = QStringLiteral("0");
    values[6] = QStringLiteral("25,00");
    values[7] = QStringLiteral("Rossi Mario");
    values[19] = QStringLiteral("No");
    qsizetype from = text.indexOf(QStringLiteral("SCHEDA INFORMATIVA MOVIMENTO"));
    QVERIFY(from >= 0);
    for (int row = 0; row < Captions.size(); ++row) {
        // Trimming turns a row with an empty value into its bare caption, such as "Promemoria:".
        const QString line = (Captions[row] + QLatin1Char(' ') + values[row]).trimmed();
        const qsizetype at = text.indexOf(line, from);
        // Each row must be found strictly after the previous one. This checks the order and makes
        // the second "Recapito:" match its own, later occurrence.
        QVERIFY2(at > from, qPrintable(line));
        from = at;
    }
    QVERIFY(text.indexOf(Footer, from) > from);
}

void TestMovementSheet::annullaPrintsNothing() {
    showMovementForm();
    frmMovimenti->showRecord(stored(), 1);
    const TSchedaMovimento before = frmMovimenti->currentRecord();
    TfrmStampaMovimento dialog(frmMovimenti);
    dialog.show();
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("btnAnnulla")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(printed.isEmpty());
    QCOMPARE(frmMovimenti->currentRecord(), before);
}

void TestMovementSheet::printerErrorKeepsTheWindowOpen() {
    showMovementForm();
    frmMovimenti->showRecord(stored(), 1);
    MessageSpy messages;
    // Makes the printer fail, while the handler installed in init still records the attempt.
    ReportPrinter::setPrinterFails(true);
    TfrmStampaMovimento dialog(frmMovimenti);
    dialog.show();
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("btnStampa")), Qt::LeftButton);
    // Switched back right after the click and before any check, because a failing QCOMPARE returns
    // from the test early and would leave the printer failing for the tests that follow.
    ReportPrinter::setPrinterFails(false);
    QCOMPARE(printed.size(), 1);
    // Exactly one message, an error, is shown, and the dialog stays open.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, Messages::Kind::Error);
    QVERIFY(dialog.isVisible());
}

TARVELLO_TEST_MAIN(TestMovementSheet)
#include "tst_movementsheet.moc"
