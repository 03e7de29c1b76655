// Nothing lost: every file the program replaces, and every record it rewrites, is the old
// one or the new one whatever fails, and a failure is never reported as a success. A full
// disk is a file-size limit in a child process; a disk that fails at any step is the file
// layer's seam.
#include "support/ChildProcess.h"
#include "support/TestSupport.h"

#include "access/Crypt.h"
#include "access/forms/TfrmCambiaPassword.h"
#include "access/forms/TfrmPassword.h"
#include "app/forms/Startup.h"
#include "app/forms/TfrmAvvio.h"
#include "common/FileLayer.h"
#include "common/FixedRecordFile.h"
#include "common/ReportPage.h"
#include "common/SafeWrite.h"
#include "common/forms/ClickableLabel.h"
#include "common/forms/FilePicker.h"
#include "common/forms/ReportPrinter.h"
#include "journal/JournalArchive.h"
#include "journal/forms/TfrmExpMovimenti.h"
#include "journal/forms/TfrmMovimenti.h"
#include "journal/forms/TfrmStampaMovimento.h"
#include "members/FotoSocio.h"
#include "members/MemberArchive.h"
#include "members/forms/TfrmAnagrafica.h"
#include "members/forms/TfrmExpAnagrafica.h"
#include "members/forms/TfrmStampaAna.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString changeFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
const QString exportFailure =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                   "Accertarsi che il file di Excel non sia già aperto.");
const QString printFailure =
    QStringLiteral("Attenzione: si è verificato un errore durante la stampa e il documento non "
                   "è stato stampato.");

// Distinct bytes, so that a file made of parts of two versions never equals either.
QByteArray pattern(int size, char seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7 + i / 251);
    return bytes;
}

TSchedaSocio member(const QString &name) {
    TSchedaSocio record;
    record.CognomeNome = name;
    record.Quota = QStringLiteral("25,00");
    record.DataSca = QStringLiteral("31/12/2026");
    record.Preavviso = QStringLiteral("10");
    record.Note = name.repeated(20);
    return record;
}

TSchedaMovimento movement(const QString &reason) {
    TSchedaMovimento record;
    record.Entrata = MovementFlag::Si;
    record.Uscita = MovementFlag::No;
    record.Saldato = MovementFlag::No;
    record.Data = QStringLiteral("10/03/2024");
    record.DataSca = QStringLiteral("10/04/2024");
    record.Preavviso = QStringLiteral("5");
    record.Causale = reason;
    record.Importo = QStringLiteral("12,50");
    record.Totale = QStringLiteral("+12,50");
    record.Pagatore = QStringLiteral("Rossi Mario");
    record.Beneficiario = QStringLiteral("Associazione");
    return record;
}

// A picture whose JPEG has a given size range: noise does not compress.
QImage noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}

qint64 jpegSize(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpg").write(image);
    return bytes.size();
}

// The messages a child saw, handed back to the test.
QByteArray reportOf(const QList<MessageSpy::Shown> &shown) {
    QStringList lines;
    for (const MessageSpy::Shown &box : shown)
        lines << QString::number(int(box.kind)) + QLatin1Char('|') + box.text;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << lines;
    return bytes;
}

QStringList messagesIn(const ChildResult &result) {
    QStringList lines;
    QDataStream stream(result.report);
    stream >> lines;
    return lines;
}

QString line(Messages::Kind kind, const QString &text) {
    return QString::number(int(kind)) + QLatin1Char('|') + text;
}

// Files of the folder other than the given ones: temporary or undo files left behind.
QStringList strayFiles(const QString &folder, const QStringList &expected) {
    QStringList stray = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : expected)
        stray.removeAll(name);
    return stray;
}

} // namespace

class TestReliability : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Files replaced whole.
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void anyFailingStepKeepsTheOldFile();
    void anyFailingStepOfAPiecewiseWrite();
    void leftoversAreRemovedByTheNextWrite();
    void killedWritersFileGoesAtTheNextWrite();
    void pdfOnFullDiskKeepsTheOldFile();
    void printFromPreviewToFileOnFullDisk();
    void onlyWholePdfsCount();

    // Records rewritten in place.
    void failedRewriteOrAppendChangesNothing();
    void rewriteOnFullDiskChangesNothing();
    void crashMidRewriteIsRolledBack();
    void incompleteUndoIsDropped();
    void staleOrMalformedUndoChangesNothing_data();
    void staleOrMalformedUndoChangesNothing();

    // The windows, on a full disk.
    void passwordChangeOnFullDisk();
    void exportsOnFullDisk_data();
    void exportsOnFullDisk();
    void recordPhotoOnFullDisk();
    void savedPhotoOnFullDisk();
    void recordSaveOnFullDisk_data();
    void recordSaveOnFullDisk();
    void printToFileOnFullDisk_data();
    void printToFileOnFullDisk();

private:
    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<MessageSpy> messages;
};

void TestReliability::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
}

void TestReliability::init() {
    folder = std::make_unique<TempProgramFolder>();
    messages = std::make_unique<MessageSpy>();
}

void TestReliability::cleanup() {
    FileLayer::setSpaceLeft(-1);
    FileLayer::setFailingStep(-1);
    SafeWrite::setFailWrites(false);
    ReportPrinter::resetHandler();
    FilePicker::resetAnswer();
    for (QWidget *form : std::initializer_list<QWidget *>{frmAnagrafica, frmMovimenti,
                                                          frmCambiaPassword, frmPassword, frmAvvio})
        form->hide();
    messages.reset();
    folder.reset();
}

