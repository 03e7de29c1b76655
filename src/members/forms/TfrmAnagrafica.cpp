/*
 * Runs the member record form: the controls bound in fieldTable are the current record, filled by
 * showRecord and read back by currentRecord when btnSalvaClick appends or overwrites an archive
 * record. The position label holds the record number. When it is empty, the record is new and
 * unsaved; saving, duplication and the photo file's name all depend on it. The photo travels apart
 * from the fields: shownPhoto holds what is displayed, and photoReplaced decides whether
 * subSalvaFoto rewrites the member's photo file after a save. The constructor binds fields,
 * buttons, hints and photo buttons, and registers tagged targets through which the calendar,
 * attachments and search dialogs write back into the form.
 */
#include "members/forms/TfrmAnagrafica.h"
#include "ui_TfrmAnagrafica.h"

#include "app/GuideTexts.h"
#include "common/Amounts.h"
#include "common/FixedRecordFile.h"
#include "common/FormatSettings.h"
#include "common/TextHelpers.h"
#include "common/artwork/Artwork.h"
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
#include "members/FotoSocio.h"
#include "members/MemberArchive.h"
#include "members/MemberRecord.h"
#include "members/PhotoFile.h"
#include "members/forms/MemberTargets.h"
#include "members/forms/PhotoDialogs.h"
#include "members/forms/TfrmAnteprimaAna.h"
#include "members/forms/TfrmExpAnagrafica.h"
#include "members/forms/TfrmScadute.h"
#include "members/forms/TfrmSospesi.h"
#include "members/forms/TfrmStampaAna.h"
#include "members/forms/TfrmTrovaAnagrafica.h"
#include "members/forms/TfrmWebCam.h"
#include "members/forms/TfrmZoom.h"

#include <QPixmap>

// Global pointer to the form, null until assigned.
TfrmAnagrafica *frmAnagrafica = nullptr;

namespace {

using Keys = RecordFields::Keys;
using MemberFields = QList<RecordFields::Binding<MemberField::Id>>;

// Every control that shows a field of the record, and the field it shows.
MemberFields fieldTable(const Ui::TfrmAnagrafica &ui) {
    // One table serves limitTyping, highlightsByName, fill and show, so a control listed here is
    // limited, highlighted, saved and loaded alike. It is rebuilt on every call from the current
    // ui pointers. Three bindings carry a key kind: Amount for the quota and Digits for the VAT
    // number and the warning days.
    return {
        {ui.txtDipendente, MemberField::CognomeNome},
        {ui.txtCittadinanza, MemberField::Tessera},
        {ui.txtStipendio, MemberField::Quota, Keys::Amount},
        {ui.txtLuogo, MemberField::LuogoNasc},
        {ui.txtDataNasc, MemberField::DataNasc},
        {ui.txtCodFisc, MemberField::CodFisc},
        {ui.txtPartitaIva, MemberField::PartitaIva, Keys::Digits},
        {ui.txtIndirizzo, MemberField::Indirizzo},
        {ui.txtCitta, MemberField::Citta},
        {ui.txtProv, MemberField::Prov},
        {ui.txtCap, MemberField::Cap},
        {ui.txtQualifiche, MemberField::Qualifiche},
        {ui.txtFamiliari, MemberField::Incarico},
        {ui.txtIban, MemberField::Iban},
        {ui.txtNote, MemberField::Note},
        {ui.txtDataSca, MemberField::DataSca},
        {ui.txtPreavviso, MemberField::Preavviso, Keys::Digits},
        {ui.txtRecapito, MemberField::Recapito},
        {ui.txtEmail, MemberField::Email},
        {ui.lblFile01, MemberField::File01},
        {ui.lblFile02, MemberField::File02},
        {ui.lblFile03, MemberField::File03},
        {ui.lblDesc01, MemberField::Desc01},
        {ui.lblDesc02, MemberField::Desc02},
        {ui.lblDesc03, MemberField::Desc03},
    };
}

} // namespace

