#include "common/forms/ListLinesView.h"

#include "common/forms/MessageBoxes.h"

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QMouseEvent>

namespace {
constexpr int WideRow = 1600;
} // namespace

class LinesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(lines.size());
    }

    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= lines.size())
            return {};
        if (role == Qt::DisplayRole)
            return lines[index.row()].text;
        if (role == Qt::SizeHintRole && rowSize.isValid())
            return rowSize;
        return {};
    }

    void reset(QList<ListLine> replacement) {
        beginResetModel();
        lines = std::move(replacement);
        rowSize = QSize();
        endResetModel();
    }

    void widen(const QSize &size) {
        rowSize = size;
        if (!lines.isEmpty())
            emit dataChanged(index(0), index(int(lines.size()) - 1), {Qt::SizeHintRole});
        emit layoutChanged();
    }

    QList<ListLine> lines;
    QSize rowSize;
};

ListLinesView::ListLinesView(QWidget *parent)
    : QListView(parent), linesModel(new LinesModel(this)) {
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

void ListLinesView::setLines(QList<ListLine> lines) {
    if (sorted)
        ListLines::sort(lines);
    linesModel->reset(std::move(lines));
}

void ListLinesView::clearLines() {
    linesModel->reset({});
}

qsizetype ListLinesView::rowCount() const {
    return linesModel->lines.size();
}

const ListLine &ListLinesView::line(qsizetype row) const {
    return linesModel->lines.at(row);
}

QStringList ListLinesView::texts() const {
    return ListLines::texts(linesModel->lines);
}

int ListLinesView::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListLinesView::selectRow(int row) {
    if (row < 0 || row >= linesModel->lines.size()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = linesModel->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

int ListLinesView::selectedRecord() const {
    const int row = selectedRow();
    return row < 0 ? 0 : linesModel->lines[row].record;
}

void ListLinesView::widenRows() {
    const int height = QFontMetrics(font()).height() + 2;
    linesModel->widen(QSize(WideRow, height));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ListLinesView::findNext(const QString &typedKey, QString &lastKey) {
    const auto &lines = linesModel->lines;
    const FindResult result = CercaSuccessivo(
        lines.size(), [&lines](qsizetype row) { return QStringView(lines[row].text); },
        selectedRow(), typedKey, lastKey);
    if (!result.applicable) {
        Messages::plain(this, QStringLiteral("Ricerca non applicabile: la lista non contiene "
                                             "nessuna voce."));
        return;
    }
    selectRow(int(result.selected));
}

void ListLinesView::mouseDoubleClickEvent(QMouseEvent *event) {
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit listDoubleClicked();
}
