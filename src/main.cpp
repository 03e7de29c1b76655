/*
 * Prepares the application, shows the main form, then runs the event loop.
 */
#include "app/forms/Startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    Startup::prepareApplication(app);
    Startup::showMainFormFirst();
    return app.exec();
}