TfrmAnagrafica::TfrmAnagrafica(QWidget *parent)
    : SingleForm(parent), ui(std::make_unique<Ui::TfrmAnagrafica>()) {
    // setupUi must run first, since every later step reaches the controls through ui.
    ui->setupUi(this);
    WindowStyle::makeMaximized(this);
    WindowStyle::setVerticalGradient(this, QColor(0xBF, 0xD8, 0xEF), Qt::white);
    WindowStyle::centrePanel(this, ui->panContainer);

    Pictures::show(ui->imgIntestazione, QStringLiteral("anagrafica/imgIntestazione"));
    Pictures::show(ui->imgDecoro, QStringLiteral("anagrafica/imgDecoro"));
    Pictures::show(ui->imgBianco, QStringLiteral("anagrafica/imgBianco"));
    // Buttons and arrows draw the picture stored under anagrafica/ plus their object name, so
    // renaming a control in the designer means renaming its picture as well.
    for (QLabel *arrow : {ui->cmdPrimo, ui->cmdIndietro, ui->cmdAvanti, ui->cmdUltimo})
        Pictures::show(arrow, QStringLiteral("anagrafica/") + arrow->objectName());
    for (QLabel *button : {ui->btnNuovo, ui->btnDuplica, ui->btnSalva, ui->btnTrova,
                           ui->btnAllegati, ui->btnAnteprima, ui->btnStampa, ui->btnScadenze,
                           ui->btnScaduti, ui->btnEsporta, ui->btnGuida, ui->btnEsci})
        Pictures::show(button, QStringLiteral("anagrafica/") + button->objectName());
    // The three check buttons share a single tick picture.
    for (QLabel *tick : {ui->btnCodFisc, ui->btnPartitaIva, ui->btnIban})
        Pictures::show(tick, QStringLiteral("anagrafica/spunta"));
    Pictures::show(ui->btnEmail, QStringLiteral("anagrafica/lettera"));
    Pictures::show(ui->delDataSca, QStringLiteral("anagrafica/gomma"));
    // Starts on the default picture, which through setPhoto also leaves photoReplaced true.
    setPhoto(defaultPhoto());

    bindFields();
    bindButtons();
    bindHints();
    bindPhotoButtons();

    // Where the shared dialogs write their results for this form.
    targets.push_back(
        DialogTargets::setDateTarget(QStringLiteral("datasca"), [this] { return ui->txtDataSca; }));
    // The tags datasca and anagrafica must match the caller tags set in txtDataScaKeyDown and
    // btnAllegatiClick. The date target yields txtDataSca, and the attachment target yields the
    // three file and description label pairs.
    targets.push_back(DialogTargets::setAttachmentTarget(QStringLiteral("anagrafica"), [this] {
        return DialogTargets::Attachments{{ui->lblFile01, ui->lblFile02, ui->lblFile03},
                                          {ui->lblDesc01, ui->lblDesc02, ui->lblDesc03}};
    }));
    // Search results come back under MemberTargets::Anagrafica, the tag btnTrovaClick sets, and
    // are shown by showRecord just as navigation shows them.
    targets.push_back(MemberTargets::setRecordTarget(
        MemberTargets::Anagrafica,
        [this](const TSchedaSocio &record, int number) { showRecord(record, number); }));

    // Runs after all bindings, so formats and typing limits apply to controls that are already set
    // up.
    FormCreate();
}

// Defaulted here, where Ui::TfrmAnagrafica is a complete type, so the unique_ptr can delete it.
TfrmAnagrafica::~TfrmAnagrafica() = default;

void TfrmAnagrafica::FormCreate() {
    FormatSettings::applyProgramFormats();
    // The typing limits are the widths of the archive's fields.
    RecordFields::limitTyping<TSchedaSocio>(fieldTable(*ui));
}

