#pragma once

#include "common/RecordCodec.h"

#include <QByteArrayView>
#include <QDate>
#include <QHash>

#include <optional>

// Reading the dates and day counts of a whole archive straight from the record bytes.
namespace FieldScan {

// The stored date of a field, converted as Conversions::strToDate converts its text. The
// dates of an archive repeat, so each text of the usual eight digits and two slashes is
// converted once per scan; any other text is converted every time.
class Dates {
public:
    // As stored, or with codes 32 and below removed at both ends first.
    enum class Text { AsStored, Trimmed };
    std::optional<QDate> date(QByteArrayView record, FieldSpec field, Text text = Text::AsStored);

private:
    QHash<quint32, std::optional<QDate>> seen;
};

// The stored whole number of a field, converted as Conversions::strToInt converts its text.
std::optional<int> wholeNumber(QByteArrayView record, FieldSpec field);

} // namespace FieldScan
