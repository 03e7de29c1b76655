/*
 * Reads and writes the text of a form control that is either a QLineEdit or a QLabel. It also
 * gives edits their FieldRules typing rule according to the Keys value.
 */
#include "common/forms/RecordFields.h"

#include "common/forms/FieldRules.h"

#include <QLabel>
#include <QLineEdit>

namespace RecordFields {

QString text(const QWidget *control) {
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    // Any control that is not an edit is treated as a label.
    return static_cast<const QLabel *>(control)->text();
}

void setText(QWidget *control, const QString &text) {
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
    else
        static_cast<QLabel *>(control)->setText(text);
}

void limitTyping(QWidget *control, Keys keys, int limit) {
    auto *edit = qobject_cast<QLineEdit *>(control);
    if (!edit)
        return;
    switch (keys) {
    case Keys::Any:
        FieldRules::limitTyping(edit, limit);
        break;
    case Keys::Digits:
        FieldRules::digitsOnly(edit, limit);
        break;
    case Keys::Amount:
        FieldRules::amountOnly(edit, limit);
        break;
    }
}

} // namespace RecordFields
