/*
 * Runs the year chooser. FormShow fills in the current year and marks the hidden label for the
 * start menu. btnApriPreventiviClick checks for four digits, points the movement form at that
 * year's archive, marks the label for the journal and closes. FormClose reads the label to decide
 * whether control passes on to the movement form. The label is the only state carried from the
 * button to the close, so closing by the exit picture or by the window keeps the start-menu value.
 */
#include "journal/forms/TfrmMenuMovimenti.h"
#include "ui_TfrmMenuMovimenti.h"

#include "app/GuideTexts.h"
#include "common/Clock.h"
#include "common/FormatSettings.h"
#include "common/TextHelpers.h"
#include "common/forms/DialogRunner.h"
#include "common/forms/FieldRules.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/forms/TfrmGuida.h"
#include "journal/JournalArchive.h"
#include "journal/forms/TfrmMovimenti.h"

// Starts null; FormClose and the other forms test it before use.
TfrmMenuMovimenti *frmMenuMovimenti = nullptr;

namespace {
// Where closing the chooser leads, kept in its hidden label.
const QString toStartMenu = QStringLiteral("avvio");
// Written to the label only by the open button; FormClose compares the trimmed label with it.
const QString toJournal = QStringLiteral("movimenti");
} // namespace

TfrmMenuMovimenti::TfrmMenuMovimenti(QWidget *parent)
    : SingleForm(parent), ui(std::make_unique<Ui::TfrmMenuMovimenti>()) {
    ui->setupUi(this);
    WindowStyle::makeMaximized(this);
    WindowStyle::setVerticalGradient(this, QColor(0x70, 0x80, 0x90), Qt::white);
    WindowStyle::centrePanel(this, ui->panContainer);

    // Each picture is loaded by its widget's object name under "menumovimenti/", so renaming a
    // widget changes which picture it asks for.
    for (QLabel *picture : std::initializer_list<QLabel *>{ui->imgTitolo, ui->imgIllustrazione,
                                                           ui->imgGuida, ui->imgEsci})
        Pictures::show(picture, QStringLiteral("menumovimenti/") + picture->objectName());

    // Return only moves to "Apri": opening the journal takes a press of the button.
    FieldRules::returnMovesTo(ui->txtAnnoPreventivi, ui->btnApriPreventivi);

    connect(ui->btnApriPreventivi, &QPushButton::clicked, this,
            &TfrmMenuMovimenti::btnApriPreventiviClick);
    connect(ui->imgGuida, &ClickableLabel::clicked, this, &TfrmMenuMovimenti::imgGuidaClick);
    connect(ui->imgEsci, &ClickableLabel::clicked, this, &TfrmMenuMovimenti::imgEsciClick);

    FormCreate();
}

TfrmMenuMovimenti::~TfrmMenuMovimenti() = default;

void TfrmMenuMovimenti::FormCreate() {
    FormatSettings::applyProgramFormats();
    // At most four characters, digits only, which is what lets the open button test the length
    // alone.
    FieldRules::digitsOnly(ui->txtAnnoPreventivi, 4);
}

void TfrmMenuMovimenti::FormShow() {
    // Refilled on every showing, so a year typed the last time is replaced by the current one.
    ui->txtAnnoPreventivi->setText(Clock::today().toString(QStringLiteral("yyyy")));
    // Reset on every showing so that a previous opening of the journal does not carry over to this
    // close.
    ui->lblMemory->setText(toStartMenu);
    ui->txtAnnoPreventivi->setFocus();
}

void TfrmMenuMovimenti::btnApriPreventiviClick() {
    // Only the length is tested: the key filter lets nothing but digits in.
    if (ui->txtAnnoPreventivi->text().size() != 4) {
        Messages::warning(this,
                          QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro "
                                         "cifre."));
        ui->txtAnnoPreventivi->setFocus();
        return;
    }
    const QString year = trimProgram(ui->txtAnnoPreventivi->text());
    // Without a movement form no archive is set, yet the label is still marked and the chooser
    // closes; FormClose then passes nothing on.
    if (frmMovimenti) {
        frmMovimenti->setArchivePath(JournalArchive::path(year));
        frmMovimenti->setWindowTitle(QStringLiteral(" Tarvello - Registrazione movimenti anno ") +
                                     year);
    }
    // Must be set before close(), because FormClose decides from this label.
    ui->lblMemory->setText(toJournal);
    close();
}

void TfrmMenuMovimenti::imgGuidaClick() {
    DialogRunner::run<TfrmGuida>(this, [](TfrmGuida &guide) {
        guide.setTopic(GuideTexts::journalGuideTitle, GuideTexts::journalGuideText());
    });
}

void TfrmMenuMovimenti::imgEsciClick() {
    // Leaves the label at its start-menu value, so this close leads back to the start menu.
    close();
}

void TfrmMenuMovimenti::FormClose() {
    // Back to the start menu (closed()), unless a year was chosen for the journal.
    if (trimProgram(ui->lblMemory->text()) == toJournal && frmMovimenti)
        passOn(frmMovimenti);
}