void TfrmAnagrafica::bindFields() {
    // Each edit's highlight is named after it: txtDipendente, effDipendente.
    FieldRules::highlightsByName(ui->panContainer, RecordFields::edits(fieldTable(*ui)));
    // Only a leave handler is given: when txtStipendio loses focus, its amount text is normalised.
    FieldRules::onFocus(ui->txtStipendio, {}, [this] { txtStipendioExit(); });

    // Return walks the fields in order; in the expiry date it opens the calendar instead,
    // and the chain goes on from the warning days back round to the name.
    FieldRules::returnChain({ui->txtDipendente, ui->txtCittadinanza, ui->txtStipendio, ui->txtLuogo,
                             ui->txtDataNasc, ui->txtCodFisc, ui->txtPartitaIva, ui->txtIndirizzo,
                             ui->txtCitta, ui->txtProv, ui->txtCap, ui->txtQualifiche,
                             ui->txtFamiliari, ui->txtIban, ui->txtNote, ui->txtDataSca});
    FieldRules::returnChain({ui->txtPreavviso, ui->txtRecapito, ui->txtEmail, ui->txtDipendente});
    // Any key in txtDataSca runs txtDataScaKeyDown, which opens the calendar in place of typing.
    FieldRules::calendarField(ui->txtDataSca, [this] { txtDataScaKeyDown(); });

    // Fiscal code, province and IBAN are trimmed and upper-cased on each key release; the e-mail
    // is only trimmed.
    for (QLineEdit *edit : {ui->txtCodFisc, ui->txtProv, ui->txtIban})
        FieldRules::trimUpperOnKeyRelease(edit);
    FieldRules::trimOnKeyRelease(ui->txtEmail);
}

void TfrmAnagrafica::bindButtons() {
    // Each picture label is paired with the member function its click runs, so every handler must
    // be a void() member of this class.
    const QList<QPair<ClickableLabel *, void (TfrmAnagrafica::*)()>> pictures = {
        {ui->btnNuovo, &TfrmAnagrafica::btnNuovoClick},
        {ui->btnDuplica, &TfrmAnagrafica::btnDuplicaClick},
        {ui->btnSalva, &TfrmAnagrafica::btnSalvaClick},
        {ui->btnEsci, &TfrmAnagrafica::btnEsciClick},
        {ui->cmdPrimo, &TfrmAnagrafica::cmdPrimoClick},
        {ui->cmdIndietro, &TfrmAnagrafica::cmdIndietroClick},
        {ui->cmdAvanti, &TfrmAnagrafica::cmdAvantiClick},
        {ui->cmdUltimo, &TfrmAnagrafica::cmdUltimoClick},
        {ui->btnAllegati, &TfrmAnagrafica::btnAllegatiClick},
        {ui->btnTrova, &TfrmAnagrafica::btnTrovaClick},
        {ui->btnAnteprima, &TfrmAnagrafica::btnAnteprimaClick},
        {ui->btnStampa, &TfrmAnagrafica::btnStampaClick},
        {ui->btnEsporta, &TfrmAnagrafica::btnEsportaClick},
        {ui->btnCodFisc, &TfrmAnagrafica::btnCodFiscClick},
        {ui->btnPartitaIva, &TfrmAnagrafica::btnPartitaIvaClick},
        {ui->btnIban, &TfrmAnagrafica::btnIbanClick},
        {ui->btnScadenze, &TfrmAnagrafica::btnScadenzeClick},
        {ui->btnScaduti, &TfrmAnagrafica::btnScadutiClick},
        {ui->btnGuida, &TfrmAnagrafica::btnGuidaClick},
        {ui->btnEmail, &TfrmAnagrafica::btnEmailClick},
        {ui->delDataSca, &TfrmAnagrafica::delDataScaClick}};
    for (const auto &[picture, handler] : pictures)
        connect(picture, &ClickableLabel::clicked, this, handler);
}

