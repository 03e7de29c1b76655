/*
 * Decides from a record's raw bytes whether a member belongs on the due list or the expired list,
 * and builds either list in one pass over the archive through selectLines. During a scan, every
 * expiry is converted through one shared FieldScan::Dates. The warning days are read only for the
 * due list.
 */
#include "members/MemberDueLists.h"

#include "common/FieldScan.h"
#include "members/MemberArchive.h"
#include "members/MemberRecord.h"
#include "members/RigaElencoRedo.h"

namespace {
LineList roomForMembers() {
    LineList lines;
    lines.reserveForArchive(MemberArchive::path(), TSchedaSocio::RecordSize, 128);
    return lines;
}
} // namespace

namespace MemberDueLists {

bool isDue(const QDate &expiry, int warningDays, const QDate &today) {
    return isDueOn(expiry, warningDays, today);
}

bool isExpired(const QDate &expiry, const QDate &today) {
    // The comparison is strict, so a membership is not expired on its expiry day: with an expiry
    // of 10 March, today 10 March gives false and 11 March gives true.
    return today > expiry;
}

std::optional<bool> listed(Kind kind, QByteArrayView record, const QDate &today,
                           FieldScan::Dates &dates) {
    // Both fields are converted as stored, not trimmed.
    const auto expiry = dates.date(record, TSchedaSocio::field(MemberField::DataSca));
    // An unreadable expiry gives no value rather than false, so a record that cannot be judged
    // stays apart from one that is simply not listed.
    if (!expiry)
        return std::nullopt;
    if (kind == Kind::Expired)
        return isExpired(*expiry, today);
    // This is reached only for the due list, so a damaged warning-days field never drops a record
    // from the expired list.
    const auto days = FieldScan::wholeNumber(record, TSchedaSocio::field(MemberField::Preavviso));
    if (!days)
        return std::nullopt;
    return isDue(*expiry, *days, today);
}

std::optional<bool> listed(Kind kind, QByteArrayView record, const QDate &today) {
    FieldScan::Dates dates;
    return listed(kind, record, today, dates);
}

Selection select(Kind kind, const QDate &today) {
    // One Dates object serves the whole scan and is captured by reference in the filter, so it
    // must outlive selectLines, which it does as a local here.
    FieldScan::Dates dates;
    return selectLines([](const auto &visit) { MemberArchive::forEach(visit); },
                       [kind, &today, &dates](QByteArrayView record) {
                           return listed(kind, record, today, dates);
                       },
                       &appendRigaElencoRedo, roomForMembers());
}

} // namespace MemberDueLists
