#include "dialogs/forms/DialogTargets.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace {
QHash<QString, std::function<QLineEdit *()>> &dateTargets() {
    static QHash<QString, std::function<QLineEdit *()>> targets;
    return targets;
}

QHash<QString, std::function<DialogTargets::Attachments()>> &attachmentTargets() {
    static QHash<QString, std::function<DialogTargets::Attachments()>> targets;
    return targets;
}
} // namespace

namespace DialogTargets {

void setDateTarget(const QString &tag, std::function<QLineEdit *()> target) {
    dateTargets().insert(tag, std::move(target));
}

QLineEdit *dateTarget(const QString &tag) {
    const auto target = dateTargets().value(tag);
    return target ? target() : nullptr;
}

void setAttachmentTarget(const QString &tag, std::function<Attachments()> target) {
    attachmentTargets().insert(tag, std::move(target));
}

Attachments attachmentTarget(const QString &tag) {
    const auto target = attachmentTargets().value(tag);
    return target ? target() : Attachments{};
}

void setCallerTag(QWidget *dialog, const QString &tag) {
    if (auto *memory = dialog->findChild<QLabel *>(QStringLiteral("lblMemory")))
        memory->setText(tag);
}

QString callerTag(const QWidget *dialog) {
    const auto *memory = dialog->findChild<QLabel *>(QStringLiteral("lblMemory"));
    return memory ? memory->text() : QString();
}

} // namespace DialogTargets
