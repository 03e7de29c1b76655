// The yardstick of the start-up probe: a Qt program that links Qt Widgets alone, shows an
// empty window of the password window's size and ends once it has been painted.
//
//   QT_QPA_PLATFORM=offscreen tarvello_empty_window

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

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
    QWidget window;
    window.resize(434, 419);
    window.installEventFilter(&end);
    window.show();
    return app.exec();
}