void TestReliability::fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("written");
    // Small files are the dangerous ones: their bytes wait in a buffer until the last flush.
    QTest::newRow("nothing fits") << qint64(0) << 40 << false;
    QTest::newRow("small, one byte short") << qint64(39) << 40 << false;
    QTest::newRow("large, cut at a page") << qint64(4096) << 100000 << false;
    QTest::newRow("large, one byte short") << qint64(99999) << 100000 << false;
    QTest::newRow("fits exactly") << qint64(40) << 40 << true;
}

void TestReliability::fullDiskKeepsTheOldFile() {
    QFETCH(qint64, limit);
    QFETCH(int, size);
    QFETCH(bool, written);
    const QString target = folder->file(QStringLiteral("unins000.dll"));
    const QByteArray old = pattern(30, 'a');
    const QByteArray fresh = pattern(size, 'k');
    writeBytes(target, old);

    const ChildResult outcome = inChild(
        [&] { return QByteArray(SafeWrite::writeFile(target, fresh) ? "written" : "failed"); },
        limit);
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.report, QByteArray(written ? "written" : "failed"));
    QCOMPARE(fileBytes(target), written ? fresh : old);
    QCOMPARE(strayFiles(folder->path(), {QStringLiteral("unins000.dll")}), QStringList());
}

void TestReliability::anyFailingStepKeepsTheOldFile() {
    const QString target = folder->file(QStringLiteral("Redo.xls"));
    const QByteArray old = pattern(500, 'a');
    const QByteArray fresh = pattern(9000, 'k');
    writeBytes(target, old);

    // A fault at each step of the write in turn: a write, the sync, the rename. The last
    // step, syncing the folder, comes when the new file is already in place.
    FileLayer::setFailingStep(-1);
    QVERIFY(SafeWrite::writeFile(target, old));
    const int steps = FileLayer::steps();
    QVERIFY(steps >= 4);
    for (int step = 0; step < steps; ++step) {
        if (step == steps - 1) {
            FileLayer::setFailingStep(step);
            QVERIFY(SafeWrite::writeFile(target, fresh));
            QCOMPARE(fileBytes(target), fresh);
            writeBytes(target, old);
            continue;
        }
        FileLayer::setFailingStep(step);
        QVERIFY2(!SafeWrite::writeFile(target, fresh), qPrintable(QString::number(step)));
        QCOMPARE(fileBytes(target), old);
        QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Redo.xls")}), QStringList());
    }
    FileLayer::setFailingStep(-1);

    // A disk that fills after any number of bytes, the last one included.
    for (qint64 left : {qint64(0), qint64(1), qint64(4095), qint64(4096), qint64(8999)}) {
        FileLayer::setSpaceLeft(left);
        QVERIFY(!SafeWrite::writeFile(target, fresh));
        QCOMPARE(fileBytes(target), old);
        QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Redo.xls")}), QStringList());
    }
    FileLayer::setSpaceLeft(9000);
    QVERIFY(SafeWrite::writeFile(target, fresh));
    QCOMPARE(fileBytes(target), fresh);
}

void TestReliability::anyFailingStepOfAPiecewiseWrite() {
    // Pieces written by the writer's own thread, over an old file of a few megabytes that is
    // held open across the rename: the new file comes out whole and in order, and a fault at
    // any step before the folder's sync keeps the old one.
    const QString target = folder->file(QStringLiteral("Redo.xls"));
    const QByteArray old = pattern(3 << 20, 'a');
    const QByteArray fresh = pattern((5 << 20) + 123, 'k');
    const qsizetype piece = 1 << 20;
    const auto write = [&] {
        return SafeWrite::writeFile(target, [&](const SafeWrite::PutPiece &put) {
            QByteArray buffer(piece, Qt::Uninitialized);
            for (qsizetype at = 0; at < fresh.size(); at += piece) {
                const qsizetype length = std::min(piece, fresh.size() - at);
                std::memcpy(buffer.data(), fresh.constData() + at, size_t(length));
                if (!put(buffer, length))
                    return false;
            }
            return true;
        });
    };

    writeBytes(target, old);
    FileLayer::setFailingStep(-1);
    QVERIFY(write());
    QVERIFY(fileBytes(target) == fresh);
    const int steps = FileLayer::steps();
    QCOMPARE(steps, 6 + 3);
    for (int step = 0; step < steps - 1; ++step) {
        writeBytes(target, old);
        FileLayer::setFailingStep(step);
        QVERIFY2(!write(), qPrintable(QString::number(step)));
        QVERIFY2(fileBytes(target) == old, qPrintable(QString::number(step)));
        QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Redo.xls")}), QStringList());
    }
    FileLayer::setFailingStep(-1);
    writeBytes(target, old);
    FileLayer::setSpaceLeft(fresh.size() - 1);
    QVERIFY(!write());
    QVERIFY(fileBytes(target) == old);
    FileLayer::setSpaceLeft(-1);
}

