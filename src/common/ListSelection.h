#pragma once

#include "common/ListLines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The lines of a list window that selects records by a rule of its own (the due and
// expired members, the pending payments), read from its archive in one pass.
struct ListSelection {
    // The listed records as their lines with their record numbers, in file order.
    LineList lines;
    // Records left out because a field that the rule needs could not be read.
    int skipped = 0;
    // False when the archive could not be opened or read to its end; the lines read
    // before the failure are kept.
    bool complete = true;
    // The failure was another copy of the program holding the archive.
    bool heldElsewhere = false;
};

// Visits every record of one archive in file order (MemberArchive::forEach and the like);
// throws ArchiveError when the archive cannot be opened or read.
using ArchiveWalk =
    std::function<void(const std::function<void(int number, const QByteArray &bytes)> &)>;
// Whether a record belongs to the list; no value when a field it needs cannot be read.
using ListedRule = std::function<std::optional<bool>(QByteArrayView record)>;
// Appends the record's line, as the window shows it, in Windows-1252 bytes.
using LineBuilder = std::function<void(QByteArray &out, QByteArrayView record)>;

// One record that cannot be read is skipped and the list goes on: one bad date must not
// hide the records after it. The lines are added to reserved, an empty list that may have
// room made for them.
ListSelection selectLines(const ArchiveWalk &walk, const ListedRule &listed,
                          const LineBuilder &line, LineList reserved = {});

// The warning rule of the due lists: a date counts as due from the day that lies
// warningDays before it, that day included, and ever after.
bool isDueOn(const QDate &date, int warningDays, const QDate &today);
