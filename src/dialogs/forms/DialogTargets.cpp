/*
 * Two function-local static TargetTable instances hold the registered callbacks, one for date
 * edits and one for attachment labels. A lookup runs the callback stored for the tag at that
 * moment, so the controls returned are whatever the registering window yields then. Caller tags
 * travel in each dialog's label "lblMemory".
 */
#include "dialogs/forms/DialogTargets.h"

#include <QLabel>
#include <QLineEdit>

namespace {
TargetTable<std::function<QLineEdit *()>> &dateTargets() {
    static TargetTable<std::function<QLineEdit *()>> targets;
    return targets;
}

TargetTable<std::function<DialogTargets::Attachments()>> &attachmentTargets() {
    static TargetTable<std::function<DialogTargets::Attachments()>> targets;
    return targets;
}
} // namespace

namespace DialogTargets {

TargetRegistration setDateTarget(const QString &tag, std::function<QLineEdit *()> target) {
    return dateTargets().set(tag, std::move(target));
}

QLineEdit *dateTarget(const QString &tag) {
    const auto target = dateTargets().get(tag);
    // An unregistered tag gives an empty callback, and the answer is then null instead of a call.
    return target ? target() : nullptr;
}

TargetRegistration setAttachmentTarget(const QString &tag, std::function<Attachments()> target) {
    return attachmentTargets().set(tag, std::move(target));
}

Attachments attachmentTarget(const QString &tag) {
    const auto target = attachmentTargets().get(tag);
    return target ? target() : Attachments{};
}

void setCallerTag(QWidget *dialog, const QString &tag) {
    // A dialog without that label is left unchanged, and callerTag then answers an empty string.
    if (auto *memory = dialog->findChild<QLabel *>(QStringLiteral("lblMemory")))
        memory->setText(tag);
}

QString callerTag(const QWidget *dialog) {
    const auto *memory = dialog->findChild<QLabel *>(QStringLiteral("lblMemory"));
    return memory ? memory->text() : QString();
}

} // namespace DialogTargets
