/*
 * Styles a check dialog and makes Return press a given button; both only configure the widgets
 * passed in.
 */
#include "dialogs/forms/CheckDialogLook.h"

#include "common/forms/FieldRules.h"
#include "common/forms/WindowStyle.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace CheckDialogLook {

void dress(QDialog *dialog, QWidget *panel, QLineEdit *edit) {
    WindowStyle::setVerticalGradient(dialog, QColor(0x19, 0x19, 0x70), Qt::white);
    WindowStyle::centrePanel(dialog, panel);
    QFont font = edit->font();
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    edit->setFont(font);
}

void pressOnReturn(QPushButton *button) {
    // The QPointer becomes null if the button is destroyed before a later Return, so the handler
    // then does nothing; a disabled button is not clicked either.
    QPointer<QPushButton> guard(button);
    FieldRules::onReturn(button, [guard] {
        if (guard && guard->isEnabled())
            guard->click();
    });
}

} // namespace CheckDialogLook
