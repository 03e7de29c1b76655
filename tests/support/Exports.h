#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The spreadsheet exports as the program writes them, for the tests to compare byte for byte.
// A data cell is marked as text for both spreadsheet programs, and empty cells are left plain;
// the amounts of the amount column and the dates of the date columns carry their value for
// the spreadsheet beside their text. Each helper gives a cell's opening tag: the cell's text
// and "</td>" follow it. The two fixed cells are inline so that rows a test builds at
// namespace scope find them already made.
inline const QByteArray exportTextCell =
    "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
inline const QByteArray exportPlainCell = "<td style=\"text-align: left;\">";
// An amount cell holding value, written with a point and no plus sign ("-1234", "12.50").
QByteArray exportAmountCell(const QByteArray &value);
// A date cell holding serial, the date's days after 30/12/1899 (15/03/2024 is 45366).
QByteArray exportDateCell(int serial);

// The bold heading row, each heading with its column's width.
QByteArray exportHeadingRow(const QList<QPair<QByteArray, int>> &headings);
// A data row of columns cells (the missing ones empty): the text in amountColumn is an
// amount ("+25,50") and those in dateColumns are dates ("15/03/2024"), each written with its
// value.
QByteArray exportDataRow(const QList<QByteArray> &cells, int columns, int amountColumn,
                         const QList<int> &dateColumns);
// The rows of columns empty cells that an export without records fills.
QByteArray exportEmptyRows(int rows, int columns);

// A PDF's text as poppler's pdftotext lays it out, with runs of blanks made one; only the
// given page when page is above 0. Empty when pdftotext is missing or cannot read the file.
QString pdfText(const QString &pdf, int page = 0);
