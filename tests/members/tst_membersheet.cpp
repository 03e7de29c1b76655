// The member record sheet: its page with and without the photo, built from what the member
// form shows, and its print and preview dialogs.
#include "support/Exports.h"
#include "support/TestSupport.h"

#include "app/forms/Startup.h"
#include "common/Clock.h"
#include "common/FormatSettings.h"
#include "common/artwork/Artwork.h"
#include "common/forms/ReportPrinter.h"
#include "members/MemberRecord.h"
#include "members/MemberSheet.h"
#include "members/forms/TfrmAnagrafica.h"
#include "members/forms/TfrmAnteprimaAna.h"
#include "members/forms/TfrmStampaAna.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// Registering Design as a metatype lets QTest use it as a data column.
Q_DECLARE_METATYPE(MemberSheet::Design)

namespace {

// The footer time matches the clock fixed at 09:30:05 in initTestCase.
const QString Footer = QStringLiteral("Stampa eseguita in data 15/03/2024 alle ore 09:30:05");

// The eighteen row captions in sheet order; expectedTexts, the position checks and the PDF check
// all index them in step with MemberValues.
const QStringList Captions = {"Cognome e nome:",
                              "Tessera n.",
                              "Quota associativa:",
                              "Luogo di nascita:",
                              "Data di nascita:",
                              "Codice fiscale:",
                              "Partita IVA:",
                              "Indirizzo di residenza:",
                              "Città:",
                              "Provincia:",
                              "CAP:",
                              "Qualifiche:",
                              "Incarico ricoperto:",
                              "IBAN:",
                              "Note:",
                              "Scadenza abbonamento:",
                              "Recapito telefonico:",
                              "E-mail:"};

// Every shown field is filled so each row has a value; File01 and Desc01 are set too, but appear
// in no expected text, so the sheet must leave them out.
TSchedaSocio member() {
    TSchedaSocio s;
    s.CognomeNome = QStringLiteral("Rossi Mario");
    s.Tessera = QStringLiteral("T-17");
    s.Quota = QStringLiteral("25,50");
    s.LuogoNasc = QStringLiteral("Forlì");
    s.DataNasc = QStringLiteral("01/02/1980");
    s.CodFisc = QStringLiteral("RSSMRA80B01D704X");
    s.PartitaIva = QStringLiteral("01234567890");
    s.Indirizzo = QStringLiteral("Via Roma 1");
    s.Citta = QStringLiteral("Forlì");
    s.Prov = QStringLiteral("FC");
    s.Cap = QStringLiteral("47121");
    s.Qualifiche = QStringLiteral("Istruttore");
    s.Incarico = QStringLiteral("Tesoriere");
    s.Iban = QStringLiteral("IT60X0542811101000000123456");
    s.Note = QStringLiteral("Socio fondatore");
    s.DataSca = QStringLiteral("31/12/2024");
    s.Preavviso = QStringLiteral("45");
    s.Recapito = QStringLiteral("0543 123456");
    s.Email = QStringLiteral("rossi@example.org");
    s.File01 = QStringLiteral("/home/socio/documento.pdf");
    s.Desc01 = QStringLiteral("Carta d'identita");
    return s;
}

// The sheet's texts in order: title, then caption and value of each row, and so on.
QStringList expectedTexts(const QStringList &values, bool notes) {
    // Worked count: one title, 18 caption and value pairs, an optional notes heading and the
    // footer make 38 texts, or 39 with notes.
    QStringList texts{QStringLiteral("SCHEDA DATI ANAGRAFICI SOCIO")};
    for (int i = 0; i < Captions.size(); ++i)
        texts << Captions[i] << values[i];
    if (notes)
        texts << QStringLiteral("SPAZIO PER APPUNTI:");
    return texts << Footer;
}

// What the sheet prints for member(): the fields as given, except the fee, which gains a euro sign
// and a space; the notice days, 45, appear nowhere.
const QStringList MemberValues = {"Rossi Mario",     "T-17",
                                  "€ 25,50",         "Forlì",
                                  "01/02/1980",      "RSSMRA80B01D704X",
                                  "01234567890",     "Via Roma 1",
                                  "Forlì",           "FC",
                                  "47121",           "Istruttore",
                                  "Tesoriere",       "IT60X0542811101000000123456",
                                  "Socio fondatore", "31/12/2024",
                                  "0543 123456",     "rossi@example.org"};

// The pointers point into page.items, so they are only valid while that page lives.
QList<const ReportItem *> itemsOf(const ReportPage &page, ReportItem::Kind kind) {
    QList<const ReportItem *> found;
    for (const ReportItem &item : page.items)
        if (item.kind == kind)
            found << &item;
    return found;
}

// Returns the first text item with exactly this text, or null; Forlì appears twice, so this finds
// the birthplace first.
const ReportItem *textItem(const ReportPage &page, const QString &text) {
    for (const ReportItem &item : page.items)
        if (item.kind == ReportItem::Kind::Text && item.text == text)
            return &item;
    return nullptr;
}

// A solid 300 by 400 image; its colour alone tells apart the photos compared in these tests.
QImage photoOf(const QColor &colour) {
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// One call to the print handler: the document and whether it was printed or previewed.
struct Printed {
    ReportDocument document;
    ReportPrinter::Output output;
};

} // namespace

class TestMemberSheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pageOfEachDesign_data();
    void pageOfEachDesign();
    void largePhotoPrintedAt600Dpi();
    void emptyAndPaddedValues();
    void twinsShowTheirTexts_data();
    void twinsShowTheirTexts();
    void printsWhatTheMemberFormShows_data();
    void printsWhatTheMemberFormShows();
    void sheetReadsAsTextInThePdf_data();
    void sheetReadsAsTextInThePdf();
    void annullaPrintsNothing();
    void printerErrorKeepsTheDialogOpen();
    void withoutTheMemberFormTheDefaultPortrait();

private:
    // The printer's seam: what each print or preview received.
    QList<Printed> printed;
    // Shorthand for looking up a named child from a C string.
    template <class T> T *c(QWidget *dialog, const char *name) {
        return child<T>(dialog, QLatin1String(name));
    }
};

