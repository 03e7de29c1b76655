/*
 * Lists the unsettled payments that are due or overdue in the archive the movement form has open,
 * judged against today's date; the number of a chosen line goes back to the movement form through
 * MovementFormLink.
 */
#include "journal/forms/TfrmSospesiMov.h"
#include "ui_TfrmSospesiMov.h"

#include "common/Clock.h"
#include "common/FixedRecordFile.h"
#include "journal/PendingPayments.h"
#include "journal/forms/MovementFormLink.h"

TfrmSospesiMov::TfrmSospesiMov(QWidget *owner)
    : DueListWindow(owner), ui(std::make_unique<Ui::TfrmSospesiMov>()) {
    ui->setupUi(this);
    FormCreate();
}

TfrmSospesiMov::~TfrmSospesiMov() = default;

void TfrmSospesiMov::FormCreate() {
    setupResults(ui->panContainer, ListKind::SospesiMov, PrintTitle,
                 QStringLiteral("sospesimov/imgLogo"), false);
}

// When the movement form cannot give an archive path, the window gets an empty selection marked
// incomplete, so the exception never leaves the window.
ListSelection TfrmSospesiMov::selectLines() {
    QString archive;
    try {
        archive = MovementFormLink::archivePath();
    } catch (const ArchiveError &) {
        ListSelection none;
        none.complete = false;
        return none;
    }
    return PendingPayments::select(archive, Clock::today());
}

void TfrmSospesiMov::loadRecord(int number) {
    MovementFormLink::load(number);
}
