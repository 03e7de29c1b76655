#pragma once

#include "common/forms/TargetTable.h"

#include <QString>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

// Where the shared dialogs write their results. Each record window registers, for each
// caller tag it uses, the controls that receive the result; a dialog looks them up by the
// tag it was given. A tag nobody registered has no target; a registration lasts as long as
// the handle it returns.
namespace DialogTargets {

// The read-only date edit that the calendar fills for a caller tag.
TargetRegistration setDateTarget(const QString &tag, std::function<QLineEdit *()> target);
QLineEdit *dateTarget(const QString &tag);

// The six hidden labels that hold a record's attachments: paths and descriptions.
struct Attachments {
    std::array<QLabel *, 3> files{};
    std::array<QLabel *, 3> descriptions{};
};
TargetRegistration setAttachmentTarget(const QString &tag, std::function<Attachments()> target);
// Null labels when no window registered the tag.
Attachments attachmentTarget(const QString &tag);

// Writes a caller tag into a dialog's hidden label "lblMemory".
void setCallerTag(QWidget *dialog, const QString &tag);
// The text of a dialog's hidden label "lblMemory".
QString callerTag(const QWidget *dialog);

} // namespace DialogTargets
