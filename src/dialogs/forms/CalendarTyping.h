#pragma once

#include <QObject>
#include <QString>

class QCalendarWidget;
class QLabel;
class QTimer;

// Typing a date on a month calendar: digits typed on its grid of days open a small editor
// at the foot of the calendar, which shows what was typed. The typed text is taken, and the
// calendar shows the date, on Return, after the calendar's pause (its dateEditAcceptDelay)
// or when the window asks for it (apply). Day and month take one or two digits, the year
// four, separated by '/' (or '.' or '-'); a third digit of a day or month starts the next
// part. A text that is no date, or no whole one, is never taken as another date: the editor
// stays open and shows the text in red until it is mended or Esc drops it. Backspace takes
// back the last character; a day clicked with the mouse drops the typing.
class CalendarTyping : public QObject {
    Q_OBJECT
public:
    explicit CalendarTyping(QCalendarWidget *calendar);

    // Takes the text being typed, if any: true when there is none or it was a date, which
    // the calendar now shows; false when it is no date, which the editor now shows.
    bool apply();

    // The text being typed; empty when the editor is closed.
    QString text() const { return typed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void type(QChar c);
    void show();
    void drop();

    QCalendarWidget *calendar;
    QLabel *editor;
    QTimer *pause;
    QString typed;
};
