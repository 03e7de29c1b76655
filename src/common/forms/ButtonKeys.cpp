#include "common/forms/ButtonKeys.h"

#include "common/forms/EventHook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Hands the button a Space in place of each Return it receives, press and release alike,
// so that it behaves as under Space: shown pressed while the key is held, clicked once on
// release, held repeats ignored, and a release whose press went elsewhere (Return in an edit
// that moved the focus here) clicks nothing.
class ReturnAsSpace : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Ctrl, Alt and Meta with Return are shortcuts, not a press.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        QKeyEvent space(event->type(), Qt::Key_Space, key->modifiers() & ~Qt::KeypadModifier,
                        QStringLiteral(" "), key->isAutoRepeat());
        QCoreApplication::sendEvent(button, &space);
        return true;
    }
};

} // namespace

namespace ButtonKeys {

void returnPressesFocusedButton() {
    installOnApplication<ReturnAsSpace>();
}

} // namespace ButtonKeys