void TestReliability::leftoversAreRemovedByTheNextWrite() {
    // Every writer: a file written whole, one written piece by piece, a PDF printed into it.
    ReportDocument document;
    document.pages = {ReportPage{}};
    const QList<std::function<bool(const QString &)>> writers = {
        [](const QString &target) { return SafeWrite::writeFile(target, "new"); },
        [](const QString &target) {
            return SafeWrite::writeFile(target, [](const SafeWrite::PutPiece &put) {
                QByteArray piece("new");
                return put(piece, piece.size());
            });
        },
        [&document](const QString &target) { return ReportPrinter::toPdf(document, target); }};
    for (const auto &write : writers) {
        TempProgramFolder own;
        const QString target = own.file(QStringLiteral("Redo.xls"));
        writeBytes(target, "old");
        // Left by crashes: only these are removed.
        const QStringList leftovers = {QStringLiteral("Redo.xls.tarvello-tmp-aB3xYz"),
                                       QStringLiteral("Redo.xls.tarvello-tmp-X00000")};
        // The user's own copies, other files' leftovers, leftovers of the older kind, names
        // that only look alike, and the temporary file of another copy writing right now.
        const QStringList others = {QStringLiteral("Redo.xls.Backup"),
                                    QStringLiteral("Redo.xls.Copia1"),
                                    QStringLiteral("Redo.xls.2024v1"),
                                    QStringLiteral("Redo.xls.aB3xYz"),
                                    QStringLiteral("Redo.pro.tarvello-tmp-aB3xYz"),
                                    QStringLiteral("Redo.xls.tarvello-tmp-aB3xY"),
                                    QStringLiteral("Redo.xls.tarvello-tmp-aB3xYz1"),
                                    QStringLiteral("Redo.xls.tarvello-tmp-ab-xyz"),
                                    QStringLiteral("Redo.xls.tarvello-tmp-InUse1")};
        for (const QString &name : leftovers + others)
            writeBytes(own.file(name), "x");
        const int inUse =
            ::open(QFile::encodeName(own.file(others.last())).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(::flock(inUse, LOCK_EX) == 0);

        QVERIFY(write(target));
        ::close(inUse);
        QStringList expected = others;
        expected << QStringLiteral("Redo.xls");
        expected.sort();
        QCOMPARE(QDir(own.path()).entryList(QDir::Files, QDir::Name), expected);
        for (const QString &name : others)
            QCOMPARE(fileBytes(own.file(name)), QByteArray("x"));
    }
}

void TestReliability::killedWritersFileGoesAtTheNextWrite() {
    // A copy is killed while it writes Redo.xls: its temporary file stays while it lives, and
    // the next write after its death takes it away.
    const QString target = folder->file(QStringLiteral("Redo.xls"));
    writeBytes(target, "old");
    const RunningChild writer = startChild([&] {
        SafeWrite::writeFile(target, [](const SafeWrite::PutPiece &put) -> bool {
            QByteArray piece("half of it");
            put(piece, piece.size());
            for (;;)
                ::pause();
        });
        return QByteArray();
    });
    QVERIFY(writer.pid > 0);
    // Never left running when a check fails.
    auto killed = qScopeGuard([&] {
        ::kill(writer.pid, SIGKILL);
        finishChild(writer);
    });
    QStringList during;
    QTRY_COMPARE((during = strayFiles(folder->path(), {QStringLiteral("Redo.xls")})).size(), 1);
    QVERIFY(SafeWrite::isTemporaryOf(during.first(), QStringLiteral("Redo.xls")));

    QVERIFY(SafeWrite::writeFile(target, "while it writes"));
    QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Redo.xls")}), during);
    killed.dismiss();
    ::kill(writer.pid, SIGKILL);
    QCOMPARE(finishChild(writer).status, -1);
    QVERIFY(SafeWrite::writeFile(target, "after its death"));
    QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Redo.xls")}), QStringList());
    QCOMPARE(fileBytes(target), QByteArray("after its death"));
}

void TestReliability::pdfOnFullDiskKeepsTheOldFile() {
    const QString target = folder->file(QStringLiteral("Elenco.pdf"));
    const QByteArray old = "%PDF-1.4 an earlier print";
    writeBytes(target, old);
    ReportDocument document;
    document.name = QStringLiteral("Riepilogo dati");
    ReportPage page;
    page.size = QSizeF(210, 297);
    for (int row = 0; row < 60; ++row) {
        ReportItem text;
        text.kind = ReportItem::Kind::Text;
        text.rect = QRectF(10, 10 + row * 4.5, 190, 4);
        text.text = QStringLiteral("Riga %1 del riepilogo").arg(row);
        text.font = {QStringLiteral("Courier New"), 9, false, true};
        page.items.append(text);
    }
    document.pages = {page, page};

    const ChildResult outcome = inChild(
        [&] { return QByteArray(ReportPrinter::toPdf(document, target) ? "written" : "failed"); },
        2000);
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.report, QByteArray("failed"));
    QCOMPARE(fileBytes(target), old);
    QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Elenco.pdf")}), QStringList());

    // With room on the disk the same print is whole and readable.
    QVERIFY(ReportPrinter::toPdf(document, target));
    QVERIFY(ReportPrinter::isCompletePdf(fileBytes(target)));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {target, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(20000));
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput())
                .contains(QStringLiteral("Riga 59 del riepilogo")));
}

