#include "journal/forms/TfrmExpMovimenti.h"
#include "ui_TfrmExpMovimenti.h"

#include "app/GuideTexts.h"
#include "journal/JournalExport.h"
#include "journal/forms/TfrmMovimenti.h"

TfrmExpMovimenti::TfrmExpMovimenti(QWidget *owner)
    : ExportWindow(owner), ui(std::make_unique<Ui::TfrmExpMovimenti>()) {
    ui->setupUi(this);
    setUp(ui->panContainer,
          {JournalExport::gridColumns(), JournalExport::DesignRows, JournalExport::layout(),
           GuideTexts::journalExportGuideTitle, GuideTexts::journalExportGuideText()});
}

TfrmExpMovimenti::~TfrmExpMovimenti() = default;

void TfrmExpMovimenti::FormShow() {
    // The year chosen last, as the movement form names it. A failure ends the fill without
    // a message; the rows read until then stay.
    if (frmMovimenti)
        JournalExport::fill(*grid(), frmMovimenti->archivePath());
}