void TfrmAnagrafica::bindHints() {
    // Hints are UTF-8 byte strings, turned into QString when registered, and shown in panInfo for
    // their control.
    const QList<QPair<QWidget *, const char *>> hints = {
        {ui->cmdPrimo, "Visualizza la prima scheda in archivio."},
        {ui->cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {ui->cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {ui->cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {ui->btnNuovo, "Prepara la schermata per l'inserimento di una nuova scheda."},
        {ui->btnDuplica, "Prepara la schermata per l'inserimento di una nuova scheda duplicando "
                         "i dati correnti."},
        {ui->btnSalva, "Salva la scheda corrente in archivio."},
        {ui->btnTrova, "Trova una scheda in archivio."},
        {ui->btnAllegati, "Allega file alla scheda corrente."},
        {ui->btnAnteprima, "Visualizza l'anteprima di stampa."},
        {ui->btnStampa, "Stampa la scheda corrente."},
        {ui->btnScadenze, "Visualizza il riepilogo dei Redo con abbonamenti in scadenza o "
                          "scaduti."},
        {ui->btnScaduti, "Visualizza il riepilogo dei Redo con abbonamenti scaduti."},
        {ui->btnEsporta, "Esporta l'archivio in un foglio di Microsoft Excel."},
        {ui->btnGuida, "Visualizza la pagina della guida sensibile al contesto."},
        {ui->btnEsci, "Esci da questa schermata di lavoro."},
        {ui->btnCodFisc, "Controlla il codice fiscale."},
        {ui->btnPartitaIva, "Controlla il numero di partita IVA."},
        {ui->btnIban, "Controlla l'IBAN."},
        {ui->btnEmail, "Invia una e-mail all'indirizzo indicato."},
        {ui->delDataSca, "Cancella la data."},
        {ui->txtDataSca, "Fai clic su questo campo e premi un tasto qualsiasi per importare una "
                         "data dal calendario."}};
    for (const auto &[control, hint] : hints)
        StatusHints::add(ui->panInfo, control, QString::fromUtf8(hint));

    // These panels and pictures clear the hint bar, so a button's hint does not linger over empty
    // space.
    const QList<QWidget *> backgrounds = {this,
                                          ui->panContainer,
                                          ui->shpFoto,
                                          ui->shpDati,
                                          ui->shpAltri,
                                          ui->shpScadenza,
                                          ui->shpPulsanti,
                                          ui->shpInfo,
                                          ui->imgIntestazione,
                                          ui->imgDecoro,
                                          ui->imgFoto};
    for (QWidget *background : backgrounds)
        StatusHints::clearOver(ui->panInfo, background);
    // The other edits leave the last hint standing.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        if (edit != ui->txtDataSca)
            StatusHints::keepOver(edit);
}

QString TfrmAnagrafica::posizione() const {
    // Trimmed text of the position label. It is empty for a new record and otherwise the archive
    // number, which is also the key for loading and saving the photo file.
    return trimProgram(ui->lblPosizione->text());
}

QImage TfrmAnagrafica::defaultPhoto() {
    // Drawn anew on each call from the same artwork used for imgBianco.
    return Artwork::draw(QStringLiteral("anagrafica/imgBianco"));
}

bool TfrmAnagrafica::showPhoto(const Photo &candidate) {
    // Decoded at the box's size: a phone's photo is never held whole only to be shown.
    const QImage shown = candidate.fitted(ui->imgFoto->size());
    // A candidate that does not decode leaves shownPhoto and the box as they were; setPhoto,
    // subApriFoto and btnCaricaFotoClick rely on this to fall back or warn.
    if (shown.isNull())
        return false;
    shownPhoto = candidate;
    ui->imgFoto->setPixmap(QPixmap::fromImage(shown));
    return true;
}

void TfrmAnagrafica::setPhoto(const QImage &picture) {
    // A null picture, or one that fails to show, gives way to the default; either way,
    // photoReplaced then makes the next save write the photo file.
    if (picture.isNull() || !showPhoto(Photo(picture)))
        showPhoto(Photo(defaultPhoto()));
    photoReplaced = true;
}

void TfrmAnagrafica::subApriFoto() {
    // The photo shown before goes first, so that two are never held at once.
    shownPhoto = Photo();
    // Loads the file named after the record number and shows the default when it is missing or
    // unreadable. The flag is left false, so an unreadable file is not written over, while a
    // missing one is still created because subSalvaFoto checks that it exists.
    if (!showPhoto(FotoSocio::load(posizione())))
        showPhoto(Photo(defaultPhoto()));
    photoReplaced = false;
}

bool TfrmAnagrafica::subSalvaFoto() {
    // Every saved record has its photo file: one that is there stays untouched unless the
    // user put another picture in its place.
    if (!photoReplaced && FotoSocio::exists(posizione()))
        return true;
    // Decoded whole to be written: a file is never written from the box's picture.
    if (!FotoSocio::save(posizione(), shownPhoto.whole()))
        return false;
    // The flag clears only after a successful write; on failure it stays true, so pressing Save
    // again retries the photo.
    photoReplaced = false;
    return true;
}

void TfrmAnagrafica::FormShow() {
    // Every showing of the form starts on a blank new record.
    subNuovoRecord();
}

void TfrmAnagrafica::btnEsciClick() {
    close();
}

void TfrmAnagrafica::subNuovoRecord() {
    // Clears every line edit in the form, then restores the defaults 0,00 and 0, so a blank record
    // already passes the quota and warning-day checks.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->clear();
    ui->txtStipendio->setText(QStringLiteral("0,00"));
    ui->txtPreavviso->setText(QStringLiteral("0"));
    // Attachment names and descriptions are labels, not edits, so they are cleared apart from the
    // edits.
    for (QLabel *label :
         {ui->lblFile01, ui->lblFile02, ui->lblFile03, ui->lblDesc01, ui->lblDesc02, ui->lblDesc03})
        label->clear();
    // photoReplaced stays true, so the new record's photo file is written once saving gives the
    // record a number.
    setPhoto(defaultPhoto());
    // An empty position makes the next save append rather than overwrite.
    ui->lblPosizione->clear();
    ui->txtDipendente->setFocus();
}

void TfrmAnagrafica::btnNuovoClick() {
    subNuovoRecord();
    ui->txtDipendente->setFocus();
}

TSchedaSocio TfrmAnagrafica::currentRecord() const {
    // The texts as they stand: the archive's writer trims them.
    TSchedaSocio record;
    RecordFields::fill(fieldTable(*ui), record, RecordFields::Trim::No);
    return record;
}

void TfrmAnagrafica::showRecord(const TSchedaSocio &record, int number) {
    RecordFields::show(fieldTable(*ui), record);
    // The number must be set before subApriFoto, which names the photo file after it.
    ui->lblPosizione->setText(QString::number(number));
    subApriFoto();
}

void TfrmAnagrafica::showArchiveRecord(int number) {
    // MemberArchive::read can throw ArchiveError; navigate catches it around this call.
    showRecord(MemberArchive::read(number), number);
}

void TfrmAnagrafica::archiveFailure() {
    Messages::error(this, MemberArchive::AccessFailureMessage);
}

void TfrmAnagrafica::navigate(RecordNavigation::Step step) {
    try {
        // RecordNavigator works from the number in lblPosizione and the archive count, and calls
        // showArchiveRecord with the number it picks. An ArchiveError from the count or the read
        // ends in a single error message.
        RecordNavigator::go(
            this, ui->lblPosizione, step, [] { return MemberArchive::count(); },
            [this](int n) { showArchiveRecord(n); });
    } catch (const ArchiveError &) {
        archiveFailure();
    }
}

void TfrmAnagrafica::cmdPrimoClick() {
    navigate(RecordNavigation::Step::First);
}

void TfrmAnagrafica::cmdIndietroClick() {
    navigate(RecordNavigation::Step::Previous);
}

void TfrmAnagrafica::cmdAvantiClick() {
    navigate(RecordNavigation::Step::Next);
}

void TfrmAnagrafica::cmdUltimoClick() {
    navigate(RecordNavigation::Step::Last);
}

void TfrmAnagrafica::btnDuplicaClick() {
    // Nothing happens when RecordDuplicate::allowed refuses the current position.
    if (!RecordDuplicate::allowed(this, posizione()))
        return;
    // The field texts stay as the copied data, while attachments, position and photo are cleared,
    // so saving appends a new record with its own photo file.
    for (QLabel *label :
         {ui->lblFile01, ui->lblFile02, ui->lblFile03, ui->lblDesc01, ui->lblDesc02, ui->lblDesc03})
        label->clear();
    ui->lblPosizione->clear();
    setPhoto(defaultPhoto());
    ui->txtDipendente->setFocus();
    RecordDuplicate::ready(this);
}

void TfrmAnagrafica::btnSalvaClick() {
    const QString expiry = trimProgram(ui->txtDataSca->text());
    // Each entry pairs a failing condition with its message kind, text and the control it
    // concerns; when allPass returns false, nothing is written.
    const bool passed = SaveChecks::allPass(
        this,
        {{trimProgram(ui->txtDipendente->text()).isEmpty(), Messages::Kind::Warning,
          QStringLiteral("Attenzione: per salvare la scheda è necessario indicare cognome e "
                         "nome del Socio."),
          ui->txtDipendente},
         {trimProgram(ui->txtStipendio->text()).isEmpty(), Messages::Kind::Warning,
          QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'importo "
                         "della quota associativa."),
          ui->txtStipendio},
         {expiry.isEmpty(), Messages::Kind::Warning,
          QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di "
                         "scadenza dell'abbonamento."),
          ui->txtDataSca},
         {!IsDate(ui->txtDataSca->text()), Messages::Kind::Plain,
          QStringLiteral("Attenzione: la data di scadenza ") + expiry +
              QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                             "indicare una data valida nel formato gg/mm/aaaa."),
          ui->txtDataSca},
         {trimProgram(ui->txtPreavviso->text()).isEmpty(), Messages::Kind::Warning,
          QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i giorni di "
                         "preavviso."),
          ui->txtPreavviso}});
    if (!passed)
        return;

    // Read before writing: a non-empty position means overwriting record posizione().toInt();
    // otherwise the record is appended and takes the number the archive returns.
    const bool existing = !posizione().isEmpty();
    int number = 0;
    // A failed archive write shows the error and returns before the position label or the photo
    // file changes.
    try {
        const TSchedaSocio record = currentRecord();
        if (existing) {
            number = posizione().toInt();
            MemberArchive::overwrite(number, record);
        } else {
            number = MemberArchive::append(record);
        }
    } catch (const ArchiveError &) {
        archiveFailure();
        return;
    }
    // The order matters for a new record: subSalvaFoto names the photo file from posizione(),
    // which was empty until this line.
    ui->lblPosizione->setText(QString::number(number));
    const bool photoSaved = subSalvaFoto();
    // The record is reported as saved even when only the photo failed; the photo warning follows.
    RecordSaved::report(this, existing);
    // The shown photo stays as it is, so the user can save the record again.
    if (!photoSaved)
        Messages::warning(this, QStringLiteral("Attenzione: non è stato possibile salvare la foto "
                                               "del Socio nella cartella del programma. La foto "
                                               "resta visualizzata nella scheda: per salvarla, "
                                               "premere di nuovo Salva."));
}

