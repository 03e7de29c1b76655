// Starts as the program does and ends the process as soon as the password window has been
// painted, so that timing the whole process gives the wait before the first window. With
// the argument "empty" it shows an empty window of the same size instead, which tells the
// loading of this executable's libraries apart; with "eager" it makes every window before
// showing the first, as the program used to start.
//
//   QT_QPA_PLATFORM=offscreen tarvello_startup_probe [empty | eager]

#include "app/forms/Startup.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

// Ends the process once the window's first painting is over.
class EndAfterPaint : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    EndAfterPaint end;
    if (argc > 1 && QByteArray(argv[1]) == "empty") {
        QWidget window;
        window.resize(434, 419);
        window.installEventFilter(&end);
        window.show();
        return app.exec();
    }
    Startup::prepareApplication(app);
    if (argc > 1 && QByteArray(argv[1]) == "eager") {
        // Every window made before the first shows: the start-up as it used to be.
        Startup::createForms();
        Startup::mainForm()->show();
    } else {
        Startup::showMainFormFirst();
    }
    Startup::mainForm()->installEventFilter(&end);
    return app.exec();
}
