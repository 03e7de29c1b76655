#include "common/forms/FieldRules.h"

#include "common/TextHelpers.h"
#include "common/forms/EventHook.h"
#include "common/forms/WindowStyle.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QValidator>

#include <algorithm>

namespace {

bool isReturn(QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Refuses a change that makes the text longer than the limit, that brings in a character
// outside the allowed set, or that brings in a line break: pasted and dropped text is put on
// one line before it reaches the edit (pasteOnOneLine), and any other way is refused whole. The
// text before the change is what the edit last showed, so text written by the program (longer, or
// with other characters) stays, and can still be shortened by the user.
class TypingValidator : public QValidator {
public:
    TypingValidator(QLineEdit *edit, int maxLength, QString allowed)
        : QValidator(edit), edit(edit), maxLength(maxLength), allowed(std::move(allowed)),
          before(edit->text()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString &text) { before = text; });
    }

    void setMaxLength(int length) { maxLength = length; }
    void setAllowed(const QString &chars) { allowed = chars; }
    // A digit or amount field: a value pasted there loses the blanks around it.
    bool takesNumbers() const { return !allowed.isEmpty(); }

    State validate(QString &input, int &pos) const override {
        // Text set by the program is taken as it is: the edit would otherwise hold it as
        // invalid input and stop undoing invalid typing after it.
        if (!edit->isModified())
            return Acceptable;
        if (maxLength >= 0 && input.size() > maxLength && input.size() > before.size() &&
            !cutToRoom(input, pos))
            return Invalid;
        if (!allowed.isEmpty() && foreignCount(input) > foreignCount(before))
            return Invalid;
        if (std::count_if(input.cbegin(), input.cend(), isLineBreak) >
            std::count_if(before.cbegin(), before.cend(), isLineBreak))
            return Invalid;
        return Acceptable;
    }

private:
    // A paste longer than the room left is cut to the room, without notice; the inserted
    // text ends at the cursor. A single key at the limit is simply refused.
    bool cutToRoom(QString &input, int &pos) const {
        const qsizetype excess = input.size() - std::max<qsizetype>(maxLength, before.size());
        if (pos < excess)
            return false;
        input.remove(pos - excess, excess);
        pos -= int(excess);
        return input != before;
    }

    qsizetype foreignCount(const QString &text) const {
        qsizetype count = 0;
        for (QChar c : text)
            if (!allowed.contains(c))
                ++count;
        return count;
    }

    QLineEdit *edit;
    int maxLength;
    QString allowed;
    QString before;
};

TypingValidator *validatorOf(QLineEdit *edit) {
    auto *validator = dynamic_cast<TypingValidator *>(const_cast<QValidator *>(edit->validator()));
    if (!validator) {
        validator = new TypingValidator(edit, -1, QString());
        edit->setValidator(validator);
    }
    return validator;
}

// Keys that type nothing and are pressed alone to change what other keys do: the
// modifiers and the locks.
bool isModifierAlone(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// Keys that still work in a filtered field: moving between fields, and shortcuts such as
// paste, whose text then goes through the validator.
bool passesFilter(const QKeyEvent *key) {
    if (isModifierAlone(key->key()))
        return true;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    }
}

void filterKeys(QLineEdit *edit, const QString &allowed, int maxLength) {
    TypingValidator *validator = validatorOf(edit);
    validator->setAllowed(allowed);
    validator->setMaxLength(maxLength);
    EventHook::install(edit, [allowed](QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (passesFilter(key))
            return false;
        const QString text = key->text();
        const bool accepted = text.size() == 1 && allowed.contains(text.at(0));
        return !accepted;
    });
}

// The keypad's decimal key sends "." on Linux under the Italian layout too (some layouts
// send ","); treasurers type amounts on the keypad, and an amount's decimals follow a comma,
// so there the key types the comma. Installed after the key filter, this hook sees the key
// first and hands the edit a comma key in its place.
void keypadDecimalTypesComma(QLineEdit *edit) {
    EventHook::install(edit, [edit](QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool decimalKey = key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma;
        if (!(key->modifiers() & Qt::KeypadModifier) || !decimalKey ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, key->modifiers() & ~Qt::KeypadModifier,
                        QStringLiteral(","), key->isAutoRepeat());
        QCoreApplication::sendEvent(edit, &comma);
        return true;
    });
}