void TfrmAnagrafica::txtStipendioExit() {
    // Rewrites the amount text through NormalizzaImporto each time the field is left.
    ui->txtStipendio->setText(NormalizzaImporto(ui->txtStipendio->text(), 4));
}

void TfrmAnagrafica::txtDataScaKeyDown() {
    // The datasca tag routes the chosen date to the date target registered in the constructor,
    // which is txtDataSca.
    DialogRunner::run<TfrmCalendario>(this, [](TfrmCalendario &calendar) {
        DialogTargets::setCallerTag(&calendar, QStringLiteral("datasca"));
    });
}

void TfrmAnagrafica::delDataScaClick() {
    ui->txtDataSca->clear();
}

void TfrmAnagrafica::btnAllegatiClick() {
    DialogRunner::run<TfrmAllegaCartella>(this, [](TfrmAllegaCartella &attachments) {
        DialogTargets::setCallerTag(&attachments, QStringLiteral("anagrafica"));
        // Before the dialog shows, it is loaded from the current file and description labels of
        // the anagrafica target.
        attachments.loadFrom(DialogTargets::attachmentTarget(QStringLiteral("anagrafica")));
    });
}

void TfrmAnagrafica::btnTrovaClick() {
    DialogRunner::run<TfrmTrovaAnagrafica>(this, [](TfrmTrovaAnagrafica &search) {
        // The tag sends the chosen record back to showRecord through the target registered in the
        // constructor.
        DialogTargets::setCallerTag(&search, MemberTargets::Anagrafica);
    });
}

