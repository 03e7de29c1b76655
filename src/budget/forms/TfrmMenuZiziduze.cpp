/*
 * The report parameters window. The constructor styles it and binds the year edit, the reason edit
 * and four pick-only day and month lists. FormShow resets them every time the window is shown, to
 * the current year and empty choices. btnVisualizzaClick runs viewSummary, which checks the year,
 * the four lists, that both dates exist and their order, writing the dates and the archive path
 * into hidden labels. Only then does it open the report dialog, which reads them back through
 * reportParameters. Each refusal shows a message, moves the focus and hides the wait notice shown
 * when the button is pressed.
 */
#include "budget/forms/TfrmMenuZiziduze.h"
#include "ui_TfrmMenuZiziduze.h"

#include "budget/ReportParameters.h"
#include "budget/forms/TfrmZiziduze.h"
#include "common/Clock.h"
#include "common/Conversions.h"
#include "common/FormatSettings.h"
#include "common/TextHelpers.h"
#include "common/forms/DialogRunner.h"
#include "common/forms/EventHook.h"
#include "common/forms/FieldRules.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/Pictures.h"
#include "common/forms/WaitLabel.h"
#include "common/forms/WindowStyle.h"
#include "journal/JournalArchive.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <stdexcept>

// The one parameters window is reached through this global pointer, which stays null until an
// instance is assigned to it.
TfrmMenuZiziduze *frmMenuZiziduze = nullptr;

namespace {

// The closing sentence shared by both messages about a date that does not exist.
const QString missingDateLine = QStringLiteral(
    "Per poter visualizzare il riepilogo \u00E8 necessario indicare una data valida.");
// The message boxes of this window put LF CR LF CR between their two sentences.
const QString breakLines = QStringLiteral("\n\r\n\r");

// Opening the drop-down takes the focus for a moment; that is no leaving of the list.
bool leavesForPopup(QComboBox *list, QEvent *event) {
    // Either the focus reason or an already visible drop-down counts as opening it. Otherwise a
    // click on the arrow would hide the highlight and run the leave check in the middle of a pick.
    return static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason ||
           list->view()->isVisible();
}

// A day or month list: its value can only be picked from the drop-down. Every key but
// Return (which moves on), Tab and Shift+Tab (which move the focus) and the keys that open
// the drop-down is swallowed, the wheel does not step through the items, and the edit
// takes no paste. Its highlight shows while it has the focus, and leave runs when it
// loses it.
void pickOnlyList(QComboBox *list, const QStringList &items, QWidget *highlight,
                  std::function<void()> leave) {
    list->addItems(items);
    // With no insertion and a read-only edit without a context menu, the list can only ever hold
    // its fixed items.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(12);
    list->lineEdit()->setReadOnly(true);
    list->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // The combo box would otherwise replace a text such as "MARZO" by its item "Marzo"
    // when the edit is left; a valid text stays as it is, whatever its letter case.
    list->completer()->setCaseSensitivity(Qt::CaseSensitive);
    WindowStyle::styleHighlight(highlight);
    // The hook returns true to swallow an event and false to let the list handle it.
    EventHook::install(list, [list, highlight, leave](QEvent *event) {
        switch (event->type()) {
        case QEvent::FocusIn:
            highlight->show();
            return false;
        case QEvent::FocusOut:
            // The leave check runs only on a real departure, where it empties a list whose text is
            // not a valid item.
            if (!leavesForPopup(list, event)) {
                highlight->hide();
                leave();
            }
            return false;
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            // F4 and Alt with Down or Up open the drop-down and pass through. Plain Down or Up
            // would step to the next item, so they are swallowed.
            case Qt::Key_F4:
                return false;
            case Qt::Key_Down:
            case Qt::Key_Up:
                return !(key->modifiers() & Qt::AltModifier);
            default:
                return true;
            }
        }
        default:
            return false;
        }
    });
}

void emptyList(QComboBox *list) {
    // Both the index and the edit text are cleared, so currentText is empty, which viewSummary
    // reports as a missing choice.
    list->setCurrentIndex(-1);
    list->setEditText(QString());
}

} // namespace

