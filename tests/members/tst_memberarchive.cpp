/*
 * Checks the members archive at two levels. The first is the fixed layout of one record, where
 * each field is a length byte followed by its text, with every unused byte zero. The second is the
 * operations that count, append, read, overwrite and walk the records of "Redo.pro". init points
 * the program folder at a fresh temporary directory, so every test starts with no archive file.
 * member(k) builds records whose field texts all differ, so a field read from the wrong place or
 * the wrong record shows in a comparison, and toString makes such failures readable.
 */
#include "support/TestSupport.h"

#include "common/ProgramFolder.h"
#include "members/MemberArchive.h"
#include "members/MemberRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A member whose every field holds a different text, tagged with k, each short enough for
// its field (the two-character province holds the tag alone).
TSchedaSocio member(int k) {
    // Each field gets "k-id" cut to the field's width. For example, k 7 and id 24 give "7-24",
    // while the three-character field with id 16 keeps only "7-1".
    TSchedaSocio socio;
    for (int id = 0; id < MemberField::Count; ++id) {
        const int width = TSchedaSocio::field(MemberField::Id(id)).width;
        socio.text(MemberField::Id(id)) = QStringLiteral("%1-%2").arg(k).arg(id).left(width);
    }
    return socio;
}

// From the table below, the last field starts at 2415 and takes one length byte and 250 text
// bytes, so a record is 2666 bytes; two records make 5332.
constexpr int RecordSize = TSchedaSocio::RecordSize;

} // namespace

// Readable failures for record comparisons.
char *toString(const TSchedaSocio &socio) {
    // QTest calls a toString overload for the compared type when a QCOMPARE fails, so mismatching
    // records print their fields joined by "|". The buffer comes from QTest::toString, allocated
    // the way QTest expects to free it.
    QStringList texts;
    for (int id = 0; id < MemberField::Count; ++id)
        texts << socio.text(MemberField::Id(id));
    return QTest::toString(texts.join(QLatin1Char('|')));
}

class TstMemberArchive : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { ProgramFolder::setOverride(QString()); }

    void fieldTable_data();
    void fieldTable();
    void encodeLayout();
    void encodeTrimsCutsAndEncodes();
    void decodeIgnoresJunkAndTrims();

    void missingArchiveCreatedByReading_data();
    void missingArchiveCreatedByReading();
    void appendNumbersFromCount();
    void appendOverIncompleteRecord();
    void overwriteThirdOfFive();
    void overwriteBeyondEndWritesNothing();
    void folderNamedRedoProFails_data();
    void folderNamedRedoProFails();
    void forEachDecodesSelectedFields();

private:
    QString archive() const { return m_dir->filePath(QStringLiteral("Redo.pro")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A new QTemporaryDir per test, deleted when the next one replaces it, keeps archives from
// carrying over between tests.
void TstMemberArchive::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    ProgramFolder::setOverride(m_dir->path());
}

void TstMemberArchive::fieldTable_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");

    // Each row gives the offset of a field's length byte and the width of its text. Each field
    // begins one byte past the end of the one before: 0 + 1 + 50 = 51, then 51 + 1 + 50 = 102. The
    // loop reads a row for every id below MemberField::Count, so the table's 25 rows and that
    // count must agree.
    const int table[][2] = {{0, 50},     {51, 50},    {102, 12},   {115, 50},   {166, 10},
                            {177, 16},   {194, 11},   {206, 120},  {327, 50},   {378, 2},
                            {381, 10},   {392, 120},  {513, 250},  {764, 27},   {792, 250},
                            {1043, 10},  {1054, 3},   {1058, 50},  {1109, 50},  {1160, 250},
                            {1411, 250}, {1662, 250}, {1913, 250}, {2164, 250}, {2415, 250}};
    for (int id = 0; id < MemberField::Count; ++id) {
        QTest::addRow("field %d", id + 1) << id << table[id][0] << table[id][1];
    }
}

void TstMemberArchive::fieldTable() {
    QFETCH(int, id);
    QFETCH(int, offset);
    QFETCH(int, width);
    const FieldSpec spec = TSchedaSocio::field(MemberField::Id(id));
    QCOMPARE(spec.offset, offset);
    QCOMPARE(spec.width, width);
}