void TestReliability::printFromPreviewToFileOnFullDisk() {
    // Printing to a file from the print preview goes the same way as from the print dialog.
    const QString target = folder->file(QStringLiteral("Anteprima.pdf"));
    writeBytes(target, "%PDF-1.4 an earlier print");
    ReportDocument document;
    document.pages = {ReportPage::a4Portrait()};
    document.pages[0].addText(QRectF(20, 20, 150, 10), QStringLiteral("Anteprima di stampa"),
                              {QStringLiteral("Arial"), 12, false, false});
    auto printFromPreview = [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        ReportPrinter::previewPaint(nullptr, document, printer);
        return reportOf(messages->shown);
    };

    const ChildResult outcome = inChild(printFromPreview, 1000);
    QCOMPARE(messagesIn(outcome), QStringList({line(Messages::Kind::Error, printFailure)}));
    QCOMPARE(fileBytes(target), QByteArray("%PDF-1.4 an earlier print"));
    QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Anteprima.pdf")}), QStringList());

    printFromPreview();
    QVERIFY(messages->shown.isEmpty());
    QVERIFY(ReportPrinter::isCompletePdf(fileBytes(target)));
}

void TestReliability::onlyWholePdfsCount() {
    ReportDocument document;
    ReportPage page;
    page.size = QSizeF(210, 297);
    document.pages = {page};
    const QString path = folder->file(QStringLiteral("whole.pdf"));
    QVERIFY(ReportPrinter::toPdf(document, path));
    const QByteArray whole = fileBytes(path);
    QVERIFY(ReportPrinter::isCompletePdf(whole));
    // Cut anywhere, it is not whole; nor with a byte lost in the middle.
    for (qsizetype length = 0; length < whole.size(); length += std::max<qsizetype>(1, length / 3))
        QVERIFY2(!ReportPrinter::isCompletePdf(whole.left(length)),
                 qPrintable(QString::number(length)));
    QVERIFY(!ReportPrinter::isCompletePdf(whole.left(whole.size() / 2) +
                                          whole.mid(whole.size() / 2 + 1)));
}

void TestReliability::failedRewriteOrAppendChangesNothing() {
    const QString path = MemberArchive::path();
    // Four records: the fourth spans a page boundary (bytes 7998 to 10663).
    for (int i = 1; i <= 4; ++i)
        MemberArchive::append(member(QStringLiteral("Socio %1").arg(i)));
    const QByteArray before = fileBytes(path);
    const TSchedaSocio fresh = member(QStringLiteral("Nuovo nome"));

    auto attempt = [&](bool rewrite) {
        try {
            if (rewrite)
                MemberArchive::overwrite(4, fresh);
            else
                MemberArchive::append(fresh);
            return true;
        } catch (const ArchiveError &) {
            return false;
        }
    };

    for (bool rewrite : {true, false}) {
        // Count the steps of a successful save, then fail each in turn.
        FileLayer::setFailingStep(-1);
        QVERIFY(attempt(rewrite));
        const int steps = FileLayer::steps();
        writeBytes(path, before);
        for (int step = 0; step < steps; ++step) {
            FileLayer::setFailingStep(step);
            const bool saved = attempt(rewrite);
            FileLayer::setFailingStep(-1);
            const QString where = QStringLiteral("%1 step %2").arg(rewrite).arg(step);
            if (rewrite && step == steps - 1) {
                // Syncing the folder once the undo file is gone: the record already stands.
                QVERIFY(saved);
                QCOMPARE(MemberArchive::read(4), fresh);
                writeBytes(path, before);
                continue;
            }
            // The next access sees the old archive (after any roll back), never a mix.
            QCOMPARE(MemberArchive::count(), 4);
            QVERIFY2(!saved, qPrintable(where));
            QVERIFY2(fileBytes(path) == before, qPrintable(where));
            QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Redo.pro")}), QStringList());
        }
        // A disk that fills part-way: through the undo file, or, for a rewrite, once the
        // undo file is written, through the record itself.
        const qint64 undoSize =
            FixedRecordFile::undoRecord(0, before.left(2666), before.left(2666)).size();
        QList<qint64> spaces = {0, 1, 100, 2665};
        if (rewrite)
            spaces << undoSize - 1 << undoSize << undoSize + 1 << undoSize + 2665;
        for (qint64 left : spaces) {
            FileLayer::setSpaceLeft(left);
            QVERIFY(!attempt(rewrite));
            FileLayer::setSpaceLeft(-1);
            QCOMPARE(MemberArchive::count(), 4);
            QCOMPARE(fileBytes(path), before);
        }
    }
    QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Redo.pro")}), QStringList());
}

void TestReliability::rewriteOnFullDiskChangesNothing() {
    // On a real full disk (a file-size limit, below the size of the undo file), a rewrite
    // fails before the archive is touched; one with room succeeds.
    const QString path = JournalArchive::path(QStringLiteral("2024"));
    for (int i = 1; i <= 3; ++i)
        JournalArchive::append(path, movement(QStringLiteral("Quota %1").arg(i)));
    const QByteArray before = fileBytes(path);
    const TSchedaMovimento fresh = movement(QStringLiteral("Rimborso spese"));

    auto rewrite = [&](qint64 limit) {
        return inChild(
            [&] {
                try {
                    JournalArchive::overwrite(path, 3, fresh);
                    return QByteArray("written");
                } catch (const ArchiveError &) {
                    return QByteArray("failed");
                }
            },
            limit);
    };
    const ChildResult full = rewrite(3000);
    QCOMPARE(full.report, QByteArray("failed"));
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(JournalArchive::count(path), 3);

    const ChildResult room = rewrite(before.size());
    QCOMPARE(room.report, QByteArray("written"));
    QCOMPARE(JournalArchive::read(path, 3), fresh);
    QCOMPARE(fileBytes(path).left(2 * TSchedaMovimento::RecordSize),
             before.left(2 * TSchedaMovimento::RecordSize));
    QCOMPARE(strayFiles(folder->path(), {QStringLiteral("2024.eur")}), QStringList());
}

