#include "members/forms/TfrmTrovaAnagrafica.h"
#include "ui_TfrmTrovaAnagrafica.h"

#include "common/FormatSettings.h"
#include "common/TextHelpers.h"
#include "common/forms/FieldRules.h"
#include "common/forms/ListLinesView.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/Pictures.h"
#include "common/forms/ResultPanel.h"
#include "common/forms/WaitLabel.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/forms/DialogTargets.h"
#include "members/MemberArchive.h"
#include "members/forms/MemberTargets.h"

#include <QCloseEvent>
#include <QShowEvent>

TfrmTrovaAnagrafica::TfrmTrovaAnagrafica(QWidget *owner)
    : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmTrovaAnagrafica>()) {
    ui->setupUi(this);
    FormCreate();
}

TfrmTrovaAnagrafica::~TfrmTrovaAnagrafica() = default;

void TfrmTrovaAnagrafica::FormCreate() {
    FormatSettings::applyProgramFormats();
    WindowStyle::makeFixed(this, 862, 560, WindowStyle::Centre::Screen);
    WindowStyle::setVerticalGradient(this, Qt::black, Qt::white);
    WindowStyle::centrePanel(this, ui->panAvvio);
    WindowStyle::centrePanel(this, ui->panContainer);
    Pictures::show(ui->imgCerca, QStringLiteral("trovaanagrafica/imgCerca"));
    Pictures::show(ui->imgColonna, QStringLiteral("trovaanagrafica/imgColonna"));
    ui->panContainer->setup(ListKind::TrovaAnagrafica, PrintTitle,
                            QStringLiteral("trovaanagrafica/imgLogo"), true);

    const std::pair<QLineEdit *, QWidget *> highlights[] = {
        {ui->txtDipendente, ui->effCampo01}, {ui->txtCittadinanza, ui->effCampo02},
        {ui->txtLuogo, ui->effCampo09},      {ui->txtDataNasc, ui->effCampo10},
        {ui->txtCodFisc, ui->effCampo05},    {ui->txtPartitaIva, ui->effCampo06},
        {ui->txtCitta, ui->effCampo07},      {ui->txtQualifiche, ui->effCampo08},
        {ui->txtFamiliari, ui->effCampo03},  {ui->txtNote, ui->effCampo04},
    };
    for (const auto &[edit, highlight] : highlights)
        FieldRules::highlight(edit, highlight);
    // Return moves along the filters and from the last back to the first; it never starts
    // the search.
    FieldRules::returnChain({ui->txtDipendente, ui->txtCittadinanza, ui->txtLuogo, ui->txtDataNasc,
                             ui->txtCodFisc, ui->txtPartitaIva, ui->txtCitta, ui->txtQualifiche,
                             ui->txtFamiliari, ui->txtNote},
                            true);

    WaitLabel::showOnMouseDown(ui->btnCerca, ui->lblAttendere);
    connect(ui->btnCerca, &QPushButton::clicked, this, &TfrmTrovaAnagrafica::btnCercaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaAnagrafica::btnAnnullaClick);
    connect(ui->panContainer, &ResultPanel::btnChiudiClick, this,
            &TfrmTrovaAnagrafica::btnChiudiClick);
    connect(ui->panContainer, &ResultPanel::lstRecordsDblClick, this,
            &TfrmTrovaAnagrafica::lstRecordsDblClick);
}

void TfrmTrovaAnagrafica::showEvent(QShowEvent *event) {
    TarvelloDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmTrovaAnagrafica::closeEvent(QCloseEvent *event) {
    FormClose();
    TarvelloDialog::closeEvent(event);
}

void TfrmTrovaAnagrafica::FormShow() {
    ui->panContainer->resetFind();
    ui->txtDipendente->setFocus();
}

void TfrmTrovaAnagrafica::FormClose() {
    ui->panContainer->clearLines();
    ui->lblAttendere->hide();
}

MemberSearch::Filters TfrmTrovaAnagrafica::filters() const {
    return {ui->txtDipendente->text(), ui->txtCittadinanza->text(), ui->txtLuogo->text(),
            ui->txtDataNasc->text(),   ui->txtCodFisc->text(),      ui->txtPartitaIva->text(),
            ui->txtCitta->text(),      ui->txtQualifiche->text(),   ui->txtFamiliari->text(),
            ui->txtNote->text()};
}

ResultPanel *TfrmTrovaAnagrafica::resultPanel() const {
    return ui->panContainer;
}

void TfrmTrovaAnagrafica::btnCercaClick() {
    const MemberSearch::Filters typed = filters();
    ui->lblConta->setText(QString::number(MemberSearch::filledCount(typed)));
    QList<ListLine> lines;
    try {
        lines = MemberSearch::search(typed);
    } catch (const ArchiveError &) {
        // The filters stay as typed and "Cerca" can be pressed again.
        Messages::plain(this, MemberArchive::AccessFailureMessage);
        return;
    }
    ui->panContainer->showLines(std::move(lines));
    ui->panContainer->show();
    ui->panAvvio->hide();
    ui->panContainer->findEdit()->clear();
    ui->panContainer->findEdit()->setFocus();
}

void TfrmTrovaAnagrafica::lstRecordsDblClick() {
    const QString tag = TrimProgram(DialogTargets::callerTag(this));
    const int number = ui->panContainer->list()->selectedRecord();
    const bool known = tag == MemberTargets::Anagrafica || tag == MemberTargets::Pagatore ||
                       tag == MemberTargets::Beneficiario;
    if (number > 0 && known) {
        // Any failure leaves the calling form as it is; the window closes all the same.
        try {
            MemberTargets::deliver(tag, MemberArchive::read(number), number);
        } catch (const std::exception &) {
        }
    }
    close();
}

void TfrmTrovaAnagrafica::btnAnnullaClick() {
    close();
}

void TfrmTrovaAnagrafica::btnChiudiClick() {
    close();
}
