/*
 * Fills the grid in one pass over an archive, then serves its cells to views and to the
 * spreadsheet export. fillFromArchive has each record's cells appended through RowCells into one
 * shared byte buffer, recording where each cell ends, and hands both to setRows, which also drops
 * all typing. Every filled row holds exactly one end per column from 1 onwards, so a cell is found
 * by arithmetic alone. Wherever a cell is read, typed text, kept in a hash keyed by row and
 * column, is looked up before the filled bytes.
 */
#include "common/TextGridModel.h"

#include "common/Cp1252.h"

#include <algorithm>
#include <cstring>
#include <exception>

// RowCells::add calls this when a cell would pass the buffer's end. base and capacity are reloaded
// because resizing may move the data. From a capacity of 0 and a need of 10, the buffer becomes
// 4096 bytes.
void TextGridModel::RowCells::grow(qsizetype needed) {
    // The buffer grows in large steps and is cut to its length once the fill ends.
    bytes.resize(std::max(needed, 2 * capacity + 4096));
    base = bytes.data();
    capacity = bytes.size();
}

TextGridModel::TextGridModel(QList<Column> columns, int designRows, QObject *parent)
    : QAbstractTableModel(parent), gridColumns(std::move(columns)), rowTotal(designRows) {}

void TextGridModel::setRows(int rowCount, int filledCount, QByteArray bytes, QList<quint32> ends) {
    beginResetModel();
    filledRows = filledCount;
    // Rows after the filled ones stay as empty rows: a fill cut short at 40 of 100 records shows
    // 100 rows, 60 of them empty.
    rowTotal = qMax(rowCount, filledCount);
    cellBytes = std::move(bytes);
    cellEnds = std::move(ends);
    typed.clear();
    endResetModel();
}

bool TextGridModel::fillFromArchive(const Archive &archive, const RecordCells &cellsOf) {
    const int cells = int(gridColumns.size()) - 1;
    QByteArray bytes;
    qsizetype length = 0;
    QList<quint32> ends;
    int count = 0;
    int rows = 0;
    try {
        count = archive.count();
        // There is no setRows call here, so the rows, the counts and the typing stay as they were.
        if (count == 0)
            return true;
        ends.resize(qsizetype(count) * cells);
        // Room for cells of 16 bytes; untouched room costs no memory.
        bytes.resize(qsizetype(count) * cells * 16);
        archive.forEach([&](int number, const QByteArray &record) {
            // A record added since the count was taken has no row.
            if (number > count)
                return;
            // Each row writes its ends into its own slice of ends, starting at rows times cells,
            // and appends its bytes after length.
            RowCells row(bytes, length, ends.data() + qsizetype(rows) * cells, cells);
            cellsOf(record, row);
            // Cells not given stay empty.
            while (row.room > 0)
                row.add({});
            length = row.length;
            ++rows;
        });
    } catch (const std::exception &) {
        // A row cut short by the failure is dropped whole.
        ends.resize(qsizetype(rows) * cells);
        // The last kept end marks where the last whole row's bytes stop. With no whole row,
        // nothing is kept.
        bytes.truncate(ends.isEmpty() ? 0 : ends.last());
        bytes.squeeze();
        // When count() itself threw, count is still 0 and the grid is left as it was.
        if (count > 0)
            setRows(count, rows, std::move(bytes), std::move(ends));
        return false;
    }
    ends.resize(qsizetype(rows) * cells);
    bytes.truncate(length);
    bytes.squeeze();
    setRows(count, rows, std::move(bytes), std::move(ends));
    return true;
}

QByteArrayView TextGridModel::filled(int row, int column) const {
    if (row >= filledRows || column < 1)
        return {};
    // With two stored cells per row and ends [2, 2, 3, 5] for rows "ab", "" and "c", "de": row 1,
    // column 2 is cell 3, begins at ends[2] = 3 and takes 5 - 3 = 2 bytes, "de".
    const qsizetype cell = qsizetype(row) * (gridColumns.size() - 1) + (column - 1);
    const quint32 begin = cell == 0 ? 0 : cellEnds[cell - 1];
    return QByteArrayView(cellBytes).sliced(begin, cellEnds[cell] - begin);
}

void TextGridModel::exportRow(int row, const QList<int> &columns, SpreadsheetFile::Cell *cells,
                              QByteArray &scratch) const {
    const qsizetype perRow = gridColumns.size() - 1;
    const bool inGrid = row >= 0 && row < rowTotal;
    const bool isFilled = inGrid && row < filledRows;
    const quint32 *ends = isFilled ? cellEnds.constData() + qsizetype(row) * perRow : nullptr;
    // The row's cells lie one after the other: one look at all of them tells whether any
    // needs escaping.
    bool escapeFree = false;
    if (isFilled && perRow > 0) {
        // ends[-1] is the previous row's last end, since rows lie back to back in cellEnds. The
        // whole row is therefore one contiguous span.
        const quint32 begin = row == 0 ? 0 : ends[-1];
        escapeFree = !SpreadsheetFile::needsEscaping(
            QByteArrayView(cellBytes.constData() + begin, ends[perRow - 1] - begin));
    }
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const int column = columns[i];
        SpreadsheetFile::Cell &cell = cells[i];
        cell = {};
        if (!inGrid || column < 0 || column > perRow)
            continue;
        if (!typed.isEmpty()) {
            const auto found = typed.constFind(key(row, column));
            if (found != typed.constEnd()) {
                cell = SpreadsheetFile::Cell(*found);
                continue;
            }
        }
        if (!isFilled)
            continue;
        if (column == 0) {
            // The record number is 1-based. scratch holds its bytes because the grid stores none
            // for column 0.
            scratch = QByteArray::number(row + 1);
            cell = SpreadsheetFile::Cell::fromBytes(scratch, true);
            continue;
        }
        const qsizetype at = column - 1;
        // For the first cell of a later row, ends[-1] again reaches the previous row's last end.
        const quint32 begin = row == 0 && at == 0 ? 0 : ends[at - 1];
        // escapeFree is true only when no byte of the whole row is one that escaping changes.
        // Typed cells returned above never take it, so they are escaped as text.
        cell = SpreadsheetFile::Cell::fromBytes(
            QByteArrayView(cellBytes.constData() + begin, ends[at] - begin), escapeFree);
    }
}

QString TextGridModel::text(int row, int column) const {
    if (row < 0 || row >= rowTotal || column < 0 || column >= gridColumns.size())
        return {};
    if (!typed.isEmpty()) {
        const auto found = typed.constFind(key(row, column));
        if (found != typed.constEnd())
            return *found;
    }
    if (column == 0)
        return row < filledRows ? QString::number(row + 1) : QString();
    return Cp1252::decode(filled(row, column));
}

int TextGridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rowTotal;
}

int TextGridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(gridColumns.size());
}

QVariant TextGridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return text(index.row(), index.column());
}

bool TextGridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Only editable columns get here. The typed text is shown in place of the filled cell until
    // the next fill clears it.
    typed.insert(key(index.row(), index.column()), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (gridColumns[index.column()].editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < gridColumns.size())
        return gridColumns[section].header;
    return QAbstractTableModel::headerData(section, orientation, role);
}
