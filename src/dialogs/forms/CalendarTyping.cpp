#include "dialogs/forms/CalendarTyping.h"

#include "common/Conversions.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

bool isSeparator(QChar c) {
    return c == u'/' || c == u'.' || c == u'-';
}

// The window's style sheet would override a palette: the editor's looks are its own sheet.
const QString typingLook =
    QStringLiteral("QLabel { color: black; background: white; border: 1px solid black; }");
const QString noDateLook =
    QStringLiteral("QLabel { color: #C00000; background: #FFF0F0; border: 2px solid #C00000; }");

} // namespace

CalendarTyping::CalendarTyping(QCalendarWidget *calendar)
    : QObject(calendar), calendar(calendar), editor(new QLabel(calendar)), pause(new QTimer(this)) {
    // Qt's own editor reads a month typed with its leading zero as garbage and turns a day
    // that does not exist into another date: it is off, and this one decides.
    calendar->setDateEditEnabled(false);
    editor->setObjectName(QStringLiteral("typedDate"));
    editor->setAlignment(Qt::AlignCenter);
    QFont font = editor->font();
    font.setBold(true);
    editor->setFont(font);
    editor->hide();

    pause->setSingleShot(true);
    connect(pause, &QTimer::timeout, this, &CalendarTyping::apply);
    // A day picked with the mouse is the user's choice: the typing goes.
    connect(calendar, &QCalendarWidget::clicked, this, &CalendarTyping::drop);
    // The keys reach the grid of days, the calendar's focus proxy.
    if (auto *days = calendar->findChild<QAbstractItemView *>())
        days->installEventFilter(this);
}

bool CalendarTyping::apply() {
    pause->stop();
    if (typed.isEmpty())
        return true;
    const std::optional<QDate> date = Conversions::strToDate(typed);
    if (date && *date >= calendar->minimumDate() && *date <= calendar->maximumDate()) {
        calendar->setSelectedDate(*date);
        drop();
        return true;
    }
    editor->setStyleSheet(noDateLook);
    editor->show();
    return false;
}

bool CalendarTyping::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!typed.isEmpty()) {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            apply();
            return true;
        case Qt::Key_Escape:
            drop();
            return true;
        case Qt::Key_Backspace:
            typed.chop(1);
            if (typed.isEmpty())
                drop();
            else
                show();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // The focus moves on; "Importa" still takes the typed text.
            return false;
        default:
            break;
        }
    }
    const QString text = key->text();
    const bool printable = text.size() == 1 && text.at(0).isPrint() &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable) {
        type(text.at(0));
        return true;
    }
    // While a date is being typed, the other keys do not move the calendar under it.
    return !typed.isEmpty() && !(key->modifiers() & Qt::ControlModifier);
}

void CalendarTyping::type(QChar c) {
    const qsizetype parts = typed.count(u'/') + 1;
    const qsizetype partLength = typed.size() - (typed.lastIndexOf(u'/') + 1);
    if (c >= u'0' && c <= u'9') {
        if (parts < 3 && partLength == 2)
            typed += u'/';
        else if (parts == 3 && partLength == 4)
            return;
        typed += c;
    } else if (isSeparator(c)) {
        if (partLength == 0 || parts == 3)
            return;
        typed += u'/';
    } else {
        return;
    }
    show();
}

void CalendarTyping::show() {
    editor->setStyleSheet(typingLook);
    editor->setText(typed);
    const QFontMetrics metrics(editor->font());
    const int width = std::max(metrics.horizontalAdvance(QStringLiteral("00/00/0000")) + 16,
                               editor->sizeHint().width());
    const int height = editor->sizeHint().height() + 4;
    editor->setGeometry((calendar->width() - width) / 2, calendar->height() - height - 6, width,
                        height);
    editor->raise();
    editor->show();
    pause->start(calendar->dateEditAcceptDelay());
}

void CalendarTyping::drop() {
    pause->stop();
    typed.clear();
    editor->hide();
}
