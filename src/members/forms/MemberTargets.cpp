#include "members/forms/MemberTargets.h"

#include "members/MemberRecord.h"

#include <QHash>

namespace {
QHash<QString, MemberTargets::RecordTarget> &targets() {
    static QHash<QString, MemberTargets::RecordTarget> registered;
    return registered;
}

MemberTargets::RecordTarget ignoringNumber(MemberTargets::MemberTarget target) {
    if (!target)
        return {};
    return [target = std::move(target)](const TSchedaSocio &record, int) { target(record); };
}
} // namespace

namespace MemberTargets {

void setRecordTarget(const QString &tag, RecordTarget target) {
    if (target)
        targets().insert(tag, std::move(target));
    else
        targets().remove(tag);
}

void setPayerTarget(MemberTarget target) {
    setRecordTarget(Pagatore, ignoringNumber(std::move(target)));
}

void setBeneficiaryTarget(MemberTarget target) {
    setRecordTarget(Beneficiario, ignoringNumber(std::move(target)));
}

bool deliver(const QString &tag, const TSchedaSocio &record, int recordNumber) {
    const RecordTarget target = targets().value(tag);
    if (!target)
        return false;
    target(record, recordNumber);
    return true;
}

void clearAll() {
    targets().clear();
}

} // namespace MemberTargets