void TfrmAnagrafica::btnCodFiscClick() {
    // The check runs on the text as it stands, untrimmed.
    IdentifierChecks::fiscalCode(this, ui->txtCodFisc->text());
}

void TfrmAnagrafica::btnPartitaIvaClick() {
    IdentifierChecks::vatNumber(this, ui->txtPartitaIva->text());
}

void TfrmAnagrafica::btnIbanClick() {
    IdentifierChecks::iban(this, ui->txtIban->text());
}

void TfrmAnagrafica::btnAnteprimaClick() {
    // The preview sheet gets the photo shown, changes not yet saved included, as its logo.
    DialogRunner::run<TfrmAnteprimaAna>(
        this, [this](TfrmAnteprimaAna &sheet) { sheet.setLogo(photo()); });
}

void TfrmAnagrafica::btnStampaClick() {
    // The print sheet gets the photo shown as its logo, like the preview.
    DialogRunner::run<TfrmStampaAna>(this,
                                     [this](TfrmStampaAna &sheet) { sheet.setLogo(photo()); });
}

void TfrmAnagrafica::btnEsportaClick() {
    DialogRunner::run<TfrmExpAnagrafica>(this);
}

void TfrmAnagrafica::btnScadenzeClick() {
    DialogRunner::run<TfrmSospesi>(this);
}

