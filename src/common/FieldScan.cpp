#include "common/FieldScan.h"

#include "common/Conversions.h"
#include "common/Cp1252.h"

#include <stdexcept>

namespace {

QByteArrayView stored(QByteArrayView record, FieldSpec field) {
    if (qsizetype(field.offset) + 1 + field.width > record.size())
        throw std::out_of_range("field outside its record");
    const int length = std::min<int>(static_cast<unsigned char>(record[field.offset]), field.width);
    return record.sliced(field.offset + 1, length);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The eight digits of "nn/nn/nnnn" as one number, which names the text exactly; nothing for
// a text of any other shape.
std::optional<quint32> digitsOf(QByteArrayView text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/')
        return std::nullopt;
    quint32 digits = 0;
    for (const qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!isDigit(text[i]))
            return std::nullopt;
        digits = digits * 10 + quint32(text[i] - '0');
    }
    return digits;
}

} // namespace

namespace FieldScan {

std::optional<QDate> Dates::date(QByteArrayView record, FieldSpec field, Text form) {
    QByteArrayView text = stored(record, field);
    if (form == Text::Trimmed) {
        while (!text.isEmpty() && static_cast<unsigned char>(text.front()) <= 32)
            text = text.sliced(1);
        while (!text.isEmpty() && static_cast<unsigned char>(text.back()) <= 32)
            text.chop(1);
    }
    // The texts are plain ASCII here, so their bytes are their characters.
    const std::optional<quint32> digits = digitsOf(text);
    if (!digits)
        return Conversions::strToDate(Cp1252::decode(text));
    const auto found = seen.constFind(*digits);
    if (found != seen.constEnd())
        return *found;
    const std::optional<QDate> date = Conversions::strToDate(QString::fromLatin1(text));
    seen.insert(*digits, date);
    return date;
}

std::optional<int> wholeNumber(QByteArrayView record, FieldSpec field) {
    const QByteArrayView text = stored(record, field);
    // A few plain digits, as the forms store them, read directly.
    if (!text.isEmpty() && text.size() <= 9) {
        int value = 0;
        qsizetype i = 0;
        for (; i < text.size() && isDigit(text[i]); ++i)
            value = value * 10 + (text[i] - '0');
        if (i == text.size())
            return value;
    }
    return Conversions::strToInt(Cp1252::decode(text));
}

} // namespace FieldScan