void TestMemberSheet::initTestCase() {
    // Startup builds the application's forms, including the shared frmAnagrafica the dialogs read
    // from; every test uses that one form.
    Startup::prepareApplication(*qApp);
    Startup::createForms();
    Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(9, 30, 5)));
}

void TestMemberSheet::cleanupTestCase() {
    Clock::setFixed(QDateTime());
}

void TestMemberSheet::init() {
    printed.clear();
    // The handler records each document instead of printing; init clears the list so each test
    // sees only its own output.
    ReportPrinter::setHandler([this](const ReportDocument &document, ReportPrinter::Output output) {
        printed.append({document, output});
    });
}

void TestMemberSheet::cleanup() {
    ReportPrinter::resetHandler();
    // The shared member form is hidden after each test, because showing it starts a new record and
    // printsWhatTheMemberFormShows relies on showing it first.
    frmAnagrafica->hide();
}

void TestMemberSheet::pageOfEachDesign_data() {
    QTest::addColumn<MemberSheet::Design>("design");
    QTest::addColumn<qreal>("firstRow");
    QTest::addColumn<qreal>("pitch");

    // With the photo the rows start 104 mm below the top margin at a 9 mm pitch; without it they
    // start at 24 mm with a 10 mm pitch.
    QTest::newRow("with photo") << MemberSheet::Design::WithPhoto << 104.0 << 9.0;
    QTest::newRow("without photo") << MemberSheet::Design::WithoutPhoto << 24.0 << 10.0;
}

