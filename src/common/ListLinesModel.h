#pragma once

#include "common/ListLines.h"

#include <QAbstractListModel>
#include <QSize>

// The rows of a list window as a list model over its LineList: a row's text is made from the
// line's bytes only when a view asks for it, so filling a list of a hundred thousand lines
// makes no text at all.
class ListLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Replaces every row in one step.
    void reset(LineList lines);
    // Every row takes this size from now on (an invalid size: the view's own).
    void setRowSize(const QSize &size);

    const LineList &lines() const { return rows; }

private:
    LineList rows;
    QSize rowSize;
};
