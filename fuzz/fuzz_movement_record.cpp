// The movement record decoder: any bytes read as a record, and the record written back reads
// the same.
#include "FuzzCheck.h"

#include "journal/MovementRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const TSchedaMovimento record = TSchedaMovimento::decode(bytes);
    QByteArray padded = bytes.left(TSchedaMovimento::RecordSize);
    padded.append(TSchedaMovimento::RecordSize - padded.size(), '\0');
    for (int id = 0; id < MovementField::Count; ++id) {
        const auto field = MovementField::Id(id);
        FUZZ_CHECK(TSchedaMovimento::decodeField(padded, field) == record.text(field));
        FUZZ_CHECK(record.text(field).size() <= TSchedaMovimento::field(field).width);
    }
    const QByteArray written = record.encode();
    FUZZ_CHECK(written.size() == TSchedaMovimento::RecordSize);
    FUZZ_CHECK(TSchedaMovimento::decode(written) == record);
    return 0;
}
