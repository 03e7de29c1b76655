#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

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

} // namespace RecordCodec