void TestMemberSheet::pageOfEachDesign() {
    QFETCH(MemberSheet::Design, design);
    QFETCH(qreal, firstRow);
    QFETCH(qreal, pitch);
    const bool withPhoto = design == MemberSheet::Design::WithPhoto;

    const QImage photo = photoOf(Qt::red);
    const ReportDocument sheet = MemberSheet::build(design, member(), Photo(photo), Clock::now());
    QCOMPARE(sheet.name, QStringLiteral("Scheda informativa"));
    QCOMPARE(sheet.pages.size(), 1);
    const ReportPage &page = sheet.pages.first();
    // An A4 page, in millimetres.
    QCOMPARE(page.size, QSizeF(210, 297));
    QCOMPARE(page.texts(), expectedTexts(MemberValues, !withPhoto));

    // Rows at their pitch inside the 10 mm margins: captions at 3 mm, values at 60 mm.
    for (int row = 0; row < Captions.size(); ++row) {
        // Worked: with photo row 0 is at 10 + 104 = 114 mm and row 17 at 114 + 153 = 267; without
        // photo row 17 is at 10 + 24 + 170 = 204, ending at 210, above the notes box at 214.
        const qreal top = 10 + firstRow + pitch * row;
        const ReportItem *caption = textItem(page, Captions[row]);
        QVERIFY(caption);
        QVERIFY(qAbs(caption->rect.top() - top) < 1e-9);
        QVERIFY(qAbs(caption->rect.height() - 6) < 1e-9);
        // Captions lie between 13 and 65 mm across, values between 70 and 198 mm.
        QVERIFY(caption->rect.left() >= 13 && caption->rect.right() <= 13 + 52);
        QCOMPARE(caption->colour, QColor(Qt::white));
        // Captions are white at 9 points and never wrap; values are 10 points.
        QCOMPARE(caption->font.pointSize, 9.0);
        QVERIFY(!caption->wordWrap);
    }
    const ReportItem *fee = textItem(page, QStringLiteral("€ 25,50"));
    QVERIFY(fee && fee->rect.left() >= 70 && fee->rect.right() <= 70 + 128);
    QCOMPARE(fee->font.pointSize, 10.0);

    // The photo fills its box only on the sheet with photo; the small folder is always there.
    const auto pictures = itemsOf(page, ReportItem::Kind::Picture);
    QCOMPARE(pictures.size(), withPhoto ? 2 : 1);
    // The first picture is the small folder at the top left; the photo, when there is one, is the
    // second.
    QCOMPARE(pictures[0]->rect, QRectF(13, 13, 17, 13));
    if (withPhoto) {
        QCOMPARE(pictures[1]->rect, QRectF(14, 31, 183, 79));
        QCOMPARE(pictures[1]->picture, photo);
    }
    // The notes box, empty, under the rows of the sheet without photo.
    bool notesBox = false;
    for (const ReportItem *box : itemsOf(page, ReportItem::Kind::Box))
        notesBox |= box->rect == QRectF(13, 214, 185, 57) && !box->fill.isValid();
    QCOMPARE(notesBox, !withPhoto);

    const ReportItem *footer = textItem(page, Footer);
    QVERIFY(footer);
    // The footer spans the printable width and is centred at 279 mm.
    QCOMPARE(footer->rect, QRectF(13, 279, 185, 6));
    QCOMPARE(footer->alignment, Qt::AlignCenter);
}

// A phone's photo goes to the printer at no more than 600 dpi of its 183 x 79 mm box (4323
// x 1866 dots), in its own proportions and colours; a smaller photo goes as it is.
void TestMemberSheet::largePhotoPrintedAt600Dpi() {
    // The left half is red and the right half blue, so the printed copy shows whether proportions
    // and colours survived the scaling.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(0, 0, 160));
    for (int y = 0; y < 3000; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(photo.scanLine(y)), 2000, qRgb(160, 0, 0));
    const ReportDocument sheet =
        MemberSheet::build(MemberSheet::Design::WithPhoto, member(), Photo(photo), Clock::now());
    const auto pictures = itemsOf(sheet.pages.first(), ReportItem::Kind::Picture);
    QCOMPARE(pictures.size(), 2);
    const QImage printedPhoto = pictures[1]->picture;
    // Worked: the 183 by 79 mm box at 600 dpi is 4323 by 1866 dots; the 4000 by 3000 photo is
    // bound by height, 3000 to 1866, so its width becomes 4000 × 1866 / 3000 ≈ 2488.
    QCOMPARE(printedPhoto.size(), QSize(2488, 1866));
    // At that scale the red half ends near column 1244, so column 600 is red and column 1900 blue.
    QCOMPARE(printedPhoto.pixel(600, 900), qRgb(160, 0, 0));
    QCOMPARE(printedPhoto.pixel(1900, 900), qRgb(0, 0, 160));
}

