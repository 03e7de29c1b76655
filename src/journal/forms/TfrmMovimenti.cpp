/*
 * Runs the movement form of one year's journal. The year chooser sets the archive path in a hidden
 * label, and the form creates, shows, navigates, duplicates and saves movements in that archive.
 * From here the calendar, member search, attachment, search, pending list, export, print and guide
 * dialogs are opened. fieldTable binds most edits to record fields one to one, while showRecord
 * and currentRecord handle the side radios, the settled tick and the signed amount Totale.
 * lblPosizione holds the shown record's number, empty for a new one, and decides whether a save
 * overwrites or appends. loadedTotale keeps the loaded signed amount for a record shown with
 * neither side checked.
 */
#include "journal/forms/TfrmMovimenti.h"
#include "journal/forms/TfrmExpMovimenti.h"
#include "journal/forms/TfrmSospesiMov.h"
#include "journal/forms/TfrmStampaMovimento.h"
#include "journal/forms/TfrmTrovaMovimenti.h"
#include "ui_TfrmMovimenti.h"

#include "app/GuideTexts.h"
#include "common/Amounts.h"
#include "common/Clock.h"
#include "common/FormatSettings.h"
#include "common/TextHelpers.h"
#include "common/forms/DialogRunner.h"
#include "common/forms/FieldRules.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/Pictures.h"
#include "common/forms/RecordDuplicate.h"
#include "common/forms/RecordFields.h"
#include "common/forms/RecordNavigator.h"
#include "common/forms/RecordSaved.h"
#include "common/forms/SaveChecks.h"
#include "common/forms/StatusHints.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/OpenURL.h"
#include "dialogs/forms/DialogTargets.h"
#include "dialogs/forms/IdentifierDialog.h"
#include "dialogs/forms/TfrmAllegaCartella.h"
#include "dialogs/forms/TfrmCalendario.h"
#include "dialogs/forms/TfrmGuida.h"
#include "journal/JournalArchive.h"
#include "journal/MovementRecord.h"
#include "members/MemberRecord.h"
#include "members/forms/MemberTargets.h"
#include "members/forms/TfrmTrovaAnagrafica.h"

// Starts null; the year chooser, the list windows and the export test it before reaching the form.
TfrmMovimenti *frmMovimenti = nullptr;

