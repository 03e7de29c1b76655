// The movement record's layout, its flags and signed amount, and the yearly archives.
#include "support/Records.h"
#include "support/TestSupport.h"

#include "common/FixedRecordFile.h"
#include "journal/JournalArchive.h"
#include "journal/MovementRecord.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Registers the field enum with Qt's meta-type system, which QTest::addColumn and QFETCH need to
// carry MovementField::Id values through the rows of layout_data.
Q_DECLARE_METATYPE(MovementField::Id)

namespace {

// Builds a test movement in which only the reason, the direction and the amount vary. The sign is
// added by hand, so an entry of "12,50" is stored as "+12,50", and the signed text is what Totale
// later reads back.
TSchedaMovimento movement(const QString &reason, bool entry, const QString &amount) {
    return movementRecord({.reason = reason,
                           .signedAmount = QLatin1Char(entry ? '+' : '-') + amount,
                           .date = QStringLiteral("12/03/2026"),
                           .dueDate = QStringLiteral("31/03/2026"),
                           .days = QStringLiteral("10")});
}

} // namespace

class TestJournalArchive : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void fieldsTrimmedCutAndReadBack();
    void flagsOnDisk();
    void signedAmount_data();
    void signedAmount();
    void yearArchiveNaming();
    void appendOverwriteAndCount();
    void missingArchiveCreatedEmpty();
    void unopenableArchiveFailsUntouched();
};

// Each field takes one length byte plus its width in characters, so the next field starts width +
// 1 bytes later. Entrata at 0 with width 2 puts Uscita at 3, and Desc03 at 3163 with width 250
// ends the record at 3163 + 1 + 250 = 3414 bytes.
void TestJournalArchive::layout_data() {
    QTest::addColumn<MovementField::Id>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    const struct {
        const char *name;
        MovementField::Id id;
        int offset;
        int width;
    } table[] = {
        {"Entrata", MovementField::Entrata, 0, 2},
        {"Uscita", MovementField::Uscita, 3, 2},
        {"Data", MovementField::Data, 6, 10},
        {"Causale", MovementField::Causale, 17, 250},
        {"Promemoria", MovementField::Promemoria, 268, 250},
        {"DataSca", MovementField::DataSca, 519, 10},
        {"Preavviso", MovementField::Preavviso, 530, 3},
        {"Importo", MovementField::Importo, 534, 15},
        {"Totale", MovementField::Totale, 550, 15},
        {"Pagatore", MovementField::Pagatore, 566, 50},
        {"RecapitoPag", MovementField::RecapitoPag, 617, 50},
        {"CodFisc", MovementField::CodFisc, 668, 16},
        {"PartitaIva", MovementField::PartitaIva, 685, 11},
        {"Tessera", MovementField::Tessera, 697, 50},
        {"Email", MovementField::Email, 748, 50},
        {"Pagamento", MovementField::Pagamento, 799, 250},
        {"Beneficiario", MovementField::Beneficiario, 1050, 50},
        {"RecapitoBen", MovementField::RecapitoBen, 1101, 50},
        {"Ricevuta", MovementField::Ricevuta, 1152, 250},
        {"Note", MovementField::Note, 1403, 250},
        {"Tariffa", MovementField::Tariffa, 1654, 250},
        {"Saldato", MovementField::Saldato, 1905, 2},
        {"File01", MovementField::File01, 1908, 250},
        {"File02", MovementField::File02, 2159, 250},
        {"File03", MovementField::File03, 2410, 250},
        {"Desc01", MovementField::Desc01, 2661, 250},
        {"Desc02", MovementField::Desc02, 2912, 250},
        {"Desc03", MovementField::Desc03, 3163, 250},
    };
    // Breaks the build if MovementField gains or loses a field without this table following, since
    // then some field would go unchecked.
    static_assert(std::size(table) == MovementField::Count);
    for (const auto &row : table)
        QTest::newRow(row.name) << row.id << row.offset << row.width;
}