void TstMemberArchive::encodeLayout() {
    // Every field gets a text that fits its width, so nothing is cut and the decoded record must
    // equal this one.
    TSchedaSocio socio;
    socio.CognomeNome = QStringLiteral("Rossi Mario");
    socio.Tessera = QStringLiteral("T-0042");
    socio.Quota = QStringLiteral("25,00");
    socio.LuogoNasc = QStringLiteral("Forlì");
    socio.DataNasc = QStringLiteral("01/02/1980");
    socio.CodFisc = QStringLiteral("RSSMRA80B01D704X");
    socio.PartitaIva = QStringLiteral("01234567890");
    socio.Indirizzo = QStringLiteral("Via Roma 1");
    socio.Citta = QStringLiteral("Cesena");
    socio.Prov = QStringLiteral("FC");
    socio.Cap = QStringLiteral("47521");
    socio.Qualifiche = QStringLiteral("Istruttore");
    socio.Incarico = QStringLiteral("Tesoriere");
    socio.Iban = QStringLiteral("IT60X0542811101000000123456");
    socio.Note = QStringLiteral("Nessuna");
    socio.DataSca = QStringLiteral("31/12/2014");
    socio.Preavviso = QStringLiteral("15");
    socio.Recapito = QStringLiteral("0547 123456");
    socio.Email = QStringLiteral("mario@example.org");
    socio.File01 = QStringLiteral("/home/a.pdf");
    socio.File02 = QStringLiteral("/home/b.pdf");
    socio.File03 = QStringLiteral("/home/c.pdf");
    socio.Desc01 = QStringLiteral("Modulo");
    socio.Desc02 = QStringLiteral("Certificato");
    socio.Desc03 = QStringLiteral("Ricevuta");

    // Offsets and widths as stored on disk, independent of the code's own table.
    const struct {
        int offset;
        int width;
        const QString *text;
    } expected[] = {
        {0, 50, &socio.CognomeNome},  {51, 50, &socio.Tessera},     {102, 12, &socio.Quota},
        {115, 50, &socio.LuogoNasc},  {166, 10, &socio.DataNasc},   {177, 16, &socio.CodFisc},
        {194, 11, &socio.PartitaIva}, {206, 120, &socio.Indirizzo}, {327, 50, &socio.Citta},
        {378, 2, &socio.Prov},        {381, 10, &socio.Cap},        {392, 120, &socio.Qualifiche},
        {513, 250, &socio.Incarico},  {764, 27, &socio.Iban},       {792, 250, &socio.Note},
        {1043, 10, &socio.DataSca},   {1054, 3, &socio.Preavviso},  {1058, 50, &socio.Recapito},
        {1109, 50, &socio.Email},     {1160, 250, &socio.File01},   {1411, 250, &socio.File02},
        {1662, 250, &socio.File03},   {1913, 250, &socio.Desc01},   {2164, 250, &socio.Desc02},
        {2415, 250, &socio.Desc03},
    };

    const QByteArray record = socio.encode();
    QCOMPARE(record.size(), RecordSize);
    // rebuilt starts all zero and gets each field's length byte and text written in, independently
    // of encode.
    QByteArray rebuilt(RecordSize, '\0');
    for (const auto &field : expected) {
        const QByteArray text = field.text->toLatin1();
        QVERIFY2(text.size() <= field.width, qPrintable(*field.text));
        // The length byte holds the number of encoded bytes of the text.
        QCOMPARE(int(static_cast<unsigned char>(record[field.offset])), int(text.size()));
        QCOMPARE(record.mid(field.offset + 1, text.size()), text);
        rebuilt[field.offset] = static_cast<char>(text.size());
        rebuilt.replace(field.offset + 1, text.size(), text);
    }
    // Nothing but the texts: every other byte is zero.
    QCOMPARE(record, rebuilt);
    // Decoding the record must give back the same member, field for field.
    QCOMPARE(TSchedaSocio::decode(record), socio);
}

void TstMemberArchive::encodeTrimsCutsAndEncodes() {
    TSchedaSocio socio;
    // Sixty characters for a 50-wide field: only the first 50 are kept, and the length byte is 50.
    socio.CognomeNome = QString(60, QLatin1Char('n'));
    socio.Tessera = QStringLiteral("  Mario  ");
    socio.Quota = QStringLiteral("€ 12,50");
    socio.Citta = QStringLiteral("Città\u0142"); // ł is not in the code page
    socio.Prov = QStringLiteral("FCX");

    const QByteArray record = socio.encode();
    QCOMPARE(record.mid(0, 51), QByteArray(1, char(50)) + QByteArray(50, 'n'));
    // "  Mario  " is trimmed to five characters before encoding; the byte after them is zero
    // padding.
    QCOMPARE(record.mid(51, 7), QByteArray("\x05Mario\0", 7));
    // The euro sign takes one byte in the code page, so "€ 12,50" is seven bytes with length byte
    // 7, and it decodes back unchanged.
    QCOMPARE(record.mid(102, 8), QByteArray("\x07\x80 12,50", 8));
    // "Città" plus a character the code page lacks gives six bytes, the last written as "?", which
    // is also what decoding returns.
    QCOMPARE(record.mid(327, 7), QByteArray("\x06"
                                            "Citt\xE0?",
                                            7));
    // "FCX" is cut to the province's width of two.
    QCOMPARE(record.mid(378, 3), QByteArray("\x02"
                                            "FC",
                                            3));

    const TSchedaSocio back = TSchedaSocio::decode(record);
    QCOMPARE(back.CognomeNome, QString(50, QLatin1Char('n')));
    QCOMPARE(back.Tessera, QStringLiteral("Mario"));
    QCOMPARE(back.Quota, QStringLiteral("€ 12,50"));
    QCOMPARE(back.Citta, QStringLiteral("Città?"));
}

