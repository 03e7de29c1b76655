#include "common/ListLines.h"

#include "common/TextHelpers.h"

#include <algorithm>

namespace ListLines {

void sort(QList<ListLine> &lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const ListLine &a, const ListLine &b) {
        return CompareAZ(a.text, b.text) < 0;
    });
}

QStringList texts(const QList<ListLine> &lines) {
    QStringList out;
    out.reserve(lines.size());
    for (const ListLine &line : lines)
        out.append(line.text);
    return out;
}

QString column(QStringView text, int width) {
    QString out = TrimProgram(text);
    if (out.size() > width)
        out.truncate(width);
    else
        out += QString(width - out.size(), QLatin1Char(' '));
    return out;
}

QString countText(qsizetype rows) {
    return QStringLiteral("Il presente riepilogo contiene ") + QString::number(rows) +
           QStringLiteral(" schede.");
}

} // namespace ListLines
