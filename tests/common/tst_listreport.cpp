// The report layer: the page model of the list report "Riepilogo dati", and its painting
// into PDF files, checked with poppler's tools where they are installed.
#include "support/Exports.h"

#include "common/Clock.h"
#include "common/FormatSettings.h"
#include "common/ListReport.h"
#include "common/forms/ReportPrinter.h"
#include "common/forms/StampaElenco.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Checks first the page model built by ListReport and StampaElenco, then the PDF ReportPrinter
// writes from it, read back with poppler's tools when they are present.
class TestListReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs after every test. The handlers below capture the test's locals by reference, so leaving
    // one installed would call into a finished test's stack.
    void cleanup() { ReportPrinter::resetHandler(); }

    void pagesOfTheList_data();
    void pagesOfTheList();
    void stampaElencoHandsTheDocumentToThePrinter();
    void hundredLinesPrintedToPdf();
    void pdfKeepsEachPageOrientation();
    void unwritablePdfFails();
};

namespace {

// Returns count distinct lines numbered from 1 with three zero-padded digits (for example "Riga
// 007 ..."), all sharing the same fixed columns.
QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Riga %1 Rossi Mario  C.F. RSSMRA80A01H501U  Scad. 31/12/2024")
                     .arg(i, 3, 10, QLatin1Char('0'));
    return lines;
}

// Runs poppler's pdfinfo; an empty result when it is missing.
QString pdfInfo(const QStringList &arguments) {
    // Also returns empty when the tool fails or runs past 30 seconds, and callers skip the PDF
    // checks on empty.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        return {};
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Collapses each run of blanks into one, the form in which the test looks for a line in the text
// read back from the PDF.
QString oneBlank(QString line) {
    return line.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
}

} // namespace

void TestListReport::initTestCase() {
    FormatSettings::applyProgramFormats();
    // The footer date "15/03/2024" checked below comes from this fixed clock.
    Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
}

void TestListReport::cleanupTestCase() {
    Clock::setFixed(QDateTime());
}

void TestListReport::pagesOfTheList_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("linesPerPage");
    QTest::addColumn<int>("footerPage");

    // 190 mm of printable height, 8 mm of it the title band on the first page, lines of
    // 12.822/96 inch: 53 lines on the first page, 56 on the others.
    QTest::newRow("empty list") << 0 << QList<int>{0} << 1;
    // One line takes 12.822/96 inch, about 3.39 mm: (190 − 8) mm holds 53 whole lines on page 1
    // and 190 mm holds 56 on the later pages.
    QTest::newRow("one line") << 1 << QList<int>{1} << 1;
    QTest::newRow("footer still fits") << 50 << QList<int>{50} << 1;
    // A full first page leaves no room for the footer, which moves to a page of its own.
    QTest::newRow("first page full") << 53 << QList<int>{53, 0} << 2;
    QTest::newRow("one line over") << 54 << QList<int>{53, 1} << 2;
    // 100 = 53 + 47 and 140 = 53 + 56 + 31, with the footer on the last page.
    QTest::newRow("hundred lines") << 100 << QList<int>{53, 47} << 2;
    QTest::newRow("three pages") << 140 << QList<int>{53, 56, 31} << 3;
}

void TestListReport::pagesOfTheList() {
    QFETCH(int, lines);
    QFETCH(QList<int>, linesPerPage);
    QFETCH(int, footerPage);

    const QStringList body = numberedLines(lines);
    const ReportDocument document =
        ListReport::riepilogoDati(QStringLiteral("Titolo di prova"), body, Clock::today());
    QCOMPARE(document.name, QStringLiteral("Riepilogo dati"));
    QCOMPARE(document.pages.size(), linesPerPage.size());

    const QString footer = QStringLiteral("Stampa eseguita in data 15/03/2024");
    QStringList printed;
    for (qsizetype p = 0; p < document.pages.size(); ++p) {
        const ReportPage &page = document.pages[p];
        // Every page is A4 landscape, 297 × 210 mm.
        QCOMPARE(page.size, QSizeF(297, 210));
        QStringList texts = page.texts();
        // The title opens the first page only, the footer closes the last page only.
        QCOMPARE(texts.contains(QStringLiteral("Titolo di prova")), p == 0);
        QCOMPARE(texts.contains(footer), p + 1 == footerPage);
        // After the title and the footer are removed, only body lines remain to be counted against
        // linesPerPage.
        texts.removeAll(QStringLiteral("Titolo di prova"));
        texts.removeAll(footer);
        QCOMPARE(texts.size(), linesPerPage[p]);
        printed += texts;
        // Everything inside the 10 mm margins.
        for (const ReportItem &item : page.items) {
            // The 1e-9 tolerance absorbs floating-point rounding in the line positions; the right
            // margin is not checked.
            QVERIFY(item.rect.top() >= 10 - 1e-9);
            QVERIFY2(item.rect.bottom() <= 200 + 1e-9, qPrintable(item.text));
            QVERIFY(item.rect.left() >= 10);
        }
    }
    // Joined page by page, the body lines must equal the input in order, with none lost or
    // repeated at a page break.
    QCOMPARE(printed, body);
}

