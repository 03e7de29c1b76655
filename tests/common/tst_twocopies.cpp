// Two copies of the program on one folder lose nothing: two child processes work on the same
// members archive and journal at once, one saving (rewrites and appends of members and
// movements), the other browsing (counts, reads, whole-archive scans) and, in one case, saving
// records of its own. Afterwards every save a child was told had succeeded is in the archive,
// none was undone by the other copy, no record is torn and no append took another's number.
// TARVELLO_ROUNDS sets the number of rounds. Two copies replacing the same file (an export,
// the password store) both succeed every time; TARVELLO_WRITES sets the number of writes.
#include "support/ChildProcess.h"
#include "support/TestSupport.h"

#include "common/FileLayer.h"
#include "common/FixedRecordFile.h"
#include "common/SafeWrite.h"
#include "common/forms/ClickableLabel.h"
#include "dialogs/forms/ExportWindow.h"
#include "journal/JournalArchive.h"
#include "members/MemberArchive.h"
#include "members/forms/TfrmExpAnagrafica.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

enum Kind { MemberRewrite, MemberAppend, MovementRewrite, MovementAppend };

// Every save writes bytes that no other save writes: the copy, the round and the kind.
QString text(int copy, int round, Kind kind) {
    return QStringLiteral("copia %1 giro %2 tipo %3 ").arg(copy).arg(round).arg(int(kind));
}

QByteArray recordBytes(int copy, int round, Kind kind) {
    if (kind == MemberRewrite || kind == MemberAppend) {
        TSchedaSocio record;
        for (int id = 0; id < MemberField::Count; ++id)
            record.text(MemberField::Id(id)) = text(copy, round, kind).repeated(20);
        // As a save stores it: the texts cut to their widths and trimmed.
        return TSchedaSocio::decode(record.encode()).encode();
    }
    TSchedaMovimento record;
    for (int id = 0; id < MovementField::Count; ++id)
        record.text(MovementField::Id(id)) = text(copy, round, kind).repeated(20);
    return TSchedaMovimento::decode(record.encode()).encode();
}

QByteArray initialBytes(Kind kind, int number) {
    return recordBytes(0, number, kind);
}

// What one copy did: for each save it was told had succeeded, its kind, round and the record
// number it wrote; saves that failed with the access failure are counted apart.
struct Report {
    struct Save {
        Kind kind;
        int round;
        int number;
    };
    QList<Save> saves;
    int failed = 0;
    int status = -1;
};

// One save, reported as "kind round number" once it succeeded, "X" when it threw.
void save(QByteArray *said, int copy, int round, Kind kind, int number, const QString &journal) {
    const QByteArray bytes = recordBytes(copy, round, kind);
    try {
        switch (kind) {
        case MemberRewrite:
            MemberArchive::overwrite(number, TSchedaSocio::decode(bytes));
            break;
        case MemberAppend:
            number = MemberArchive::append(TSchedaSocio::decode(bytes));
            break;
        case MovementRewrite:
            JournalArchive::overwrite(journal, number, TSchedaMovimento::decode(bytes));
            break;
        case MovementAppend:
            number = JournalArchive::append(journal, TSchedaMovimento::decode(bytes));
            break;
        }
    } catch (const ArchiveError &) {
        *said += "X\n";
        return;
    }
    *said += QByteArray::number(int(kind)) + ' ' + QByteArray::number(round) + ' ' +
             QByteArray::number(number) + '\n';
}

// What a browsing copy does between saves: the record windows count and read one record, and
// now and then a list window scans a whole archive.
void browse(QRandomGenerator &random, int records, const QString &journal) {
    try {
        MemberArchive::count();
        (void)MemberArchive::read(1 + int(random.bounded(records)));
        JournalArchive::count(journal);
        (void)JournalArchive::read(journal, 1 + int(random.bounded(records)));
        if (random.bounded(8) == 0) {
            qint64 seen = 0;
            const auto visit = [&seen](int, const QByteArray &) { ++seen; };
            MemberArchive::forEach(visit);
            JournalArchive::forEach(journal, visit);
        }
    } catch (const ArchiveError &) {
    }
}

