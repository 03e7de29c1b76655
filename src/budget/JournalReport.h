#pragma once

#include "common/ListLines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The journal-and-budget report: the movements of one yearly journal archive whose
// operation date lies in a period and, when a reason filter is given, whose reason holds
// it; one line each, in archive order, with the total of entries, the total of exits and
// the balance. The totals are summed in integer cents and always shown with two decimals.
namespace JournalReport {

// What the parameters window hands over.
struct Parameters {
    // The reason filter as typed: the filter is on when it holds more than blanks, and is
    // then looked for untrimmed.
    QString reason;
    // The first and the last day of the period, "dd/mm/yyyy", both included.
    QString start;
    QString end;
    // The yearly journal archive.
    QString archive;
};

enum class Side { Entry, Exit };

// One line of the list: the side, the reason (40 characters), "  Data: ", the date (10),
// "  Da: ", the payer (28), "  A: ", the beneficiary (28), "  Importo: " and the signed
// amount. Each text is trimmed, then filled with blanks or cut to its width.
QString reportLine(Side side, const QString &reason, const QString &date, const QString &payer,
                   const QString &beneficiary, const QString &signedAmount);

// The same line straight from a movement record's bytes, in Windows-1252, appended to out.
void appendReportLine(QByteArray &out, Side side, QByteArrayView record);

struct Report {
    // The listed movements in file order. The lines stand for no record, so a
    // double-click can load none.
    LineList lines;
    // Sums of the listed entries (positive) and exits (negative), in cents.
    qint64 entries = 0;
    qint64 exits = 0;
    // Records left out of the list and the totals because their date, side or amount
    // could not be read (among those that passed the reason filter).
    int skipped = 0;
    // False when the archive could not be opened or read to its end; the lines read before
    // the failure are kept and the totals are not to be shown.
    bool complete = true;

    qint64 balance() const { return entries + exits; }
};

// Reads the whole archive once (a missing archive is created empty).
Report load(const Parameters &parameters);

// True when the filter holds more than blanks.
bool filterOn(const QString &reason);
// The reason shown over the list: the trimmed filter, or "- - -" when there is none.
QString reasonCaption(const QString &reason);
// "Dal   <start>   al   <end>".
QString periodText(const QString &start, const QString &end);
// A total as shown: two decimals and the euro sign ("12,50 €", "-0,30 €").
QString totalText(qint64 cents);
// What the user is told when records were left out; empty when none was.
QString skippedNotice(int skipped);

// The totals as the window shows them, trimmed texts of its labels.
struct Summary {
    QString period;
    QString entries;
    QString exits;
    QString balance;
    int skipped = 0;
};

// The print title: "PRIMANOTA E ZIZIDUZE - Causale :  " and the reason caption.
QString printTitle(const QString &reasonCaption);
// The printed body: the list's lines, a separator of hyphens and the four summary lines
// (period, entries, exits, balance), each after a caption of 30 characters; when records
// were left out, one more line that says how many.
QStringList printLines(const QStringList &lines, const Summary &summary);

} // namespace JournalReport
