#pragma once

#include <QEvent>
#include <QObject>
#include <functional>

// Runs a function for every event that reaches a widget, before the widget itself sees it.
// The function returns true to swallow the event. The hook lives as long as the widget.
class EventHook : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QEvent *event)>;

    static EventHook *install(QObject *target, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EventHook(QObject *target, Handler handler);
    QObject *target;
    Handler handler;
};
