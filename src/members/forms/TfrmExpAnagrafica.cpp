#include "members/forms/TfrmExpAnagrafica.h"
#include "ui_TfrmExpAnagrafica.h"

#include "app/GuideTexts.h"
#include "members/MemberExport.h"

TfrmExpAnagrafica::TfrmExpAnagrafica(QWidget *owner)
    : ExportWindow(owner), ui(std::make_unique<Ui::TfrmExpAnagrafica>()) {
    ui->setupUi(this);
    setUp(ui->panContainer,
          {MemberExport::gridColumns(), MemberExport::DesignRows, MemberExport::layout(),
           GuideTexts::membersExportGuideTitle, GuideTexts::membersExportGuideText()});
}

TfrmExpAnagrafica::~TfrmExpAnagrafica() = default;

void TfrmExpAnagrafica::FormShow() {
    // A failure ends the fill without a message; the rows read until then stay.
    MemberExport::fill(*grid());
}
