#pragma once

#include "common/TextHelpers.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>

// A text field of a fixed record: at offset, one length byte, then width bytes of which
// the first "length" hold the text in Windows-1252. The field takes width + 1 bytes.
struct FieldSpec {
    int offset;
    int width;
};

namespace RecordCodec {

// Writes text into its field: trimmed of codes <= 32, encoded in Windows-1252 ('?' for a
// character the code page lacks), cut to the width; the bytes after the text are zeroed.
// The record must be large enough to hold the field.
void writeField(QByteArray &record, FieldSpec field, QStringView text);

// Reads a field as stored, not trimmed. A length byte above the width reads as the width;
// the bytes after the text are ignored, whatever they hold.
QString readField(QByteArrayView record, FieldSpec field);

// The fields of a record that follow one another from offset 0, each taking its width
// plus the length byte.
template <std::size_t N>
constexpr std::array<FieldSpec, N> layOut(const std::array<int, N> &widths) {
    std::array<FieldSpec, N> table{};
    int offset = 0;
    for (std::size_t i = 0; i < N; ++i) {
        table[i] = FieldSpec{offset, widths[i]};
        offset += widths[i] + 1;
    }
    return table;
}

// A record type of RecordSize bytes and N text fields: where each field lies and the
// member that holds its text, in the same order.
template <class Record, std::size_t N> struct Layout {
    std::array<FieldSpec, N> fields;
    std::array<QString Record::*, N> members;

    // Each field trimmed, in Windows-1252, cut to its width, zero bytes after its text.
    QByteArray encode(const Record &record) const {
        QByteArray bytes(Record::RecordSize, '\0');
        for (std::size_t i = 0; i < N; ++i)
            writeField(bytes, fields[i], record.*members[i]);
        return bytes;
    }

    // Every field decoded and trimmed; a short byte string reads as if padded with zeros.
    Record decode(const QByteArray &bytes) const {
        QByteArray padded = bytes;
        if (padded.size() < Record::RecordSize)
            padded.append(QByteArray(Record::RecordSize - padded.size(), '\0'));
        Record record;
        for (std::size_t i = 0; i < N; ++i)
            record.*members[i] = trimProgram(readField(padded, fields[i]));
        return record;
    }

    QString decodeField(QByteArrayView bytes, std::size_t id) const {
        return trimProgram(readField(bytes, fields[id]));
    }
};

} // namespace RecordCodec
