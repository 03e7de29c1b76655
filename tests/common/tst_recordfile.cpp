/*
 * Tests two pieces: the field codec and the fixed-size record file. The codec stores a text field
 * as one length byte followed by width bytes. Its results are checked as hex dumps, so a wrong
 * byte shows where it sits. The record-file tests first lay down raw bytes with the support
 * helpers and open them with record size Size. They then check count, read, append, overwrite and
 * forEach, and compare the file's bytes afterwards. Records are numbered from 1, and trailing
 * bytes shorter than a record are never counted as one.
 */
#include "support/TestSupport.h"

#include "common/FixedRecordFile.h"
#include "common/RecordCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Record k of size n: every byte tells its record, so a misplaced write shows.
QByteArray recordOf(int k, int size) {
    // The letter repeats every 26 records, so k=1 and k=27 both give "BBBBBBB"; the forEach test
    // stamps a number over the first bytes to tell such records apart.
    return QByteArray(size, static_cast<char>('A' + k % 26));
}

// Record size for every file test; the incomplete tails "xyz", "xy" and "tail" are all shorter
// than it.
constexpr int Size = 7;

} // namespace

class TstRecordFile : public QObject {
    Q_OBJECT

private slots:
    void init();

    void writeField_data();
    void writeField();
    void writeFieldLeavesOtherBytes();
    void readField_data();
    void readField();

    void missingFileCreatedEmpty();
    void countDropsIncompleteRecord();
    void appendOverIncompleteRecord();
    void overwriteInPlace();
    void overwriteBeyondEndWritesNothing();
    void readOutOfRange();
    void wrongRecordSizeWritesNothing();
    void folderOfThatNameIsLeftAlone();
    void forEachVisitsEveryRecordAcrossBlocks();
    void forEachOnEmptyFile();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("data.rec")); }
    // Recreated by init before each test function, so each test starts without data.rec.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstRecordFile::init() {
    // Replacing the pointer destroys the previous directory, which QTemporaryDir removes together
    // with its contents by default.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstRecordFile::writeField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("field"); // length byte + width bytes

    // Text shorter than the width: length byte 3, "abc", then zeroes up to width 5.
    QTest::newRow("short") << QStringLiteral("abc") << 5
                           << QByteArray("\x03"
                                         "abc\0\0",
                                         6);
    // Surrounding blanks are trimmed before counting: "Mario" gives length 5 and one zero to fill
    // width 6.
    QTest::newRow("trimmed") << QStringLiteral("  Mario  ") << 6
                             << QByteArray("\x05"
                                           "Mario\0",
                                           7);
    // Control characters count as trimmable too: the leading tab, CR and LF and the trailing 0x01
    // all go.
    QTest::newRow("controls trimmed") << QStringLiteral("\t\r\nab\x01") << 2
                                      << QByteArray("\x02"
                                                    "ab",
                                                    3);
    // Text is stored one byte per character in a single-byte code page: € becomes 0x80 and à
    // becomes 0xE0, so the length byte is 7.
    QTest::newRow("euro and accents")
        << QStringLiteral("€ città") << 8 << QByteArray("\x07\x80 citt\xE0\0", 9);
    QTest::newRow("not in code page") << QStringLiteral("Łódź") << 4
                                      << QByteArray("\x04?\xF3"
                                                    "d?",
                                                    5);
    // The emoji takes two UTF-16 units in QString but becomes one '?' byte, so "?x" has length 2.
    QTest::newRow("non-BMP one byte")
        << QStringLiteral("\U0001F600x") << 3 << QByteArray("\x02?x\0", 4);
    QTest::newRow("cut to width") << QStringLiteral("abcdefg") << 3
                                  << QByteArray("\x03"
                                                "abc",
                                                4);
    // The cut happens on encoded bytes: four € give four 0x80 bytes, and only the first two fit
    // width 2.
    QTest::newRow("cut after encoding")
        << QStringLiteral("€€€€") << 2 << QByteArray("\x02\x80\x80", 3);
    // Trimming happens before the cut, so "ab cd" cut to 3 keeps its trailing blank.
    QTest::newRow("cut, then not re-trimmed") << QStringLiteral("ab cd") << 3
                                              << QByteArray("\x03"
                                                            "ab ",
                                                            4);
    // Empty and blank-only text both store length 0 and fill the whole width with zeroes.
    QTest::newRow("empty") << QString() << 3 << QByteArray("\0\0\0\0", 4);
    QTest::newRow("blank only") << QStringLiteral("   ") << 2 << QByteArray("\0\0\0", 3);
    // 300 characters are cut to the width of 250, and the length byte is 0xFA (250).
    QTest::newRow("width 250") << QString(300, QLatin1Char('x')) << 250
                               << (QByteArray(1, '\xFA') + QByteArray(250, 'x'));
}

