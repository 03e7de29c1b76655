/*
 * Decides, record by record, which movements of a year archive go on the pending payments list,
 * and builds that list's lines. listed() reads the due date, the warning days and the settled flag
 * straight from the record bytes, without decoding the whole record. select() streams the archive
 * through listed() and writes each listed movement's line with appendRigaMovimento.
 */
#include "journal/PendingPayments.h"

#include "common/FieldScan.h"
#include "common/ListLines.h"
#include "journal/JournalArchive.h"
#include "journal/MovementRecord.h"
#include "journal/RigaMovimento.h"

namespace PendingPayments {

std::optional<bool> listed(QByteArrayView record, const QDate &today, FieldScan::Dates &dates) {
    const auto spec = [](MovementField::Id id) { return TSchedaMovimento::field(id); };
    // Both conversions come before the settled test, so they apply to settled movements
    // too.
    const auto due = dates.date(record, spec(MovementField::DataSca));
    if (!due)
        return std::nullopt;
    const auto days = FieldScan::wholeNumber(record, spec(MovementField::Preavviso));
    if (!days)
        return std::nullopt;
    // A movement that isDueOn does not place on this day is left off whatever its settled flag;
    // only one that falls due goes on to the settled test.
    if (!isDueOn(*due, *days, today))
        return false;
    // "No" as stored, blanks aside: the trimmed bytes 'N', 'o'.
    return ListLines::trimmedField(record, spec(MovementField::Saldato)) == QByteArrayView("No");
}

std::optional<bool> listed(QByteArrayView record, const QDate &today) {
    // A fresh cache for a single record; select() shares one cache across the whole scan instead.
    FieldScan::Dates dates;
    return listed(record, today, dates);
}

ListSelection select(const QString &archivePath, const QDate &today) {
    FieldScan::Dates dates;
    return selectLines(
        [&archivePath](const auto &visit) { JournalArchive::forEach(archivePath, visit); },
        [&today, &dates](QByteArrayView record) { return listed(record, today, dates); },
        &appendRigaMovimento,
        [&archivePath] {
            LineList lines;
            // 160 bytes per expected line, the same capacity that line() in RigaMovimento reserves
            // for one list line.
            lines.reserveForArchive(archivePath, TSchedaMovimento::RecordSize, 160);
            return lines;
        }());
}

} // namespace PendingPayments
