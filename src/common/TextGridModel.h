#pragma once

#include "common/SpreadsheetFile.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <cstring>
#include <functional>

// The rows of a data grid filled from an archive, held compactly enough for a hundred
// thousand records: column 0 is the record number, and the other cells of the filled rows
// are kept as the Windows-1252 bytes of their texts, all in one buffer, so that a cell's
// text is made only when it is shown and the export can copy the bytes as they are. Some
// columns accept typing; what is typed is kept beside the filled cells and read back in
// their place.
class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString header;
        // Width in the grid, in pixels.
        int width = 0;
        bool editable = false;
        // Holds amounts: what is typed into it takes the amount edits' keys.
        bool amount = false;
    };

    // A grid of these columns with designRows empty rows.
    explicit TextGridModel(QList<Column> columns, int designRows, QObject *parent = nullptr);

    const QList<Column> &columns() const { return gridColumns; }

    // An archive of fixed-size records as the export grids read it: its count of whole
    // records, and a walk over them in file order. Both throw on failure.
    using RecordVisitor = std::function<void(int number, const QByteArray &bytes)>;
    struct Archive {
        std::function<int()> count;
        std::function<void(const RecordVisitor &visit)> forEach;
    };

    // The cells of one row as they are filled, columns 1 onwards in order: each given as the
    // Windows-1252 bytes of its text. Cells not given stay empty; cells beyond the columns
    // are dropped.
    class RowCells {
    public:
        void add(QByteArrayView cp1252) {
            if (room <= 0)
                return;
            if (length + cp1252.size() > capacity)
                grow(length + cp1252.size());
            // An empty cell may come with no data at all, which memcpy must not be given.
            if (!cp1252.isEmpty())
                std::memcpy(base + length, cp1252.data(), size_t(cp1252.size()));
            length += cp1252.size();
            *end++ = quint32(length);
            --room;
        }

    private:
        friend class TextGridModel;
        void grow(qsizetype needed);
        RowCells(QByteArray &bytes, qsizetype length, quint32 *end, int cells)
            : bytes(bytes), base(bytes.data()), capacity(bytes.size()), length(length), end(end),
              room(cells) {}
        QByteArray &bytes;
        char *base;
        qsizetype capacity;
        qsizetype length;
        quint32 *end;
        int room;
    };
    using RecordCells = std::function<void(QByteArrayView record, RowCells &cells)>;

    // One row per record of the archive in file order. An empty archive leaves the grid as
    // it is. A failure ends the fill quietly: the rows read until then stay, followed by
    // empty rows up to the count already taken. Returns false when the fill ended on a
    // failure.
    bool fillFromArchive(const Archive &archive, const RecordCells &cellsOf);

    // The text a cell holds, typing included.
    QString text(int row, int column) const;

    // The cells of a row as the export reads them, cells[i] for the grid column columns[i]:
    // the text typed into a cell, when it was typed into; else the Windows-1252 bytes it was
    // filled with (the record number of column 0 included). Valid until the grid next
    // changes; scratch holds the bytes that the grid does not.
    void exportRow(int row, const QList<int> &columns, SpreadsheetFile::Cell *cells,
                   QByteArray &scratch) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    qint64 key(int row, int column) const { return qint64(row) * gridColumns.size() + column; }
    // The filled bytes of a cell of column 1 onwards; empty beyond the filled rows.
    QByteArrayView filled(int row, int column) const;
    void setRows(int rowCount, int filledCount, QByteArray bytes, QList<quint32> ends);

    QList<Column> gridColumns;
    int rowTotal = 0;
    int filledRows = 0;
    // The cells of columns 1 onwards of the filled rows, row after row; ends gives where
    // each cell ends in bytes, a cell starting where the one before it ends.
    QByteArray cellBytes;
    QList<quint32> cellEnds;
    QHash<qint64, QString> typed;
};