bool stopped(int fd) {
    pollfd wait{fd, POLLIN, 0};
    return ::poll(&wait, 1, 0) > 0;
}

// The saving copy rewrites records 1..rounds of each archive, one per round, and appends one
// of each; the other rewrites rounds+1..2 x rounds when it saves, and browses until told to
// stop. Each returns its report when it ends.
QByteArray copyMain(int copy, int rounds, bool saves, int stop, const QString &journal) {
    QByteArray said;
    QRandomGenerator random(quint32(copy * 7919));
    const int first = copy == 1 ? 0 : rounds;
    for (int round = 1; round <= rounds; ++round) {
        if (copy == 2)
            browse(random, 2 * rounds, journal);
        if (saves) {
            save(&said, copy, round, MemberRewrite, first + round, journal);
            save(&said, copy, round, MemberAppend, 0, journal);
            if (copy == 2)
                browse(random, 2 * rounds, journal);
            save(&said, copy, round, MovementRewrite, first + round, journal);
            save(&said, copy, round, MovementAppend, 0, journal);
        }
    }
    while (copy == 2 && !stopped(stop))
        browse(random, 2 * rounds, journal);
    return said;
}

// stop[1] is the test's: the browsing copy stops once the test closes it.
RunningChild start(int copy, int rounds, bool saves, const int stop[2], const QString &journal) {
    return startChild([=] {
        ::close(stop[1]);
        return copyMain(copy, rounds, saves, stop[0], journal);
    });
}

// Generous: a slow disk makes a few hundred synced saves take long.
Report finish(const RunningChild &child) {
    Report report;
    const ChildResult result = finishChild(child, 100000);
    report.status = result.status;
    const QByteArray &said = result.report;
    for (const QByteArray &line : said.split('\n')) {
        if (line == "X") {
            ++report.failed;
            continue;
        }
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3)
            report.saves.append({Kind(words[0].toInt()), words[1].toInt(), words[2].toInt()});
    }
    return report;
}

QList<QByteArray> recordsIn(const QByteArray &file, int size) {
    QList<QByteArray> records;
    for (qsizetype at = 0; at + size <= file.size(); at += size)
        records << file.mid(at, size);
    return records;
}

// The content of one copy's write of a shared file: no two writes are alike, and each is a few
// pages, so that a file made of two writes equals neither.
QByteArray sharedContent(int copy, int write) {
    return QByteArray("copia %1 scrittura %2 ")
        .replace("%1", QByteArray::number(copy))
        .replace("%2", QByteArray::number(write))
        .repeated(400);
}

// One copy replacing the same file again and again, in turn by each of the safe writer's ways:
// whole, piece by piece, and through a file name of its own as the printer writes. Reports
// how many writes failed, and the reasons given.
QByteArray replaceInLoop(const QString &target, int copy, int writes, int pause) {
    FileLayer::setPauseAfterCreate(pause);
    int failed = 0;
    QStringList reasons;
    for (int write = 0; write < writes; ++write) {
        const QByteArray content = sharedContent(copy, write);
        QString reason;
        bool written = false;
        switch (write % 3) {
        case 0:
            written = SafeWrite::writeFile(target, content, &reason);
            break;
        case 1:
            written = SafeWrite::writeFile(
                target,
                [&content](const SafeWrite::PutPiece &put) {
                    QByteArray piece = content;
                    return put(piece, piece.size());
                },
                &reason);
            break;
        default: {
            SafeWrite::Pending pending(target);
            QFile file(pending.temporaryPath());
            written = !pending.temporaryPath().isEmpty() && file.open(QIODevice::WriteOnly) &&
                      file.write(content) == content.size() && file.flush() &&
                      pending.commit([&content](const QByteArray &got) { return got == content; });
            reason = QStringLiteral("through its own name");
        }
        }
        if (!written) {
            ++failed;
            if (!reasons.contains(reason))
                reasons << reason;
        }
    }
    return QByteArray::number(failed) + ' ' + reasons.join(QStringLiteral("; ")).toUtf8();
}

