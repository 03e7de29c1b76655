#pragma once

#include <QTableView>

class TextGridModel;

// The data grid of the export windows: one row per record, rows of a fixed height with
// alternating backgrounds, a caption over each column, and typing only in the columns that
// accept it, an amount column's with the amount edits' keys.
class RecordGridView : public QTableView {
    Q_OBJECT
public:
    explicit RecordGridView(QWidget *parent = nullptr);

    // Shows the grid's rows, each column at its own width.
    void setGrid(TextGridModel *grid);

    // Ends any typing in a cell, keeping what was typed: the export buttons take no focus,
    // so clicking one would otherwise leave the typed text out.
    void commitTyping();

    static constexpr int RowHeight = 21;
};
