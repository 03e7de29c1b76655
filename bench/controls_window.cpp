// A second yardstick of the start-up probe: a Qt program that links Qt Widgets alone and shows
// the password window's controls (its five lines of text, the masked edit with the focus and
// the three buttons, in the fonts that the window's Verdana stands for) without pictures or
// style sheets, and ends once the window has been painted. What it takes beyond the empty
// window is what Qt itself needs to show those texts: the font configuration, the fonts and
// their first drawing.
//
//   QT_QPA_PLATFORM=offscreen tarvello_controls_window

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

QFont dejaVu(int pointSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    EndAfterPaint end;
    QWidget window;
    window.resize(434, 419);

    const struct {
        const char *text;
        int x, y, pointSize;
    } lines[] = {
        {"E' possibile proteggere l'accesso al programma", 110, 67, 8},
        {"con una password di propria scelta.", 110, 83, 8},
        {"Per il primo accesso dopo ogni installazione del software,", 38, 125, 9},
        {"usare la password \"benvenutoadmin\" (senza le virgolette).", 38, 147, 9},
        {"Immettere la password e premere OK.", 94, 213, 9},
    };
    for (const auto &line : lines) {
        auto *label = new QLabel(QString::fromUtf8(line.text), &window);
        label->setFont(dejaVu(line.pointSize));
        label->setGeometry(line.x, line.y, 362, 20);
    }
    auto *edit = new QLineEdit(&window);
    edit->setEchoMode(QLineEdit::Password);
    edit->setFont(dejaVu(10, true));
    edit->setGeometry(94, 235, 252, 22);
    (new QPushButton(QStringLiteral("OK"), &window))->setGeometry(356, 229, 49, 33);
    (new QPushButton(QStringLiteral("Esci"), &window))->setGeometry(20, 307, 161, 33);
    (new QPushButton(QStringLiteral("Cambia Password"), &window))->setGeometry(252, 307, 161, 33);

    window.installEventFilter(&end);
    window.show();
    edit->setFocus();
    return app.exec();
}
