#pragma once

#include "common/ListLines.h"
#include "common/forms/ListWindow.h"

#include <QList>
#include <QStringList>

#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

// A search window: a filter panel with free-text filters and "Cerca", then, once a search
// has run, the result panel in its place for good. The wait label appears as the mouse
// presses "Cerca" and stays on the filter panel after a failed search; the number of
// filled filters goes into the hidden lblConta.
class SearchWindow : public ListWindow {
    Q_OBJECT
public:
    void btnCercaClick();
    void btnAnnullaClick();

protected:
    explicit SearchWindow(QWidget *owner);

    struct FilterPanel {
        QWidget *panAvvio = nullptr;
        QPushButton *btnCerca = nullptr;
        QPushButton *btnAnnulla = nullptr;
        QLabel *lblAttendere = nullptr;
        QLabel *lblConta = nullptr;
        // Each filter with its highlight, in the order of the Return chain, which wraps
        // from the last back to the first.
        QList<std::pair<QLineEdit *, QWidget *>> filters;
    };

    // The create handler's shared work, once the derived window's design is set up.
    // failureMessage is shown, in a plain box, when the archive cannot be read.
    void setupSearch(const FilterPanel &filterPanel, ResultPanel *results, ListKind kind,
                     const QString &printTitle, const QString &banner,
                     const QString &failureMessage);

    // The filters' texts as typed, in the order of the panel.
    QStringList typedFilters() const;

    // The lines of every matching record, in file order; throws ArchiveError when the
    // archive cannot be read.
    virtual LineList searchLines() = 0;

    void FormShow() override;
    void FormClose() override;

private:
    FilterPanel panel;
    QString failure;
};
