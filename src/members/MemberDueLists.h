#pragma once

#include "common/FieldScan.h"
#include "common/ListSelection.h"

#include <QByteArrayView>
#include <QDate>
#include <QList>

#include <optional>

// The lists of memberships due (within their warning days or expired) and expired.
namespace MemberDueLists {

enum class Kind {
    Due,     // the expiry minus the warning days is today or earlier
    Expired, // today is later than the expiry
};

bool isDue(const QDate &expiry, int warningDays, const QDate &today);
bool isExpired(const QDate &expiry, const QDate &today);

// Whether the record belongs to the list on that day; no value when a field that the list
// needs (the expiry, and for the due list the warning days) cannot be read.
std::optional<bool> listed(Kind kind, QByteArrayView record, const QDate &today);
// The same, converting the expiry through the dates of a whole scan.
std::optional<bool> listed(Kind kind, QByteArrayView record, const QDate &today,
                           FieldScan::Dates &dates);

// The listed members as RigaElencoRedo lines with their record numbers, in file order;
// a member whose expiry or warning days cannot be read is skipped.
using Selection = ListSelection;

// Reads the whole members archive once.
Selection select(Kind kind, const QDate &today);

} // namespace MemberDueLists
