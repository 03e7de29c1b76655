#include "common/CercaSuccessivo.h"

#include "common/TextHelpers.h"

#include <array>

namespace FindKeys {

QString &last(ListKind kind) {
    static std::array<QString, 6> keys;
    return keys[static_cast<size_t>(kind)];
}

void clear(ListKind kind) {
    last(kind).clear();
}

} // namespace FindKeys

FindResult CercaSuccessivo(qsizetype rowCount, const std::function<QStringView(qsizetype)> &rowText,
                           qsizetype selected, QStringView typedKey, QString &lastKey) {
    FindResult result;
    if (rowCount <= 0) {
        result.applicable = false;
        return result;
    }
    if (selected < 0 || selected >= rowCount)
        selected = 0;
    result.selected = selected;

    const QString key = lowerAZ(typedKey);
    const bool sameKey = key == lastKey;
    // A new key walks from the first row, testing it first; the same key starts after the
    // selected row and tests that row last, after a whole turn.
    const qsizetype start = sameKey ? selected : 0;
    const qsizetype first = sameKey ? 1 : 0;
    for (qsizetype step = first; step < first + rowCount; ++step) {
        const qsizetype row = (start + step) % rowCount;
        if (containsAZ(rowText(row), key)) {
            result.selected = row;
            result.found = true;
            break;
        }
    }
    lastKey = key;
    return result;
}
