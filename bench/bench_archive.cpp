// Times the archive operations that the windows run, on archives of N records in the real
// layouts, each beside a plain sequential read of the same file measured in the same run.
//
//   tarvello_bench [records]        (default 100000)

#include "budget/JournalReport.h"
#include "common/ListLines.h"
#include "common/ProgramFolder.h"
#include "common/SpreadsheetFile.h"
#include "common/TextGridModel.h"
#include "journal/JournalExport.h"
#include "journal/JournalSearch.h"
#include "journal/MovementRecord.h"
#include "journal/PendingPayments.h"
#include "members/MemberArchive.h"
#include "members/MemberDueLists.h"
#include "members/MemberExport.h"
#include "members/MemberRecord.h"
#include "members/MemberSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Each pool is indexed by n modulo its size (10, 7 and 6), so names, towns and dates repeat in
// fixed cycles. "Rossi" is surnames[0], so it falls on every n that is a multiple of 10, which is
// one record in ten.
const char *const surnames[] = {"Rossi",   "Bianchi", "Verdi",  "Esposito", "Romano",
                                "Colombo", "Ricci",   "Marino", "Greco",    "Bruno"};
const char *const names[] = {"Maria", "Luca", "Giulia", "Marco", "Sara", "Paolo", "Anna"};
const char *const towns[] = {"Trento", "Perugia", "Bari", "Torino", "Lecce", "Udine"};