void TstRecordFile::writeField() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, field);

    // Junk before: the writer zeroes what follows its text.
    QByteArray record(width + 1, '\xFF');
    // The buffer is exactly one length byte plus width bytes, so any 0xFF the writer failed to
    // overwrite stays visible.
    RecordCodec::writeField(record, FieldSpec{0, width}, text);
    QCOMPARE(record.toHex(' '), field.toHex(' '));
}

void TstRecordFile::writeFieldLeavesOtherBytes() {
    QByteArray record(20, '\xEE');
    // A field at offset 5 with width 4 covers bytes 5 to 9; the 0xEE bytes on both sides must stay
    // untouched.
    RecordCodec::writeField(record, FieldSpec{5, 4}, u"ok");
    QCOMPARE(
        record.toHex(' '),
        (QByteArray(5, '\xEE') + QByteArray("\x02ok\0\0", 5) + QByteArray(10, '\xEE')).toHex(' '));
    // Offset 15 and width 5 need bytes 15 to 20, one byte past this 20-byte record.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             RecordCodec::writeField(record, FieldSpec{15, 5}, u"x"));
}

void TstRecordFile::readField_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");

    QTest::newRow("junk after text ignored") << QByteArray("\x03"
                                                           "abcXYZ",
                                                           7)
                                             << 0 << 6 << QStringLiteral("abc");
    // A length byte of 0xC8 (200) is clamped to the width, so only "abcd" is read.
    QTest::newRow("length above width clamped") << QByteArray("\xC8"
                                                              "abcdef",
                                                              7)
                                                << 0 << 4 << QStringLiteral("abcd");
    // 0xFF (255) is clamped to 250.
    QTest::newRow("length 255") << (QByteArray(1, '\xFF') + QByteArray(250, 'z')) << 0 << 250
                                << QString(250, QLatin1Char('z'));
    QTest::newRow("euro and accents")
        << QByteArray("\x04\x80\xE8\xEC\xF9", 5) << 0 << 4 << QStringLiteral("€èìù");
    // Bytes with no character in the code page read back as the code points of the same value.
    QTest::newRow("undefined bytes") << QByteArray("\x05\x81\x8D\x8F\x90\x9D", 6) << 0 << 5
                                     << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    // Unlike the writer, the reader keeps surrounding blanks.
    QTest::newRow("not trimmed") << QByteArray("\x03 a \0", 5) << 0 << 4 << QStringLiteral(" a ");
    // The field starts at byte 4, whose 0x02 is the length; the bytes before it belong to
    // something else.
    QTest::newRow("at offset") << QByteArray("\x09xxx\x02hi\0", 8) << 4 << 3
                               << QStringLiteral("hi");
    QTest::newRow("empty") << QByteArray("\0abc", 4) << 0 << 3 << QString();
}

void TstRecordFile::readField() {
    QFETCH(QByteArray, record);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(RecordCodec::readField(record, FieldSpec{offset, width}), text);
}

void TstRecordFile::missingFileCreatedEmpty() {
    QVERIFY(!QFile::exists(path()));
    {
        FixedRecordFile file(path(), Size);
        QCOMPARE(file.count(), qint64(0));
    }
    // Opening a missing file creates it, even when nothing is written.
    QVERIFY(QFile::exists(path()));
    QCOMPARE(QFileInfo(path()).size(), qint64(0));
}

void TstRecordFile::countDropsIncompleteRecord() {
    // Two whole records plus a 3-byte tail: count is 2, and record 3 does not exist.
    writeBytes(path(), recordOf(1, Size) + recordOf(2, Size) + "xyz");
    FixedRecordFile file(path(), Size);
    QCOMPARE(file.count(), qint64(2));
    QCOMPARE(file.read(2), recordOf(2, Size));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.read(3));
}