namespace {
// Tags by which the shared dialogs find where to write back: the calendar writes to the date or
// the due date, and the attachment dialog writes to the six attachment labels. Each must match
// both the target registered in bindTargets and the tag passed when the dialog is opened.
const QString dateTag = QStringLiteral("movimenti_data");
const QString dueDateTag = QStringLiteral("movimenti_scadenza");
const QString attachmentTag = QStringLiteral("movimenti");

using Keys = RecordFields::Keys;
using MovementFields = QList<RecordFields::Binding<MovementField::Id>>;

// The payment method takes 150 of its field's 250 characters from the keyboard.
constexpr int PagamentoTypingLimit = 150;

// Every control that shows a text field of the movement, and the field it shows; the side
// (Entrata, Uscita), the signed amount and Saldato are shown and taken apart.
MovementFields fieldTable(const Ui::TfrmMovimenti &ui) {
    // One list serves typing limits, highlights, showing and filling, so a control added here is
    // limited, highlighted, shown and saved together. Tessera is shown in txtCategoria.
    return {
        {ui.txtData, MovementField::Data},
        {ui.txtCausale, MovementField::Causale},
        {ui.txtPromemoria, MovementField::Promemoria},
        {ui.txtDataSca, MovementField::DataSca},
        {ui.txtPreavviso, MovementField::Preavviso, Keys::Digits},
        {ui.txtImporto, MovementField::Importo, Keys::Amount},
        {ui.txtPagatore, MovementField::Pagatore},
        {ui.txtRecapitoPag, MovementField::RecapitoPag},
        {ui.txtCodFisc, MovementField::CodFisc},
        {ui.txtPartitaIva, MovementField::PartitaIva, Keys::Digits},
        {ui.txtCategoria, MovementField::Tessera},
        {ui.txtEmail, MovementField::Email},
        {ui.txtPagamento, MovementField::Pagamento, Keys::Any, PagamentoTypingLimit},
        {ui.txtBeneficiario, MovementField::Beneficiario},
        {ui.txtRecapitoBen, MovementField::RecapitoBen},
        {ui.txtRicevuta, MovementField::Ricevuta},
        {ui.txtNote, MovementField::Note},
        {ui.txtTariffa, MovementField::Tariffa},
        {ui.lblFile01, MovementField::File01},
        {ui.lblFile02, MovementField::File02},
        {ui.lblFile03, MovementField::File03},
        {ui.lblDesc01, MovementField::Desc01},
        {ui.lblDesc02, MovementField::Desc02},
        {ui.lblDesc03, MovementField::Desc03},
    };
}

// Ticks or clears a radio button; clearing the checked one of its pair leaves neither
// checked, which only a foreign record asks for.
void setRadio(QRadioButton *button, bool checked) {
    // Checking one button of an auto-exclusive pair unchecks the other by itself.
    if (checked) {
        button->setChecked(true);
        return;
    }
    // Qt ignores an attempt to uncheck the checked button of an auto-exclusive set, so exclusivity
    // is lifted just for the change and then restored.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}
} // namespace

TfrmMovimenti::TfrmMovimenti(QWidget *parent)
    : SingleForm(parent), ui(std::make_unique<Ui::TfrmMovimenti>()) {
    ui->setupUi(this);
    WindowStyle::makeMaximized(this);
    WindowStyle::setVerticalGradient(this, QColor(0xC9, 0xD6, 0xE2), Qt::white);
    WindowStyle::centrePanel(this, ui->panContainer);

    // Each picture is loaded by its widget's object name under "movimenti/"; the shared pictures
    // below are loaded by fixed names instead.
    const QList<QLabel *> ownPictures = {
        ui->cmdNuovo,    ui->cmdDuplica,  ui->cmdSalva,    ui->cmdTrova,    ui->cmdFile,
        ui->cmdStampa,   ui->cmdPrimo,    ui->cmdIndietro, ui->cmdAvanti,   ui->cmdUltimo,
        ui->cmdEsporta,  ui->cmdScadenze, ui->cmdGuida,    ui->cmdEsci,     ui->imgSezione1,
        ui->imgSezione2, ui->imgSezione3, ui->imgSezione4, ui->imgSezione5, ui->imgSaldato};
    for (QLabel *picture : ownPictures)
        Pictures::show(picture, QStringLiteral("movimenti/") + picture->objectName());
    for (QLabel *import : {ui->impPagatore, ui->impBeneficiario})
        Pictures::show(import, QStringLiteral("movimenti/importa"));
    for (QLabel *tick : {ui->chkCodFisc, ui->chkIva})
        Pictures::show(tick, QStringLiteral("movimenti/spunta"));
    for (QLabel *eraser : {ui->impData, ui->impDataSca})
        Pictures::show(eraser, QStringLiteral("movimenti/gomma"));
    Pictures::show(ui->sndEmail, QStringLiteral("movimenti/lettera"));

    bindFields();
    bindButtons();
    bindHints();
    bindTargets();
    FormCreate();
}

TfrmMovimenti::~TfrmMovimenti() = default;

void TfrmMovimenti::FormCreate() {
    // Limits come from the field table through fieldTable, so they follow any change of the
    // record's widths.
    FormatSettings::applyProgramFormats();
    // The typing limits are the widths of the archive's fields, but for the payment method.
    RecordFields::limitTyping<TSchedaMovimento>(fieldTable(*ui));
}

void TfrmMovimenti::bindFields() {
    // Each edit's highlight is named after it: txtCausale, effCausale.
    FieldRules::highlightsByName(ui->panContainer, RecordFields::edits(fieldTable(*ui)));
    FieldRules::onFocus(ui->txtImporto, {}, [this] { btnCentsClick(); });

    // Return walks the fields in order; in the two dates it opens the calendar instead, so
    // the walk stops at the due date and goes on from the warning days round to the
    // operation date.
    FieldRules::returnChain({ui->txtCausale, ui->txtPromemoria, ui->txtDataSca});
    FieldRules::returnChain({ui->txtPreavviso, ui->txtImporto, ui->txtPagatore, ui->txtRecapitoPag,
                             ui->txtCodFisc, ui->txtPartitaIva, ui->txtCategoria, ui->txtEmail,
                             ui->txtPagamento, ui->txtBeneficiario, ui->txtRecapitoBen,
                             ui->txtRicevuta, ui->txtNote, ui->txtTariffa, ui->txtData});
    // A key pressed in either date field opens the calendar tagged for that field rather than
    // typing into it.
    FieldRules::calendarField(ui->txtData, [this] { txtDataKeyDown(); });
    FieldRules::calendarField(ui->txtDataSca, [this] { txtDataScaKeyDown(); });

    // The fiscal code is trimmed and upper-cased as it is typed; the e-mail is only trimmed.
    FieldRules::trimUpperOnKeyRelease(ui->txtCodFisc);
    FieldRules::trimOnKeyRelease(ui->txtEmail);
}

void TfrmMovimenti::bindButtons() {
    const QList<QPair<ClickableLabel *, void (TfrmMovimenti::*)()>> pictures = {
        {ui->cmdNuovo, &TfrmMovimenti::cmdNuovoClick},
        {ui->cmdDuplica, &TfrmMovimenti::cmdDuplicaClick},
        {ui->cmdSalva, &TfrmMovimenti::cmdSalvaClick},
        {ui->cmdTrova, &TfrmMovimenti::cmdTrovaClick},
        {ui->cmdFile, &TfrmMovimenti::cmdFileClick},
        {ui->cmdStampa, &TfrmMovimenti::cmdStampaClick},
        {ui->cmdPrimo, &TfrmMovimenti::cmdPrimoClick},
        {ui->cmdIndietro, &TfrmMovimenti::cmdIndietroClick},
        {ui->cmdAvanti, &TfrmMovimenti::cmdAvantiClick},
        {ui->cmdUltimo, &TfrmMovimenti::cmdUltimoClick},
        {ui->cmdEsporta, &TfrmMovimenti::cmdEsportaClick},
        {ui->cmdScadenze, &TfrmMovimenti::cmdScadenzeClick},
        {ui->cmdGuida, &TfrmMovimenti::cmdGuidaClick},
        {ui->cmdEsci, &TfrmMovimenti::cmdEsciClick},
        {ui->impData, &TfrmMovimenti::impDataClick},
        {ui->impDataSca, &TfrmMovimenti::impDataScaClick},
        {ui->impPagatore, &TfrmMovimenti::impPagatoreClick},
        {ui->chkCodFisc, &TfrmMovimenti::chkCodFiscClick},
        {ui->chkIva, &TfrmMovimenti::chkIvaClick},
        {ui->sndEmail, &TfrmMovimenti::sndEmailClick},
        {ui->impBeneficiario, &TfrmMovimenti::impBeneficiarioClick}};
    // Each picture label calls its handler on click; the plain button and the two radios are
    // connected separately below.
    for (const auto &[picture, handler] : pictures)
        connect(picture, &ClickableLabel::clicked, this, handler);
    connect(ui->btnCents, &QPushButton::clicked, this, &TfrmMovimenti::btnCentsClick);
    connect(ui->optEntrata, &QRadioButton::clicked, this, &TfrmMovimenti::optEntrataClick);
    connect(ui->optUscita, &QRadioButton::clicked, this, &TfrmMovimenti::optUscitaClick);
}

void TfrmMovimenti::bindHints() {
    const QString importHint = QStringLiteral("Importa i dati dall'archivio anagrafico dei Redo.");
    const QString dateHint = QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi "
                                            "per importare una data dal calendario.");
    const QList<QPair<QWidget *, QString>> hints = {
        {ui->cmdNuovo,
         QStringLiteral("Predispone la schermata per l'inserimento di una nuova scheda.")},
        {ui->cmdDuplica, QStringLiteral("Prepara la schermata per la registrazione di una nuova "
                                        "scheda duplicando i dati correnti.")},
        {ui->cmdSalva, QStringLiteral("Salva la scheda corrente in archivio.")},
        {ui->cmdTrova, QStringLiteral("Trova una scheda in archivio.")},
        {ui->cmdFile, QStringLiteral("Allega file alla scheda corrente.")},
        {ui->cmdStampa, QStringLiteral("Stampa la scheda corrente.")},
        {ui->cmdPrimo, QStringLiteral("Visualizza la prima scheda in archivio.")},
        {ui->cmdIndietro, QStringLiteral("Visualizza la scheda precedente in archivio.")},
        {ui->cmdAvanti, QStringLiteral("Visualizza la scheda successiva in archivio.")},
        {ui->cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {ui->cmdEsporta,
         QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
        {ui->cmdScadenze, QStringLiteral("Visualizza il riepilogo dei pagamenti in scadenza o "
                                         "scaduti e non saldati.")},
        {ui->cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {ui->cmdEsci, QStringLiteral("Esci da questa schermata di lavoro.")},
        {ui->impData, QStringLiteral("Cancella la data.")},
        {ui->impDataSca, QStringLiteral("Cancella la data.")},
        {ui->impPagatore, importHint},
        {ui->chkCodFisc, QStringLiteral("Controlla il codice fiscale.")},
        {ui->chkIva, QStringLiteral("Controlla il numero di partita IVA.")},
        {ui->sndEmail, QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
        {ui->impBeneficiario, importHint},
        {ui->txtData, dateHint},
        {ui->txtDataSca, dateHint},
        {ui->optEntrata,
         QStringLiteral("Spunta questa casella per registrare un importo in entrata.")},
        {ui->optUscita,
         QStringLiteral("Spunta questa casella per registrare un importo in uscita.")},
        {ui->chkSaldato, QStringLiteral("Spunta questa casella per indicare che il pagamento è "
                                        "stato saldato.")}};
    for (const auto &[control, hint] : hints)
        StatusHints::add(ui->panInfo, control, hint);

    // Moving over these plain areas clears the status hint.
    const QList<QWidget *> backgrounds = {this,
                                          ui->panContainer,
                                          ui->shpSfondo,
                                          ui->panMovimento,
                                          ui->shpPulsanti1,
                                          ui->shpPulsanti2,
                                          ui->shpPulsanti3,
                                          ui->shpNavigazione,
                                          ui->shpSezione1,
                                          ui->shpSezione2,
                                          ui->shpSezione3,
                                          ui->shpSezione4,
                                          ui->shpImporto,
                                          ui->shpInfo,
                                          ui->imgSezione1,
                                          ui->imgSezione2,
                                          ui->imgSezione3,
                                          ui->imgSezione4,
                                          ui->imgSezione5,
                                          ui->imgSaldato};
    // Clearing is bound to each background separately, including the section pictures, so no hint
    // lingers over them.
    for (QWidget *background : backgrounds)
        StatusHints::clearOver(ui->panInfo, background);
    // The edits without a hint of their own leave the last hint standing.
    for (QLineEdit *edit : ui->panContainer->findChildren<QLineEdit *>())
        if (edit != ui->txtData && edit != ui->txtDataSca)
            StatusHints::keepOver(edit);
}

void TfrmMovimenti::bindTargets() {
    // Where the shared dialogs write their results for this form.
    targets.push_back(DialogTargets::setDateTarget(dateTag, [this] { return ui->txtData; }));
    // The lambdas fetch the controls only when a dialog writes, not at registration time.
    targets.push_back(DialogTargets::setDateTarget(dueDateTag, [this] { return ui->txtDataSca; }));
    targets.push_back(DialogTargets::setAttachmentTarget(attachmentTag, [this] {
        // The file labels and the description labels in two lists of three, paired by index.
        return DialogTargets::Attachments{{ui->lblFile01, ui->lblFile02, ui->lblFile03},
                                          {ui->lblDesc01, ui->lblDesc02, ui->lblDesc03}};
    }));
    // A member chosen in the member search becomes the payer or the beneficiary: the texts
    // are copied, and the movement keeps no link to the member.
    targets.push_back(MemberTargets::setPayerTarget([this](const TSchedaSocio &member) {
        // The member's texts overwrite the six payer fields, with the member's Tessera going into
        // txtCategoria.
        ui->txtPagatore->setText(member.CognomeNome);
        ui->txtRecapitoPag->setText(member.Recapito);
        ui->txtCodFisc->setText(member.CodFisc);
        ui->txtPartitaIva->setText(member.PartitaIva);
        ui->txtCategoria->setText(member.Tessera);
        ui->txtEmail->setText(member.Email);
    }));
    targets.push_back(MemberTargets::setBeneficiaryTarget([this](const TSchedaSocio &member) {
        // Only the name and the address are copied for the beneficiary.
        ui->txtBeneficiario->setText(member.CognomeNome);
        ui->txtRecapitoBen->setText(member.Recapito);
    }));
}

QString TfrmMovimenti::archivePath() const {
    // Trimmed, so any blanks around the path set by setArchivePath never reach the archive calls.
    return trimProgram(ui->lblFile->text());
}

void TfrmMovimenti::setArchivePath(const QString &path) {
    ui->lblFile->setText(path);
}

QString TfrmMovimenti::posizione() const {
    // Trimmed; cmdSalvaClick appends when it is empty and overwrites that number otherwise.
    return trimProgram(ui->lblPosizione->text());
}

void TfrmMovimenti::archiveFailure() {
    Messages::error(this, JournalArchive::AccessFailureMessage);
}

void TfrmMovimenti::FormShow() {
    // Every showing starts on a blank new movement, whatever was shown before.
    subNuovoRecord();
}

void TfrmMovimenti::cmdEsciClick() {
    close();
}

void TfrmMovimenti::showSide(bool entry) {
    // The side shows in the amount's caption, and in black for an entry or red for an exit.
    ui->lblImporto->setText(entry ? QStringLiteral("Importo in entrata: €")
                                  : QStringLiteral("Importo in uscita: €"));
    QPalette palette = ui->lblImporto->palette();
    palette.setColor(QPalette::WindowText, entry ? QColor(Qt::black) : QColor(Qt::red));
    ui->lblImporto->setPalette(palette);
}

void TfrmMovimenti::clearAttachments() {
    for (QLabel *label :
         {ui->lblFile01, ui->lblFile02, ui->lblFile03, ui->lblDesc01, ui->lblDesc02, ui->lblDesc03})
        label->clear();
}

void TfrmMovimenti::subNuovoRecord() {
    // Defaults of a new movement: today as the operation date, 0 warning days, amount 0,00, entry
    // side, not settled.
    ui->txtData->setText(FormatSettings::formatDate(Clock::today()));
    for (QLineEdit *edit : {ui->txtCausale, ui->txtPromemoria, ui->txtDataSca})
        edit->clear();
    ui->txtPreavviso->setText(QStringLiteral("0"));
    ui->txtImporto->setText(QStringLiteral("0,00"));
    for (QLineEdit *edit : {ui->txtPagatore, ui->txtRecapitoPag, ui->txtCodFisc, ui->txtPartitaIva,
                            ui->txtCategoria, ui->txtEmail, ui->txtPagamento, ui->txtBeneficiario,
                            ui->txtRecapitoBen, ui->txtRicevuta, ui->txtNote, ui->txtTariffa})
        edit->clear();
    // Checking the entry radio also unchecks the exit radio through auto-exclusivity.
    setRadio(ui->optEntrata, true);
    ui->chkSaldato->setChecked(false);
    showSide(true);
    clearAttachments();
    // An empty position makes the next save an append.
    ui->lblPosizione->clear();
    // Cleared along with the position, so no Totale from an earlier record survives into a new
    // one.
    loadedTotale.clear();
    ui->txtCausale->setFocus();
}

void TfrmMovimenti::cmdNuovoClick() {
    subNuovoRecord();
}

void TfrmMovimenti::showRecord(const TSchedaMovimento &record, int number) {
    // Bound fields are shown first. Each flag is then applied only when it reads as "Sì" or "No",
    // so any other text leaves its control as it was.
    RecordFields::show(fieldTable(*ui), record);

    // Entrata drives both the radio and the caption, and Uscita only its radio. A record with "No"
    // in both passes false to each setRadio, so neither radio stays checked.
    if (const auto entry = MovementFlag::value(record.Entrata)) {
        setRadio(ui->optEntrata, *entry);
        showSide(*entry);
    }
    if (const auto exit = MovementFlag::value(record.Uscita))
        setRadio(ui->optUscita, *exit);
    if (const auto settled = MovementFlag::value(record.Saldato))
        ui->chkSaldato->setChecked(*settled);

    ui->lblPosizione->setText(QString::number(number));
    // Kept so that a record shown with neither side checked saves its Totale back unchanged.
    loadedTotale = record.Totale;
}

TSchedaMovimento TfrmMovimenti::currentRecord() const {
    TSchedaMovimento record;
    // Trimmed texts of every bound control, Importo included.
    RecordFields::fill(fieldTable(*ui), record, RecordFields::Trim::Yes);
    // Both flags come from the radios, so a record with neither side checked is stored with "No"
    // twice.
    record.Entrata = MovementFlag::text(ui->optEntrata->isChecked());
    record.Uscita = MovementFlag::text(ui->optUscita->isChecked());
    // With a side checked, Totale is rebuilt from Importo: "12,50" becomes "+12,50" or "-12,50".
    // With neither checked, the Totale loaded with the record goes back unchanged.
    if (ui->optEntrata->isChecked() || ui->optUscita->isChecked())
        record.Totale = MovementAmount::signedText(ui->optEntrata->isChecked(), record.Importo);
    else
        record.Totale = loadedTotale;
    record.Saldato = MovementFlag::text(ui->chkSaldato->isChecked());
    return record;
}

void TfrmMovimenti::navigate(RecordNavigation::Step step) {
    try {
        // Read once, so the count and the reads use the same archive even if the label changes
        // meanwhile.
        const QString archive = archivePath();
        // The count and the reader are passed as callbacks; an ArchiveError from either of them
        // ends in the failure message.
        RecordNavigator::go(
            this, ui->lblPosizione, step, [&archive] { return JournalArchive::count(archive); },
            [this, &archive](int n) { showRecord(JournalArchive::read(archive, n), n); });
    } catch (const ArchiveError &) {
        archiveFailure();
    }
}

void TfrmMovimenti::cmdPrimoClick() {
    navigate(RecordNavigation::Step::First);
}

void TfrmMovimenti::cmdIndietroClick() {
    navigate(RecordNavigation::Step::Previous);
}

void TfrmMovimenti::cmdAvantiClick() {
    navigate(RecordNavigation::Step::Next);
}

void TfrmMovimenti::cmdUltimoClick() {
    navigate(RecordNavigation::Step::Last);
}

void TfrmMovimenti::cmdDuplicaClick() {
    if (!RecordDuplicate::allowed(this, posizione()))
        return;
    // The duplicate keeps the other fields but starts unsettled and dated today, with no due date,
    // no attachments and no position, so its save appends.
    ui->chkSaldato->setChecked(false);
    ui->txtData->setText(FormatSettings::formatDate(Clock::today()));
    ui->txtDataSca->clear();
    clearAttachments();
    ui->lblPosizione->clear();
    try {
        // An ArchiveError here only warns and skips RecordDuplicate::ready; the fields above have
        // already been changed.
        JournalArchive::touch(archivePath());
    } catch (const ArchiveError &) {
        Messages::warning(this, JournalArchive::AccessFailureMessage);
        return;
    }
    ui->txtCausale->setFocus();
    RecordDuplicate::ready(this);
}

void TfrmMovimenti::btnCentsClick() {
    // Rewrites the amount with two decimals through NormalizzaImporto.
    ui->txtImporto->setText(NormalizzaImporto(ui->txtImporto->text(), 2));
}

void TfrmMovimenti::cmdSalvaClick() {
    // Normalised first, so the length check and the record both see the text that will be stored.
    btnCentsClick();

    const QString required = QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                            "indicare ");
    // A field holding only blanks counts as missing.
    const auto missing = [](const QLineEdit *edit) { return trimProgram(edit->text()).isEmpty(); };
    const auto noSuchDate = [](const QLineEdit *edit) {
        return QStringLiteral("Attenzione: la data ") + trimProgram(edit->text()) +
               QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                              "indicare una data valida nel formato gg/mm/aaaa.");
    };
    const QString amount = trimProgram(ui->txtImporto->text());
    // The length check applies only when Totale will be rebuilt; with neither side checked, the
    // loaded Totale is stored as it was.
    const bool signedBySide = ui->optEntrata->isChecked() || ui->optUscita->isChecked();
    using Kind = Messages::Kind;
    // Each entry pairs a failing condition with its message kind, its text and the control it
    // concerns; the form saves only if allPass returns true.
    const bool passed = SaveChecks::allPass(
        this,
        {{missing(ui->txtCausale), Kind::Warning, required + "la causale del pagamento.",
          ui->txtCausale},
         {missing(ui->txtData), Kind::Warning,
          required + "la data di registrazione dell'operazione.", ui->txtData},
         {!IsDate(ui->txtData->text()), Kind::Plain, noSuchDate(ui->txtData), ui->txtData},
         {missing(ui->txtDataSca), Kind::Warning, required + "la data di scadenza del pagamento.",
          ui->txtDataSca},
         {!IsDate(ui->txtDataSca->text()), Kind::Plain, noSuchDate(ui->txtDataSca), ui->txtDataSca},
         {missing(ui->txtPreavviso), Kind::Warning,
          required + "il numero di giorni di preavviso della scadenza del pagamento.",
          ui->txtPreavviso},
         {missing(ui->txtPagatore), Kind::Warning, required + "il nome del Pagatore.",
          ui->txtPagatore},
         {missing(ui->txtBeneficiario), Kind::Warning, required + "il nome del Beneficiario.",
          ui->txtBeneficiario},
         // The signed amount would be cut in the archive and read back as another value.
         {signedBySide && !MovementAmount::fitsSignedField(amount), Kind::Warning,
          QStringLiteral("Attenzione: l'importo ") + amount +
              QStringLiteral(" è troppo lungo per essere salvato in archivio.\n\r\n\rPer "
                             "poter salvare la scheda è necessario indicare un importo di non "
                             "più di 14 caratteri, virgola e decimali compresi."),
          ui->txtImporto}});
    if (!passed)
        return;

    // A number overwrites that record. An empty position appends, and the new number is then
    // shown, so a second save overwrites instead of adding again.
    const bool existing = !posizione().isEmpty();
    try {
        const TSchedaMovimento record = currentRecord();
        const QString archive = archivePath();
        int number = 0;
        if (existing) {
            number = posizione().toInt();
            JournalArchive::overwrite(archive, number, record);
        } else {
            number = JournalArchive::append(archive, record);
        }
        ui->lblPosizione->setText(QString::number(number));
    } catch (const ArchiveError &) {
        archiveFailure();
        return;
    }
    // Reached only when the write succeeded, with existing telling an update from an addition.
    RecordSaved::report(this, existing);
}

void TfrmMovimenti::optEntrataClick() {
    // Auto-exclusivity already unchecks the other radio; only the caption needs updating.
    showSide(true);
}

void TfrmMovimenti::optUscitaClick() {
    showSide(false);
}

void TfrmMovimenti::txtDataKeyDown() {
    // The tag makes the calendar's chosen date go into txtData through the target registered in
    // bindTargets.
    DialogRunner::run<TfrmCalendario>(
        this, [](TfrmCalendario &calendar) { DialogTargets::setCallerTag(&calendar, dateTag); });
}

void TfrmMovimenti::txtDataScaKeyDown() {
    DialogRunner::run<TfrmCalendario>(
        this, [](TfrmCalendario &calendar) { DialogTargets::setCallerTag(&calendar, dueDateTag); });
}

void TfrmMovimenti::impDataClick() {
    ui->txtData->clear();
}

void TfrmMovimenti::impDataScaClick() {
    ui->txtDataSca->clear();
}

void TfrmMovimenti::impPagatoreClick() {
    DialogRunner::run<TfrmTrovaAnagrafica>(this, [](TfrmTrovaAnagrafica &search) {
        // With the Pagatore tag, the chosen member fills the payer fields through the payer
        // target.
        DialogTargets::setCallerTag(&search, MemberTargets::Pagatore);
    });
}

void TfrmMovimenti::impBeneficiarioClick() {
    DialogRunner::run<TfrmTrovaAnagrafica>(this, [](TfrmTrovaAnagrafica &search) {
        DialogTargets::setCallerTag(&search, MemberTargets::Beneficiario);
    });
}

void TfrmMovimenti::chkCodFiscClick() {
    // Checks the text as typed, without trimming.
    IdentifierChecks::fiscalCode(this, ui->txtCodFisc->text());
}

void TfrmMovimenti::chkIvaClick() {
    IdentifierChecks::vatNumber(this, ui->txtPartitaIva->text());
}

void TfrmMovimenti::sndEmailClick() {
    const QString address = trimProgram(ui->txtEmail->text());
    // An address of only blanks counts as missing.
    if (address.isEmpty()) {
        Messages::warning(this,
                          QStringLiteral("Attenzione: indicare l'indirizzo e-mail del tesserato."));
        ui->txtEmail->setFocus();
        return;
    }
    TMisc::Open(QStringLiteral("\"mailto:") + address + QLatin1Char('"'));
}

void TfrmMovimenti::cmdFileClick() {
    DialogRunner::run<TfrmAllegaCartella>(this, [](TfrmAllegaCartella &attachments) {
        DialogTargets::setCallerTag(&attachments, attachmentTag);
        // The dialog starts from the six attachment labels of the movement shown.
        attachments.loadFrom(DialogTargets::attachmentTarget(attachmentTag));
    });
}

void TfrmMovimenti::cmdTrovaClick() {
    DialogRunner::run<TfrmTrovaMovimenti>(this, [](TfrmTrovaMovimenti &search) {
        DialogTargets::setCallerTag(&search, TfrmTrovaMovimenti::CallerTag);
    });
}

void TfrmMovimenti::cmdScadenzeClick() {
    DialogRunner::run<TfrmSospesiMov>(this);
}

void TfrmMovimenti::cmdEsportaClick() {
    // The export fills its grid from the archive named by archivePath() when it is shown.
    DialogRunner::run<TfrmExpMovimenti>(this);
}

void TfrmMovimenti::cmdStampaClick() {
    DialogRunner::run<TfrmStampaMovimento>(this);
}

void TfrmMovimenti::cmdGuidaClick() {
    DialogRunner::run<TfrmGuida>(this, [](TfrmGuida &guide) {
        guide.setTopic(GuideTexts::journalGuideTitle, GuideTexts::journalGuideText());
    });
}