void TestReliability::crashMidRewriteIsRolledBack() {
    // A movement record spanning offset 8192, cut there by a crash: its undo file was
    // synced before the archive was touched.
    const QString path = JournalArchive::path(QStringLiteral("2024"));
    for (int i = 1; i <= 4; ++i)
        JournalArchive::append(path, movement(QStringLiteral("Quota %1").arg(i)));
    const QByteArray before = fileBytes(path);
    const qint64 offset = 2 * TSchedaMovimento::RecordSize;
    const QByteArray oldRecord = before.mid(offset, TSchedaMovimento::RecordSize);
    const QByteArray newRecord = movement(QStringLiteral("Rimborso spese")).encode();
    QByteArray torn = before;
    torn.replace(offset, 8192 - offset, newRecord.left(8192 - offset));
    QVERIFY(torn != before);
    writeBytes(path, torn);
    writeBytes(FixedRecordFile::undoPath(path),
               FixedRecordFile::undoRecord(offset, oldRecord, newRecord));

    // Any access first rolls back: a list as well as a read.
    QList<QString> reasons;
    JournalArchive::forEach(path, [&](int, const QByteArray &bytes) {
        reasons << TSchedaMovimento::decodeField(bytes, MovementField::Causale);
    });
    QCOMPARE(reasons, QList<QString>({"Quota 1", "Quota 2", "Quota 3", "Quota 4"}));
    QCOMPARE(fileBytes(path), before);
    QVERIFY(!QFile::exists(FixedRecordFile::undoPath(path)));

    // An undo file left after the new record was whole rolls it back as well: the save was
    // never reported.
    QByteArray whole = before;
    whole.replace(offset, newRecord.size(), newRecord);
    writeBytes(path, whole);
    writeBytes(FixedRecordFile::undoPath(path),
               FixedRecordFile::undoRecord(offset, oldRecord, newRecord));
    QCOMPARE(JournalArchive::count(path), 4);
    QCOMPARE(fileBytes(path), before);
}

void TestReliability::incompleteUndoIsDropped() {
    const QString path = MemberArchive::path();
    for (int i = 1; i <= 3; ++i)
        MemberArchive::append(member(QStringLiteral("Socio %1").arg(i)));
    const QByteArray before = fileBytes(path);
    // The crash came once the second record held its new bytes, which the undo file names.
    const QByteArray undo = FixedRecordFile::undoRecord(
        TSchedaSocio::RecordSize, pattern(TSchedaSocio::RecordSize, 'z'),
        before.mid(TSchedaSocio::RecordSize, TSchedaSocio::RecordSize));
    QByteArray damaged = undo;
    damaged[100] = char(damaged[100] ^ 1);

    // Cut at any length or damaged: the archive was not touched after it, so it stays as it
    // is and the undo file goes.
    QList<QByteArray> cases = {damaged};
    for (qsizetype length = 0; length < undo.size(); length += 97)
        cases << undo.left(length);
    cases << undo.left(undo.size() - 1);
    for (const QByteArray &content : cases) {
        writeBytes(FixedRecordFile::undoPath(path), content);
        QCOMPARE(MemberArchive::count(), 3);
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFile::exists(FixedRecordFile::undoPath(path)));
        QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Redo.pro")}), QStringList());
    }
    // The whole one is applied.
    writeBytes(FixedRecordFile::undoPath(path), undo);
    QCOMPARE(MemberArchive::count(), 3);
    QCOMPARE(fileBytes(path).mid(TSchedaSocio::RecordSize, TSchedaSocio::RecordSize),
             pattern(TSchedaSocio::RecordSize, 'z'));
    QVERIFY(!QFile::exists(FixedRecordFile::undoPath(path)));
}

