#include "journal/PendingPayments.h"

#include "common/Conversions.h"
#include "common/RecordCodec.h"
#include "common/TextHelpers.h"
#include "journal/JournalArchive.h"
#include "journal/MovementRecord.h"
#include "journal/RigaMovimento.h"

namespace PendingPayments {

std::optional<bool> listed(QByteArrayView record, const QDate &today) {
    const auto stored = [record](MovementField::Id id) {
        return RecordCodec::readField(record, TSchedaMovimento::field(id));
    };
    // Both conversions come before the settled test, so they apply to settled movements
    // too.
    const auto due = Conversions::StrToDate(stored(MovementField::DataSca));
    if (!due)
        return std::nullopt;
    const auto days = Conversions::StrToInt(stored(MovementField::Preavviso));
    if (!days)
        return std::nullopt;
    if (!isDueOn(*due, *days, today))
        return false;
    return TrimProgram(stored(MovementField::Saldato)) == MovementFlag::No;
}

ListSelection select(const QString &archivePath, const QDate &today) {
    return selectLines(
        [&archivePath](const auto &visit) { JournalArchive::forEach(archivePath, visit); },
        [&today](QByteArrayView record) { return listed(record, today); },
        &appendRigaMovimento);
}

} // namespace PendingPayments
