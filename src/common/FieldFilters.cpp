#include "common/FieldFilters.h"

#include "common/TextHelpers.h"

namespace FieldFilters {

bool isFilled(const QString &typed) {
    return !trimProgram(typed).isEmpty();
}

int filledCount(std::span<const QString> typed) {
    int count = 0;
    for (const QString &filter : typed)
        count += isFilled(filter) ? 1 : 0;
    return count;
}

QList<Filter> filled(std::span<const QString> typed, std::span<const FieldSpec> fields) {
    QList<Filter> out;
    for (size_t i = 0; i < typed.size() && i < fields.size(); ++i)
        if (isFilled(typed[i]))
            out.append({fields[i], typed[i]});
    return out;
}

bool matchesAll(QByteArrayView record, const QList<Filter> &filters) {
    for (const Filter &filter : filters)
        if (!containsAZ(RecordCodec::readField(record, filter.field), filter.key))
            return false;
    return true;
}

} // namespace FieldFilters
