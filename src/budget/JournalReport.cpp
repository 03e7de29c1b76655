/*
 * Builds the journal-and-budget report from one yearly movement archive. load walks the archive
 * once. Each record that passes the reason filter and falls inside the period is put on a side by
 * the sign of its stored total. Its cents are added to that side's sum, and its list line is
 * written straight from the record bytes by appendReportLine. Records with an unreadable date,
 * amount or sign, or whose sum would overflow, are counted as skipped instead. A read error or an
 * unusable period ends the walk and marks the report incomplete. The other functions build
 * captions, totals, notices and the printed page from the window's texts.
 */
#include "budget/JournalReport.h"

#include "common/Amounts.h"
#include "common/ByteFilters.h"
#include "common/Conversions.h"
#include "common/Cp1252.h"
#include "common/FieldScan.h"
#include "common/FixedRecordFile.h"
#include "common/TextHelpers.h"
#include "journal/JournalArchive.h"
#include "journal/MovementRecord.h"

#include <QDate>

#include <optional>

namespace {

// Blanks are added before cutting, so a short text still comes out exactly width characters: "abc"
// at width 5 gives "abc  ".
QString fitted(const QString &text, quint16 width) {
    return LeftStr(trimProgram(text) + QString(width, QLatin1Char(' ')), width);
}

// Captions are padded to 30 characters but never cut, so each summary value starts in the same
// column.
QString caption(const char *text) {
    return QString::fromUtf8(text).leftJustified(30, QLatin1Char(' '));
}

// Thrown from inside the archive walk to end it, as a read error does.
struct LoadingStopped {};

} // namespace