// Checks the declared FieldSpec first and then the bytes the encoder really writes, so a spec and
// an encoder that disagree fail here.
void TestJournalArchive::layout() {
    QFETCH(MovementField::Id, field);
    QFETCH(int, offset);
    QFETCH(int, width);
    QCOMPARE(TSchedaMovimento::field(field).offset, offset);
    QCOMPARE(TSchedaMovimento::field(field).width, width);

    // A text longer than the field, alone in the record: its length byte at the offset,
    // the first `width` characters after it, and every other byte zero.
    const QString text = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ").repeated(11);
    TSchedaMovimento record;
    record.text(field) = text;
    const QByteArray bytes = record.encode();
    // 3414 is the record size worked out in layout_data, and an encoded record has that size even
    // with a single field set.
    QCOMPARE(bytes.size(), 3414);
    // The length byte holds the length after the cut, equal to the width, not the 286 characters
    // given.
    QCOMPARE(quint8(bytes.at(offset)), quint8(width));
    QCOMPARE(bytes.mid(offset + 1, width), text.left(width).toLatin1());
    QByteArray others = bytes;
    // Zeroing the field's own width + 1 bytes must leave an all-zero record, which shows the
    // encoder wrote nothing outside this field.
    others.replace(offset, width + 1, QByteArray(width + 1, '\0'));
    QCOMPARE(others, QByteArray(3414, '\0'));
    // The full decode and the single-field decode must both return the cut text.
    QCOMPARE(TSchedaMovimento::decode(bytes).text(field), text.left(width));
    QCOMPARE(TSchedaMovimento::decodeField(bytes, field), text.left(width));
}

void TestJournalArchive::fieldsTrimmedCutAndReadBack() {
    TSchedaMovimento record;
    // Leading spaces, the trailing space and the tab are trimmed before storing, which leaves 13
    // characters; the length byte checked below records that count.
    record.Causale = QStringLiteral("  Quota sociale \t");
    // The euro sign and the accented letter both exist in Windows-1252, so the note must read back
    // unchanged.
    record.Note = QStringLiteral("Pagato in € con l'accento: è");
    record.Tariffa = QStringLiteral("Tariffa \u4E00");
    QByteArray bytes = record.encode();
    const FieldSpec reason = TSchedaMovimento::field(MovementField::Causale);
    QCOMPARE(int(bytes.at(reason.offset)), 13);
    // Windows-1252: the euro sign is one byte 0x80, a character outside it a "?".
    QVERIFY(bytes.mid(TSchedaMovimento::field(MovementField::Note).offset, 251).contains('\x80'));
    // Whatever lies after a text is ignored when reading.
    bytes[reason.offset + 1 + 13] = 'X';
    // The X sits right after the 13 stored characters. The decode result is unchanged because only
    // as many bytes as the length byte gives are read.
    const TSchedaMovimento back = TSchedaMovimento::decode(bytes);
    QCOMPARE(back.Causale, QStringLiteral("Quota sociale"));
    QCOMPARE(back.Note, record.Note);
    // The character outside the code page comes back as the "?" written in its place, so the round
    // trip loses it.
    QCOMPARE(back.Tariffa, QStringLiteral("Tariffa ?"));
}

void TestJournalArchive::flagsOnDisk() {
    TSchedaMovimento record;
    record.Entrata = MovementFlag::text(true);
    record.Uscita = MovementFlag::text(false);
    record.Saldato = MovementFlag::Si;
    const QByteArray bytes = record.encode();
    // MovementFlag::text(true) and the constant Si must encode to the same three bytes, compared
    // here at Entrata's offset and at Saldato's offset 1905.
    QCOMPARE(bytes.mid(0, 3), QByteArray("\x02\x53\xEC", 3));
    QCOMPARE(bytes.mid(3, 3), QByteArray("\x02\x4E\x6F", 3));
    QCOMPARE(bytes.mid(1905, 3), QByteArray("\x02\x53\xEC", 3));

    // Reading a flag trims spaces and is otherwise exact. The accented form and "No" map to true
    // and false. Empty text, an unaccented "Si" and a lowercase "no" give no value at all, not
    // false.
    QVERIFY(MovementFlag::value(QStringLiteral(" S\u00EC ")) == std::optional<bool>(true));
    QVERIFY(MovementFlag::value(QStringLiteral("No")) == std::optional<bool>(false));
    for (const QString &foreign : {QString(), QStringLiteral("Si"), QStringLiteral("no")})
        QVERIFY(!MovementFlag::value(foreign).has_value());
}