// An undo file as the program wrote it before it kept the new bytes: mark, offset, length,
// the old bytes and a checksum.
QByteArray undoOfOldFormat(qint64 offset, const QByteArray &oldBytes) {
    QByteArray content("TRVUNDO1");
    content.resize(20);
    qToLittleEndian<qint64>(offset, content.data() + 8);
    qToLittleEndian<quint32>(quint32(oldBytes.size()), content.data() + 16);
    content += oldBytes;
    return content + QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

void TestReliability::staleOrMalformedUndoChangesNothing_data() {
    // Which archive, and the undo file against its four records as they now are.
    QTest::addColumn<bool>("journal");
    QTest::addColumn<std::function<QByteArray(const QList<QByteArray> &, int)>>("undoOf");
    QTest::addColumn<bool>("setAside");
    using Records = const QList<QByteArray> &;
    // A crash on this computer while record 3 was being rewritten from "ours" to "new"; the
    // archive now there came from a backup or another computer, its record 3 is neither.
    const auto stale = [](Records, int size) {
        return FixedRecordFile::undoRecord(2 * size, pattern(size, 'o'), pattern(size, 'n'));
    };
    QTest::newRow("members restored from a backup") << false << std::function(stale) << true;
    QTest::newRow("journal copied from another computer") << true << std::function(stale) << true;
    // Malformed ones whose new bytes are what the archive holds there, so only the check of
    // their place keeps them from being applied.
    QTest::newRow("offset inside a record")
        << false << std::function([](Records records, int size) {
               const QByteArray now = (records[1] + records[2]).mid(100, size);
               return FixedRecordFile::undoRecord(size + 100, pattern(size, 'z'), now);
           })
        << true;
    QTest::newRow("two records long") << true << std::function([](Records records, int size) {
        return FixedRecordFile::undoRecord(size, pattern(2 * size, 'z'), records[1] + records[2]);
    }) << true;
    QTest::newRow("offset near 2^63") << false << std::function([](Records records, int size) {
        const qint64 huge = std::numeric_limits<qint64>::max() / size * size;
        return FixedRecordFile::undoRecord(huge, pattern(size, 'z'), records[2]);
    }) << true;
    QTest::newRow("negative offset") << false << std::function([](Records records, int size) {
        return FixedRecordFile::undoRecord(-qint64(size), pattern(size, 'z'), records[2]);
    }) << true;
    QTest::newRow("beyond the end") << false << std::function([](Records records, int size) {
        return FixedRecordFile::undoRecord(4 * size, pattern(size, 'z'), records[2]);
    }) << true;
    QTest::newRow("not an undo file") << false << std::function([](Records, int) {
        return QByteArray("Appunti del tesoriere, da non perdere.\n");
    }) << true;
    // From before the new bytes were kept: it cannot tell a foreign record from its own.
    QTest::newRow("old format, record changed") << false << std::function([](Records, int size) {
        return undoOfOldFormat(2 * size, pattern(size, 'o'));
    }) << true;
    QTest::newRow("old format, record as it says")
        << true << std::function([](Records records, int size) {
               return undoOfOldFormat(2 * size, records[2]);
           })
        << false;
}

void TestReliability::staleOrMalformedUndoChangesNothing() {
    QFETCH(bool, journal);
    QFETCH(std::function<QByteArray(const QList<QByteArray> &, int)>, undoOf);
    QFETCH(bool, setAside);
    const QString path =
        journal ? JournalArchive::path(QStringLiteral("2026")) : MemberArchive::path();
    const int size = journal ? TSchedaMovimento::RecordSize : TSchedaSocio::RecordSize;
    QList<QByteArray> records;
    for (int i = 1; i <= 4; ++i)
        records << (journal ? movement(QStringLiteral("Quota %1").arg(i)).encode()
                            : member(QStringLiteral("Socio %1").arg(i)).encode());
    writeBytes(path, records.join());
    const QByteArray undo = undoOf(records, size);
    writeBytes(FixedRecordFile::undoPath(path), undo);
    const auto count = [&] {
        return journal ? JournalArchive::count(path) : MemberArchive::count();
    };

    // Read as it is; the undo file is kept aside under a name that tells what it is.
    QCOMPARE(count(), 4);
    QCOMPARE(fileBytes(path), records.join());
    QVERIFY(!QFile::exists(FixedRecordFile::undoPath(path)));
    const QFileInfo undoName(FixedRecordFile::setAsidePrefix(path));
    const QStringList aside = undoName.dir().entryList({undoName.fileName() + u'*'});
    QCOMPARE(aside.size(), setAside ? 1 : 0);
    if (setAside)
        QCOMPARE(fileBytes(undoName.dir().filePath(aside.first())), undo);

    // Saved as usual afterwards.
    if (journal)
        JournalArchive::overwrite(path, 3, movement(QStringLiteral("Rimborso")));
    else
        MemberArchive::overwrite(3, member(QStringLiteral("Rossi Mario")));
    QCOMPARE(fileBytes(path).left(2 * size), records[0] + records[1]);
    QCOMPARE(fileBytes(path).mid(3 * size), records[3]);
    QCOMPARE(count(), 4);
}

void TestReliability::passwordChangeOnFullDisk() {
    const QString store = folder->file(QStringLiteral("unins000.dll"));
    writeBytes(store, "[Accesso]\r\nValore=" +
                          TCrypt::Encripta(QStringLiteral("VECCHIA")).toLatin1() + "\r\n");
    const QByteArray before = fileBytes(store);
    frmPassword->showEmpty();
    QTest::mouseClick(child<QPushButton>(frmPassword, QStringLiteral("btnCambiaPassword")),
                      Qt::LeftButton);
    QVERIFY(frmCambiaPassword->isVisible());
    child<QLineEdit>(frmCambiaPassword, QStringLiteral("txtPasswordOld"))->setText("vecchia");
    child<QLineEdit>(frmCambiaPassword, QStringLiteral("txtPasswordNew"))->setText("nuova");
    child<QLineEdit>(frmCambiaPassword, QStringLiteral("txtConferma"))->setText("nuova");

    const ChildResult outcome = inChild(
        [&] {
            QTest::mouseClick(child<QPushButton>(frmCambiaPassword, QStringLiteral("cmdOK")),
                              Qt::LeftButton);
            return reportOf(messages->shown);
        },
        10);
    QCOMPARE(outcome.status, 0);
    QCOMPARE(messagesIn(outcome), QStringList({line(Messages::Kind::Plain, changeFailure)}));
    QCOMPARE(fileBytes(store), before);
    QCOMPARE(strayFiles(folder->path(), {QStringLiteral("unins000.dll")}), QStringList());

    // The old password still opens the program.
    frmCambiaPassword->hide();
    frmPassword->showEmpty();
    child<QLineEdit>(frmPassword, QStringLiteral("txtPassword"))->setText("vecchia");
    QTest::mouseClick(child<QPushButton>(frmPassword, QStringLiteral("cmdOK")), Qt::LeftButton);
    QVERIFY(messages->shown.isEmpty());
    QVERIFY(frmAvvio->isVisible());
}

void TestReliability::exportsOnFullDisk_data() {
    QTest::addColumn<bool>("journal");
    QTest::newRow("members, Redo.xls") << false;
    QTest::newRow("journal, Movimenti.xls") << true;
}

void TestReliability::exportsOnFullDisk() {
    QFETCH(bool, journal);
    const QString name = journal ? QStringLiteral("Movimenti.xls") : QStringLiteral("Redo.xls");
    const QString xls = folder->file(name);
    writeBytes(xls, "previous export");
    std::unique_ptr<QWidget> window;
    if (journal) {
        frmMovimenti->setArchivePath(JournalArchive::path(QStringLiteral("2024")));
        JournalArchive::append(frmMovimenti->archivePath(), movement(QStringLiteral("Quota")));
        window = std::make_unique<TfrmExpMovimenti>(nullptr);
    } else {
        MemberArchive::append(member(QStringLiteral("Rossi Mario")));
        window = std::make_unique<TfrmExpAnagrafica>(nullptr);
    }
    window->show();
    OpenerSpy opener;

    const ChildResult outcome = inChild(
        [&] {
            QTest::mouseClick(child<ClickableLabel>(window.get(), QStringLiteral("cmdEsporta")),
                              Qt::LeftButton);
            return reportOf(messages->shown);
        },
        100);
    const QStringList shown = messagesIn(outcome);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1], line(Messages::Kind::Plain, exportFailure));
    QCOMPARE(fileBytes(xls), QByteArray("previous export"));
    QVERIFY(opener.calls(0, 300).isEmpty());
    QCOMPARE(
        strayFiles(folder->path(), {name, QStringLiteral("Redo.pro"), QStringLiteral("2024.eur")}),
        QStringList());
}