namespace JournalReport {

// The layout is the one appendReportLine writes from bytes, so the two must change together. The
// amount is trimmed but not fitted, so it ends the line at its own length.
QString reportLine(Side side, const QString &reason, const QString &date, const QString &payer,
                   const QString &beneficiary, const QString &signedAmount) {
    return (side == Side::Entry ? QStringLiteral("ENTRATA  ") : QStringLiteral("USCITA   ")) +
           fitted(reason, 40) + QStringLiteral("  Data: ") + fitted(date, 10) +
           QStringLiteral("  Da: ") + fitted(payer, 28) + QStringLiteral("  A: ") +
           fitted(beneficiary, 28) + QStringLiteral("  Importo: ") + trimProgram(signedAmount);
}

Report load(const Parameters &parameters) {
    using Field = MovementField::Id;
    const auto spec = [](Field id) { return TSchedaMovimento::field(id); };
    // Only the few short fields a test needs are decoded; the line is made from the bytes.
    const auto stored = [&spec](QByteArrayView bytes, Field id) {
        return Cp1252::decode(ListLines::trimmedField(bytes, spec(id)));
    };
    // The filter is prepared once, before the walk, and only when the trimmed reason holds
    // something. The untrimmed text is what gets matched.
    const bool filtered = filterOn(parameters.reason);
    const QList<ByteFilters::Filter> reason =
        filtered ? ByteFilters::prepare({{spec(MovementField::Causale), parameters.reason}})
                 : QList<ByteFilters::Filter>();
    // A date that fails to parse is not refused here. It stops the walk only at the first record
    // that passes the filter, so an archive with no such record still gives a complete, empty
    // report.
    const std::optional<QDate> start = Conversions::strToDate(trimProgram(parameters.start));
    const std::optional<QDate> end = Conversions::strToDate(trimProgram(parameters.end));

    FieldScan::Dates dates;
    Report report;
    try {
        JournalArchive::forEach(parameters.archive, [&](int, const QByteArray &bytes) {
            // The reason is looked at first: a record of another reason is never read
            // further, so a damaged date in it does no harm.
            if (filtered && !ByteFilters::matchesAll(bytes, reason))
                return;
            // A period that is no pair of dates cannot select anything.
            if (!start || !end)
                throw LoadingStopped();
            const std::optional<QDate> date =
                dates.date(bytes, spec(MovementField::Data), FieldScan::Dates::Text::Trimmed);
            if (!date) {
                ++report.skipped;
                return;
            }
            // Both ends are included: for the period 01/03 to 31/03, a movement of 31/03 is listed
            // and one of 01/04 is not.
            if (*date < *start || *date > *end)
                return;

            const QString amount = stored(bytes, MovementField::Totale);
            const std::optional<qint64> cents = amountToCents(amount);
            // The first character of the stored total picks the side. "+12,50" adds 1250 cents to
            // entries, and "-0,30" adds -30 to exits.
            const QChar sign = amount.isEmpty() ? QChar() : amount.front();
            // The side comes from the sign; a movement with neither sign belongs to neither
            // total, so it is left out with the unreadable ones.
            if (!cents || (sign != QLatin1Char('+') && sign != QLatin1Char('-'))) {
                ++report.skipped;
                return;
            }
            const Side side = sign == QLatin1Char('+') ? Side::Entry : Side::Exit;
            qint64 &sum = side == Side::Entry ? report.entries : report.exits;
            qint64 added = 0;
            // The compiler builtin stores the sum in added and returns true when it would not fit
            // in qint64. In that case the record is skipped and the total keeps its old value
            // instead of wrapping.
            if (__builtin_add_overflow(sum, *cents, &added)) {
                ++report.skipped;
                return;
            }
            sum = added;
            // The line is written only after its amount has been added, so the list and the totals
            // always cover the same movements.
            appendReportLine(report.lines.buffer(), side, bytes);
            report.lines.endLine(0);
        });
    } catch (const ArchiveError &) {
        report.complete = false;
    } catch (const LoadingStopped &) {
        report.complete = false;
    }
    return report;
}

void appendReportLine(QByteArray &out, Side side, QByteArrayView record) {
    const auto spec = [](MovementField::Id id) { return TSchedaMovimento::field(id); };
    // Each column is copied from the record at its field's place and filled or cut to the given
    // width, mirroring the text version in reportLine.
    ListLines::LineWriter line(out);
    if (side == Side::Entry)
        line.text("ENTRATA  ");
    else
        line.text("USCITA   ");
    line.column(record, spec(MovementField::Causale), 40);
    line.text("  Data: ");
    line.column(record, spec(MovementField::Data), 10);
    line.text("  Da: ");
    line.column(record, spec(MovementField::Pagatore), 28);
    line.text("  A: ");
    line.column(record, spec(MovementField::Beneficiario), 28);
    line.text("  Importo: ");
    line.trimmed(record, spec(MovementField::Totale));
}

bool filterOn(const QString &reason) {
    return !trimProgram(reason).isEmpty();
}

QString reasonCaption(const QString &reason) {
    const QString trimmed = trimProgram(reason);
    return trimmed.isEmpty() ? QStringLiteral("- - -") : trimmed;
}

QString periodText(const QString &start, const QString &end) {
    return QStringLiteral("Dal   ") + trimProgram(start) + QStringLiteral("   al   ") +
           trimProgram(end);
}

QString totalText(qint64 cents) {
    return centsToAmount(cents) + QStringLiteral(" \u20AC");
}

// Zero and negative counts give an empty text. Exactly one gets the singular sentence, and any
// larger count gets the plural with its number.
QString skippedNotice(int skipped) {
    if (skipped <= 0)
        return QString();
    if (skipped == 1)
        return QStringLiteral("Attenzione: 1 movimento dell'archivio non \u00E8 leggibile ed "
                              "\u00E8 stato escluso dal riepilogo e dai totali.");
    return QStringLiteral("Attenzione: %1 movimenti dell'archivio non sono leggibili e sono "
                          "stati esclusi dal riepilogo e dai totali.")
        .arg(skipped);
}

QString printTitle(const QString &reasonCaptionText) {
    return QStringLiteral("PRIMANOTA E ZIZIDUZE - Causale :  ") + trimProgram(reasonCaptionText);
}

// The list lines are copied and the summary appended after them. The label texts are trimmed
// again, since they come from the window as shown.
QStringList printLines(const QStringList &lines, const Summary &summary) {
    QStringList body = lines;
    body << QStringLiteral("- - - - - - - - - - - - - - - -");
    body << caption("INTERVALLO SELEZIONATO :") + trimProgram(summary.period);
    body << caption("TOTALE ENTRATE :") + trimProgram(summary.entries);
    body << caption("TOTALE USCITE :") + trimProgram(summary.exits);
    body << caption("ZIZIDUZE ENTRATE E USCITE :") + trimProgram(summary.balance);
    // A total printed without the movements that could not be read says so on the paper.
    if (summary.skipped > 0)
        body << caption("MOVIMENTI NON LEGGIBILI :") + QString::number(summary.skipped) +
                    (summary.skipped == 1 ? QStringLiteral(" escluso dai totali")
                                          : QStringLiteral(" esclusi dai totali"));
    return body;
}

} // namespace JournalReport
