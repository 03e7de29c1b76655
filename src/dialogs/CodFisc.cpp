#include "dialogs/CodFisc.h"

namespace {
bool inTables(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('Z');
}
} // namespace

bool CheckCF(QStringView code) {
    if (code.size() != 16)
        return false;
    for (QChar c : code)
        if (!inTables(c))
            return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const std::size_t index = code[i].unicode() - u'0';
        // Places are counted from 1: the 1st, 3rd, ... 15th are the odd ones.
        sum += (i % 2 == 0) ? ValoriDispari[index] : ValoriPari[index];
    }
    return code[15] == QChar(u'A' + sum % 26);
}
