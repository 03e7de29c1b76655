#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// The spreadsheet export file: an HTML table under an Excel XML head, in Windows-1252 and on
// one line, which spreadsheet programs open as a worksheet. Both exports write it: each
// states its file name, its worksheet name and the grid columns it exports.
namespace SpreadsheetFile {

// One exported grid column: its heading in the first row and its width in pixels. The
// amounts of an amount column and the dd/mm/yyyy dates of a date column carry their value
// for the spreadsheet beside their text, so that they sum and sort as numbers and dates in
// any language; every other text, one that is no amount or date included, is marked as
// text, so that leading zeros stay and a text such as "=1+2" is not evaluated.
struct Column {
    int gridColumn = 0;
    QString heading;
    int width = 0;
    bool amount = false;
    bool date = false;
};

struct Layout {
    QString fileName;
    QString worksheetName;
    QList<Column> columns;
};

// What a grid cell holds: a text, or the Windows-1252 bytes of one, which go into the file
// without being turned into text and back. Either must stay valid until the next call.
// Bytes known to hold nothing that escaping changes (see needsEscaping) are copied whole.
struct Cell {
    Cell(QStringView text = {}) : text(text) {}
    static Cell fromBytes(QByteArrayView cp1252, bool escapeFree = false) {
        Cell cell;
        cell.bytes = cp1252;
        cell.isBytes = true;
        cell.escapeFree = escapeFree;
        return cell;
    }
    QStringView text;
    QByteArrayView bytes;
    bool isBytes = false;
    bool escapeFree = false;
};
using CellText = std::function<Cell(int row, int gridColumn)>;
// The cells of a whole row at once, as a grid gives them: cells[i] for the layout's column
// i. They must stay valid until the next call.
using RowText = std::function<void(int row, Cell *cells)>;

// Text made safe inside an HTML cell: "&", "<", ">" and double quotes become entities, and
// a character below code 32 or one that Windows-1252 lacks becomes a numeric reference, so
// every text reads back as it was and the file stays on one line.
QByteArray escaped(QStringView text);
// True when any of the Windows-1252 bytes is one that escaping changes: a markup character
// or a code below 32. Checks a whole row of cells at once far faster than cell by cell.
bool needsEscaping(QByteArrayView cp1252);

// The whole file: the head, the heading row, then rows 0 to rowCount - 1, each cell being
// the trimmed and escaped text of its grid cell, marked as text unless it is an amount, a
// date or empty.
QByteArray build(const Layout &layout, int rowCount, const CellText &cell);

// Writes the file whole into path, or nothing: on failure the previous file stays as it
// was and the reason is in *error when given.
bool write(const QString &path, const Layout &layout, int rowCount, const CellText &cell,
           QString *error = nullptr);
// The same with the cells given a row at a time.
bool writeRows(const QString &path, const Layout &layout, int rowCount, const RowText &rowText,
               QString *error = nullptr);

} // namespace SpreadsheetFile
