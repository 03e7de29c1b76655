/*
 * Routes every message through one show function. When a test has installed a handler, that
 * handler receives the kind and text and its result is returned. Otherwise a modal QMessageBox
 * titled with the application's display name is built, and the kind picks its icon and buttons.
 * The result is true for any button but No, and only question passes it on to its caller.
 */
#include "common/forms/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {
// Empty until setHandler is called; resetHandler empties it again.
Messages::Handler &handler() {
    static Messages::Handler h;
    return h;
}

QString boxTitle() {
    const QString name = QGuiApplication::applicationDisplayName();
    // Falls back to the program's name when no display name is set.
    return name.isEmpty() ? QStringLiteral("Tarvello") : name;
}

bool show(QWidget *parent, Messages::Kind kind, const QString &text) {
    if (handler())
        return handler()(kind, text);

    QMessageBox box(parent);
    box.setWindowTitle(boxTitle());
    box.setText(text);
    switch (kind) {
    case Messages::Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Messages::Kind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Messages::Kind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Messages::Kind::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Messages::Kind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    // A question defaults to Yes and plain has only OK; warning, error and information get OK and
    // Cancel, with OK as the default.
    if (kind == Messages::Kind::Question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else if (kind == Messages::Kind::Plain) {
        box.setStandardButtons(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
    }
    // Example: Cancel on a warning still gives true, which notice discards; only No gives false.
    return box.exec() != QMessageBox::No;
}
} // namespace

namespace Messages {

void notice(QWidget *parent, Kind type, const QString &text) {
    show(parent, type, text);
}
void warning(QWidget *parent, const QString &text) {
    show(parent, Kind::Warning, text);
}
void error(QWidget *parent, const QString &text) {
    show(parent, Kind::Error, text);
}
void information(QWidget *parent, const QString &text) {
    show(parent, Kind::Information, text);
}
bool question(QWidget *parent, const QString &text) {
    return show(parent, Kind::Question, text);
}
void plain(QWidget *parent, const QString &text) {
    show(parent, Kind::Plain, text);
}

void setHandler(Handler h) {
    handler() = std::move(h);
}
void resetHandler() {
    handler() = nullptr;
}

} // namespace Messages
