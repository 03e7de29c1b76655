#include "common/TextGridModel.h"

#include <exception>

TextGridModel::Rows::Rows(int columns) : columnCount(columns) {}

void TextGridModel::Rows::append(const QStringList &cells) {
    for (int column = 0; column < columnCount; ++column) {
        if (column < cells.size())
            text += cells[column];
        starts.append(text.size());
    }
    ++rows;
}

TextGridModel::TextGridModel(QList<Column> columns, int designRows, QObject *parent)
    : QAbstractTableModel(parent), gridColumns(std::move(columns)), rowTotal(designRows),
      filledRows(int(gridColumns.size())) {}

void TextGridModel::setRows(int rowCount, Rows filled) {
    beginResetModel();
    filledRows = std::move(filled);
    rowTotal = qMax(rowCount, filledRows.rows);
    typed.clear();
    endResetModel();
}

bool TextGridModel::fillFromArchive(const Archive &archive, const RecordCells &cellsOf) {
    Rows rows(columnCount());
    int count = 0;
    try {
        count = archive.count();
        if (count == 0)
            return true;
        QStringList cells;
        cells.reserve(columnCount());
        archive.forEach([&](int number, const QByteArray &bytes) {
            // A record added since the count was taken has no row.
            if (number > count)
                return;
            cells.clear();
            cells.append(QString::number(number));
            cellsOf(bytes, cells);
            rows.append(cells);
        });
    } catch (const std::exception &) {
        if (count > 0)
            setRows(count, std::move(rows));
        return false;
    }
    setRows(count, std::move(rows));
    return true;
}

QStringView TextGridModel::text(int row, int column) const {
    if (row < 0 || row >= rowTotal || column < 0 || column >= gridColumns.size())
        return {};
    if (!typed.isEmpty()) {
        const auto found = typed.constFind(key(row, column));
        if (found != typed.constEnd())
            return *found;
    }
    if (row >= filledRows.rows)
        return {};
    const qsizetype cell = qsizetype(row) * filledRows.columnCount + column;
    const qsizetype begin = filledRows.starts[cell];
    return QStringView(filledRows.text).sliced(begin, filledRows.starts[cell + 1] - begin);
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
    return text(index.row(), index.column()).toString();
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
