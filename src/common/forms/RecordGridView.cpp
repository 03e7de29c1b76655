#include "common/forms/RecordGridView.h"

#include "common/TextGridModel.h"
#include "common/forms/FieldRules.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {
// The editor of a cell of an amount column takes the keys of the amount edits: digits and
// the comma, which the keypad's decimal key types; a paste of anything else is refused.
// The other columns take any text.
class CellEditors : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        const auto *grid = qobject_cast<const TextGridModel *>(index.model());
        auto *edit = qobject_cast<QLineEdit *>(editor);
        if (edit && grid && grid->columns().value(index.column()).amount)
            FieldRules::amountOnly(edit);
        return editor;
    }
};
} // namespace

RecordGridView::RecordGridView(QWidget *parent) : QTableView(parent) {
    setItemDelegate(new CellEditors(this));
    verticalHeader()->hide();
    // A fixed row height lets the view place a hundred thousand rows without measuring them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(RowHeight);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void RecordGridView::setGrid(TextGridModel *grid) {
    setModel(grid);
    const auto &columns = grid->columns();
    for (int column = 0; column < columns.size(); ++column)
        setColumnWidth(column, columns[column].width);
}

void RecordGridView::commitTyping() {
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}