void TfrmAnagrafica::btnScadutiClick() {
    DialogRunner::run<TfrmScadute>(this);
}

void TfrmAnagrafica::btnGuidaClick() {
    DialogRunner::run<TfrmGuida>(this, [](TfrmGuida &guide) {
        guide.setTopic(GuideTexts::memberGuideTitle, GuideTexts::memberGuideText());
    });
}

void TfrmAnagrafica::btnEmailClick() {
    // The trimmed address gets a mailto: prefix and surrounding quotes before being handed to
    // TMisc::Open; an empty field still passes a bare mailto:.
    TMisc::Open(QStringLiteral("\"mailto:") + trimProgram(ui->txtEmail->text()) + QLatin1Char('"'));
}

void TfrmAnagrafica::bindPhotoButtons() {
    // Each photo button carries its handler and hint together, so one loop sets its picture, click
    // and hint.
    struct PhotoButton {
        ClickableLabel *button;
        void (TfrmAnagrafica::*handler)();
        const char *hint;
    };
    const PhotoButton buttons[] = {
        {ui->btnCaricaFoto, &TfrmAnagrafica::btnCaricaFotoClick, "Carica una foto esistente."},
        {ui->btnAcquisisciFoto, &TfrmAnagrafica::btnAcquisisciFotoClick,
         "Acquisisci la foto da WebCam."},
        {ui->btnSalvaFoto, &TfrmAnagrafica::btnSalvaFotoClick, "Salva la foto su disco."},
        {ui->btnCancFoto, &TfrmAnagrafica::btnCancFotoClick, "Cancella la foto."},
        {ui->btnZoomFoto, &TfrmAnagrafica::btnZoomFotoClick,
         "Visualizza la foto nelle sue dimensioni reali."}};
    for (const PhotoButton &photoButton : buttons) {
        Pictures::show(photoButton.button,
                       QStringLiteral("anagrafica/") + photoButton.button->objectName());
        connect(photoButton.button, &ClickableLabel::clicked, this, photoButton.handler);
        StatusHints::add(ui->panInfo, photoButton.button, QString::fromUtf8(photoButton.hint));
    }
}

void TfrmAnagrafica::btnCaricaFotoClick() {
    const QString path = PhotoDialogs::askOpenPath(this);
    // An empty path leaves the form unchanged.
    if (path.isEmpty())
        return;
    // A file that is no picture, or whose picture is damaged or cut short, must not take the
    // place of the photo shown: the next save would write it over the member's own.
    if (!showPhoto(Photo::fromFile(path))) {
        Messages::warning(this, QStringLiteral("Attenzione: il file scelto non può essere letto "
                                               "come immagine. La foto visualizzata nella scheda "
                                               "non è cambiata."));
        return;
    }
    // Only a picture that decoded and is now shown marks the photo file for rewriting.
    photoReplaced = true;
}

void TfrmAnagrafica::btnSalvaFotoClick() {
    // An empty path skips the write; when a path is given, the whole photo is written, not the
    // box's scaled picture.
    const QString path = PhotoDialogs::askSavePath(this);
    // A failed write leaves the photo shown, so that nothing of it is lost.
    if (!path.isEmpty() && !PhotoFile::write(path, shownPhoto.whole()))
        Messages::warning(this, QStringLiteral("Attenzione: non è stato possibile salvare la foto "
                                               "nel file indicato. La foto resta visualizzata "
                                               "nella scheda."));
}

void TfrmAnagrafica::btnCancFotoClick() {
    // Shows the default picture and marks it for writing, so the next save replaces the member's
    // photo file with it.
    setPhoto(defaultPhoto());
}

void TfrmAnagrafica::btnZoomFotoClick() {
    // The zoom dialog gets the stored photo itself, not the picture scaled for the box.
    DialogRunner::run<TfrmZoom>(this, [this](TfrmZoom &zoom) { zoom.setPhoto(shownPhoto); });
}

void TfrmAnagrafica::btnAcquisisciFotoClick() {
    // The webcam dialog is run with no setup step.
    DialogRunner::run<TfrmWebCam>(this);
}