void TestMemberSheet::emptyAndPaddedValues() {
    TSchedaSocio shown;
    // Blanks and the tab around the name must be trimmed on the sheet.
    shown.CognomeNome = QStringLiteral("  Bianchi Anna \t");
    shown.Note = QStringLiteral(" una nota molto lunga che non sta nella sua casella e resta "
                                "comunque su una sola riga senza andare a capo ");
    const ReportPage page =
        MemberSheet::build(MemberSheet::Design::WithoutPhoto, shown, Photo(), Clock::now())
            .pages.first();
    // Eighteen empty values; only the name, the fee and the note are filled in.
    QStringList values(18);
    values[0] = QStringLiteral("Bianchi Anna");
    // The fee keeps its euro sign and a space even when there is no amount.
    values[2] = QStringLiteral("€ ");
    values[14] = shown.Note.trimmed();
    QCOMPARE(page.texts(), expectedTexts(values, true));
    // The long note stays on one line, cut by its box instead of wrapping.
    QVERIFY(!textItem(page, values[14])->wordWrap);
}

void TestMemberSheet::twinsShowTheirTexts_data() {
    QTest::addColumn<bool>("print");
    // print picks TfrmStampaAna or TfrmAnteprimaAna; texts holds the window title, the title
    // label, three info lines, four instruction lines, the two options and the action button.
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("print") << true
                           << QStringList{" Stampa scheda",
                                          "Stampa scheda",
                                          "Questa operazione provvederà a",
                                          "stampare la scheda dei dati",
                                          "testuali con o senza foto.",
                                          "Premere il pulsante Stampa per",
                                          "dare avvio alla stampa su carta",
                                          "oppure premere Annulla per",
                                          "annullare l'operazione.",
                                          "Stampa dati con foto.",
                                          "Stampa dati senza foto.",
                                          "Stampa"};
    QTest::newRow("preview") << false
                             << QStringList{" Anteprima di stampa",
                                            "Anteprima di stampa",
                                            "Questa operazione provvederà a",
                                            "visualizzare l'anteprima dei",
                                            "dati testuali con o senza foto.",
                                            "Fare clic su Mostra anteprima",
                                            "per visualizzare il documento",
                                            "sullo schermo prima di",
                                            "eseguire la stampa.",
                                            "Anteprima dati con foto.",
                                            "Anteprima dati senza foto.",
                                            "Mostra anteprima"};
}

void TestMemberSheet::twinsShowTheirTexts() {
    QFETCH(bool, print);
    QFETCH(QStringList, texts);

    // The member form is shown first, so the centring check below has a placed form to compare
    // with.
    frmAnagrafica->show();
    std::unique_ptr<MemberSheetDialog> dialog;
    if (print)
        dialog = std::make_unique<TfrmStampaAna>(frmAnagrafica);
    else
        dialog = std::make_unique<TfrmAnteprimaAna>(frmAnagrafica);
    // A plain QWidget pointer for the child lookups.
    QWidget *d = dialog.get();
    QStringList shown{dialog->windowTitle()};
    for (const char *name : {"lblTitolo", "lblInfo01", "lblInfo02", "lblInfo03", "lblIstruz01",
                             "lblIstruz02", "lblIstruz03", "lblIstruz04"})
        shown << c<QLabel>(d, name)->text();
    shown << c<QRadioButton>(d, "optUno")->text() << c<QRadioButton>(d, "optDue")->text()
          << c<QPushButton>(d, "btnStampa")->text();
    QCOMPARE(shown, texts);
    QCOMPARE(c<QPushButton>(d, "btnAnnulla")->text(), QStringLiteral("Annulla"));

    // A fresh instance starts at the sheet with photo; the options clear each other.
    QVERIFY(c<QRadioButton>(d, "optUno")->isChecked());
    // lblMemory holds con or senza, following the chosen option.
    QCOMPARE(c<QLabel>(d, "lblMemory")->text(), QStringLiteral("con"));
    dialog->show();
    QCOMPARE(dialog->size(), QSize(364, 361));
    // A fixed size: the minimum and maximum are equal.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(!c<QLabel>(d, "lblMemory")->isVisible());
    QVERIFY(!c<QLabel>(d, "imgLogo")->isVisible());
    // The click lands at a fixed point near the left of the option.
    QTest::mouseClick(c<QRadioButton>(d, "optDue"), Qt::LeftButton, {}, QPoint(8, 12));
    QVERIFY(!c<QRadioButton>(d, "optUno")->isChecked());
    QCOMPARE(c<QLabel>(d, "lblMemory")->text(), QStringLiteral("senza"));
    QTest::mouseClick(c<QRadioButton>(d, "optUno"), Qt::LeftButton, {}, QPoint(8, 12));
    QCOMPARE(c<QLabel>(d, "lblMemory")->text(), QStringLiteral("con"));
    // Centred on the member form.
    QVERIFY((dialog->frameGeometry().center() - frmAnagrafica->frameGeometry().center())
                .manhattanLength() <= 2);
}

