#include "app/forms/Startup.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    Startup::prepareApplication(app);
    Startup::createForms();
    Startup::mainForm()->show();
    return app.exec();
}
