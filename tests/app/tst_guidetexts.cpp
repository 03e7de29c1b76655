/*
 * Tests the guide texts, each offered both as a list of paragraphs and as one text joined with
 * blank lines. The data-driven pairs check the joining, the paragraph counts and the opening
 * words, and that each button caption is named. The other tests check which paragraphs guides
 * share word for word, and that allGuides returns the six titled guides in a fixed order.
 */
#include "app/GuideTexts.h"

#include <QSet>
#include <QTest>

using namespace GuideTexts;

class TestGuideTexts : public QObject {
    Q_OBJECT

private slots:
    void paragraphsAndSeparators_data();
    void paragraphsAndSeparators();
    void sharedParagraphsAreWordForWord();
    void paragraphOpenings_data();
    void paragraphOpenings();
    void namesProductAndInitialPassword();
    void mentionsTheButtonCaptions_data();
    void mentionsTheButtonCaptions();
    void manualHoldsEveryDistinctGuide();
};

void TestGuideTexts::paragraphsAndSeparators_data() {
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    // The counts drive the checks below. For example, the overview's 33 paragraphs need 32
    // separators, so 64 carriage returns and 64 line feeds.
    QTest::newRow("overview") << overviewParagraphs() << overviewText() << 33;
    QTest::newRow("members") << memberGuideParagraphs() << memberGuideText() << 23;
    QTest::newRow("journal") << journalGuideParagraphs() << journalGuideText() << 13;
    QTest::newRow("report") << reportGuideParagraphs() << reportGuideText() << 4;
    QTest::newRow("members export")
        << membersExportGuideParagraphs() << membersExportGuideText() << 3;
    QTest::newRow("journal export")
        << journalExportGuideParagraphs() << journalExportGuideText() << 3;
}

void TestGuideTexts::paragraphsAndSeparators() {
    QFETCH(QStringList, paragraphs);
    QFETCH(QString, text);
    QFETCH(int, count);

    QCOMPARE(paragraphs.size(), count);
    // For the report's 4 paragraphs this expects 3 separators. The two counts below then allow 6
    // of each line-break character, which leaves none for anywhere other than the separators.
    QCOMPARE(text.count(QStringLiteral("\r\n\r\n")), count - 1);
    // The separator is the only place where line breaks occur.
    QCOMPARE(text.count(QLatin1Char('\r')), 2 * (count - 1));
    QCOMPARE(text.count(QLatin1Char('\n')), 2 * (count - 1));
    // With no separator at either end, the split below gives exactly the paragraph list, with no
    // empty first or last entry.
    QVERIFY(!text.startsWith(QLatin1Char('\r')) && !text.endsWith(QLatin1Char('\n')));
    QCOMPARE(text.split(QStringLiteral("\r\n\r\n")), paragraphs);
    for (const QString &paragraph : paragraphs) {
        QVERIFY(!paragraph.contains(QLatin1Char('\r')) && !paragraph.contains(QLatin1Char('\n')));
        // More than 20 characters rules out empty or stub paragraphs, and the failure message
        // prints the one at fault.
        QVERIFY2(paragraph.size() > 20, qPrintable(paragraph));
        QCOMPARE(paragraph.trimmed(), paragraph);
        QVERIFY2(paragraph.endsWith(QLatin1Char('.')), qPrintable(paragraph));
    }
}

void TestGuideTexts::sharedParagraphsAreWordForWord() {
    const QStringList overview = overviewParagraphs();
    const QStringList members = memberGuideParagraphs();
    const QStringList membersExport = membersExportGuideParagraphs();
    const QStringList journalExport = journalExportGuideParagraphs();

    // The member guide is the overview's indices 2 to 24, in order.
    QCOMPARE(overview.mid(2, 23), members);
    // The journal guide is the member guide's last 13 paragraphs, so it also sits at the
    // overview's indices 12 to 24.
    QCOMPARE(members.mid(10, 13), journalGuideParagraphs());
    // The report guide is the overview's indices 25 to 28. That leaves indices 0, 1 and 29 to 32
    // as the overview's own six paragraphs.
    QCOMPARE(overview.mid(25, 4), reportGuideParagraphs());
    // The two export guides differ only in their first paragraph and share the remaining two.
    QCOMPARE(membersExport.mid(1), journalExport.mid(1));
    QVERIFY(membersExport.first() != journalExport.first());
    // The paragraphs of the overview's own are not copies of the shared ones.
    QCOMPARE(QSet<QString>(overview.begin(), overview.end()).size(), overview.size());
}

