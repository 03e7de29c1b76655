/*
 * Gives the program's two kinds of window the same keyboard rules and the same show and close
 * hooks. Each constructor installs the application-wide rules. showEvent calls FormShow only for
 * shows the program asked for, and closeEvent calls FormClose before the base close. SingleForm
 * sends closed() only if passOn was not called during FormClose. TarvelloDialog strips every
 * button's default role on each show and swallows Esc.
 */
#include "common/forms/FormBase.h"

#include "common/forms/ButtonKeys.h"
#include "common/forms/FieldRules.h"
#include "common/forms/WindowStyle.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

namespace {
// The keyboard rules of every window, installed for the whole application by the first
// window made, so that the program and its tests get them the same way.
void installWindowRules() {
    FieldRules::pastedTextOnOneLine();
    FieldRules::selectWholeTextOnFocus();
    ButtonKeys::returnPressesFocusedButton();
    WindowStyle::showButtonFocus();
}
} // namespace

SingleForm::SingleForm(QWidget *parent) : QWidget(parent) {
    installWindowRules();
}

void SingleForm::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Shows sent by the window system, such as a restore from minimised, are spontaneous and skip
    // FormShow.
    if (!event->spontaneous())
        FormShow();
}

void SingleForm::closeEvent(QCloseEvent *event) {
    // Cleared first, so that only a passOn made during this FormClose holds back closed().
    passedOn = false;
    FormClose();
    if (!passedOn)
        emit closed();
    QWidget::closeEvent(event);
}

void SingleForm::passOn(QWidget *next) {
    passedOn = true;
    next->show();
}

TarvelloDialog::TarvelloDialog(QWidget *owner) : QDialog(owner) {
    installWindowRules();
}

void TarvelloDialog::showEvent(QShowEvent *event) {
    // Done on every show, so buttons created after construction lose their default role too.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TarvelloDialog::closeEvent(QCloseEvent *event) {
    FormClose();
    QDialog::closeEvent(event);
}

void TarvelloDialog::keyPressEvent(QKeyEvent *event) {
    // Accepted here, so QDialog's own Esc handling, which would reject the dialog, is never
    // reached.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
