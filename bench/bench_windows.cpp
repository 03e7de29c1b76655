// Times what the user waits for on archives of N records in the real layouts, through the
// real windows painted on an offscreen display: a list filled, sorted and painted, the
// report for the whole year and for a quarter, each export with its grid and its file.
// Each operation runs in several pairs with a plain sequential read of the same file just
// before it; the medians of both and of the pairs' ratios are printed.
//
//   tarvello_bench [records] [pairs] [operation]   (default 100000, 5 and every operation)

#include "app/forms/Startup.h"
#include "budget/forms/TfrmMenuZiziduze.h"
#include "budget/forms/TfrmZiziduze.h"
#include "common/Clock.h"
#include "common/ProgramFolder.h"
#include "common/forms/ListLinesView.h"
#include "common/forms/MessageBoxes.h"
#include "journal/MovementRecord.h"
#include "journal/forms/TfrmExpMovimenti.h"
#include "journal/forms/TfrmMovimenti.h"
#include "journal/forms/TfrmSospesiMov.h"
#include "journal/forms/TfrmTrovaMovimenti.h"
#include "members/MemberRecord.h"
#include "members/forms/TfrmExpAnagrafica.h"
#include "members/forms/TfrmScadute.h"
#include "members/forms/TfrmSospesi.h"
#include "members/forms/TfrmTrovaAnagrafica.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Surnames drawn with falling weights, as in a real register: a few families fill most of
// it, so that many lines share the same name and fiscal-code prefix.
const char *const Surnames[] = {
    "Rossi",    "Russo",  "Ferrari",  "Esposito", "Bianchi",  "Romano",  "Colombo", "Ricci",
    "Marino",   "Greco",  "Bruno",    "Gallo",    "Conti",    "De Luca", "Mancini", "Costa",
    "Giordano", "Rizzo",  "Lombardi", "Moretti",  "Barbieri", "Fontana", "Santoro", "Mariani",
    "Rinaldi",  "Caruso", "Ferrara",  "Galli",    "Martini",  "Leone",   "Longo",   "Gentile"};
// Given names are drawn with the weighted helper for the first name, and uniformly through
// bounded(18) for the optional second one.
const char *const Names[] = {"Maria",  "Giuseppe", "Anna",   "Giovanni", "Rosa",  "Antonio",
                             "Giulia", "Marco",    "Sara",   "Luca",     "Paola", "Francesco",
                             "Laura",  "Andrea",   "Chiara", "Paolo",    "Elena", "Alessandro"};
const char *const Towns[] = {"Perugia", "Trento", "Bari", "Torino", "Lecce", "Udine", "Assisi"};
const char *const Reasons[] = {"Quota associativa annuale", "Affitto sede sociale",
                               "Utenze luce e gas",         "Donazione",
                               "Rimborso spese trasferta",  "Acquisto materiale"};

// u is uniform in [0, 1), and squaring it pushes the index toward 0. With count 32, index 0 needs
// u < sqrt(1/32) ≈ 0.177, about 18% of draws. Index 31 needs u ≥ sqrt(31/32) ≈ 0.984, under 2%.
// The min keeps the index inside the array.
int weighted(QRandomGenerator &random, int count) {
    // Falling weights: index i drawn about twice as often as index 2i.
    const double u = random.generateDouble();
    return std::min(count - 1, int(count * u * u));
}

// Pads to two digits: 7 becomes "07", while 123 stays "123".
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Upper-cases the text and keeps letters that are not A, E, I, O or U, so spaces drop out. It pads
// with X and keeps three. "Rossi" gives "RSS", "De Luca" gives "DLC" and "Leone" gives "LNX".
QString consonants(const QString &text) {
    QString out;
    for (const QChar c : text.toUpper())
        if (c.isLetter() && !QStringLiteral("AEIOU").contains(c))
            out += c;
    return (out + QStringLiteral("XXX")).left(3);
}

