#pragma once

#include "common/CercaSuccessivo.h"
#include "common/ListLines.h"

#include <QListView>

class ListLinesModel;

// The result list of the list windows: one monospaced row per record ("Courier New",
// 12 pixels, black), single selection, and no row selected after a fill. The rows are held
// compactly in a model of their own, which makes each row's text only when the view paints
// it, so that a list of a hundred thousand rows fills in one step.
class ListLinesView : public QListView {
    Q_OBJECT
public:
    explicit ListLinesView(QWidget *parent = nullptr);
    ~ListLinesView() override;

    // Sorted lists keep their rows ascending by text, A-Z without regard to case; the
    // journal report keeps the order it is given.
    void setSorted(bool sorted);

    // Replaces the rows in one step; the selection is emptied.
    void setLines(LineList lines);
    void clearLines();

    qsizetype rowCount() const;
    ListLine line(qsizetype row) const;
    // The rows' texts from the first to the last as the list shows them.
    QStringList texts() const;

    // -1 when no row is selected.
    int selectedRow() const;
    // Selects the row and brings it into view; -1 empties the selection.
    void selectRow(int row);
    // The record of the selected row; 0 when no row is selected.
    int selectedRecord() const;

    // After a list is built: rows 1600 pixels wide, so that long lines scroll sideways,
    // and both scroll bars shown.
    void widenRows();

    // "Trova": the find-next over the rows with the key as typed and the last key of the
    // window's kind. On an empty list it only says so.
    void findNext(const QString &typedKey, QString &lastKey);

signals:
    // A double-click anywhere in the list, after the click has selected its row.
    void listDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    ListLinesModel *linesModel;
    bool sorted = true;
};
