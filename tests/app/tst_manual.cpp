/*
 * Checks the PDF manual writer: writeManual must replace an existing file with a well-formed PDF
 * that has more page objects than there are guides. Its text, read back through the pdftotext
 * tool, must hold the title, each guide's title and a final page number. A path inside a folder
 * that does not exist must fail and leave no file. All three tests write into the one temporary
 * folder member, each under its own file name.
 */
#include "support/TestSupport.h"

#include "app/GuideTexts.h"
#include "app/Manual.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestManual : public QObject {
    Q_OBJECT

private slots:
    void writesAPdfOfSeveralPages();
    void headingsAndPageNumbersReadBack();
    void unwritablePathKeepsNothing();

private:
    QTemporaryDir folder;
};

namespace {} // namespace

void TestManual::writesAPdfOfSeveralPages() {
    const QString path = folder.filePath(QStringLiteral("Guida.pdf"));
    {
        // The file is filled with other bytes first, so the checks below prove that writeManual
        // overwrites an existing file and does not only create new ones.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older manual");
    }
    QVERIFY(writeManual(path));
    const QByteArray pdf = fileBytes(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    // The negative lookahead keeps the page-tree node from counting: "/Type /Page /Parent"
    // matches, but "/Type /Pages" does not.
    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    // fromLatin1 turns every byte into one character, so compressed binary streams inside the PDF
    // cannot spoil the count.
    const qsizetype pages = QString::fromLatin1(pdf).count(pageObject);
    // A title page, then at least one page per guide.
    QVERIFY2(pages > GuideTexts::allGuides().size(), qPrintable(QString::number(pages)));
}

void TestManual::headingsAndPageNumbersReadBack() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    const QString path = folder.filePath(QStringLiteral("Lettura.pdf"));
    QVERIFY(writeManual(path));

    QProcess process;
    process.start(pdftotext,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY(text.contains(QStringLiteral("Guida all'utilizzo del software")));
    for (const GuideTexts::Guide &guide : GuideTexts::allGuides())
        QVERIFY2(text.contains(guide.title), qPrintable(guide.title));
    QVERIFY(text.contains(QStringLiteral("benvenutoadmin")));
    // The backreference makes both numbers equal, so only the last page's footer matches: "Pagina
    // 7 di 7" does, "Pagina 3 di 7" does not.
    static const QRegularExpression lastPage(QStringLiteral("Pagina (\\d+) di \\1"));
    QVERIFY(lastPage.match(text).hasMatch());
}

void TestManual::unwritablePathKeepsNothing() {
    // The subfolder is never created, so the write must fail, and the next check confirms that no
    // partial file is left behind.
    const QString path = folder.filePath(QStringLiteral("manca/Guida.pdf"));
    QVERIFY(!writeManual(path));
    QVERIFY(!QFile::exists(path));
}

TARVELLO_TEST_MAIN(TestManual)
#include "tst_manual.moc"