// Builds the members archive in one sequential write.
void buildMembers(const QString &path, int count) {
    QFile file(path);
    // Truncate empties any file left by an earlier run before the new records are written.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Encoded records gather here and go to disk once the block passes 8 MiB (8 << 20 = 8,388,608
    // bytes). This keeps memory bounded while each write stays large.
    QByteArray block;
    for (int n = 1; n <= count; ++n) {
        TSchedaSocio record;
        // The first arg call fills %1 and %2, and the second fills %3. For example, n = 13 gives
        // surnames[3] and names[6], so the result is "Esposito Anna 13". The trailing number makes
        // every name distinct.
        record.CognomeNome = QStringLiteral("%1 %2 %3")
                                 .arg(QLatin1String(surnames[n % 10]), QLatin1String(names[n % 7]))
                                 .arg(n);
        record.Tessera = QString::number(n);
        record.Quota = QStringLiteral("25,00");
        record.CodFisc = QStringLiteral("RSSMRA80A01H501U");
        record.Citta = QLatin1String(towns[n % 6]);
        record.Note = QStringLiteral("Socio ordinario, quota versata in contanti");
        // Day 1..28 and month 1..12 are zero-padded, so every date is valid in dd/MM/yyyy. For
        // example, n = 13 gives 14/02/2026.
        record.DataSca = QStringLiteral("%1/%2/2026")
                             .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
                             .arg(1 + n % 12, 2, 10, QLatin1Char('0'));
        record.Preavviso = QString::number(n % 60);
        record.Recapito = QStringLiteral("075 %1").arg(n);
        block += record.encode();
        // The size is checked after each append, so a flushed block can exceed 8 MiB by at most
        // one record.
        if (block.size() > (8 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    // Writes the remainder. This is the whole archive when it never reached the threshold, and
    // nothing when count is 0.
    file.write(block);
}

// Builds a year's journal archive in one sequential write.
void buildJournal(const QString &path, int count) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray block;
    const char *const reasons[] = {"Quota associativa", "Affitto sede", "Utenze", "Donazione"};
    for (int n = 1; n <= count; ++n) {
        // Two movements in three are entries, because n is not a multiple of 3. Entrata and Uscita
        // are always set to opposite flags.
        const bool entry = n % 3 != 0;
        TSchedaMovimento record;
        record.Entrata = entry ? QStringLiteral("S\u00EC") : QStringLiteral("No");
        record.Uscita = entry ? QStringLiteral("No") : QStringLiteral("S\u00EC");
        const QString day = QStringLiteral("%1/%2/2026")
                                .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
                                .arg(1 + n % 12, 2, 10, QLatin1Char('0'));
        // Data and DataSca hold the same day, so each movement falls due on its own date.
        record.Data = day;
        record.DataSca = day;
        record.Preavviso = QString::number(n % 30);
        record.Causale = QLatin1String(reasons[n % 4]);
        // For example, n = 123 gives Importo "123,23". Since 123 is a multiple of 3 it is an exit,
        // so Totale is "-123,23".
        record.Importo = QStringLiteral("%1,%2").arg(n % 500).arg(n % 100, 2, 10, QLatin1Char('0'));
        record.Totale = (entry ? QStringLiteral("+") : QStringLiteral("-")) + record.Importo;
        record.Pagatore = QStringLiteral("%1 %2").arg(QLatin1String(surnames[n % 10])).arg(n);
        record.Beneficiario = QStringLiteral("Associazione");
        // One movement in five, where n is a multiple of 5, is left unsettled.
        record.Saldato = n % 5 == 0 ? QStringLiteral("No") : QStringLiteral("S\u00EC");
        block += record.encode();
        if (block.size() > (8 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
}

// Measures wall-clock time in milliseconds from the nanosecond count, so disk and cache effects
// are included.
double millis(const std::function<void()> &work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The baseline reads the whole file in 1 MiB chunks and throws them away. The loop stops when read
// returns 0 at the end or -1 on error.
double plainRead(const QString &path) {
    return millis([&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        while (file.read(buffer.data(), buffer.size()) > 0) {
        }
    });
}

// The ratio is ms / baseline. For example, 45 ms against a 15 ms read prints 3.00.
void report(const char *operation, double ms, double baseline) {
    std::printf("%-34s %9.1f ms   baseline %7.1f ms   ratio %6.2f\n", operation, ms, baseline,
                ms / baseline);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // A non-numeric argument converts to 0, which builds an empty archive.
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTemporaryDir folder;
    // Points the program folder at the temporary directory. Redo.pro and the exported files land
    // there and are removed along with the directory when main returns.
    ProgramFolder::setOverride(folder.path());
    // The member operations below are given no path of their own. Only the journal operations take
    // the archive path explicitly.
    const QString members = ProgramFolder::file(QStringLiteral("Redo.pro"));
    buildMembers(members, count);
    std::printf("members archive: %d records, %lld bytes\n", count,
                static_cast<long long>(QFile(members).size()));

    // Measured once, right after the build. Every member timing below is divided by this single
    // figure.
    const double baseline = plainRead(members);
    report("plain sequential read", baseline, baseline);

    // Only filter positions 0, 6 and 9 are set; the others stay empty.
    MemberSearch::Filters filters;
    filters[0] = QStringLiteral("rossi");
    filters[6] = QStringLiteral("trento");
    filters[9] = QStringLiteral("contanti");
    // found is kept to the end so the last line can print how many records matched.
    QList<ListLine> found;
    report("member search, three filters", millis([&] { found = MemberSearch::search(filters); }),
           baseline);
    MemberSearch::Filters none;
    // The unfiltered result is kept so that the sort below works on the full list of the archive.
    QList<ListLine> all;
    report("member search, no filter", millis([&] { all = MemberSearch::search(none); }), baseline);
    report("list lines sorted", millis([&] { ListLines::sort(all); }), baseline);
    // A fixed today makes the due and expired selections independent of the run's date. DataSca
    // dates spread over 2026, so some fall before 15 June and some after.
    const QDate today(2026, 6, 15);
    report("due members", millis([&] { MemberDueLists::select(MemberDueLists::Kind::Due, today); }),
           baseline);
    report("expired members",
           millis([&] { MemberDueLists::select(MemberDueLists::Kind::Expired, today); }), baseline);
    // The grid is filled first. The file-write step then reads this same grid, so the two steps
    // must run in this order.
    TextGridModel grid(MemberExport::gridColumns(), MemberExport::DesignRows);
    report("members export, grid filled", millis([&] { MemberExport::fill(grid); }), baseline);
    // The writer pulls each cell through the lambda and takes its row count from the grid filled
    // above.
    report("members export, file written", millis([&] {
               SpreadsheetFile::write(
                   ProgramFolder::file(QStringLiteral("Redo.xls")), MemberExport::layout(),
                   grid.rowCount(),
                   [&grid](int row, int column) { return grid.text(row, column); });
           }),
           baseline);

    // The journal is built only after the member timings, and it gets its own baseline for the
    // ratios that follow.
    const QString journal = ProgramFolder::file(QStringLiteral("2026.eur"));
    buildJournal(journal, count);
    std::printf("journal archive: %d movements, %lld bytes\n", count,
                static_cast<long long>(QFile(journal).size()));
    const double journalBaseline = plainRead(journal);
    report("plain sequential read", journalBaseline, journalBaseline);
    JournalSearch::Filters movementFilters;
    movementFilters[0] = QStringLiteral("affitto");
    report("journal search, one filter",
           millis([&] { JournalSearch::search(journal, movementFilters); }), journalBaseline);
    report("pending payments", millis([&] { PendingPayments::select(journal, today); }),
           journalBaseline);
    report("report totals, March to June", millis([&] {
               // Four values go to the report: an empty string, the start and end dates, and the
               // journal path.
               JournalReport::load({QString(), QStringLiteral("01/03/2026"),
                                    QStringLiteral("30/06/2026"), journal});
           }),
           journalBaseline);
    TextGridModel movements(JournalExport::gridColumns(), JournalExport::DesignRows);
    report("journal export, grid filled", millis([&] { JournalExport::fill(movements, journal); }),
           journalBaseline);
    report("journal export, file written", millis([&] {
               SpreadsheetFile::write(
                   ProgramFolder::file(QStringLiteral("Movimenti.xls")), JournalExport::layout(),
                   movements.rowCount(),
                   [&movements](int row, int column) { return movements.text(row, column); });
           }),
           journalBaseline);
    // Compares the three-filter match count with the unfiltered total, both taken from the
    // searches above.
    std::printf("found %lld of %lld members\n", static_cast<long long>(found.size()),
                static_cast<long long>(all.size()));
    return 0;
}