void TestReliability::recordPhotoOnFullDisk() {
    MemberArchive::append(member(QStringLiteral("Rossi Mario")));
    const QImage small(40, 30, QImage::Format_RGB32);
    QVERIFY(FotoSocio::save(QStringLiteral("1"), small));
    const QByteArray photoBefore = fileBytes(FotoSocio::path(QStringLiteral("1")));
    // A photo too big for what is left on the disk, yet small enough to sit in a buffer
    // until the last flush, where a lost write is easily missed.
    // The limit leaves room for the record and its undo file, which holds two records.
    const QImage own = noise(140, 105);
    const qint64 limit = 8000;
    QVERIFY2(jpegSize(own) > limit && jpegSize(own) < 16000,
             qPrintable(QString::number(jpegSize(own))));

    frmAvvio->show();
    frmAvvio->imgRedoClick();
    QVERIFY(frmAnagrafica->isVisible());
    QTest::mouseClick(child<ClickableLabel>(frmAnagrafica, QStringLiteral("cmdPrimo")),
                      Qt::LeftButton);
    QCOMPARE(child<QLabel>(frmAnagrafica, QStringLiteral("lblPosizione"))->text(),
             QStringLiteral("1"));
    frmAnagrafica->setPhoto(own);

    // The record fits, the photo does not: the record is saved and the user told that the
    // photo was not.
    const ChildResult outcome = inChild(
        [&] {
            QTest::mouseClick(child<ClickableLabel>(frmAnagrafica, QStringLiteral("btnSalva")),
                              Qt::LeftButton);
            return reportOf(messages->shown);
        },
        limit);
    const QStringList shown = messagesIn(outcome);
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0].startsWith(QString::number(int(Messages::Kind::Information))));
    QVERIFY(shown[1].startsWith(
        line(Messages::Kind::Warning, QStringLiteral("Attenzione: non è stato possibile salvare "
                                                     "la foto"))));
    QCOMPARE(fileBytes(FotoSocio::path(QStringLiteral("1"))), photoBefore);
    QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Redo.pro"), QStringLiteral("1.jpg")}),
             QStringList());
}

void TestReliability::savedPhotoOnFullDisk() {
    const QString target = folder->file(QStringLiteral("Foto.jpg"));
    writeBytes(target, "an earlier photo");
    frmAvvio->show();
    frmAvvio->imgRedoClick();
    frmAnagrafica->setPhoto(noise(40, 30));
    FilePicker::setAnswer([&](const QString &, const QString &) { return target; });

    const ChildResult outcome = inChild(
        [&] {
            QTest::mouseClick(child<ClickableLabel>(frmAnagrafica, QStringLiteral("btnSalvaFoto")),
                              Qt::LeftButton);
            return reportOf(messages->shown);
        },
        100);
    QCOMPARE(messagesIn(outcome),
             QStringList({line(Messages::Kind::Warning,
                               QStringLiteral("Attenzione: non è stato possibile salvare la foto "
                                              "nel file indicato. La foto resta visualizzata "
                                              "nella scheda."))}));
    QCOMPARE(fileBytes(target), QByteArray("an earlier photo"));
    QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Foto.jpg")}), QStringList());
}