void rewriteOnKeyRelease(QLineEdit *edit, std::function<QString(const QString &)> rule) {
    EventHook::install(edit, [edit, rule](QEvent *event) {
        if (event->type() != QEvent::KeyRelease)
            return false;
        const QString text = edit->text();
        const QString rewritten = rule(text);
        if (rewritten != text) {
            // A text selected whole (the release of the Return that reached the edit)
            // stays selected, so typing still replaces it; otherwise the cursor stays where
            // it was, counted from the text's end.
            const bool wholeSelected = edit->selectedText() == text;
            const int fromEnd = int(text.size()) - edit->cursorPosition();
            edit->setText(rewritten);
            if (wholeSelected)
                edit->selectAll();
            else
                edit->setCursorPosition(qMax(0, int(rewritten.size()) - fromEnd));
        }
        return false;
    });
}

// Selects an edit's whole text when the focus comes to it by any way but the mouse. A
// context menu or a drop-down closing gives the focus back to where it was: no new arrival.
class WholeTextSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            edit->selectAll();
        else if (auto *list = qobject_cast<QComboBox *>(watched); list && list->lineEdit())
            list->lineEdit()->selectAll();
        return false;
    }
};

// Starts a new undo step in the edit: Qt's own paste does, and a paste put in by the program
// must be undone alone, not with the typing before or after it. Moving the cursor is what
// ends a step in a line edit; the selection is put back.
void endUndoStep(QLineEdit *edit) {
    if (edit->text().isEmpty())
        return;
    const bool selected = edit->hasSelectedText();
    const int start = edit->selectionStart();
    const int length = edit->selectionLength();
    if (edit->cursorPosition() > 0) {
        edit->cursorBackward(false);
        edit->cursorForward(false);
    } else {
        edit->cursorForward(false);
        edit->cursorBackward(false);
    }
    if (selected)
        edit->setSelection(start, length);
}

// Puts pasted or dropped text into the edit in place of its selection, or at the cursor, on
// one line (pastedOnOneLine), as one undo step.
void pasteOnOneLine(QLineEdit *edit, const QString &pasted) {
    if (edit->isReadOnly() || (pasted.isEmpty() && !edit->hasSelectedText()))
        return;
    const QString text = edit->text();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int end = edit->hasSelectedText() ? edit->selectionEnd() : start;
    const auto *validator = dynamic_cast<const TypingValidator *>(edit->validator());
    const QString put =
        pastedOnOneLine(QStringView(text).left(start), pasted, QStringView(text).mid(end),
                        validator && validator->takesNumbers());
    endUndoStep(edit);
    edit->insert(put);
    endUndoStep(edit);
}

// Every line edit of the program takes pasted and dropped text on one line, whichever way it
// comes: Ctrl+V (or Shift+Insert), the edit's own menu, the middle button and a drop. Each
// also gets the typing validator, when it is first made ready to show, if it has no validator
// of its own (a spin box's has).
class PastedTextOnOneLine : public QObject {
public:
    using QObject::QObject;

    static void prepare(QObject *object) {
        auto *edit = qobject_cast<QLineEdit *>(object);
        if (edit && !edit->validator())
            validatorOf(edit);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Polish) {
            prepare(watched);
            return false;
        }
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (!edit || edit->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
                return false;
            pasteOnOneLine(edit, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            return true;
        case QEvent::ContextMenu:
            if (edit->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            showMenu(edit, static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            edit->deselect();
            pasteOnOneLine(edit, QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        case QEvent::DragEnter:
            // Qt drops the selection as the drag moves over the edit: it is kept here, so
            // that text dropped onto it takes its place as a paste does.
            edit->setProperty(droppedOnto, edit->hasSelectedText() ? QPoint(edit->selectionStart(),
                                                                            edit->selectionEnd())
                                                                   : QVariant());
            return false;
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            // Text dragged within the edit is already on one line: Qt moves it.
            if (drop->source() == edit || !drop->mimeData()->hasText())
                return false;
            const int at = edit->cursorPositionAt(drop->position().toPoint());
            const QVariant selected = edit->property(droppedOnto);
            edit->setProperty(droppedOnto, QVariant());
            const QPoint range = selected.toPoint();
            if (selected.isValid() && at >= range.x() && at <= range.y()) {
                edit->setSelection(range.x(), range.y() - range.x());
            } else {
                edit->deselect();
                edit->setCursorPosition(at);
            }
            pasteOnOneLine(edit, drop->mimeData()->text());
            drop->acceptProposedAction();
            return true;
        }
        default:
            return false;
        }
    }

private:
    // The selection, as (start, end), that an edit had when a drag entered it.
    static constexpr const char *droppedOnto = "tarvelloSelectionUnderDrag";

    // The paste entry of a line edit's own menu: Qt 6.4 names none of its entries, and
    // writes this one's text as its own translation of "&Paste", then the key.
    static QAction *pasteEntry(QMenu *menu) {
        const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction *action : menu->actions())
            if (action->text() == paste || action->text().startsWith(paste + u'\t'))
                return action;
        return nullptr;
    }

    // The edit's own menu, whose "Incolla" pastes as Ctrl+V does.
    static void showMenu(QLineEdit *edit, const QPoint &where) {
        QMenu *menu = edit->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction *paste = pasteEntry(menu)) {
            paste->disconnect();
            QPointer<QLineEdit> guard(edit);
            connect(paste, &QAction::triggered, edit, [guard] {
                if (guard)
                    pasteOnOneLine(guard,
                                   QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            });
        }
        menu->popup(where);
    }
};

const QString digits = QStringLiteral("0123456789");

} // namespace

