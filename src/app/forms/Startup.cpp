#include "app/forms/Startup.h"

#include "access/forms/TfrmCambiaPassword.h"
#include "access/forms/TfrmPassword.h"
#include "app/forms/TfrmAvvio.h"
#include "budget/forms/TfrmMenuZiziduze.h"
#include "common/artwork/Artwork.h"
#include "journal/forms/TfrmMenuMovimenti.h"
#include "journal/forms/TfrmMovimenti.h"
#include "members/forms/TfrmAnagrafica.h"

#include "common/FormatSettings.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>

namespace {
QStringList &creationOrder() {
    static QStringList order;
    return order;
}

// Once the window it watches has been painted, makes the other windows as soon as the
// painting is over.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            deleteLater();
            QTimer::singleShot(0, [] { Startup::createOtherForms(); });
        }
        return false;
    }
};

// Whether the windows after the password window have been made since it was.
bool othersMade = false;

template <class Form> Form *create(Form *&variable) {
    variable = new Form;
    creationOrder() << QString::fromLatin1(variable->metaObject()->className());
    return variable;
}

// The start menu comes back when the password is right and when a module's window closes;
// the windows themselves do not know it.
void wireStartMenu() {
    const QList<SingleForm *> modules{frmAnagrafica, frmMenuMovimenti, frmMovimenti,
                                      frmMenuZiziduze};
    for (SingleForm *module : modules)
        QObject::connect(module, &SingleForm::closed, frmAvvio, &QWidget::show);
}
} // namespace

namespace Startup {

void prepareApplication(QApplication &app) {
    QApplication::setApplicationName(QStringLiteral("Tarvello"));
    // Only the start menu and the password form end the program, never the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"),
                                                               QStringLiteral("DejaVu Sans Mono")});

    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(Artwork::draw(QStringLiteral("avvio/imgIcona")))));
}

void createMainForm() {
    creationOrder().clear();
    // The start menu, created next, sets the program's date and number formats too; they
    // are in force before the first window shows, whenever the others are made.
    FormatSettings::applyProgramFormats();
    othersMade = false;
    create(frmPassword);
    // A password accepted before the other windows were made (typed at once, within the
    // first painting) makes them there and then, so the start menu is always there to show.
    QObject::connect(frmPassword, &TfrmPassword::accessGranted, frmPassword, [] {
        createOtherForms();
        frmAvvio->show();
    });
}

void createOtherForms() {
    if (othersMade)
        return;
    othersMade = true;
    create(frmAvvio);
    create(frmCambiaPassword);
    create(frmAnagrafica);
    create(frmMenuMovimenti);
    create(frmMovimenti);
    create(frmMenuZiziduze);
    wireStartMenu();
}

void createForms() {
    createMainForm();
    createOtherForms();
}

void showMainFormFirst() {
    createMainForm();
    // The other windows, and the pictures they draw, are made as soon as the password
    // window has been painted for the first time, in their order: the user sees the
    // password window sooner, and nothing can be typed into it in the meantime.
    frmPassword->installEventFilter(new FirstPaint(frmPassword));
    frmPassword->show();
}

QStringList createdForms() {
    return creationOrder();
}

QWidget *mainForm() {
    return frmPassword;
}

} // namespace Startup
