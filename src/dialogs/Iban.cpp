#include "dialogs/Iban.h"

#include "common/TextHelpers.h"

namespace {
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The remainder of a piece of at most nine digits; -1 when it holds anything else.
int pieceRemainder(QStringView piece) {
    qint64 value = 0;
    for (QChar c : piece) {
        if (!isDigit(c))
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return int(value % 97);
}
} // namespace

bool CheckIBAN(QStringView text) {
    QString compact = text.toString();
    compact.remove(QLatin1Char(' '));
    return CalculateDigits(compact) == 1;
}

int CalculateDigits(QStringView text) {
    QString iban = upperAZ(text);
    // Only a leading "IBAN" is a label: the same four letters inside the account part of a
    // real IBAN belong to it.
    if (iban.startsWith(QLatin1String("IBAN")))
        iban.remove(0, 4);
    const QString rearranged = iban.mid(4) + iban.left(4);
    const QString digits = ChangeAlpha(rearranged);

    // Piece by piece, so that no piece exceeds nine digits: each next piece is the last
    // remainder written out, followed by as many digits as bring it to nine characters.
    int remainder = 0;
    qsizetype used = 0;
    QString carried;
    while (used < digits.size()) {
        const qsizetype take = qMin<qsizetype>(9 - carried.size(), digits.size() - used);
        const QString piece = carried + digits.mid(used, take);
        used += take;
        remainder = pieceRemainder(piece);
        if (remainder < 0)
            return 0;
        carried = QString::number(remainder);
    }
    return remainder;
}

QString ChangeAlpha(QStringView text) {
    QString result;
    result.reserve(text.size() * 2);
    for (QChar c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            result += QString::number(c.unicode() - u'A' + 10);
        else
            result += c;
    }
    return result;
}