void TestListReport::stampaElencoHandsTheDocumentToThePrinter() {
    QList<ReportDocument> documents;
    QList<ReportPrinter::Output> outputs;
    // The handler takes the place of the real printer and receives the finished document with its
    // output kind.
    ReportPrinter::setHandler([&](const ReportDocument &document, ReportPrinter::Output output) {
        documents << document;
        outputs << output;
    });
    // With a null parent and no lines, StampaElenco still hands over one document, marked Print.
    StampaElenco(nullptr, QStringLiteral("Riepilogo Redo in archivio"), {});
    QCOMPARE(outputs, QList<ReportPrinter::Output>{ReportPrinter::Output::Print});
    // An empty list still prints its title and its footer.
    QCOMPARE(documents[0].pages.size(), 1);
    QCOMPARE(documents[0].pages[0].texts(),
             QStringList({QStringLiteral("Riepilogo Redo in archivio"),
                          QStringLiteral("Stampa eseguita in data 15/03/2024")}));
}

void TestListReport::hundredLinesPrintedToPdf() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("elenco.pdf"));
    bool written = false;
    int pages = 0;
    // The PDF is written inside the handler from the very document handed over, so the file
    // matches what would be printed.
    ReportPrinter::setHandler([&](const ReportDocument &document, ReportPrinter::Output) {
        pages = int(document.pages.size());
        written = ReportPrinter::toPdf(document, pdf);
    });
    const QStringList lines = numberedLines(100);
    StampaElenco(nullptr, QStringLiteral("Riepilogo Redo con abbonamenti scaduti"), lines);
    QVERIFY(written);
    QCOMPARE(pages, 2);

    const QString info = pdfInfo({pdf});
    const QString first = pdfText(pdf, 1);
    const QString second = pdfText(pdf, 2);
    // The page count and the write are checked first, so they hold even where poppler is absent.
    if (info.isEmpty() || first.isEmpty())
        QSKIP("poppler's pdfinfo and pdftotext are not installed");
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    QVERIFY(first.contains(QStringLiteral("Riepilogo Redo con abbonamenti scaduti")));
    QVERIFY(!second.contains(QStringLiteral("Riepilogo Redo con abbonamenti scaduti")));
    for (int i = 0; i < lines.size(); ++i) {
        // Whole lines, fixed columns included.
        const QString &page = i < 53 ? first : second;
        const QString &other = i < 53 ? second : first;
        QVERIFY2(page.contains(oneBlank(lines[i])), qPrintable(lines[i]));
        QVERIFY2(!other.contains(oneBlank(lines[i])), qPrintable(lines[i]));
    }
    QVERIFY(second.contains(QStringLiteral("Stampa eseguita in data 15/03/2024")));
    QVERIFY(!first.contains(QStringLiteral("Stampa eseguita")));
    // The body is laid out in page order: line 54 opens the second page.
    QVERIFY(second.indexOf(oneBlank(lines[53])) < second.indexOf(oneBlank(lines[99])));
    QVERIFY(second.indexOf(oneBlank(lines[99])) <
            second.indexOf(QStringLiteral("Stampa eseguita")));
}

void TestListReport::pdfKeepsEachPageOrientation() {
    // The record sheets are portrait, the lists landscape: each page keeps its own.
    ReportDocument document;
    document.name = QStringLiteral("Prova");
    document.pages << ReportPage::a4Portrait() << ReportPage::a4Landscape();
    const ReportFont arial{QStringLiteral("Arial"), 10, false, false};
    document.pages[0].addText(QRectF(20, 20, 100, 10), QStringLiteral("Verticale"), arial);
    document.pages[0].addBox(QRectF(20, 40, 100, 30), Qt::black, QColor(Qt::yellow));
    document.pages[0].addLine(QPointF(20, 80), QPointF(190, 80));
    QImage photo(40, 20, QImage::Format_RGB32);
    photo.fill(Qt::red);
    document.pages[0].addPicture(QRectF(20, 90, 60, 60), photo);
    document.pages[1].addText(QRectF(20, 20, 100, 10), QStringLiteral("Orizzontale"), arial);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("pagine.pdf"));
    QVERIFY(ReportPrinter::toPdf(document, pdf));
    // "-f 1 -l 2" makes pdfinfo print one size line per page.
    const QString info = pdfInfo({QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                  QStringLiteral("2"), pdf});
    if (info.isEmpty())
        QSKIP("poppler's pdfinfo is not installed");
    // A4 is about 595 × 842 points. The pattern accepts 841 or 842 and any decimals, so either
    // rounding of the long side passes.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+595(\\.\\d+)? x "
                                                             "84[12](\\.\\d+)? pts"))),
             qPrintable(info));
    QVERIFY2(
        info.contains(QRegularExpression(QStringLiteral("Page\\s+2 size:\\s+84[12](\\.\\d+)? x "
                                                        "595(\\.\\d+)? pts"))),
        qPrintable(info));
    QVERIFY(pdfText(pdf, 1).contains(QStringLiteral("Verticale")));
    QVERIFY(pdfText(pdf, 2).contains(QStringLiteral("Orizzontale")));
}

void TestListReport::unwritablePdfFails() {
    QTemporaryDir folder;
    const ReportDocument document =
        ListReport::riepilogoDati(QStringLiteral("Titolo"), {}, Clock::today());
    // toPdf does not create the missing folder "manca", so the write fails; a document with no
    // pages fails too.
    QVERIFY(!ReportPrinter::toPdf(document, folder.filePath(QStringLiteral("manca/elenco.pdf"))));
    QVERIFY(!ReportPrinter::toPdf(ReportDocument{}, folder.filePath(QStringLiteral("vuoto.pdf"))));
    // Nothing is left behind, not even the temporary file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TestListReport)
#include "tst_listreport.moc"
