#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The spreadsheet exports as the program writes them, for the tests to compare byte for byte:
// a data cell is marked as text for both spreadsheet programs; the amount column's cells are
// left for the spreadsheet to read as numbers, and so are empty cells.
extern const QByteArray exportTextCell;
extern const QByteArray exportPlainCell;
// The bold heading row, each heading with its column's width.
QByteArray exportHeadingRow(const QList<QPair<QByteArray, int>> &headings);
// A data row of columns cells (the missing ones empty), the amount in amountColumn.
QByteArray exportDataRow(const QList<QByteArray> &cells, int columns, int amountColumn);

// A PDF's text as poppler's pdftotext lays it out, with runs of blanks made one; empty when
// pdftotext is missing or cannot read the file.
QString pdfText(const QString &pdf);
