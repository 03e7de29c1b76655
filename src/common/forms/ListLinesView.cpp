/*
 * Configures a QListView over a ListLinesModel it owns, and works on the rows only through that
 * model. setLines sorts the rows when sorted is set, then replaces the model's lines. The
 * selection helpers map between rows, the selection and record numbers. findNext runs
 * CercaSuccessivo over the rows, starting from the selected one. widenRows switches to fixed wide
 * rows after a fill, and a left double-click is passed on as listDoubleClicked once the base class
 * has handled it.
 */
#include "common/forms/ListLinesView.h"

#include "common/ListLinesModel.h"
#include "common/forms/MessageBoxes.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace {
// Row width in pixels used by widenRows, wide enough for long lines to scroll sideways.
constexpr int WideRow = 1600;
} // namespace

ListLinesView::ListLinesView(QWidget *parent)
    : QListView(parent), linesModel(new ListLinesModel(this)) {
    setModel(linesModel);
    QFont rows(QStringLiteral("Courier New"));
    rows.setStyleHint(QFont::TypeWriter);
    rows.setFixedPitch(true);
    rows.setPixelSize(12);
    setFont(rows);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one height: the view lays out any number of them at once.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

ListLinesView::~ListLinesView() = default;

void ListLinesView::setSorted(bool sortedRows) {
    sorted = sortedRows;
}

void ListLinesView::setLines(LineList lines) {
    // The sort happens before the model sees the rows, so the model is reset only once.
    if (sorted)
        lines.sort();
    linesModel->reset(std::move(lines));
}

void ListLinesView::clearLines() {
    linesModel->reset({});
}

qsizetype ListLinesView::rowCount() const {
    return linesModel->lines().size();
}

ListLine ListLinesView::line(qsizetype row) const {
    return linesModel->lines().at(row);
}

QStringList ListLinesView::texts() const {
    return linesModel->lines().texts();
}

int ListLinesView::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    // With single selection at most one index is selected, and the first is taken.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListLinesView::selectRow(int row) {
    // Any row outside 0 to count-1, -1 included, empties the selection instead of selecting.
    if (row < 0 || row >= linesModel->lines().size()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = linesModel->index(row);
    // ClearAndSelect also makes the row current, so keyboard moves continue from it.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

int ListLinesView::selectedRecord() const {
    const int row = selectedRow();
    // No selection maps to 0, so callers test for a record with number > 0.
    return row < 0 ? 0 : linesModel->lines().record(row);
}

void ListLinesView::widenRows() {
    // Example: a font 14 pixels high gives rows 1600 pixels wide and 16 high.
    const int height = QFontMetrics(font()).height() + 2;
    linesModel->setRowSize(QSize(WideRow, height));
    // Rows of one size are measured once: lay them out again at their new width.
    scheduleDelayedItemsLayout();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ListLinesView::findNext(const QString &typedKey, QString &lastKey) {
    const LineList &lines = linesModel->lines();
    // Each row's text is made as the walk reaches it and lives until the next row's.
    QString rowText;
    // CercaSuccessivo gets the row count, a text accessor, the selected row (-1 if none) as the
    // starting point, and both keys. Its result says whether the search could run and which row to
    // select.
    const FindResult result = CercaSuccessivo(
        lines.size(),
        [&lines, &rowText](qsizetype row) {
            rowText = lines.text(row);
            return QStringView(rowText);
        },
        selectedRow(), typedKey, lastKey);
    if (!result.applicable) {
        Messages::plain(this, QStringLiteral("Ricerca non applicabile: la lista non contiene "
                                             "nessuna voce."));
        return;
    }
    selectRow(int(result.selected));
}

void ListLinesView::mouseDoubleClickEvent(QMouseEvent *event) {
    // The base handler runs first, so the clicked row is already selected when the signal goes
    // out; other buttons get only the base behaviour.
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit listDoubleClicked();
}
