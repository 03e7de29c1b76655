/*
 * Keeps one table of delivery functions keyed by caller tag. Payer and beneficiary functions take
 * only the record, so they are wrapped into the record-and-number shape, and deliver looks up
 * every tag the same way.
 */
#include "members/forms/MemberTargets.h"

#include "members/MemberRecord.h"

namespace {
TargetTable<MemberTargets::RecordTarget> &targets() {
    static TargetTable<MemberTargets::RecordTarget> registered;
    return registered;
}

MemberTargets::RecordTarget ignoringNumber(MemberTargets::MemberTarget target) {
    // The wrapper takes the function over and drops the record number.
    return [target = std::move(target)](const TSchedaSocio &record, int) { target(record); };
}
} // namespace

namespace MemberTargets {

TargetRegistration setRecordTarget(const QString &tag, RecordTarget target) {
    // The returned handle is what keeps the registration, as TargetTable gives it.
    return targets().set(tag, std::move(target));
}

TargetRegistration setPayerTarget(MemberTarget target) {
    return setRecordTarget(Pagatore, ignoringNumber(std::move(target)));
}

TargetRegistration setBeneficiaryTarget(MemberTarget target) {
    return setRecordTarget(Beneficiario, ignoringNumber(std::move(target)));
}

bool deliver(const QString &tag, const TSchedaSocio &record, int recordNumber) {
    const RecordTarget target = targets().get(tag);
    // An empty function stored for the tag counts as none.
    if (!target)
        return false;
    target(record, recordNumber);
    return true;
}

} // namespace MemberTargets
