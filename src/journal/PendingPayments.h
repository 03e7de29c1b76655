#pragma once

#include "common/FieldScan.h"
#include "common/ListSelection.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>

// The list of pending payments: movements not settled whose due date, less their warning
// days, is today or earlier, entries and exits alike and however long ago they fell due.
namespace PendingPayments {

// Whether the movement is listed on that day; no value when its due date or its warning
// days (both read as stored, not trimmed) do not convert, settled or not.
std::optional<bool> listed(QByteArrayView record, const QDate &today);
// The same, converting the due date through the dates of a whole scan.
std::optional<bool> listed(QByteArrayView record, const QDate &today, FieldScan::Dates &dates);

// Reads the year archive at archivePath once (a missing archive is created empty). A
// movement whose due date or warning days cannot be read is skipped and counted.
ListSelection select(const QString &archivePath, const QDate &today);

} // namespace PendingPayments
