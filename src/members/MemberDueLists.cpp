#include "members/MemberDueLists.h"

#include "common/Conversions.h"
#include "common/RecordCodec.h"
#include "members/MemberArchive.h"
#include "members/MemberRecord.h"
#include "members/RigaElencoRedo.h"

namespace MemberDueLists {

bool isDue(const QDate &expiry, int warningDays, const QDate &today) {
    return expiry.addDays(-qint64(warningDays)) <= today;
}

bool isExpired(const QDate &expiry, const QDate &today) {
    return today > expiry;
}

std::optional<bool> listed(Kind kind, QByteArrayView record, const QDate &today) {
    // Both fields are converted as stored, not trimmed.
    const auto expiry = Conversions::StrToDate(
        RecordCodec::readField(record, TSchedaSocio::field(MemberField::DataSca)));
    if (!expiry)
        return std::nullopt;
    if (kind == Kind::Expired)
        return isExpired(*expiry, today);
    const auto days = Conversions::StrToInt(
        RecordCodec::readField(record, TSchedaSocio::field(MemberField::Preavviso)));
    if (!days)
        return std::nullopt;
    return isDue(*expiry, *days, today);
}

Selection select(Kind kind, const QDate &today) {
    Selection selection;
    try {
        MemberArchive::forEach([&](int number, const QByteArray &bytes) {
            const std::optional<bool> in = listed(kind, bytes, today);
            if (!in)
                ++selection.skipped;
            else if (*in)
                selection.lines.append({RigaElencoRedo(bytes), number});
        });
    } catch (const ArchiveError &) {
        selection.complete = false;
    }
    return selection;
}

} // namespace MemberDueLists