// One copy exporting the members again and again through the export window, as a user
// clicking "Esporta": reports how many exports showed the failure and how many were written
// (the window then asks whether to open the file).
QByteArray exportInLoop(int exports, int pause) {
    FileLayer::setPauseAfterCreate(pause);
    MessageSpy messages;
    TfrmExpAnagrafica window(nullptr);
    window.show();
    for (int round = 0; round < exports; ++round) {
        messages.answerNext(true);  // export
        messages.answerNext(false); // do not open the file
        QTest::mouseClick(child<ClickableLabel>(&window, QStringLiteral("cmdEsporta")),
                          Qt::LeftButton);
    }
    int failed = 0;
    int written = 0;
    for (const MessageSpy::Shown &box : messages.shown) {
        failed += box.text == ExportWindow::ExportFailure ? 1 : 0;
        written += box.text == ExportWindow::AskOpen ? 1 : 0;
    }
    return QByteArray::number(failed) + " failed, " + QByteArray::number(written) + " written";
}

} // namespace

class TestTwoCopies : public QObject {
    Q_OBJECT

private slots:
    void noConfirmedSaveLostOrUndone_data();
    void noConfirmedSaveLostOrUndone();
    void lockHeldElsewhere();
    void sameFileReplacedByBoth_data();
    void sameFileReplacedByBoth();
    void twoCopiesExportTogether();
};

void TestTwoCopies::noConfirmedSaveLostOrUndone_data() {
    QTest::addColumn<bool>("otherSaves");
    QTest::newRow("the other copy browses") << false;
    QTest::newRow("the other copy browses and saves") << true;
}

void TestTwoCopies::noConfirmedSaveLostOrUndone() {
    QFETCH(bool, otherSaves);
    const int rounds = qEnvironmentVariableIsSet("TARVELLO_ROUNDS")
                           ? qEnvironmentVariableIntValue("TARVELLO_ROUNDS")
                           : 300;
    TempProgramFolder folder;
    const QString journal = JournalArchive::path(QStringLiteral("2024"));
    const QString members = MemberArchive::path();
    QByteArray memberFile, movementFile;
    for (int n = 1; n <= 2 * rounds; ++n) {
        memberFile += initialBytes(MemberRewrite, n);
        movementFile += initialBytes(MovementRewrite, n);
    }
    writeBytes(members, memberFile);
    writeBytes(journal, movementFile);

    QElapsedTimer clock;
    clock.start();
    int stop[2];
    QVERIFY(::pipe(stop) == 0);
    const RunningChild saver = start(1, rounds, true, stop, journal);
    const RunningChild other = start(2, rounds, otherSaves, stop, journal);
    ::close(stop[0]);
    QVERIFY(saver.pid > 0 && other.pid > 0);
    const Report saved = finish(saver);
    ::close(stop[1]);
    const Report browsed = finish(other);
    QCOMPARE(saved.status, 0);
    QCOMPARE(browsed.status, 0);

    const QList<QByteArray> memberRecords = recordsIn(fileBytes(members), TSchedaSocio::RecordSize);
    const QList<QByteArray> movementRecords =
        recordsIn(fileBytes(journal), TSchedaMovimento::RecordSize);
    QVERIFY(!QFile::exists(FixedRecordFile::undoPath(members)));
    QVERIFY(!QFile::exists(FixedRecordFile::undoPath(journal)));

    // Every record the archives should hold, by number: the initial ones, then what the
    // confirmed saves wrote. An append whose number another append also got shows as lost.
    QHash<int, QByteArray> expectedMembers, expectedMovements;
    int undone[2] = {0, 0}, lost[2] = {0, 0}, confirmed[2] = {0, 0};
    int appends[2] = {0, 0};
    for (const Report *report : {&saved, &browsed}) {
        for (const Report::Save &s : report->saves) {
            const bool member = s.kind == MemberRewrite || s.kind == MemberAppend;
            const QByteArray bytes = recordBytes(report == &saved ? 1 : 2, s.round, s.kind);
            const QList<QByteArray> &found = member ? memberRecords : movementRecords;
            ++confirmed[member ? 0 : 1];
            const bool present =
                s.number >= 1 && s.number <= found.size() && found.at(s.number - 1) == bytes;
            if (s.kind == MemberAppend || s.kind == MovementAppend) {
                ++appends[member ? 0 : 1];
                lost[member ? 0 : 1] += present ? 0 : 1;
            } else {
                undone[member ? 0 : 1] += present ? 0 : 1;
            }
            (member ? expectedMembers : expectedMovements).insert(s.number, bytes);
        }
    }
    qInfo("%d rounds in %lld ms; failed saves %d and %d; members: %d saves confirmed, %d "
          "undone, %d appends lost; movements: %d confirmed, %d undone, %d appends lost",
          rounds, clock.elapsed(), saved.failed, browsed.failed, confirmed[0], undone[0], lost[0],
          confirmed[1], undone[1], lost[1]);
    QCOMPARE(undone[0], 0);
    QCOMPARE(undone[1], 0);
    QCOMPARE(lost[0], 0);
    QCOMPARE(lost[1], 0);
    // Nothing else changed and nothing is torn: every record is the initial one or the one a
    // save wrote (a rewrite that failed keeps the old one).
    QCOMPARE(memberRecords.size(), 2 * rounds + appends[0]);
    QCOMPARE(movementRecords.size(), 2 * rounds + appends[1]);
    for (int n = 1; n <= 2 * rounds; ++n) {
        QCOMPARE(memberRecords.at(n - 1), expectedMembers.value(n, initialBytes(MemberRewrite, n)));
        QCOMPARE(movementRecords.at(n - 1),
                 expectedMovements.value(n, initialBytes(MovementRewrite, n)));
    }
    // The saving copy was not kept from its work.
    QVERIFY(saved.failed <= 4 * rounds / 20);
}

