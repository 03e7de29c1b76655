/*
 * Edits three attachment slots, each a path, a description, a delete picture, a browse button and
 * an open button. loadFrom copies a record's hidden labels into the slots; Applica writes the
 * trimmed slots back to the labels registered under the dialog's caller tag and closes, while
 * Annulla closes without writing. The per-slot handlers are reached through a table of member
 * pointers indexed like slotControls.
 */
#include "dialogs/forms/TfrmAllegaCartella.h"
#include "ui_TfrmAllegaCartella.h"

#include "common/TextHelpers.h"
#include "common/forms/FilePicker.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/OpenURL.h"

#include <QLabel>
#include <limits>

namespace {
using Handler = void (TfrmAllegaCartella::*)();

// The handlers of one slot, in the order the constructor connects them.
struct SlotHandlers {
    Handler txtFileChange;
    Handler btnSfogliaClick;
    Handler imgCancellaClick;
    Handler btnApriClick;
};

// One row per slot: the constructor indexes this table and slotControls with the same i, so both
// must keep three entries in the same order.
const std::array<SlotHandlers, 3> slotHandlers{{
    {&TfrmAllegaCartella::txtFile01Change, &TfrmAllegaCartella::btnSfoglia01Click,
     &TfrmAllegaCartella::imgCancella01Click, &TfrmAllegaCartella::btnApri01Click},
    {&TfrmAllegaCartella::txtFile02Change, &TfrmAllegaCartella::btnSfoglia02Click,
     &TfrmAllegaCartella::imgCancella02Click, &TfrmAllegaCartella::btnApri02Click},
    {&TfrmAllegaCartella::txtFile03Change, &TfrmAllegaCartella::btnSfoglia03Click,
     &TfrmAllegaCartella::imgCancella03Click, &TfrmAllegaCartella::btnApri03Click},
}};

// A missing label reads as empty, so loadFrom also works with the null labels of an unregistered
// tag.
QString labelText(const QLabel *label) {
    return label ? trimProgram(label->text()) : QString();
}
} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner)
    : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmAllegaCartella>()) {
    ui->setupUi(this);
    WindowStyle::makeFixed(this, 634, 534, WindowStyle::Centre::Screen);
    WindowStyle::setVerticalGradient(this, QColor(0xD3, 0xD3, 0xD3), Qt::white);
    WindowStyle::centrePanel(this, ui->panContainer);
    Pictures::show(ui->imgLogo, QStringLiteral("allegacartella/imgLogo"));

    slotControls = {{
        {ui->txtFile01, ui->txtDesc01, ui->imgCancella01, ui->btnSfoglia01, ui->btnApri01},
        {ui->txtFile02, ui->txtDesc02, ui->imgCancella02, ui->btnSfoglia02, ui->btnApri02},
        {ui->txtFile03, ui->txtDesc03, ui->imgCancella03, ui->btnSfoglia03, ui->btnApri03},
    }};
    for (std::size_t i = 0; i < slotControls.size(); ++i) {
        const Slot &slot = slotControls[i];
        // Neither text is limited here: the record decides what it keeps of them.
        slot.txtFile->setMaxLength(std::numeric_limits<int>::max());
        slot.txtDesc->setMaxLength(std::numeric_limits<int>::max());
        Pictures::show(slot.imgCancella, QStringLiteral("allegacartella/imgCancella"));
        // Member-function pointers connect like ordinary slots; row i supplies the numbered
        // handler for slot i.
        connect(slot.txtFile, &QLineEdit::textChanged, this, slotHandlers[i].txtFileChange);
        connect(slot.btnSfoglia, &QPushButton::clicked, this, slotHandlers[i].btnSfogliaClick);
        connect(slot.imgCancella, &ClickableLabel::clicked, this, slotHandlers[i].imgCancellaClick);
        connect(slot.btnApri, &QPushButton::clicked, this, slotHandlers[i].btnApriClick);
    }
    connect(ui->btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

TfrmAllegaCartella::~TfrmAllegaCartella() = default;

void TfrmAllegaCartella::loadFrom(const DialogTargets::Attachments &labels) {
    for (std::size_t i = 0; i < slotControls.size(); ++i) {
        slotControls[i].txtFile->setText(labelText(labels.files[i]));
        slotControls[i].txtDesc->setText(labelText(labels.descriptions[i]));
    }
}

void TfrmAllegaCartella::txtFileChange(int slot) {
    const Slot &s = slotControls[slot];
    // Open is enabled only while the trimmed path is not empty, so a path of blanks leaves it
    // disabled.
    s.btnApri->setEnabled(!trimProgram(s.txtFile->text()).isEmpty());
}

void TfrmAllegaCartella::btnSfogliaClick(int slot) {
    QLineEdit *path = slotControls[slot].txtFile;
    try {
        const QString chosen =
            FilePicker::openFile(this, QStringLiteral("Selezionare il file da allegare:"),
                                 QStringLiteral("Tutti i file (*.*)"));
        // A cancelled picker answers an empty name, which keeps the path already there.
        if (!chosen.isEmpty())
            path->setText(chosen);
    } catch (...) {
        // A file dialog that fails leaves the slot without a path rather than a stale one.
        path->clear();
    }
}

void TfrmAllegaCartella::imgCancellaClick(int slot) {
    // Only the path is cleared; the description stays, and the textChanged connection then
    // disables Open.
    slotControls[slot].txtFile->clear();
}

void TfrmAllegaCartella::btnApriClick(int slot) {
    // Quoted so that targetOf hands the whole trimmed path, blanks included, to the opener as one
    // argument.
    TMisc::Open(QLatin1Char('"') + trimProgram(slotControls[slot].txtFile->text()) +
                QLatin1Char('"'));
}

void TfrmAllegaCartella::btnApplicaClick() {
    const QString tag = trimProgram(ui->lblMemory->text());
    // Only these two tags have attachment targets; any other tag writes nothing and leaves the
    // dialog open.
    if (tag != QLatin1String("anagrafica") && tag != QLatin1String("movimenti"))
        return;
    const DialogTargets::Attachments target = DialogTargets::attachmentTarget(tag);
    // All six labels are checked before any is written, so an incomplete registration changes
    // nothing instead of part of the record.
    for (std::size_t i = 0; i < slotControls.size(); ++i)
        if (!target.files[i] || !target.descriptions[i])
            return;
    for (std::size_t i = 0; i < slotControls.size(); ++i) {
        target.files[i]->setText(trimProgram(slotControls[i].txtFile->text()));
        target.descriptions[i]->setText(trimProgram(slotControls[i].txtDesc->text()));
    }
    close();
}

void TfrmAllegaCartella::btnAnnullaClick() {
    close();
}