TfrmMenuZiziduze::TfrmMenuZiziduze(QWidget *parent)
    : SingleForm(parent), ui(std::make_unique<Ui::TfrmMenuZiziduze>()) {
    ui->setupUi(this);
    WindowStyle::makeMaximized(this);
    WindowStyle::setVerticalGradient(this, QColor(0x70, 0x80, 0x90), Qt::white);
    WindowStyle::centrePanel(this, ui->panContainer);
    for (QLabel *picture :
         {ui->imgTitolo, ui->icoGirl, ui->icoCalendario, ui->icoFiltro, ui->icoGasStation})
        Pictures::show(picture, QStringLiteral("menuziziduze/") + picture->objectName());

    bindFields();
    // The wait label appears when the button is pressed. It goes away through refuse, the catch in
    // btnVisualizzaClick, or hideWaitNotice called by the report window.
    WaitLabel::showOnMouseDown(ui->btnVisualizza, ui->lblAttendere);
    connect(ui->btnEsci, &QPushButton::clicked, this, &TfrmMenuZiziduze::btnEsciClick);
    connect(ui->btnVisualizza, &QPushButton::clicked, this, &TfrmMenuZiziduze::btnVisualizzaClick);
    FormCreate();
}

TfrmMenuZiziduze::~TfrmMenuZiziduze() = default;

void TfrmMenuZiziduze::FormCreate() {
    FormatSettings::applyProgramFormats();
    // The year takes up to four digits and the reason up to 250 characters.
    FieldRules::digitsOnly(ui->txtAnno, 4);
    FieldRules::limitTyping(ui->txtTipologia, 250);
}

void TfrmMenuZiziduze::bindFields() {
    FieldRules::highlight(ui->txtAnno, ui->effAnno);
    FieldRules::highlight(ui->txtTipologia, ui->effTipologia);
    FieldRules::onFocus(ui->txtAnno, {}, [this] { txtAnnoExit(); });
    // The two year labels follow every key in the year edit.
    EventHook::install(ui->txtAnno, [this](QEvent *event) {
        if (event->type() == QEvent::KeyRelease)
            txtAnnoExit();
        return false;
    });

    pickOnlyList(ui->txtGiornoInizio, ReportParameters::dayItems(), ui->effGiornoInizio,
                 [this] { dayExit(ui->txtGiornoInizio); });
    pickOnlyList(ui->txtMeseInizio, ReportParameters::monthItems(), ui->effMeseInizio,
                 [this] { monthExit(ui->txtMeseInizio); });
    pickOnlyList(ui->txtGiornoFine, ReportParameters::dayItems(), ui->effGiornoFine,
                 [this] { dayExit(ui->txtGiornoFine); });
    pickOnlyList(ui->txtMeseFine, ReportParameters::monthItems(), ui->effMeseFine,
                 [this] { monthExit(ui->txtMeseFine); });

    // Return moves along this chain in screen order and ends on the view button.
    FieldRules::returnChain({ui->txtAnno, ui->txtTipologia, ui->txtGiornoInizio, ui->txtMeseInizio,
                             ui->txtGiornoFine, ui->txtMeseFine, ui->btnVisualizza});
}

void TfrmMenuZiziduze::FormShow() {
    for (QComboBox *list :
         {ui->txtGiornoInizio, ui->txtMeseInizio, ui->txtGiornoFine, ui->txtMeseFine})
        emptyList(list);
    ui->txtTipologia->clear();
    // The year comes from Clock::today and fills the edit and both year labels, which the dates
    // are built from.
    const QString year = Clock::today().toString(QStringLiteral("yyyy"));
    ui->txtAnno->setText(year);
    ui->lblAnnoInizio->setText(year);
    ui->lblAnnoFine->setText(year);
    ui->txtTipologia->setFocus();
}

void TfrmMenuZiziduze::txtAnnoExit() {
    // The labels get the trimmed year. The archive path later uses the edit's text as it stands.
    const QString year = trimProgram(ui->txtAnno->text());
    ui->lblAnnoInizio->setText(year);
    ui->lblAnnoFine->setText(year);
}

void TfrmMenuZiziduze::dayExit(QComboBox *day) {
    // An unknown text empties the list, so viewSummary refuses it later as missing.
    if (!ReportParameters::isDayText(day->currentText()))
        emptyList(day);
}

void TfrmMenuZiziduze::monthExit(QComboBox *month) {
    // A month in any letter case stays as it is.
    if (!ReportParameters::monthDigits(month->currentText()))
        emptyList(month);
}

JournalReport::Parameters TfrmMenuZiziduze::reportParameters() const {
    // The order follows Parameters: reason as typed, start date, end date, archive path.
    return {ui->txtTipologia->text(), ui->lblDataInizio->text(), ui->lblDataFine->text(),
            ui->lblFile->text()};
}

void TfrmMenuZiziduze::hideWaitNotice() {
    ui->lblAttendere->hide();
}

void TfrmMenuZiziduze::btnEsciClick() {
    close();
}

