// A crash at any moment loses nothing: a child process saves in a loop (member and movement
// records appended and rewritten, password changes) and is killed with SIGKILL at a random
// moment among its saves, a few hundred times. After each kill every record but the one being
// written is byte for byte what it was, that one is old or new, and the store opens with the old or
// the new password. TARVELLO_KILLS sets the number of kills.
#include "support/TestSupport.h"

#include "access/Crypt.h"
#include "access/PasswordStore.h"
#include "common/FixedRecordFile.h"
#include "common/SafeWrite.h"
#include "journal/JournalArchive.h"
#include "members/MemberArchive.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum Kind { MemberRewrite, MemberAppend, MovementRewrite, MovementAppend, PasswordChange };
constexpr int Kinds = 5;

QString text(quint32 seed, int op, const char *field) {
    return QStringLiteral("%1 %2 %3 ").arg(QLatin1String(field)).arg(seed).arg(op);
}

// A record whose every long field differs from one save to the next, so that a record made
// of two saves equals neither.
TSchedaSocio memberFor(quint32 seed, int op) {
    TSchedaSocio record;
    for (int id = 0; id < MemberField::Count; ++id)
        record.text(MemberField::Id(id)) = text(seed, op, "socio").repeated(30);
    return record;
}

TSchedaMovimento movementFor(quint32 seed, int op) {
    TSchedaMovimento record;
    for (int id = 0; id < MovementField::Count; ++id)
        record.text(MovementField::Id(id)) = text(seed, op, "movimento").repeated(30);
    return record;
}

QString passwordFor(quint32 seed, int op) {
    return QStringLiteral("PW%1X%2").arg(seed).arg(op);
}

// The saves of one child, in order: the same sequence for the child that makes them and for
// the test that checks them.
struct Step {
    Kind kind;
    int number; // the record rewritten
};

class Plan {
public:
    explicit Plan(quint32 seed) : random(seed) {}
    Step next(int members, int movements) {
        const Kind kind = Kind(random.bounded(Kinds));
        // Half the rewrites hit the records that span offset 8192.
        const bool boundary = random.bounded(2) == 0;
        if (kind == MemberRewrite)
            return {kind, boundary ? 4 : 1 + int(random.bounded(members))};
        if (kind == MovementRewrite)
            return {kind, boundary ? 3 : 1 + int(random.bounded(movements))};
        return {kind, 0};
    }

private:
    QRandomGenerator random;
};

struct State {
    QList<QByteArray> members;
    QList<QByteArray> movements;
    QString password;
};

QByteArray recordBytes(Kind kind, quint32 seed, int op) {
    return kind == MemberRewrite || kind == MemberAppend ? memberFor(seed, op).encode()
                                                         : movementFor(seed, op).encode();
}

State applied(State state, const Step &step, quint32 seed, int op) {
    switch (step.kind) {
    case MemberRewrite:
        state.members[step.number - 1] = recordBytes(step.kind, seed, op);
        break;
    case MemberAppend:
        state.members << recordBytes(step.kind, seed, op);
        break;
    case MovementRewrite:
        state.movements[step.number - 1] = recordBytes(step.kind, seed, op);
        break;
    case MovementAppend:
        state.movements << recordBytes(step.kind, seed, op);
        break;
    case PasswordChange:
        state.password = passwordFor(seed, op);
        break;
    }
    return state;
}

void say(int fd, const QByteArray &line) {
    const char *data = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written <= 0 && errno != EINTR)
            return;
        if (written > 0) {
            data += written;
            left -= written;
        }
    }
}

// Saves per child: enough for the kill to fall anywhere among them, few enough that the
// archives stay small on a disk where saves are quick.
constexpr int SavesPerChild = 20;

