#pragma once

#include <QList>
#include <QString>

// One row of a list window: the fixed-column text that the user sees and the number of the
// archive record it was built from, so that a double-click loads exactly that record even
// when two records give the same text. Rows that stand for no record (the journal report)
// carry 0.
struct ListLine {
    QString text;
    int record = 0;

    bool operator==(const ListLine &other) const = default;
};

namespace ListLines {

// Sorts rows ascending by text, the letters A-Z compared without regard to case and every
// other character by its code. Stable: rows that compare equal keep their order, so equal
// lines stay in file order.
void sort(QList<ListLine> &lines);

// The texts alone, in the order given.
QStringList texts(const QList<ListLine> &lines);

// One fixed-width column of a list line: the text trimmed, then padded with blanks on the
// right or cut to its first width characters.
QString column(QStringView text, int width);

// The count label of the search windows: "Il presente riepilogo contiene N schede."; the
// plural stays for 0 and 1.
QString countText(qsizetype rows);

} // namespace ListLines