void TfrmMenuZiziduze::refuse(QWidget *focus) {
    if (focus)
        focus->setFocus();
    hideWaitNotice();
}

void TfrmMenuZiziduze::btnVisualizzaClick() {
    try {
        // The result is not used; every refusal has already shown its message.
        viewSummary();
    } catch (...) {
        // Not only the archive: any failure of the checks or of the report window ends here.
        Messages::plain(this,
                        QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
        hideWaitNotice();
    }
}

bool TfrmMenuZiziduze::viewSummary() {
    // The dates are cleared first, so a refused check leaves no period from an earlier view in the
    // labels that reportParameters reads.
    ui->lblDataInizio->clear();
    ui->lblDataFine->clear();

    // The length is taken untrimmed: the key filter lets nothing but digits in.
    if (ui->txtAnno->text().size() != 4) {
        Messages::warning(this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando "
                                               "quattro cifre."));
        refuse(ui->txtAnno);
        return false;
    }
    // Checked in screen order, only the first empty list is reported: with the start day and end
    // month both empty, only the start-day message appears.
    const struct {
        QComboBox *list;
        const char *message;
    } required[] = {
        {ui->txtGiornoInizio, "Attenzione: indicare il giorno di inizio intervallo "
                              "selezionandolo dall'elenco a cascata."},
        {ui->txtMeseInizio, "Attenzione: indicare il mese di inizio intervallo selezionandolo "
                            "dall'elenco a cascata."},
        {ui->txtGiornoFine, "Attenzione: indicare il giorno di fine intervallo selezionandolo "
                            "dall'elenco a cascata."},
        {ui->txtMeseFine, "Attenzione: indicare il mese di fine intervallo selezionandolo "
                          "dall'elenco a cascata."},
    };
    for (const auto &[list, message] : required)
        if (trimProgram(list->currentText()).isEmpty()) {
            Messages::warning(this, QString::fromUtf8(message));
            refuse(list);
            return false;
        }

    // The year of both dates is the one that the labels show.
    ui->lblDataInizio->setText(ReportParameters::dateText(ui->txtGiornoInizio->currentText(),
                                                          ui->txtMeseInizio->currentText(),
                                                          ui->lblAnnoInizio->text()));
    // A date IsDate refuses, such as 31 with Aprile, is quoted in the message, and the focus goes
    // back to its day list.
    if (!IsDate(ui->lblDataInizio->text())) {
        Messages::plain(this, QStringLiteral("Attenzione: la data ") +
                                  trimProgram(ui->lblDataInizio->text()) +
                                  QStringLiteral(" di inizio intervallo non esiste.") + breakLines +
                                  missingDateLine);
        refuse(ui->txtGiornoInizio);
        return false;
    }
    ui->lblDataFine->setText(ReportParameters::dateText(
        ui->txtGiornoFine->currentText(), ui->txtMeseFine->currentText(), ui->lblAnnoFine->text()));
    if (!IsDate(ui->lblDataFine->text())) {
        Messages::plain(this, QStringLiteral("Attenzione: la data ") +
                                  trimProgram(ui->lblDataFine->text()) +
                                  QStringLiteral(" di fine intervallo non esiste.") + breakLines +
                                  missingDateLine);
        refuse(ui->txtGiornoFine);
        return false;
    }

    // Both texts have already passed IsDate. A parse failure here throws to the catch in
    // btnVisualizzaClick and shows its generic message.
    const std::optional<QDate> start = Conversions::strToDate(ui->lblDataInizio->text());
    const std::optional<QDate> end = Conversions::strToDate(ui->lblDataFine->text());
    if (!start || !end)
        throw std::runtime_error("period");
    // Equal dates pass, so a single-day period is allowed.
    if (*start > *end) {
        Messages::plain(
            this, QStringLiteral("Attenzione: la data di fine intervallo (") +
                      trimProgram(ui->lblDataFine->text()) +
                      QStringLiteral(") non pu\u00F2 essere anteriore a quella di inizio "
                                     "intervallo (") +
                      trimProgram(ui->lblDataInizio->text()) + QStringLiteral(").") + breakLines +
                      QStringLiteral("Per poter visualizzare il riepilogo \u00E8 necessario "
                                     "indicare un intervallo di tempo valido."));
        // With no widget given, the focus stays where it is.
        refuse(nullptr);
        return false;
    }

    // The archive path is built from the year edit's text. The report dialog reads it back, with
    // the dates, through reportParameters.
    ui->lblFile->setText(JournalArchive::path(ui->txtAnno->text()));
    DialogRunner::run<TfrmZiziduze>(this);
    return true;
}
