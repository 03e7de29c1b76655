// The member record decoder: any bytes read as a record, and the record written back reads
// the same.
#include "FuzzCheck.h"

#include "members/MemberRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const TSchedaSocio record = TSchedaSocio::decode(bytes);
    QByteArray padded = bytes.left(TSchedaSocio::RecordSize);
    padded.append(TSchedaSocio::RecordSize - padded.size(), '\0');
    for (int id = 0; id < MemberField::Count; ++id) {
        const auto field = MemberField::Id(id);
        FUZZ_CHECK(TSchedaSocio::decodeField(padded, field) == record.text(field));
        FUZZ_CHECK(record.text(field).size() <= TSchedaSocio::field(field).width);
    }
    const QByteArray written = record.encode();
    FUZZ_CHECK(written.size() == TSchedaSocio::RecordSize);
    FUZZ_CHECK(TSchedaSocio::decode(written) == record);
    return 0;
}