// The child: saves, telling the test each save's number before and after it, then waits
// for the kill.
[[noreturn]] void saveUntilKilled(int fd, quint32 seed, int members, int movements,
                                  const QString &journal) {
    Plan plan(seed);
    for (int op = 0; op < SavesPerChild; ++op) {
        const Step step = plan.next(members, movements);
        say(fd, "B " + QByteArray::number(op) + '\n');
        try {
            switch (step.kind) {
            case MemberRewrite:
                MemberArchive::overwrite(step.number, memberFor(seed, op));
                break;
            case MemberAppend:
                members = MemberArchive::append(memberFor(seed, op));
                break;
            case MovementRewrite:
                JournalArchive::overwrite(journal, step.number, movementFor(seed, op));
                break;
            case MovementAppend:
                movements = JournalArchive::append(journal, movementFor(seed, op));
                break;
            case PasswordChange:
                PasswordStore::writeValue(TCrypt::Encripta(passwordFor(seed, op)));
                break;
            }
        } catch (...) {
            say(fd, "X\n");
            ::_exit(2);
        }
        say(fd, "E " + QByteArray::number(op) + '\n');
    }
    for (;;)
        ::pause();
}

QList<QByteArray> recordsIn(const QByteArray &file, int size) {
    QList<QByteArray> records;
    for (qsizetype at = 0; at + size <= file.size(); at += size)
        records << file.mid(at, size);
    return records;
}

// Where the records found stand: 0 as before the save that the kill cut, 1 as after it,
// -1 neither (a record torn, or one the save did not write changed).
int compare(const QList<QByteArray> &found, const QList<QByteArray> &before,
            const QList<QByteArray> &after) {
    if (found == before)
        return 0;
    if (found == after)
        return 1;
    return -1;
}

} // namespace

class TestKillTest : public QObject {
    Q_OBJECT

private slots:
    void nothingTornByKills();
};