void TestReliability::recordSaveOnFullDisk_data() {
    QTest::addColumn<bool>("journal");
    QTest::newRow("member form") << false;
    QTest::newRow("movement form") << true;
}

void TestReliability::recordSaveOnFullDisk() {
    // Saving a record read from the archive needs room for its undo file: without it the
    // save fails with the access-failure message and the archive is as it was.
    QFETCH(bool, journal);
    QString archive;
    QWidget *form = nullptr;
    if (journal) {
        archive = JournalArchive::path(QStringLiteral("2024"));
        JournalArchive::append(archive, movement(QStringLiteral("Quota")));
        frmMovimenti->setArchivePath(archive);
        frmMovimenti->show();
        form = frmMovimenti;
    } else {
        archive = MemberArchive::path();
        MemberArchive::append(member(QStringLiteral("Rossi Mario")));
        frmAvvio->show();
        frmAvvio->imgRedoClick();
        form = frmAnagrafica;
    }
    const QByteArray before = fileBytes(archive);
    QTest::mouseClick(child<ClickableLabel>(form, QStringLiteral("cmdPrimo")), Qt::LeftButton);
    QCOMPARE(child<QLabel>(form, QStringLiteral("lblPosizione"))->text(), QStringLiteral("1"));
    child<QLineEdit>(form, journal ? QStringLiteral("txtCausale") : QStringLiteral("txtDipendente"))
        ->setText("Bianchi Anna");

    const ChildResult outcome = inChild(
        [&] {
            QTest::mouseClick(child<ClickableLabel>(form, journal ? QStringLiteral("cmdSalva")
                                                                  : QStringLiteral("btnSalva")),
                              Qt::LeftButton);
            return reportOf(messages->shown);
        },
        before.size());
    QCOMPARE(messagesIn(outcome),
             QStringList({line(Messages::Kind::Error, MemberArchive::AccessFailureMessage)}));
    QCOMPARE(fileBytes(archive), before);
    QCOMPARE(strayFiles(folder->path(), {QFileInfo(archive).fileName()}), QStringList());
}

void TestReliability::printToFileOnFullDisk_data() {
    QTest::addColumn<bool>("memberSheet");
    QTest::addColumn<QString>("printed");
    QTest::newRow("movement sheet") << false << QStringLiteral("SCHEDA INFORMATIVA MOVIMENTO");
    QTest::newRow("member record sheet") << true << QStringLiteral("SCHEDA DATI ANAGRAFICI SOCIO");
}

void TestReliability::printToFileOnFullDisk() {
    // "Print to file" chosen in the print dialog of a record sheet.
    QFETCH(bool, memberSheet);
    QFETCH(QString, printed);
    const QString target = folder->file(QStringLiteral("Scheda.pdf"));
    writeBytes(target, "%PDF-1.4 an earlier print");
    ReportPrinter::setPrintDialog([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        return true;
    });
    std::unique_ptr<QDialog> dialog;
    if (memberSheet) {
        frmAvvio->show();
        frmAvvio->imgRedoClick();
        child<QLineEdit>(frmAnagrafica, QStringLiteral("txtDipendente"))->setText("Quota sociale");
        dialog = std::make_unique<TfrmStampaAna>(frmAnagrafica);
    } else {
        frmMovimenti->setArchivePath(JournalArchive::path(QStringLiteral("2024")));
        frmMovimenti->show();
        frmMovimenti->showRecord(movement(QStringLiteral("Quota sociale")), 1);
        dialog = std::make_unique<TfrmStampaMovimento>(frmMovimenti);
    }
    dialog->show();

    const ChildResult outcome = inChild(
        [&] {
            QTest::mouseClick(child<QPushButton>(dialog.get(), QStringLiteral("btnStampa")),
                              Qt::LeftButton);
            QByteArray report = reportOf(messages->shown);
            return report + (dialog->isVisible() ? "open" : "closed");
        },
        2000);
    // The printer error, the window left open, the earlier file as it was.
    QCOMPARE(messagesIn(outcome), QStringList({line(Messages::Kind::Error, printFailure)}));
    QVERIFY(outcome.report.endsWith("open"));
    QCOMPARE(fileBytes(target), QByteArray("%PDF-1.4 an earlier print"));
    QCOMPARE(strayFiles(folder->path(), {QStringLiteral("Scheda.pdf")}), QStringList());

    // With room, the same print replaces the file with the whole sheet.
    QTest::mouseClick(child<QPushButton>(dialog.get(), QStringLiteral("btnStampa")),
                      Qt::LeftButton);
    QVERIFY(messages->shown.isEmpty());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {target, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(20000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains(printed), qPrintable(words));
    QVERIFY(words.contains(QStringLiteral("Quota sociale")));
}

TARVELLO_TEST_MAIN(TestReliability)
#include "tst_reliability.moc"