void TestMemberSheet::printsWhatTheMemberFormShows_data() {
    QTest::addColumn<bool>("print");
    // Every combination of print or preview with or without the photo.
    QTest::addColumn<bool>("withPhoto");

    QTest::newRow("print with photo") << true << true;
    QTest::newRow("print without photo") << true << false;
    QTest::newRow("preview with photo") << false << true;
    QTest::newRow("preview without photo") << false << false;
}

void TestMemberSheet::printsWhatTheMemberFormShows() {
    QFETCH(bool, print);
    QFETCH(bool, withPhoto);

    // A saved member with edits not saved yet: the sheet prints the edits. (Showing the
    // member form starts a new record, so it is shown first.)
    frmAnagrafica->show();
    // Record 3 is shown, then edited without saving, so the sheet has to read the form's fields
    // and not the saved record.
    frmAnagrafica->showRecord(member(), 3);
    frmAnagrafica->setPhoto(photoOf(Qt::blue));
    // The padded name is trimmed on the sheet; the fee 30 becomes € 30.
    c<QLineEdit>(frmAnagrafica, "txtDipendente")->setText(QStringLiteral("  Rossi Mario Luigi  "));
    c<QLineEdit>(frmAnagrafica, "txtStipendio")->setText(QStringLiteral("30"));
    // The form's state with the edits; printing must leave it unchanged.
    const TSchedaSocio before = frmAnagrafica->currentRecord();

    std::unique_ptr<MemberSheetDialog> dialog;
    if (print)
        dialog = std::make_unique<TfrmStampaAna>(frmAnagrafica);
    else
        dialog = std::make_unique<TfrmAnteprimaAna>(frmAnagrafica);
    // What the member form hands in; showing the dialog takes the form's photo again.
    dialog->setLogo(Photo(photoOf(Qt::green)));
    dialog->show();
    // The green logo set before show was replaced by the form's blue photo.
    QCOMPARE(dialog->logo().whole(), photoOf(Qt::blue));
    if (!withPhoto)
        QTest::mouseClick(c<QRadioButton>(dialog.get(), "optDue"), Qt::LeftButton, {},
                          QPoint(8, 12));
    QTest::mouseClick(c<QPushButton>(dialog.get(), "btnStampa"), Qt::LeftButton);

    QCOMPARE(printed.size(), 1);
    QCOMPARE(printed[0].output,
             print ? ReportPrinter::Output::Print : ReportPrinter::Output::Preview);
    QStringList values = MemberValues;
    values[0] = QStringLiteral("Rossi Mario Luigi");
    values[2] = QStringLiteral("€ 30");
    const ReportPage &page = printed[0].document.pages.first();
    QCOMPARE(page.texts(), expectedTexts(values, !withPhoto));
    const auto pictures = itemsOf(page, ReportItem::Kind::Picture);
    QCOMPARE(pictures.size(), withPhoto ? 2 : 1);
    if (withPhoto)
        QCOMPARE(pictures[1]->picture, photoOf(Qt::blue));
    // After a successful print or preview the dialog closes.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(frmAnagrafica->currentRecord(), before);
}

void TestMemberSheet::sheetReadsAsTextInThePdf_data() {
    QTest::addColumn<bool>("withPhoto");
    QTest::newRow("with photo") << true;
    QTest::newRow("without photo") << false;
}