namespace FieldRules {

void selectWholeTextOnFocus() {
    installOnApplication<WholeTextSelection>();
}

void pastedTextOnOneLine() {
    if (!installOnApplication<PastedTextOnOneLine>())
        return;
    // The edits made before, once: those shown already get no further polish.
    for (QWidget *widget : QApplication::allWidgets())
        PastedTextOnOneLine::prepare(widget);
}

void onFocus(QWidget *widget, std::function<void()> enter, std::function<void()> leave) {
    EventHook::install(widget, [enter, leave](QEvent *event) {
        if (event->type() == QEvent::FocusIn && enter) {
            enter();
        } else if (event->type() == QEvent::FocusOut && leave) {
            // A popup of the widget's own, such as an edit's menu, takes the focus only while
            // it is open: the user has not left the widget, and formatting its value now
            // would drop the selection that the menu's "Incolla" replaces.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                leave();
        }
        return false;
    });
}

void highlight(QWidget *edit, QWidget *highlightWidget) {
    WindowStyle::styleHighlight(highlightWidget);
    QPointer<QWidget> guard(highlightWidget);
    onFocus(
        edit,
        [guard] {
            if (guard)
                guard->show();
        },
        [guard] {
            if (guard)
                guard->hide();
        });
}

void highlightsByName(QWidget *container, const QList<QLineEdit *> &edits) {
    for (QLineEdit *edit : edits) {
        const QString name = QStringLiteral("eff") + edit->objectName().mid(3);
        if (auto *found = container->findChild<QWidget *>(name))
            highlight(edit, found);
        else
            qWarning("%s has no highlight %s", qPrintable(edit->objectName()), qPrintable(name));
    }
}

void returnMovesTo(QWidget *from, QWidget *to) {
    QPointer<QWidget> target(to);
    onReturn(from, [target] {
        if (target)
            target->setFocus(Qt::OtherFocusReason);
    });
}

void returnChain(std::initializer_list<QWidget *> chain, bool ring) {
    const std::vector<QWidget *> widgets(chain);
    for (size_t i = 0; i + 1 < widgets.size(); ++i)
        returnMovesTo(widgets[i], widgets[i + 1]);
    if (ring && widgets.size() > 1)
        returnMovesTo(widgets.back(), widgets.front());
}

void onReturn(QWidget *widget, std::function<void()> action) {
    EventHook::install(widget, [action](QEvent *event) {
        if (!isReturn(event))
            return false;
        action();
        return true;
    });
}

void limitTyping(QLineEdit *edit, int maxLength) {
    validatorOf(edit)->setMaxLength(maxLength);
}

void digitsOnly(QLineEdit *edit, int maxLength) {
    filterKeys(edit, digits, maxLength);
}

void amountOnly(QLineEdit *edit, int maxLength) {
    filterKeys(edit, digits + QLatin1Char(','), maxLength);
    keypadDecimalTypesComma(edit);
}

void calendarField(QLineEdit *edit, std::function<void()> openCalendar) {
    edit->setReadOnly(true);
    EventHook::install(edit, [edit, openCalendar](QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (isModifierAlone(key))
            return true;
        switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            edit->clear();
            return true;
        default:
            openCalendar();
            return true;
        }
    });
}

void trimUpperOnKeyRelease(QLineEdit *edit) {
    rewriteOnKeyRelease(edit, [](const QString &text) { return upperAZ(trimProgram(text)); });
}

void trimOnKeyRelease(QLineEdit *edit) {
    rewriteOnKeyRelease(edit, [](const QString &text) { return trimProgram(text); });
}

} // namespace FieldRules
