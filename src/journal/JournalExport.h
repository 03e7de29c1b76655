#pragma once

#include "common/SpreadsheetFile.h"
#include "common/TextGridModel.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The journal export: the grid of every movement of the open year's archive and the file
// "Movimenti.xls" made from it.
namespace JournalExport {

// The grid's columns: the record number, the movement type, then 19 fields.
QList<TextGridModel::Column> gridColumns();
// "Movimenti.xls" whatever the year, worksheet "Riepilogo annuale movimenti", grid columns
// 1 to 20; the signed amount is an amount, the operation and due dates are dates.
SpreadsheetFile::Layout layout();

// Rows the grid shows before it is filled, and after a fill of an empty archive.
constexpr int DesignRows = 10;

// The movement type column: "Entrata" for an entry flag of "Sì", "Uscita" for "No", and
// nothing for a flag that holds neither.
QString movementType(const QString &entrata);
// The same from the flag's trimmed Windows-1252 bytes, as the grid is filled.
QByteArrayView movementType(QByteArrayView entrata);

// Fills the grid from the year archive at archivePath (created empty when missing), one
// row per movement in file order: the record number, the type, then the trimmed fields.
// An empty archive leaves the grid as it is. Any failure ends the fill quietly; the rows
// read until then stay. Returns false when the fill ended on a failure.
bool fill(TextGridModel &grid, const QString &archivePath);

} // namespace JournalExport
