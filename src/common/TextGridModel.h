#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The rows of a data grid as texts, held compactly enough for a hundred thousand records:
// all cells of the filled rows share one character buffer. Some columns accept typing;
// what is typed is kept beside the filled texts and read back in their place.
class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString header;
        // Width in the grid, in pixels.
        int width = 0;
        bool editable = false;
    };

    // The cells of a fill, collected row by row and handed to the grid in one step.
    class Rows {
    public:
        explicit Rows(int columnCount);
        // Cells beyond those given stay empty; cells beyond the columns are dropped.
        void append(const QStringList &cells);
        int count() const { return rows; }

    private:
        friend class TextGridModel;
        int columnCount;
        int rows = 0;
        QString text;
        // Where each cell starts in text, and one past the last cell.
        QList<qsizetype> starts{0};
    };

    // A grid of these columns with designRows empty rows.
    explicit TextGridModel(QList<Column> columns, int designRows, QObject *parent = nullptr);

    const QList<Column> &columns() const { return gridColumns; }

    // Replaces the whole content: rowCount rows, the filled ones first and empty rows after
    // them. What was typed before is dropped.
    void setRows(int rowCount, Rows filled);

    // An archive of fixed-size records as the export grids read it: its count of whole
    // records, and a walk over them in file order. Both throw on failure.
    using RecordVisitor = std::function<void(int number, const QByteArray &bytes)>;
    struct Archive {
        std::function<int()> count;
        std::function<void(const RecordVisitor &visit)> forEach;
    };
    // Appends the cells of columns 1 onwards for one record; column 0 is its number.
    using RecordCells = std::function<void(const QByteArray &bytes, QStringList &cells)>;

    // One row per record of the archive in file order. An empty archive leaves the grid as
    // it is. A failure ends the fill quietly: the rows read until then stay, followed by
    // empty rows up to the count already taken. Returns false when the fill ended on a
    // failure.
    bool fillFromArchive(const Archive &archive, const RecordCells &cellsOf);

    // The text a cell holds, typing included; valid until the grid next changes.
    QStringView text(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    qint64 key(int row, int column) const { return qint64(row) * gridColumns.size() + column; }

    QList<Column> gridColumns;
    int rowTotal = 0;
    Rows filledRows;
    QHash<qint64, QString> typed;
};
