#include "common/TextGridModel.h"

#include "common/Cp1252.h"

#include <algorithm>
#include <cstring>
#include <exception>

void TextGridModel::RowCells::grow(qsizetype needed) {
    // The buffer grows in large steps and is cut to its length once the fill ends.
    bytes.resize(std::max(needed, 2 * bytes.size() + 4096));
}

TextGridModel::TextGridModel(QList<Column> columns, int designRows, QObject *parent)
    : QAbstractTableModel(parent), gridColumns(std::move(columns)), rowTotal(designRows) {}

void TextGridModel::setRows(int rowCount, int filledCount, QByteArray bytes, QList<quint32> ends) {
    beginResetModel();
    filledRows = filledCount;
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
        if (count == 0)
            return true;
        ends.reserve(qsizetype(count) * cells);
        // Room for short cells; untouched room costs no memory.
        bytes.resize(qsizetype(count) * cells * 8);
        archive.forEach([&](int number, const QByteArray &record) {
            // A record added since the count was taken has no row.
            if (number > count)
                return;
            RowCells row(bytes, length, ends, cells);
            cellsOf(record, row);
            // Cells not given stay empty.
            while (row.room > 0)
                row.add({});
            ++rows;
        });
    } catch (const std::exception &) {
        // A row cut short by the failure is dropped whole.
        ends.resize(qsizetype(rows) * cells);
        bytes.truncate(ends.isEmpty() ? 0 : ends.last());
        bytes.squeeze();
        if (count > 0)
            setRows(count, rows, std::move(bytes), std::move(ends));
        return false;
    }
    bytes.truncate(length);
    bytes.squeeze();
    setRows(count, rows, std::move(bytes), std::move(ends));
    return true;
}

QByteArrayView TextGridModel::filled(int row, int column) const {
    if (row >= filledRows || column < 1)
        return {};
    const qsizetype cell = qsizetype(row) * (gridColumns.size() - 1) + (column - 1);
    const quint32 begin = cell == 0 ? 0 : cellEnds[cell - 1];
    return QByteArrayView(cellBytes).sliced(begin, cellEnds[cell] - begin);
}

TextGridModel::Cell TextGridModel::cell(int row, int column, QByteArray &scratch) const {
    if (row < 0 || row >= rowTotal || column < 0 || column >= gridColumns.size())
        return {};
    if (!typed.isEmpty()) {
        const auto found = typed.constFind(key(row, column));
        if (found != typed.constEnd())
            return {&*found, {}};
    }
    if (column == 0) {
        if (row >= filledRows)
            return {};
        scratch = QByteArray::number(row + 1);
        return {nullptr, scratch};
    }
    return {nullptr, filled(row, column)};
}

QString TextGridModel::text(int row, int column) const {
    QByteArray scratch;
    const Cell found = cell(row, column, scratch);
    return found.typed ? *found.typed : Cp1252::decode(found.bytes);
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
