/*
 * Serves a list window's LineList to Qt views, making a row's text from its bytes only when a view
 * asks, with an optional fixed size for every row.
 */
#include "common/ListLinesModel.h"

int ListLinesModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant ListLinesModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rows.size())
        return {};
    if (role == Qt::DisplayRole)
        return rows.text(index.row());
    if (role == Qt::SizeHintRole && rowSize.isValid())
        return rowSize;
    return {};
}

void ListLinesModel::reset(LineList lines) {
    beginResetModel();
    rows = std::move(lines);
    // New rows go back to the view's own size until a size is set again.
    rowSize = QSize();
    endResetModel();
}

void ListLinesModel::setRowSize(const QSize &size) {
    rowSize = size;
    // Nothing is emitted for an empty list, since index(-1) names no row.
    if (!rows.isEmpty())
        emit dataChanged(index(0), index(int(rows.size()) - 1), {Qt::SizeHintRole});
}