// record is called for n = 1..count in order, so a generator shared through the lambda is advanced
// one record at a time. Blocks go to disk each time they pass 8 MiB.
void writeAll(const QString &path, int count, const std::function<QByteArray(int)> &record) {
    QFile file(path);
    // Stops the run when the file cannot be opened, rather than timing an empty archive.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray block;
    for (int n = 1; n <= count; ++n) {
        block += record(n);
        if (block.size() > (8 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
}

// Members: four in five expired by the bench's today (15/06/2026), so that the due and the
// expired lists each hold most of the archive.
void buildMembers(const QString &path, int count) {
    // A fixed seed lets repeated runs of the same build with the same count produce the same
    // members.
    QRandomGenerator random(2026);
    writeAll(path, count, [&](int n) {
        const QString surname = QLatin1String(Surnames[weighted(random, 32)]);
        const QString name = QLatin1String(Names[weighted(random, 18)]);
        TSchedaSocio record;
        record.CognomeNome = surname + QLatin1Char(' ') + name;
        // Every third member gets a second given name.
        if (n % 3 == 0)
            record.CognomeNome += QLatin1Char(' ') + QLatin1String(Names[random.bounded(18)]);
        record.Tessera = QString::number(n);
        record.Quota = QStringLiteral("25,00");
        record.LuogoNasc = QLatin1String(Towns[random.bounded(7)]);
        // bounded(65) yields 0..64, so birth years run from 1940 to 2004.
        const int year = 1940 + random.bounded(65);
        record.DataNasc = twoDigits(1 + random.bounded(28)) + QLatin1Char('/') +
                          twoDigits(1 + random.bounded(12)) + QLatin1Char('/') +
                          QString::number(year);
        // Concatenates three surname consonants, three name consonants, two year digits, one
        // letter, two day digits, fixed text and a final letter, making 16 characters. Because
        // surnames are weighted, many members share the leading characters.
        record.CodFisc = consonants(surname) + consonants(name) + twoDigits(year % 100) +
                         QLatin1Char("ABCDEHLMPRST"[random.bounded(12)]) +
                         twoDigits(1 + random.bounded(28)) + QStringLiteral("G478") +
                         QLatin1Char(char('A' + random.bounded(26)));
        record.Indirizzo = QStringLiteral("Via Roma %1").arg(random.bounded(200));
        record.Citta = QLatin1String(Towns[random.bounded(7)]);
        record.Prov = QStringLiteral("PG");
        record.Cap = QStringLiteral("06100");
        // One member in four, where n is a multiple of 4, has an empty note.
        record.Note = n % 4 == 0 ? QString() : QStringLiteral("Socio ordinario, quota in contanti");
        // bounded(5) is non-zero four times in five. Expired dates run from 14/06/2026 back by up
        // to 899 days, and the rest from 01/08/2026 forward by up to 299 days. No expiry therefore
        // falls between 15 June and 31 July.
        const bool expired = random.bounded(5) != 0;
        const QDate expiry = expired ? QDate(2026, 6, 14).addDays(-random.bounded(900))
                                     : QDate(2026, 8, 1).addDays(random.bounded(300));
        record.DataSca = expiry.toString(QStringLiteral("dd/MM/yyyy"));
        record.Preavviso = QString::number(random.bounded(30));
        record.Recapito = QStringLiteral("075 %1").arg(5000000 + n);
        record.Email = QStringLiteral("socio%1@example.org").arg(n);
        return record.encode();
    });
}

// Movements of 2026; about one in six unsettled and due by the bench's today.
void buildJournal(const QString &path, int count) {
    // A different seed from the members gives the journal its own repeatable sequence.
    QRandomGenerator random(2027);
    writeAll(path, count, [&](int n) {
        // Two draws in three, values 1 or 2 out of 0..2, make an entry.
        const bool entry = random.bounded(3) != 0;
        TSchedaMovimento record;
        record.Entrata = MovementFlag::text(entry);
        record.Uscita = MovementFlag::text(!entry);
        // The day is uniform over the 365 days of 2026 and falls due 30 days later. A December
        // movement therefore falls due in 2027.
        const QDate day = QDate(2026, 1, 1).addDays(random.bounded(365));
        record.Data = day.toString(QStringLiteral("dd/MM/yyyy"));
        record.DataSca = day.addDays(30).toString(QStringLiteral("dd/MM/yyyy"));
        record.Preavviso = QString::number(random.bounded(30));
        record.Causale = QLatin1String(Reasons[weighted(random, 6)]);
        record.Promemoria = QStringLiteral("Movimento %1").arg(n);
        // Euros run 0..499 with two-digit cents, for example "7,05".
        record.Importo =
            QStringLiteral("%1,%2").arg(random.bounded(500)).arg(twoDigits(random.bounded(100)));
        record.Totale = MovementAmount::signedText(entry, record.Importo);
        record.Pagatore = QLatin1String(Surnames[weighted(random, 32)]) + QLatin1Char(' ') +
                          QLatin1String(Names[weighted(random, 18)]);
        // Points at a membership number between 1 and count, the range used by the members
        // archive.
        record.Tessera = QString::number(1 + random.bounded(count));
        record.Pagamento = QStringLiteral("Bonifico bancario");
        record.Beneficiario = QStringLiteral("Circolo culturale");
        record.Ricevuta = QStringLiteral("CRO %1").arg(100000 + n);
        // A movement is unsettled only when the 0..9 draw is 7 or more and it is dated on or
        // before 1 June. That is three in ten of the movements from those first 152 days.
        record.Saldato = MovementFlag::text(random.bounded(10) < 7 || day > QDate(2026, 6, 1));
        return record.encode();
    });
}

double millis(const std::function<void()> &work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// If the file cannot be opened, the lambda returns at once and the baseline comes out near zero.
double plainRead(const QString &path) {
    return millis([&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        // Uninitialized skips zero-filling the 1 MiB buffer, which is only ever overwritten.
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        while (file.read(buffer.data(), buffer.size()) > 0) {
        }
    });
}

// Takes a copy and sorts it. An even count averages the two middle values, so {4, 1, 3, 2} gives
// 2.5. At least one value is needed.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Replaced by the second command-line argument in main.
int pairs = 5;
// Only the operations whose names hold this text, when given.
QString only;
// The lines a list shows after the operation; -1 where there is no list.
int rows = -1;

// The operation runs pairs times, each time just after a plain read of its archive.
void measure(const char *operation, const QString &archive, const std::function<void()> &work,
             double goal) {
    // The match is case-sensitive. "members" selects the due, expired and members export
    // operations, but not "member search".
    if (!only.isEmpty() && !QString::fromUtf8(operation).contains(only))
        return;
    std::vector<double> reads, times, ratios;
    // Reset before each operation. An operation that never sets rows, such as an export, prints an
    // empty lines column, and otherwise the value from the last pair is shown.
    rows = -1;
    for (int i = 0; i < pairs; ++i) {
        // The read comes immediately before each run of work, so each ratio pairs two timings
        // taken under the same conditions.
        const double read = plainRead(archive);
        const double time = millis(work);
        reads.push_back(read);
        times.push_back(time);
        // The median of per-pair ratios can differ from the ratio of medians. Reads {10, 20, 30}
        // with times {30, 40, 90} give ratios {3, 2, 3}, a median of 3, while the medians give 40
        // / 20 = 2.
        ratios.push_back(time / read);
    }
    const QString lines = rows < 0 ? QString() : QString::number(rows);
    // The goal is only printed, as "<= goal", and is never compared with the timing.
    std::printf("| %-34s | %7s | %8.1f | %8.1f | %6.2f | <= %.0f |\n", operation, qPrintable(lines),
                median(times), median(reads), median(ratios), goal);
    std::fflush(stdout);
}

// Finds a descendant by object name and aborts when it is missing. A renamed widget therefore
// stops the bench instead of causing a null dereference.
template <class T> T *child(QWidget *window, const char *name) {
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// What the user sees once a window has done its work: every visible part painted.
void paint(QWidget *window) {
    // grab renders the window and its children into a pixmap, so the timing includes a full paint
    // even on the offscreen display.
    const QPixmap shot = window->grab();
    if (shot.isNull())
        qFatal("nothing painted");
}

// Every list window measured here must have a ListLinesView named lstRecords.
int rowsOf(QWidget *window) {
    return int(child<ListLinesView>(window, "lstRecords")->rowCount());
}

} // namespace

int main(int argc, char *argv[]) {
    // The archives are made by a child run of this program, so that the memory their making
    // takes is not counted in the peak of the run that times the windows.
    if (argc == 4 && QByteArray(argv[1]) == "--make-archives") {
        // The arguments are the folder in argv[2] and the record count in argv[3], in the order
        // main passes them below.
        const int records = QByteArray(argv[3]).toInt();
        const QString folder = QString::fromLocal8Bit(argv[2]);
        buildMembers(folder + QStringLiteral("/Redo.pro"), records);
        buildJournal(folder + QStringLiteral("/2026.eur"), records);
        return 0;
    }
    // Must be set before QApplication is constructed, because the platform plugin is chosen there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    // Zero or a non-numeric value yields no pairs, and median then has no values.
    pairs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    QTemporaryDir folder;
    // The override points at the same directory the child run fills, so members and journal
    // resolve to its files.
    ProgramFolder::setOverride(folder.path());
    Startup::prepareApplication(app);
    Startup::createForms();
    // Fixes the clock at 10:00 on 15/06/2026, the today the archive contents are built around. It
    // is reset to an invalid QDateTime before returning.
    Clock::setFixed(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    // The export asks twice: yes to writing the file, no to opening it.
    Messages::setHandler([](Messages::Kind, const QString &text) {
        return !text.contains(QStringLiteral("aprire"));
    });

    const QString members = ProgramFolder::file(QStringLiteral("Redo.pro"));
    const QString journal = ProgramFolder::file(QStringLiteral("2026.eur"));
    // The child gets exactly three arguments, matching the argc == 4 test at the top of main. A
    // non-zero exit stops the run.
    if (QProcess::execute(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--make-archives"), folder.path(), QString::number(count)}) != 0)
        qFatal("the archives could not be made");
    std::printf("%d members (%lld bytes), %d movements of 2026 (%lld bytes), %d pairs\n\n", count,
                static_cast<long long>(QFile(members).size()), count,
                static_cast<long long>(QFile(journal).size()), pairs);
    // The header widths match the printf format in measure, so the rows line up.
    std::printf("| %-34s | %7s | %8s | %8s | %6s | goal |\n", "operation", "lines", "ms", "read ms",
                "ratio");
    std::printf("|---|---:|---:|---:|---:|---|\n");

    // Each call builds and destroys a fresh window, so every pair includes the window's creation.
    const auto memberSearch = [&](const QString &name) {
        TfrmTrovaAnagrafica window(nullptr);
        window.show();
        // Fills the name box and calls the search handler directly, with no mouse click. An empty
        // name leaves the filter blank.
        child<QLineEdit>(&window, "txtDipendente")->setText(name);
        window.btnCercaClick();
        paint(&window);
        rows = rowsOf(&window);
    };
    measure(
        "member search, a name filter", members, [&] { memberSearch(QStringLiteral("caruso")); },
        3);
    measure(
        "member search, no filter", members, [&] { memberSearch(QString()); }, 3);
    measure(
        "due members", members,
        [&] {
            TfrmSospesi window(nullptr);
            window.show();
            paint(&window);
            rows = rowsOf(&window);
        },
        3);
    measure(
        "expired members", members,
        [&] {
            TfrmScadute window(nullptr);
            window.show();
            paint(&window);
            rows = rowsOf(&window);
        },
        3);

    // Puts the journal path into frmMovimenti's label before the journal windows are measured.
    // Those windows are created with frmMovimenti as parent.
    child<QLabel>(frmMovimenti, "lblFile")->setText(journal);
    measure(
        "journal search, no filter", journal,
        [&] {
            TfrmTrovaMovimenti window(frmMovimenti);
            window.show();
            window.btnCercaClick();
            paint(&window);
            rows = rowsOf(&window);
        },
        3);
    measure(
        "pending payments", journal,
        [&] {
            TfrmSospesiMov window(frmMovimenti);
            window.show();
            paint(&window);
            rows = rowsOf(&window);
        },
        3);

    // The menu's fields are reset inside each run, so every pair sets the type, dates and file
    // again before building the report window.
    const auto report = [&](const char *start, const char *end) {
        child<QLineEdit>(frmMenuZiziduze, "txtTipologia")->clear();
        child<QLabel>(frmMenuZiziduze, "lblDataInizio")->setText(QLatin1String(start));
        child<QLabel>(frmMenuZiziduze, "lblDataFine")->setText(QLatin1String(end));
        child<QLabel>(frmMenuZiziduze, "lblFile")->setText(journal);
        TfrmZiziduze window(frmMenuZiziduze);
        // Clears any window state and gives a fixed size, so every pair paints the same area.
        window.setWindowState(Qt::WindowNoState);
        window.resize(1016, 713);
        window.show();
        paint(&window);
        rows = rowsOf(&window);
    };
    measure(
        "report, whole year", journal, [&] { report("01/01/2026", "31/12/2026"); }, 3);
    measure(
        "report, March to June", journal, [&] { report("01/03/2026", "30/06/2026"); }, 3);

    // The export is shown, painted and then started. The message handler answers its questions,
    // and rows stays -1.
    measure(
        "members export, window and file", members,
        [&] {
            TfrmExpAnagrafica window(nullptr);
            window.show();
            paint(&window);
            window.cmdEsportaClick();
        },
        5);
    measure(
        "journal export, window and file", journal,
        [&] {
            TfrmExpMovimenti window(frmMovimenti);
            window.show();
            paint(&window);
            window.cmdEsportaClick();
        },
        5);

    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives MiB. The peak covers the
    // application, the forms and every window built here.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\npeak memory of this run: %.0f MB\n", double(usage.ru_maxrss) / 1024.0);
    // Restores the clock to its unfixed state before exit.
    Clock::setFixed(QDateTime());
    return 0;
}
