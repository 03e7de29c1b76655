#pragma once

#include "common/SpreadsheetFile.h"
#include "common/TextGridModel.h"

#include <QList>

// The members export: the grid of every record of "Redo.pro" and the file "Redo.xls" made
// from it.
namespace MemberExport {

// The grid's columns: the record number, then the 18 exported fields.
QList<TextGridModel::Column> gridColumns();
// "Redo.xls", worksheet "Riepilogo Redo", grid columns 1 to 18; the fee is an amount, the
// birth and expiry dates are dates.
SpreadsheetFile::Layout layout();

// Rows the grid shows before it is filled, and after a fill of an empty archive.
constexpr int DesignRows = 10;

// Fills the grid from the archive, one row per record in file order: the record number,
// then the trimmed fields. An empty archive leaves the grid as it is. Any failure ends the
// fill quietly; the rows read until then stay, followed by empty rows up to the count.
// Returns false when the fill ended on a failure.
bool fill(TextGridModel &grid);

} // namespace MemberExport
