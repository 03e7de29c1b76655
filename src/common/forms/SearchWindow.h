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
// filled filters goes into the hidden lblConta. When the archive cannot be read, "Cerca"
// shows AccessFailureMessage and the window stays on its filters.
class SearchWindow : public ListWindow {
    Q_OBJECT
public:
    void btnCercaClick();
    void btnAnnullaClick();

protected:
    explicit SearchWindow(QWidget *owner);

    // A filter edit with its highlight and the id of the record field it is matched
    // against.
    struct Filter {
        QLineEdit *edit;
        QWidget *highlight;
        int field;
    };

    // The create handler's shared work, once the derived window's design is set up. Both
    // designs name their controls alike; filters are in the order of the Return chain,
    // which wraps from the last back to the first, and the pictures are those named
    // pictures + "/imgLogo", "/imgCerca" and "/imgColonna".
    template <class Design>
    void setupSearch(Design &ui, QList<Filter> filters, ListKind kind, const QString &printTitle,
                     const QString &pictures) {
        setupPanels(FilterPanel{ui.panAvvio, ui.btnCerca, ui.btnAnnulla, ui.lblAttendere,
                                ui.lblConta, ui.imgCerca, ui.imgColonna, std::move(filters)},
                    ui.panContainer, kind, printTitle, pictures);
    }

    // Each filter's field with its text as typed, in the order of the panel, as a list of
    // the search's own filters ({field, typed}).
    template <class Filters> Filters typedFilters() const {
        using Row = typename Filters::value_type;
        using Field = decltype(Row::field);
        Filters out;
        for (const Filter &filter : panel.filters)
            out.append(Row{Field(filter.field), typedText(filter)});
        return out;
    }

    // The lines of every matching record, in file order; throws ArchiveError when the
    // archive cannot be read.
    virtual LineList searchLines() = 0;

    void FormShow() override;
    void FormClose() override;

private:
    struct FilterPanel {
        QWidget *panAvvio = nullptr;
        QPushButton *btnCerca = nullptr;
        QPushButton *btnAnnulla = nullptr;
        QLabel *lblAttendere = nullptr;
        QLabel *lblConta = nullptr;
        QLabel *imgCerca = nullptr;
        QLabel *imgColonna = nullptr;
        QList<Filter> filters;
    };

    // The edit's text; out of line, where QLineEdit is known.
    static QString typedText(const Filter &filter);

    void setupPanels(FilterPanel filterPanel, ResultPanel *results, ListKind kind,
                     const QString &printTitle, const QString &pictures);

    FilterPanel panel;
};
