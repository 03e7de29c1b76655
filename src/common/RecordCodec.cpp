/*
 * Reads and writes the length-prefixed Windows-1252 text fields of fixed records, first checking
 * that each field lies inside its record.
 */
#include "common/RecordCodec.h"

#include "common/Cp1252.h"
#include "common/TextHelpers.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {
void checkBounds(qsizetype recordSize, FieldSpec field) {
    // A field needs offset + 1 + width bytes and a width that one length byte can count: offset 10
    // with width 20 needs a record of at least 31 bytes.
    if (field.offset < 0 || field.width < 0 || field.width > 255 ||
        qsizetype(field.offset) + 1 + field.width > recordSize)
        throw std::out_of_range("field outside its record");
}
} // namespace

namespace RecordCodec {

void writeField(QByteArray &record, FieldSpec field, QStringView text) {
    checkBounds(record.size(), field);
    const QByteArray bytes = Cp1252::encode(trimProgram(text));
    const int length = static_cast<int>(std::min<qsizetype>(bytes.size(), field.width));
    char *dst = record.data() + field.offset;
    dst[0] = static_cast<char>(length);
    std::memcpy(dst + 1, bytes.constData(), length);
    // Zeroing the rest leaves no bytes of an earlier, longer text after a shorter one.
    std::memset(dst + 1 + length, 0, field.width - length);
}

QString readField(QByteArrayView record, FieldSpec field) {
    checkBounds(record.size(), field);
    const int length = std::min<int>(static_cast<unsigned char>(record[field.offset]), field.width);
    return Cp1252::decode(record.sliced(field.offset + 1, length));
}

} // namespace RecordCodec