void TestJournalArchive::signedAmount_data() {
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("signedText");
    QTest::addColumn<bool>("fits");
    QTest::newRow("entry") << true << "12,50"
                           << "+12,50" << true;
    QTest::newRow("exit") << false << "7,50"
                          << "-7,50" << true;
    // Spaces around the amount are trimmed before the sign goes on, and a zero exit still gets the
    // minus sign.
    QTest::newRow("trimmed") << false << " 0,00 "
                             << "-0,00" << true;
    // Fourteen characters plus the sign make 15, exactly the width of Totale.
    QTest::newRow("14 characters fit") << true << "12345678901,00"
                                       << "+12345678901,00" << true;
    // 15 characters fit Importo, but the sign makes Totale one too long.
    QTest::newRow("15 characters do not") << false << "123456789012,00"
                                          << "-123456789012,00" << false;
}

// Both helpers are checked on each row. Whether an amount fits is judged on its signed text
// against Totale's 15 characters, not on the bare amount against Importo.
void TestJournalArchive::signedAmount() {
    QFETCH(bool, entry);
    QFETCH(QString, amount);
    QFETCH(QString, signedText);
    QFETCH(bool, fits);
    QCOMPARE(MovementAmount::signedText(entry, amount), signedText);
    QCOMPARE(MovementAmount::fitsSignedField(amount), fits);
}

void TestJournalArchive::yearArchiveNaming() {
    TempProgramFolder folder;
    // The archive of a year is the year text plus ".eur" in the program folder that
    // TempProgramFolder provides. The year is trimmed and otherwise taken as typed, so " 0000 "
    // gives 0000.eur.
    QCOMPARE(JournalArchive::path(QStringLiteral("2014")), folder.file(QStringLiteral("2014.eur")));
    QCOMPARE(JournalArchive::path(QStringLiteral(" 0000 ")),
             folder.file(QStringLiteral("0000.eur")));
    // Naming an archive does not create it.
    QVERIFY(!QFile::exists(folder.file(QStringLiteral("2014.eur"))));
}

