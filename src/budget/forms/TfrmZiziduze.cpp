/*
 * Shows the journal report window. On each show it takes the parameters from frmMenuZiziduze when
 * that window exists, loads the report through JournalReport::load, fills the list and the three
 * total labels, and warns about skipped records once the window is up. The printed summary is read
 * back from those labels and from skipped, so a print always reflects what FormShow last wrote
 * there. FormClose empties the list and asks the parameters window to hide its wait notice; the
 * constructor wires the buttons and the guide picture.
 */
#include "budget/forms/TfrmZiziduze.h"
#include "ui_TfrmZiziduze.h"

#include "app/GuideTexts.h"
#include "budget/JournalReport.h"
#include "budget/forms/TfrmMenuZiziduze.h"
#include "common/CercaSuccessivo.h"
#include "common/Clock.h"
#include "common/FormatSettings.h"
#include "common/ListReport.h"
#include "common/forms/DialogRunner.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/Pictures.h"
#include "common/forms/ReportPrinter.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/forms/TfrmGuida.h"

#include <QTimer>

namespace {
// Written into all three totals when the archive is not read to its end; it is the same text
// NormalizzaImporto gives for a blank amount.
const QString untouchedTotal = QStringLiteral("0,00");
} // namespace

TfrmZiziduze::TfrmZiziduze(QWidget *owner)
    : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmZiziduze>()) {
    ui->setupUi(this);
    WindowStyle::makeMaximized(this);
    WindowStyle::setVerticalGradient(this, QColor(0x70, 0x80, 0x90), Qt::white);
    WindowStyle::centrePanel(this, ui->panContainer);
    Pictures::show(ui->imgLogo, QStringLiteral("ziziduze/imgLogo"));
    Pictures::show(ui->imgGuida, QStringLiteral("ziziduze/imgGuida"));
    Pictures::show(ui->imgLente, QStringLiteral("elenco/imgLente"));

    // The report keeps the order of the archive, and a double-click loads nothing.
    ui->lstRecords->setSorted(false);

    // The picture for the guide is a ClickableLabel, so its own clicked signal stands in for a
    // button's.
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmZiziduze::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmZiziduze::btnStampaClick);
    connect(ui->btnEsci, &QPushButton::clicked, this, &TfrmZiziduze::btnEsciClick);
    connect(ui->imgGuida, &ClickableLabel::clicked, this, &TfrmZiziduze::imgGuidaClick);
    // Runs once, at construction, so the program formats are applied before FormShow loads or
    // writes anything.
    FormCreate();
}

TfrmZiziduze::~TfrmZiziduze() = default;

void TfrmZiziduze::FormCreate() {
    FormatSettings::applyProgramFormats();
}

void TfrmZiziduze::FormShow() {
    // The find key is never emptied here: it carries over from one report to the next.
    const JournalReport::Parameters parameters =
        frmMenuZiziduze ? frmMenuZiziduze->reportParameters() : JournalReport::Parameters{};
    // lblConta shows "1" when the chosen reason restricts the report and "0" otherwise.
    const bool filtered = JournalReport::filterOn(parameters.reason);
    ui->lblConta->setText(filtered ? QStringLiteral("1") : QStringLiteral("0"));
    ui->titTipologia->setText(JournalReport::reasonCaption(parameters.reason));

    // The lines are moved into the list, so report.lines must not be relied on below; only the
    // flags, sums and skipped count are read afterwards.
    JournalReport::Report report = JournalReport::load(parameters);
    ui->lstRecords->setLines(std::move(report.lines));
    if (!report.complete) {
        // An archive that cannot be opened or read to its end: the lines read so far stay,
        // and the totals show that they are no totals.
        for (QLabel *total : {ui->lblTotEntrate, ui->lblTotUscite, ui->lblZiziduze})
            total->setText(untouchedTotal);
        // The early return skips the row widening, the period text, the focus and the update of
        // skipped, which keeps its earlier value (0 on a fresh window).
        return;
    }
    ui->lstRecords->widenRows();
    ui->lblIntervallo->setText(JournalReport::periodText(parameters.start, parameters.end));
    ui->txtTrova->setFocus();
    ui->lblTotEntrate->setText(JournalReport::totalText(report.entries));
    ui->lblTotUscite->setText(JournalReport::totalText(report.exits));
    // balance() comes from the same report, so the balance shown matches the two totals above it.
    ui->lblZiziduze->setText(JournalReport::totalText(report.balance()));

    // Kept in the member because btnStampaClick puts it into the printed summary.
    skipped = report.skipped;
    if (skipped > 0) {
        const QString notice = JournalReport::skippedNotice(skipped);
        ui->lblEsclusi->setText(notice);
        ui->lblEsclusi->show();
        // Told once the window stands on the screen, over the list it speaks of.
        QTimer::singleShot(0, this, [this, notice] { Messages::warning(this, notice); });
    }
}

void TfrmZiziduze::FormClose() {
    // Emptying the list drops the loaded lines when the window closes; the parameters window, if
    // any, then hides its wait notice.
    ui->lstRecords->clearLines();
    if (frmMenuZiziduze)
        frmMenuZiziduze->hideWaitNotice();
}

void TfrmZiziduze::btnTrovaClick() {
    // The typed text is passed as it stands, with FindKeys::last for this list kind; an empty text
    // is not checked here.
    ui->lstRecords->findNext(ui->txtTrova->text(), FindKeys::last(ListKind::Ziziduze));
}

void TfrmZiziduze::btnStampaClick() {
    // An empty list, whether nothing matched or the load stopped before any line, is refused
    // before the confirmation is asked.
    if (ui->lstRecords->rowCount() == 0) {
        Messages::warning(this, QStringLiteral("Operazione di stampa non applicabile: la primanota "
                                               "non contiene nessun movimento in entrata o in "
                                               "uscita."));
        return;
    }
    if (!Messages::question(this, QStringLiteral("Si vuole stampare la presente primanota?")))
        return;
    // The summary is read back from the labels, so after an incomplete load it prints "0,00"
    // totals and whatever lblIntervallo held.
    const JournalReport::Summary summary{ui->lblIntervallo->text(), ui->lblTotEntrate->text(),
                                         ui->lblTotUscite->text(), ui->lblZiziduze->text(),
                                         skipped};
    // riepilogoDati builds the printable report from a title derived from the reason caption, the
    // list lines with the summary, today's date and ReportName; the result goes to
    // ReportPrinter::print with this window as owner.
    ReportPrinter::print(
        this, ListReport::riepilogoDati(JournalReport::printTitle(ui->titTipologia->text()),
                                        JournalReport::printLines(ui->lstRecords->texts(), summary),
                                        Clock::today(), ReportName));
}

void TfrmZiziduze::btnEsciClick() {
    close();
}

void TfrmZiziduze::imgGuidaClick() {
    // The lambda is given the guide window so that it can fill in the report guide's title and
    // text from GuideTexts.
    DialogRunner::run<TfrmGuida>(this, [](TfrmGuida &guide) {
        guide.setTopic(GuideTexts::reportGuideTitle, GuideTexts::reportGuideText());
    });
}