void TestGuideTexts::paragraphOpenings_data() {
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("opening");

    const QStringList overview = overviewParagraphs();
    const QStringList journal = journalGuideParagraphs();
    // Each row is named after its opening text. The paragraph number is 1-based and becomes an
    // index in paragraphOpenings.
    const auto row = [](const QStringList &paragraphs, int number, const char *opening) {
        QTest::addRow("%s", opening) << paragraphs << number << QString::fromUtf8(opening);
    };
    row(overview, 1, "Tarvello è un software facile e intuitivo");
    row(memberGuideParagraphs(), 1, "L'applicazione Viridara Redo consente di schedare");
    row(journal, 1, "L'applicazione Registrazione Movimenti è l'ambiente");
    row(journal, 2, "La prima operazione da effettuare");
    row(journal, 3, "Per inserire una nuova scheda");
    row(journal, 4, "Il campo della causale");
    row(journal, 5, "Il pulsante Duplica");
    row(journal, 6, "La data di scadenza");
    row(journal, 7, "I dati del Pagatore e del Beneficiario");
    row(journal, 8, "La funzione Allega file");
    row(journal, 9, "Dopo aver compilato");
    row(journal, 10, "Quando un pagamento in entrata o in uscita viene saldato");
    row(journal, 11, "La funzione Trova");
    row(journal, 12, "Il pulsante contraddistinto dall'icona di un orologio");
    row(journal, 13, "La scheda informativa");
    row(reportGuideParagraphs(), 1,
        "L'applicazione Primanota e Ziziduze consente di visualizzare e stampare il registro di "
        "primanota");
    row(membersExportGuideParagraphs(), 1, "Il pulsante Esporta archivio consente di esportare");
    // This opening extends the members export one, so the first paragraphs of the two export
    // guides are told apart here and by the check on the movements wording in
    // namesProductAndInitialPassword.
    row(journalExportGuideParagraphs(), 1,
        "Il pulsante Esporta archivio consente di esportare tutti i movimenti");
    row(membersExportGuideParagraphs(), 2,
        "Dopo aver aperto la finestra contenente la griglia dei dati");
    row(membersExportGuideParagraphs(), 3, "A questo punto è sufficiente salvare il file");
}

void TestGuideTexts::paragraphOpenings() {
    QFETCH(QStringList, paragraphs);
    QFETCH(int, number);
    QFETCH(QString, opening);
    // The 1-based number is turned into a list index. If the check fails, it prints the whole
    // paragraph.
    QVERIFY2(paragraphs.at(number - 1).startsWith(opening), qPrintable(paragraphs.at(number - 1)));
}

void TestGuideTexts::namesProductAndInitialPassword() {
    const QStringList overview = overviewParagraphs();
    QVERIFY(overviewText().contains(QStringLiteral("Tarvello")));
    // Index 31 is the second-to-last of the overview's 33 paragraphs, one of its own paragraphs
    // after the report block.
    QVERIFY(overview.at(31).contains(QStringLiteral("benvenutoadmin")));
    QVERIFY(!membersExportGuideParagraphs().first().contains(QStringLiteral("tutti i movimenti")));
}

void TestGuideTexts::mentionsTheButtonCaptions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");

    const QString members = memberGuideText();
    // Each caption becomes a row named by its guide and caption, and that guide's whole joined
    // text is its haystack.
    for (const char *caption :
         {"Nuovo", "Salva", "Duplica", "Trova", "Apri", "Scadenze", "Scaduti", "Acquisisci foto",
          "Accendi WebCam", "Importa foto acquisita", "Carica foto", "Saldato"})
        QTest::addRow("members: %s", caption) << members << QString::fromUtf8(caption);
    for (const char *caption : {"Apri", "Nuovo", "Duplica", "Trova", "Salva", "Saldato"})
        QTest::addRow("journal: %s", caption) << journalGuideText() << QString::fromUtf8(caption);
    QTest::newRow("report") << reportGuideText() << QStringLiteral("Visualizza riepilogo");
    QTest::newRow("export") << journalExportGuideText() << QStringLiteral("Esporta archivio");
}

void TestGuideTexts::mentionsTheButtonCaptions() {
    QFETCH(QString, text);
    QFETCH(QString, caption);
    // This is a case-sensitive substring check, so a caption that appears inside a longer word
    // also passes.
    QVERIFY(text.contains(caption));
}

void TestGuideTexts::manualHoldsEveryDistinctGuide() {
    const QList<Guide> guides = allGuides();
    QCOMPARE(guides.size(), 6);
    // The pairs are listed in the order allGuides must return them, because the loop below
    // compares index by index.
    const QList<QPair<QString, QStringList>> expected{
        {overviewTitle, overviewParagraphs()},
        {memberGuideTitle, memberGuideParagraphs()},
        {journalGuideTitle, journalGuideParagraphs()},
        {reportGuideTitle, reportGuideParagraphs()},
        {membersExportGuideTitle, membersExportGuideParagraphs()},
        {journalExportGuideTitle, journalExportGuideParagraphs()},
    };
    for (qsizetype i = 0; i < guides.size(); ++i) {
        QCOMPARE(guides.at(i).title, expected.at(i).first);
        QCOMPARE(guides.at(i).paragraphs, expected.at(i).second);
    }
    // Only these two titles are checked word for word, each including its closing period.
    QCOMPARE(overviewTitle, QStringLiteral("Uno sguardo a Tarvello."));
    QCOMPARE(journalExportGuideTitle,
             QStringLiteral("Esportazione archivio movimenti in Microsoft Excel."));
}

QTEST_GUILESS_MAIN(TestGuideTexts)
#include "tst_guidetexts.moc"