void TestJournalArchive::appendOverwriteAndCount() {
    TempProgramFolder folder;
    const QString year2015 = JournalArchive::path(QStringLiteral("2015"));
    const QString year2014 = JournalArchive::path(QStringLiteral("2014"));
    // A record in another year's archive; it is used at the end to show that work on 2015 leaves
    // 2014 byte for byte as it was.
    JournalArchive::append(year2014, movement(QStringLiteral("Vecchio"), true, "1,00"));
    const QByteArray before2014 = fileBytes(year2014);

    // append returns the one-based number of the record it just wrote, and each record adds
    // exactly 3414 bytes.
    QCOMPARE(JournalArchive::append(year2015, movement(QStringLiteral("Uno"), true, "12,50")), 1);
    QCOMPARE(QFileInfo(year2015).size(), 3414);
    QCOMPARE(JournalArchive::append(year2015, movement(QStringLiteral("Due"), false, "7,50")), 2);
    QCOMPARE(QFileInfo(year2015).size(), 6828);
    for (const char *reason : {"Tre", "Quattro", "Cinque"})
        JournalArchive::append(year2015, movement(QString::fromLatin1(reason), true, "1,00"));
    // Five appends give a count of 5: the file size divided by the record size.
    QCOMPARE(JournalArchive::count(year2015), 5);

    // Overwriting record 3 rewrites bytes 6828 to 10241 and nothing else.
    const QByteArray before = fileBytes(year2015);
    const TSchedaMovimento changed = movement(QStringLiteral("Terzo"), false, "3,00");
    // Records are numbered from 1, so record 3 starts at (3 - 1) × 3414 = 6828.
    JournalArchive::overwrite(year2015, 3, changed);
    const QByteArray after = fileBytes(year2015);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(6828), before.left(6828));
    QCOMPARE(after.mid(6828, 3414), changed.encode());
    QCOMPARE(after.mid(10242), before.mid(10242));
    QCOMPARE(JournalArchive::read(year2015, 3), changed);
    // Record 2, an exit of "7,50", still holds its signed amount, which shows its neighbour
    // survived the overwrite.
    QCOMPARE(JournalArchive::read(year2015, 2).Totale, QStringLiteral("-7,50"));

    // Beyond the records: an error, and nothing written.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, JournalArchive::overwrite(year2015, 6, changed));
    // Number 6 is one past the five records, so both reading and overwriting it are refused.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, JournalArchive::read(year2015, 6));
    QCOMPARE(fileBytes(year2015), after);

    // A trailing incomplete record is not counted, and the next append writes over it.
    writeBytes(year2015, after + QByteArray(100, 'x'));
    // 5 × 3414 + 100 bytes holds five whole records, and the 100 extra bytes do not make a sixth.
    QCOMPARE(JournalArchive::count(year2015), 5);
    // The new record goes at 5 × 3414, over the partial tail. Because 3414 bytes cover the 100
    // stray ones, the file ends at exactly six records.
    QCOMPARE(JournalArchive::append(year2015, movement(QStringLiteral("Sei"), true, "6,00")), 6);
    QCOMPARE(QFileInfo(year2015).size(), 6 * 3414);

    QList<int> numbers;
    QStringList reasons;
    // forEach hands over each record's number and raw bytes in file order; decodeField pulls only
    // the reason out of them.
    JournalArchive::forEach(year2015, [&](int number, const QByteArray &bytes) {
        numbers << number;
        reasons << TSchedaMovimento::decodeField(bytes, MovementField::Causale);
    });
    QCOMPARE(numbers, QList<int>({1, 2, 3, 4, 5, 6}));
    // Record 3 shows the overwritten reason, and record 6 shows the one appended over the tail.
    QCOMPARE(reasons, QStringList({"Uno", "Due", "Terzo", "Quattro", "Cinque", "Sei"}));
    // The other year was never touched.
    QCOMPARE(fileBytes(year2014), before2014);
}

void TestJournalArchive::missingArchiveCreatedEmpty() {
    TempProgramFolder folder;
    const QString archive = JournalArchive::path(QStringLiteral("2030"));
    // Counting a year that has no archive yet creates the file empty and reports 0 instead of
    // failing.
    QCOMPARE(JournalArchive::count(archive), 0);
    QVERIFY(QFile::exists(archive));
    QCOMPARE(QFileInfo(archive).size(), 0);
    QFile::remove(archive);
    // touch also creates a missing archive without adding any record.
    JournalArchive::touch(archive);
    QCOMPARE(QFileInfo(archive).size(), 0);
    int visited = 0;
    // A zero-length archive gives forEach nothing to visit.
    JournalArchive::forEach(archive, [&](int, const QByteArray &) { ++visited; });
    QCOMPARE(visited, 0);
}

void TestJournalArchive::unopenableArchiveFailsUntouched() {
    TempProgramFolder folder;
    const QString archive = JournalArchive::path(QStringLiteral("2031"));
    // A directory at the archive's path means it cannot be opened as a file.
    QVERIFY(QDir().mkdir(archive));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, JournalArchive::count(archive));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, JournalArchive::touch(archive));
    QVERIFY_THROWS_EXCEPTION(ArchiveError,
                             JournalArchive::append(archive, movement("X", true, "1,00")));
    // None of the failed calls removed or replaced the directory.
    QVERIFY(QFileInfo(archive).isDir());
    // The form's label is empty until a year is chosen: no archive at all.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, JournalArchive::count(QString()));
}

TARVELLO_TEST_MAIN(TestJournalArchive)
#include "tst_journalarchive.moc"
