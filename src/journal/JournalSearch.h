#pragma once

#include "common/ListLines.h"
#include "journal/MovementRecord.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>

// The journal search: ten free-text filters, each matched against one field of the
// movement record.
namespace JournalSearch {

constexpr int FilterCount = 10;
using Filters = std::array<QString, FilterCount>;

// The field each filter is matched against, in the order of the search window's filters:
// operation date, due date, reason, memo, payer, card number, beneficiary, receipt,
// tariff, notes.
const std::array<MovementField::Id, FilterCount> &filterFields();

// A movement is listed when every filled filter occurs in its field as typed (not
// trimmed), the letters A-Z folded on both sides; with no filled filter every movement is
// listed. Dates are matched as the text they are stored as.
bool matches(QByteArrayView record, const Filters &filters);

// Every matching movement of the year archive at archivePath as its RigaMovimento line and
// record number, in file order. A missing archive is created empty. Throws ArchiveError
// when the archive cannot be opened or read.
LineList search(const QString &archivePath, const Filters &filters);

} // namespace JournalSearch