void TstMemberArchive::decodeIgnoresJunkAndTrims() {
    // Starts from member 7's record and fills every byte after each text, up to the field's end,
    // with junk that decode must not read.
    QByteArray record = member(7).encode();
    // Junk after each text, and a stored text with blanks that the reader trims.
    for (const FieldSpec &spec : TSchedaSocio::fieldTable()) {
        // A field's text ends at offset + length, so the junk runs from offset + 1 + length up to
        // offset + width inclusive.
        const int length = static_cast<unsigned char>(record[spec.offset]);
        for (int b = spec.offset + 1 + length; b <= spec.offset + spec.width; ++b)
            record[b] = '\xA7';
    }
    const FieldSpec note = TSchedaSocio::field(MemberField::Note);
    // The note becomes length 4 with the text " ab ", which decode trims to "ab"; the byte after
    // it is junk.
    record.replace(note.offset, 6, QByteArray("\x04 ab \xA7", 6));
    // A length byte above the width reads as the width.
    const FieldSpec prov = TSchedaSocio::field(MemberField::Prov);
    // 9 is above the province's width of 2, so only the two bytes "MI" are read.
    record.replace(prov.offset, 3, QByteArray("\x09MI", 3));

    TSchedaSocio expected = member(7);
    expected.Note = QStringLiteral("ab");
    expected.Prov = QStringLiteral("MI");
    QCOMPARE(TSchedaSocio::decode(record), expected);
    // decodeField reads one field straight from the raw bytes and follows the same rules as
    // decode.
    QCOMPARE(TSchedaSocio::decodeField(record, MemberField::Note), QStringLiteral("ab"));
    QCOMPARE(TSchedaSocio::decodeField(record, MemberField::Desc03), QStringLiteral("7-24"));
}

// The operation number selects the call made in the switch of the test below.
void TstMemberArchive::missingArchiveCreatedByReading_data() {
    QTest::addColumn<int>("operation");
    QTest::newRow("count") << 0;
    QTest::newRow("forEach") << 1;
    QTest::newRow("read") << 2;
}

// Each reading call on a missing archive leaves an empty file behind. count gives 0 and forEach
// calls nothing, while read(1) throws because there is no first record.
void TstMemberArchive::missingArchiveCreatedByReading() {
    QFETCH(int, operation);
    QVERIFY(!QFile::exists(archive()));
    switch (operation) {
    case 0:
        QCOMPARE(MemberArchive::count(), 0);
        break;
    case 1: {
        int calls = 0;
        MemberArchive::forEach([&](int, const QByteArray &) { ++calls; });
        QCOMPARE(calls, 0);
        break;
    }
    case 2:
        QVERIFY_THROWS_EXCEPTION(ArchiveError, MemberArchive::read(1));
        break;
    }
    QVERIFY(QFileInfo(archive()).isFile());
    QCOMPARE(QFileInfo(archive()).size(), qint64(0));
}

void TstMemberArchive::appendNumbersFromCount() {
    // Numbers start at 1: appending to an empty archive gives record 1 and a file of exactly one
    // record.
    QCOMPARE(MemberArchive::append(member(1)), 1);
    QCOMPARE(QFileInfo(archive()).size(), qint64(RecordSize));

    QByteArray content = fileBytes(archive());
    // Records written straight into the file count too, since the count comes from the file
    // itself; append then returns count + 1, here 42.
    for (int k = 2; k <= 41; ++k)
        content += member(k).encode();
    writeBytes(archive(), content);
    QCOMPARE(MemberArchive::count(), 41);
    QCOMPARE(MemberArchive::append(member(42)), 42);
    QCOMPARE(MemberArchive::count(), 42);
    QCOMPARE(MemberArchive::read(42), member(42));
    QCOMPARE(MemberArchive::read(1), member(1));
}

void TstMemberArchive::appendOverIncompleteRecord() {
    const QByteArray two = member(1).encode() + member(2).encode();
    // Two records and one stray byte make 5333 bytes, but count only sees the two complete
    // records.
    writeBytes(archive(), two + "\x5A");
    QCOMPARE(QFileInfo(archive()).size(), qint64(5333));
    QCOMPARE(MemberArchive::count(), 2);

    // The new record is written at 5332, the end of the last complete record, so the stray byte is
    // overwritten and the file ends at exactly three records.
    QCOMPARE(MemberArchive::append(member(3)), 3);
    const QByteArray after = fileBytes(archive());
    QCOMPARE(after.size(), 3 * RecordSize);
    QCOMPARE(after.left(5332), two);
    QCOMPARE(after.mid(5332), member(3).encode());
}