void TestMemberSheet::sheetReadsAsTextInThePdf() {
    QFETCH(bool, withPhoto);

    // Here the dialog's slots are called directly, without showing it, so the logo is handed in as
    // the member form would hand it in.
    frmAnagrafica->showRecord(member(), 1);
    frmAnagrafica->setPhoto(photoOf(Qt::darkCyan));
    TfrmStampaAna dialog(frmAnagrafica);
    dialog.setLogo(frmAnagrafica->photo());
    if (!withPhoto)
        dialog.optDueClick();
    dialog.btnStampaClick();
    QCOMPARE(printed.size(), 1);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("scheda.pdf"));
    QVERIFY(ReportPrinter::toPdf(printed[0].document, pdf));
    // The PDF is written before the skip, so toPdf is still exercised where pdftotext is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler's pdftotext is not installed");
    const QString text = pdfText(pdf);
    QVERIFY(!text.isEmpty());
    // One page, each caption beside its value on one line, in order from the top.
    QVERIFY(!text.contains(QLatin1Char('\f')) ||
            text.indexOf(QLatin1Char('\f')) == text.size() - 1);
    qsizetype from = text.indexOf(QStringLiteral("SCHEDA DATI ANAGRAFICI SOCIO"));
    QVERIFY(from >= 0);
    for (int row = 0; row < Captions.size(); ++row) {
        // Each caption and its value are joined by one space on the same line; searching from the
        // last match checks their order too.
        const QString line = Captions[row] + QLatin1Char(' ') + MemberValues[row];
        const qsizetype at = text.indexOf(line, from);
        QVERIFY2(at > from, qPrintable(line));
        from = at;
    }
    QCOMPARE(text.contains(QStringLiteral("SPAZIO PER APPUNTI:")), !withPhoto);
    // The footer has to come after the last row.
    QVERIFY(text.indexOf(Footer, from) > from);
}

void TestMemberSheet::annullaPrintsNothing() {
    frmAnagrafica->showRecord(member(), 2);
    const TSchedaSocio before = frmAnagrafica->currentRecord();
    // Both dialogs, one after the other, on the same member.
    for (bool print : {true, false}) {
        std::unique_ptr<MemberSheetDialog> dialog;
        if (print)
            dialog = std::make_unique<TfrmStampaAna>(frmAnagrafica);
        else
            dialog = std::make_unique<TfrmAnteprimaAna>(frmAnagrafica);
        dialog->show();
        // Annulla closes the dialog without calling the print handler.
        QTest::mouseClick(c<QPushButton>(dialog.get(), "btnAnnulla"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    }
    QVERIFY(printed.isEmpty());
    QCOMPARE(frmAnagrafica->currentRecord(), before);
}

void TestMemberSheet::printerErrorKeepsTheDialogOpen() {
    frmAnagrafica->showRecord(member(), 2);
    MessageSpy messages;
    // The printer fails but the handler still gets the document; the dialog shows an error and
    // stays open. Failure is switched off before any check, so a failing check cannot leave it on.
    ReportPrinter::setPrinterFails(true);
    TfrmStampaAna dialog(frmAnagrafica);
    dialog.show();
    QTest::mouseClick(c<QPushButton>(&dialog, "btnStampa"), Qt::LeftButton);
    ReportPrinter::setPrinterFails(false);
    QCOMPARE(printed.size(), 1);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, Messages::Kind::Error);
    QVERIFY(dialog.isVisible());
}

void TestMemberSheet::withoutTheMemberFormTheDefaultPortrait() {
    TfrmAnagrafica *form = frmAnagrafica;
    // With no member form the dialog falls back to a default portrait; the global is restored
    // right after show, before the check that could fail.
    frmAnagrafica = nullptr;
    TfrmStampaAna dialog(nullptr);
    dialog.show();
    frmAnagrafica = form;
    // The default portrait is the artwork drawn under this name.
    QCOMPARE(dialog.logo().whole(), Artwork::draw(QStringLiteral("schedaana/imgBianco")));
}

TARVELLO_TEST_MAIN(TestMemberSheet)
#include "tst_membersheet.moc"