void TestKillTest::nothingTornByKills() {
    const int kills = qEnvironmentVariableIsSet("TARVELLO_KILLS")
                          ? qEnvironmentVariableIntValue("TARVELLO_KILLS")
                          : 300;
    TempProgramFolder folder;
    const QString journal = JournalArchive::path(QStringLiteral("2024"));
    const QString members = MemberArchive::path();
    const QString store = PasswordStore::path();

    // Four members and three movements: the last of each spans offset 8192.
    State state;
    for (int i = 0; i < 4; ++i)
        state.members << memberFor(0, i).encode();
    for (int i = 0; i < 3; ++i)
        state.movements << movementFor(0, i).encode();
    state.password = QStringLiteral("BENVENUTOADMIN");
    writeBytes(members, state.members.join());
    writeBytes(journal, state.movements.join());
    writeBytes(store,
               "[Accesso]\r\nValore=" + TCrypt::Encripta(state.password).toLatin1() + "\r\n");

    QRandomGenerator timing(20261212);
    // How long after the start the kill may come, in microseconds: it follows the speed of
    // the disk, so that the kills fall among the saves rather than after them.
    double killWithin = 15000;
    int saves = 0, pending = 0, tornOnDisk = 0, newerKept = 0;
    QElapsedTimer clock;
    clock.start();
    for (int kill = 0; kill < kills; ++kill) {
        const quint32 seed = quint32(kill + 1);
        int channel[2];
        QVERIFY(::pipe(channel) == 0);
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            ::close(channel[0]);
            saveUntilKilled(channel[1], seed, int(state.members.size()),
                            int(state.movements.size()), journal);
        }
        ::close(channel[1]);
        ::usleep(useconds_t(timing.bounded(50, int(killWithin))));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        QByteArray said;
        char block[4096];
        ssize_t got = 0;
        while ((got = ::read(channel[0], block, sizeof block)) > 0)
            said.append(block, got);
        ::close(channel[0]);
        QVERIFY2(!said.contains("X\n"), "a save failed in the child");
        QVERIFY(WIFSIGNALED(status));

        // Replay the child's saves: every one that ended, then the one it was in, if any.
        Plan plan(seed);
        int begun = -1, ended = -1;
        for (const QByteArray &line : said.split('\n')) {
            if (line.startsWith("B "))
                begun = line.mid(2).toInt();
            else if (line.startsWith("E "))
                ended = line.mid(2).toInt();
        }
        for (int op = 0; op <= ended; ++op)
            state = applied(
                state, plan.next(int(state.members.size()), int(state.movements.size())), seed, op);
        saves += ended + 1;
        if (ended + 1 >= SavesPerChild)
            killWithin = std::max(500.0, killWithin * 0.7);
        else if (ended < 2)
            killWithin = std::min(100000.0, killWithin * 1.3);
        State after = state;
        if (begun > ended) {
            ++pending;
            after =
                applied(state, plan.next(int(state.members.size()), int(state.movements.size())),
                        seed, begun);
        }

        // On the disk, before anything opens the archives: a rewrite cut by the kill may be
        // half old, half new there.
        const QList<QByteArray> rawMembers =
            recordsIn(fileBytes(members), TSchedaSocio::RecordSize);
        const QList<QByteArray> rawMovements =
            recordsIn(fileBytes(journal), TSchedaMovimento::RecordSize);
        if (compare(rawMembers.mid(0, state.members.size()), state.members,
                    after.members.mid(0, state.members.size())) < 0 ||
            compare(rawMovements.mid(0, state.movements.size()), state.movements,
                    after.movements.mid(0, state.movements.size())) < 0)
            ++tornOnDisk;

        // As the program sees them: any access first rolls back a rewrite cut short.
        MemberArchive::count();
        JournalArchive::count(journal);
        const QByteArray memberFile = fileBytes(members);
        const QByteArray movementFile = fileBytes(journal);
        const QList<QByteArray> seenMembers = recordsIn(memberFile, TSchedaSocio::RecordSize);
        const QList<QByteArray> seenMovements =
            recordsIn(movementFile, TSchedaMovimento::RecordSize);
        const int memberSide = compare(seenMembers, state.members, after.members);
        const int movementSide = compare(seenMovements, state.movements, after.movements);
        QVERIFY2(memberSide >= 0,
                 qPrintable(QStringLiteral("members torn after kill %1").arg(kill)));
        QVERIFY2(movementSide >= 0,
                 qPrintable(QStringLiteral("movements torn after kill %1").arg(kill)));
        // An append cut short leaves less than a record, which is not counted.
        QVERIFY(memberFile.size() - seenMembers.size() * TSchedaSocio::RecordSize <
                TSchedaSocio::RecordSize);
        QVERIFY(!QFile::exists(FixedRecordFile::undoPath(members)));
        QVERIFY(!QFile::exists(FixedRecordFile::undoPath(journal)));

        const QString password = TCrypt::Desencripta(PasswordStore::readValue());
        QVERIFY2(password == state.password || password == after.password,
                 qPrintable(QStringLiteral("password %1 after kill %2").arg(password).arg(kill)));
        // At most the temporary file of the write that the kill cut short.
        const QStringList names = QDir(folder.path()).entryList(QDir::Files);
        QVERIFY(std::count_if(names.begin(), names.end(), [](const QString &name) {
                    return SafeWrite::isTemporaryOf(name, QStringLiteral("unins000.dll"));
                }) <= 1);

        if (memberSide == 1 || movementSide == 1 ||
            (password == after.password && after.password != state.password))
            ++newerKept;
        state.members = memberSide == 1 ? after.members : state.members;
        state.movements = movementSide == 1 ? after.movements : state.movements;
        state.password = password;
    }
    qInfo("%d kills in %lld ms: %d saves completed, %d cut by the kill (%d of them kept "
          "new), %d records found torn on disk and rolled back, none lost",
          kills, clock.elapsed(), saves, pending, newerKept, tornOnDisk);
}

QTEST_GUILESS_MAIN(TestKillTest)
#include "tst_killtest.moc"