void TstMemberArchive::overwriteThirdOfFive() {
    QByteArray content;
    for (int k = 1; k <= 5; ++k)
        content += member(k).encode();
    writeBytes(archive(), content);

    // Record numbers are 1-based, so record 3 is the bytes starting at 2 × RecordSize.
    MemberArchive::overwrite(3, member(30));

    const QByteArray after = fileBytes(archive());
    QCOMPARE(after.size(), 5 * RecordSize);
    QCOMPARE(MemberArchive::count(), 5);
    // Records 1, 2, 4 and 5 must keep their bytes exactly; only the third changes, and the file
    // does not grow.
    for (int k : {1, 2, 4, 5})
        QCOMPARE(after.mid((k - 1) * RecordSize, RecordSize),
                 content.mid((k - 1) * RecordSize, RecordSize));
    QCOMPARE(after.mid(2 * RecordSize, RecordSize), member(30).encode());
    QCOMPARE(MemberArchive::read(3), member(30));
}

void TstMemberArchive::overwriteBeyondEndWritesNothing() {
    // Two records plus two stray bytes: record 3 does not exist, though the file is longer than
    // two records.
    const QByteArray before = member(1).encode() + member(2).encode() + "\x01\x02";
    writeBytes(archive(), before);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, MemberArchive::overwrite(3, member(9)));
    // The failed call must not touch the file, not even the stray bytes.
    QCOMPARE(fileBytes(archive()), before);
}

void TstMemberArchive::folderNamedRedoProFails_data() {
    QTest::addColumn<int>("operation");
    QTest::newRow("count") << 0;
    QTest::newRow("read") << 1;
    QTest::newRow("overwrite") << 2;
    QTest::newRow("append") << 3;
    QTest::newRow("forEach") << 4;
}

void TstMemberArchive::folderNamedRedoProFails() {
    QFETCH(int, operation);
    // Root ignores file permissions: a folder of that name is a file that cannot be opened.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Redo.pro")));
    // A file inside the directory lets the checks below show that no call removed or emptied it.
    writeBytes(archive() + QStringLiteral("/inside.txt"), "keep");

    switch (operation) {
    case 0:
        QVERIFY_THROWS_EXCEPTION(ArchiveError, MemberArchive::count());
        break;
    case 1:
        QVERIFY_THROWS_EXCEPTION(ArchiveError, MemberArchive::read(1));
        break;
    case 2:
        QVERIFY_THROWS_EXCEPTION(ArchiveError, MemberArchive::overwrite(1, member(1)));
        break;
    case 3:
        QVERIFY_THROWS_EXCEPTION(ArchiveError, MemberArchive::append(member(1)));
        break;
    case 4:
        QVERIFY_THROWS_EXCEPTION(ArchiveError,
                                 MemberArchive::forEach([](int, const QByteArray &) {}));
        break;
    }
    // Every call must throw and leave the directory, its single entry and that entry's bytes as
    // they were.
    QVERIFY(QFileInfo(archive()).isDir());
    QCOMPARE(QDir(archive()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("inside.txt")});
    QCOMPARE(fileBytes(archive() + QStringLiteral("/inside.txt")), QByteArray("keep"));
}

void TstMemberArchive::forEachDecodesSelectedFields() {
    QByteArray content;
    const int total = 300; // more than one block of the reader
    for (int k = 1; k <= total; ++k)
        content += member(k).encode();
    writeBytes(archive(), content);

    QStringList names;
    int last = 0;
    // Numbers must come in order from 1 with none skipped. Each callback gets the raw bytes of one
    // record, and two fields are decoded from them.
    MemberArchive::forEach([&](int number, const QByteArray &bytes) {
        QCOMPARE(number, last + 1);
        last = number;
        names << TSchedaSocio::decodeField(bytes, MemberField::CognomeNome) + QLatin1Char('|') +
                     TSchedaSocio::decodeField(bytes, MemberField::DataSca);
    });
    QCOMPARE(last, total);
    QCOMPARE(names.size(), total);
    // Field 0 of member k is "k-0" and field 15 is "k-15", so the first and last records read
    // "1-0|1-15" and "300-0|300-15".
    QCOMPARE(names.first(), QStringLiteral("1-0|1-15"));
    QCOMPARE(names.last(), QStringLiteral("300-0|300-15"));
}

QTEST_GUILESS_MAIN(TstMemberArchive)
#include "tst_memberarchive.moc"
