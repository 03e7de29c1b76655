#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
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

// Installs one filter of the given kind on the whole application, the first time only (again
// if the application that had it has gone). True when this call installed it.
template <class Filter> bool installOnApplication() {
    static QPointer<Filter> installed;
    QCoreApplication *application = QCoreApplication::instance();
    if (installed || !application)
        return false;
    installed = new Filter(application);
    application->installEventFilter(installed);
    return true;
}