// Another copy's hold on an archive: reading while it writes, writing while it reads, and an
// undo file of a copy still alive, all wait a short while and then fail, changing nothing.
void TestTwoCopies::lockHeldElsewhere() {
    TempProgramFolder folder;
    FileLayer::setLockWait(100);
    const QString members = MemberArchive::path();
    QByteArray records;
    for (int n = 1; n <= 3; ++n)
        records += initialBytes(MemberRewrite, n);
    writeBytes(members, records);
    const TSchedaSocio record = TSchedaSocio::decode(recordBytes(1, 1, MemberRewrite));
    const auto fails = [](const std::function<void()> &access) {
        try {
            access();
            return false;
        } catch (const ArchiveError &) {
            return true;
        }
    };
    const int other = ::open(QFile::encodeName(members).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(other >= 0);

    // Another copy writes: nothing is read or written meanwhile.
    QVERIFY(::flock(other, LOCK_EX) == 0);
    QVERIFY(fails([] { MemberArchive::count(); }));
    QVERIFY(fails([&] { MemberArchive::overwrite(2, record); }));
    QVERIFY(fails([&] { MemberArchive::append(record); }));
    QCOMPARE(fileBytes(members), records);

    // Another copy reads: reading goes on, writing waits.
    QVERIFY(::flock(other, LOCK_SH) == 0);
    QCOMPARE(MemberArchive::count(), 3);
    QCOMPARE(MemberArchive::read(2).encode(), initialBytes(MemberRewrite, 2));
    QVERIFY(fails([&] { MemberArchive::overwrite(2, record); }));
    QVERIFY(fails([&] { MemberArchive::append(record); }));
    QCOMPARE(fileBytes(members), records);

    // Another copy is rewriting record 2: its undo file is left alone while it lives...
    QByteArray halfway = records;
    halfway.replace(TSchedaSocio::RecordSize, 512, record.encode().left(512));
    writeBytes(members, halfway);
    const QByteArray undo = FixedRecordFile::undoRecord(
        TSchedaSocio::RecordSize, initialBytes(MemberRewrite, 2), record.encode());
    writeBytes(FixedRecordFile::undoPath(members), undo);
    QVERIFY(::flock(other, LOCK_EX) == 0);
    QVERIFY(fails([] { MemberArchive::count(); }));
    QCOMPARE(fileBytes(members), halfway);
    QCOMPARE(fileBytes(FixedRecordFile::undoPath(members)), undo);
    // ... and rolled back once it died.
    ::close(other);
    QCOMPARE(MemberArchive::count(), 3);
    QCOMPARE(fileBytes(members), records);
    QVERIFY(!QFile::exists(FixedRecordFile::undoPath(members)));
    FileLayer::setLockWait(3000);
}

void TestTwoCopies::sameFileReplacedByBoth_data() {
    QTest::addColumn<int>("writes");
    QTest::addColumn<int>("pause");
    // By each copy, unless TARVELLO_WRITES says.
    const int writes = qEnvironmentVariableIsSet("TARVELLO_WRITES")
                           ? qEnvironmentVariableIntValue("TARVELLO_WRITES")
                           : 1000;
    QTest::newRow("as fast as they go") << writes << 0;
    // A busy machine: each copy stops a while between creating its temporary file and the
    // next step, where the other copy's clean-up of leftovers finds the file.
    QTest::newRow("a pause after each temporary file is created") << writes / 5 << 3000;
}

void TestTwoCopies::sameFileReplacedByBoth() {
    // Two copies exporting Redo.xls, or changing the password, at the same moment: every write
    // of each copy succeeds, the file ends as one copy's last write, whole, and nothing is
    // left beside it.
    QFETCH(int, writes);
    QFETCH(int, pause);
    TempProgramFolder folder;
    const QString target = folder.file(QStringLiteral("Redo.xls"));
    writeBytes(target, "previous export");
    QElapsedTimer clock;
    clock.start();
    const RunningChild first = startChild([&] { return replaceInLoop(target, 1, writes, pause); });
    const RunningChild second = startChild([&] { return replaceInLoop(target, 2, writes, pause); });
    QVERIFY(first.pid > 0 && second.pid > 0);
    const ChildResult one = finishChild(first, 100000);
    const ChildResult two = finishChild(second, 100000);
    qInfo("%d writes by each copy in %lld ms; failed: %s and %s", writes, clock.elapsed(),
          one.report.constData(), two.report.constData());
    QCOMPARE(one.status, 0);
    QCOMPARE(two.status, 0);
    QCOMPARE(one.report, QByteArray("0 "));
    QCOMPARE(two.report, QByteArray("0 "));
    const QByteArray last = fileBytes(target);
    QVERIFY(last == sharedContent(1, writes - 1) || last == sharedContent(2, writes - 1));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("Redo.xls")}));
}