void TstRecordFile::appendOverIncompleteRecord() {
    writeBytes(path(), recordOf(1, Size) + recordOf(2, Size) + "xyz");
    {
        FixedRecordFile file(path(), Size);
        // append returns the new record's number and writes at byte 2*Size, over the tail, so the
        // file ends with no leftover "xyz".
        QCOMPARE(file.append(recordOf(3, Size)), qint64(3));
        QCOMPARE(file.count(), qint64(3));
        QCOMPARE(file.append(recordOf(4, Size)), qint64(4));
    }
    QCOMPARE(fileBytes(path()),
             recordOf(1, Size) + recordOf(2, Size) + recordOf(3, Size) + recordOf(4, Size));
}

void TstRecordFile::overwriteInPlace() {
    QByteArray before;
    for (int k = 1; k <= 5; ++k)
        before += recordOf(k, Size);
    writeBytes(path(), before);
    {
        FixedRecordFile file(path(), Size);
        file.overwrite(3, recordOf(20, Size));
        QCOMPARE(file.count(), qint64(5));
        QCOMPARE(file.read(3), recordOf(20, Size));
    }
    QByteArray expected = before;
    // Record 3 starts at byte (3-1)*Size = 14.
    expected.replace(2 * Size, Size, recordOf(20, Size));
    QCOMPARE(fileBytes(path()), expected);
}

void TstRecordFile::overwriteBeyondEndWritesNothing() {
    const QByteArray before = recordOf(1, Size) + recordOf(2, Size) + "xy";
    writeBytes(path(), before);
    {
        FixedRecordFile file(path(), Size);
        // With 2 records and a 2-byte tail, neither 3 nor 5 exists, and 0 is below the first
        // number; overwrite never extends the file.
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.overwrite(3, recordOf(9, Size)));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.overwrite(5, recordOf(9, Size)));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.overwrite(0, recordOf(9, Size)));
    }
    QCOMPARE(fileBytes(path()), before);
}

void TstRecordFile::readOutOfRange() {
    writeBytes(path(), recordOf(1, Size));
    FixedRecordFile file(path(), Size);
    // Both 0 and 2 fall outside 1..count for a one-record file.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.read(0));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.read(2));
    QCOMPARE(file.read(1), recordOf(1, Size));
}

void TstRecordFile::wrongRecordSizeWritesNothing() {
    writeBytes(path(), recordOf(1, Size));
    {
        FixedRecordFile file(path(), Size);
        // A record that is too short or too long is refused, for append and overwrite alike.
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append(recordOf(2, Size - 1)));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.overwrite(1, recordOf(2, Size + 1)));
    }
    QCOMPARE(fileBytes(path()), recordOf(1, Size));
}

void TstRecordFile::folderOfThatNameIsLeftAlone() {
    // Root ignores permissions, so a folder stands for a file that cannot be opened.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data.rec")));
    writeBytes(path() + QStringLiteral("/inside"), "keep");
    // The constructor throws, and the folder with its contents must survive the failed open.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, (void)FixedRecordFile(path(), Size));
    QVERIFY(QFileInfo(path()).isDir());
    QCOMPARE(fileBytes(path() + QStringLiteral("/inside")), QByteArray("keep"));
}

void TstRecordFile::forEachVisitsEveryRecordAcrossBlocks() {
    // More than two blocks and a partial block, plus an incomplete tail that is not a record.
    const int total = 2 * FixedRecordFile::BlockRecords + 17;
    QByteArray content;
    for (int k = 1; k <= total; ++k) {
        QByteArray record = recordOf(k, Size);
        // The first four bytes become the zero-padded number, e.g. k=7 gives "0007BBB".
        record.replace(0, 4, QByteArray::number(k).rightJustified(4, '0'));
        content += record;
    }
    writeBytes(path(), content + "tail");

    FixedRecordFile file(path(), Size);
    qint64 expected = 1;
    QByteArray seen;
    // The callback gets each record's 1-based number and its Size bytes, in file order.
    file.forEach([&](qint64 number, const QByteArray &bytes) {
        QCOMPARE(number, expected++);
        QCOMPARE(bytes.size(), Size);
        seen += bytes;
    });
    // After the last call, expected is one past total, so no record was skipped or repeated.
    QCOMPARE(expected, qint64(total + 1));
    QCOMPARE(seen, content);
}

void TstRecordFile::forEachOnEmptyFile() {
    FixedRecordFile file(path(), Size);
    int calls = 0;
    file.forEach([&](qint64, const QByteArray &) { ++calls; });
    QCOMPARE(calls, 0);
    // The callback is never called, and the empty file created by the constructor remains.
    QVERIFY(QFile::exists(path()));
}

QTEST_GUILESS_MAIN(TstRecordFile)
#include "tst_recordfile.moc"