void TestTwoCopies::twoCopiesExportTogether() {
    // Two users export the members to Redo.xls at the same moment: neither is told that the
    // export failed, and the file is one whole export. Each copy pauses after creating its
    // temporary file, as on a busy machine, so that the two meet at every export.
    const int exports = 40;
    const int pause = 3000;
    TempProgramFolder folder;
    MemberArchive::append(TSchedaSocio::decode(initialBytes(MemberRewrite, 1)));
    const QString xls = folder.file(QStringLiteral("Redo.xls"));
    const RunningChild first = startChild([&] { return exportInLoop(exports, pause); });
    const RunningChild second = startChild([&] { return exportInLoop(exports, pause); });
    QVERIFY(first.pid > 0 && second.pid > 0);
    const ChildResult one = finishChild(first, 100000);
    const ChildResult two = finishChild(second, 100000);
    qInfo("exports: %s and %s", one.report.constData(), two.report.constData());
    QCOMPARE(one.status, 0);
    QCOMPARE(two.status, 0);
    const QByteArray allWell = "0 failed, " + QByteArray::number(exports) + " written";
    QCOMPARE(one.report, allWell);
    QCOMPARE(two.report, allWell);
    QVERIFY(fileBytes(xls).contains("</html>"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("Redo.pro"), QStringLiteral("Redo.xls")}));
}

TARVELLO_TEST_MAIN(TestTwoCopies)
#include "tst_twocopies.moc"
