// Every window's title is its caption, whole: nothing is added after it.
#include "support/TestSupport.h"

#include "access/forms/TfrmCambiaPassword.h"
#include "access/forms/TfrmPassword.h"
#include "app/forms/Startup.h"
#include "app/forms/TfrmAvvio.h"
#include "budget/forms/TfrmMenuZiziduze.h"
#include "budget/forms/TfrmZiziduze.h"
#include "dialogs/forms/TfrmAllegaCartella.h"
#include "dialogs/forms/TfrmCalendario.h"
#include "dialogs/forms/TfrmCodFisc.h"
#include "dialogs/forms/TfrmGuida.h"
#include "dialogs/forms/TfrmIban.h"
#include "dialogs/forms/TfrmInfo.h"
#include "dialogs/forms/TfrmPartitaIva.h"
#include "dialogs/forms/TfrmSplash.h"
#include "journal/forms/TfrmExpMovimenti.h"
#include "journal/forms/TfrmMenuMovimenti.h"
#include "journal/forms/TfrmMovimenti.h"
#include "journal/forms/TfrmSospesiMov.h"
#include "journal/forms/TfrmStampaMovimento.h"
#include "journal/forms/TfrmTrovaMovimenti.h"
#include "members/forms/TfrmAnagrafica.h"
#include "members/forms/TfrmAnteprimaAna.h"
#include "members/forms/TfrmExpAnagrafica.h"
#include "members/forms/TfrmScadute.h"
#include "members/forms/TfrmSospesi.h"
#include "members/forms/TfrmStampaAna.h"
#include "members/forms/TfrmTrovaAnagrafica.h"
#include "members/forms/TfrmWebCam.h"
#include "members/forms/TfrmZoom.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// The window of a class: the program's own instance of a single window, a fresh instance
// of a dialog owned by the window that opens it.
std::unique_ptr<QWidget> fresh(const QString &name) {
    // Each entry maps a dialog class name to a maker that builds a new instance, parented to the
    // program window that opens that dialog. A name missing here is one of the single windows,
    // which single() looks up instead.
    const QHash<QString, std::function<QWidget *()>> dialogs = {
        {QStringLiteral("TfrmGuida"), [] { return new TfrmGuida(frmAvvio); }},
        {QStringLiteral("TfrmInfo"), [] { return new TfrmInfo(frmAvvio); }},
        {QStringLiteral("TfrmSplash"), [] { return new TfrmSplash(frmAvvio); }},
        {QStringLiteral("TfrmZoom"), [] { return new TfrmZoom(frmAnagrafica); }},
        {QStringLiteral("TfrmWebCam"), [] { return new TfrmWebCam(frmAnagrafica); }},
        {QStringLiteral("TfrmCalendario"), [] { return new TfrmCalendario(frmAnagrafica); }},
        {QStringLiteral("TfrmAllegaCartella"),
         [] { return new TfrmAllegaCartella(frmAnagrafica); }},
        {QStringLiteral("TfrmCodFisc"), [] { return new TfrmCodFisc(frmAnagrafica); }},
        {QStringLiteral("TfrmPartitaIva"), [] { return new TfrmPartitaIva(frmAnagrafica); }},
        {QStringLiteral("TfrmIban"), [] { return new TfrmIban(frmAnagrafica); }},
        {QStringLiteral("TfrmAnteprimaAna"), [] { return new TfrmAnteprimaAna(frmAnagrafica); }},
        {QStringLiteral("TfrmStampaAna"), [] { return new TfrmStampaAna(frmAnagrafica); }},
        {QStringLiteral("TfrmScadute"), [] { return new TfrmScadute(frmAnagrafica); }},
        {QStringLiteral("TfrmSospesi"), [] { return new TfrmSospesi(frmAnagrafica); }},
        {QStringLiteral("TfrmExpAnagrafica"), [] { return new TfrmExpAnagrafica(frmAnagrafica); }},
        {QStringLiteral("TfrmTrovaAnagrafica"),
         [] { return new TfrmTrovaAnagrafica(frmAnagrafica); }},
        {QStringLiteral("TfrmExpMovimenti"), [] { return new TfrmExpMovimenti(frmMovimenti); }},
        {QStringLiteral("TfrmSospesiMov"), [] { return new TfrmSospesiMov(frmMovimenti); }},
        {QStringLiteral("TfrmTrovaMovimenti"), [] { return new TfrmTrovaMovimenti(frmMovimenti); }},
        {QStringLiteral("TfrmStampaMovimento"),
         [] { return new TfrmStampaMovimento(frmMovimenti); }},
        {QStringLiteral("TfrmZiziduze"), [] { return new TfrmZiziduze(frmMenuZiziduze); }},
    };
    // For a name not in the table, QHash::value returns an empty std::function. The test then
    // fails, the result is an empty pointer, and titleIsTheCaption falls back to single().
    const auto factory = dialogs.value(name);
    // The unique_ptr owns the new dialog, so it is deleted when the test row ends. Dialogs
    // therefore do not pile up under frmAvvio or frmAnagrafica from one row to the next.
    return std::unique_ptr<QWidget>(factory ? factory() : nullptr);
}

// Returns the program's own instance of one of the seven single windows, or nullptr for any other
// name. The globals are only set after Startup::createForms(), which initTestCase runs before any
// row.
QWidget *single(const QString &name) {
    const QHash<QString, QWidget *> forms = {
        {QStringLiteral("TfrmPassword"), frmPassword},
        {QStringLiteral("TfrmAvvio"), frmAvvio},
        {QStringLiteral("TfrmCambiaPassword"), frmCambiaPassword},
        {QStringLiteral("TfrmAnagrafica"), frmAnagrafica},
        {QStringLiteral("TfrmMenuMovimenti"), frmMenuMovimenti},
        {QStringLiteral("TfrmMovimenti"), frmMovimenti},
        {QStringLiteral("TfrmMenuZiziduze"), frmMenuZiziduze},
    };
    return forms.value(name);
}
} // namespace

class TestWindowTitles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void titleIsTheCaption_data();
    void titleIsTheCaption();
    void nothingIsAddedToTitles();
};

// Runs once before every row. It makes the single windows, so single() finds them and the parents
// used by fresh() are not null.
void TestWindowTitles::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
}

// There is one row per window class, and the row's tag is the class name; titleIsTheCaption reads
// the tag back to find the window. Most captions start with a blank, and that blank is part of the
// expected title. "TfrmSospesiMov" is the one without it.
void TestWindowTitles::titleIsTheCaption_data() {
    QTest::addColumn<QString>("caption");
    const QList<QPair<const char *, const char *>> windows = {
        {"TfrmPassword", " Tarvello - Accesso al programma"},
        {"TfrmAvvio", " Tarvello"},
        {"TfrmCambiaPassword", " Modifica Password"},
        {"TfrmGuida", " Guida all'utilizzo del software"},
        {"TfrmInfo", " Informazioni su Tarvello"},
        {"TfrmSplash", " Tarvello - Tutti i diritti riservati"},
        {"TfrmAnagrafica", " Tarvello - Viridara Redo"},
        {"TfrmZoom", " Fare clic sulla foto per chiudere questa finestra"},
        {"TfrmWebCam", " Acquisisci foto da WebCam"},
        {"TfrmCalendario", " Importazione data"},
        {"TfrmAllegaCartella", " Allega file"},
        {"TfrmCodFisc", " Controllo codice fiscale"},
        {"TfrmPartitaIva", " Controllo partita IVA"},
        {"TfrmIban", " Controllo IBAN"},
        {"TfrmAnteprimaAna", " Anteprima di stampa"},
        {"TfrmStampaAna", " Stampa scheda"},
        {"TfrmScadute", " Riepilogo Redo con abbonamenti scaduti"},
        {"TfrmSospesi", " Riepilogo Redo con abbonamenti in scadenza o scaduti"},
        {"TfrmExpAnagrafica", " Esporta archivio Redo in Microsoft Excel"},
        {"TfrmTrovaAnagrafica", " Trova Redo in archivio"},
        {"TfrmMenuMovimenti", " Tarvello - Registrazione movimenti"},
        {"TfrmMovimenti", " Tarvello - Registrazione movimenti"},
        {"TfrmExpMovimenti", " Esporta archivio movimenti in Microsoft Excel"},
        {"TfrmSospesiMov", "Riepilogo pagamenti in scadenza o scaduti"},
        {"TfrmTrovaMovimenti", " Trova movimenti in archivio"},
        {"TfrmStampaMovimento", " Stampa scheda corrente"},
        {"TfrmMenuZiziduze", " Tarvello - Primanota e Ziziduze"},
        {"TfrmZiziduze", " Tarvello - Primanota e Ziziduze"},
    };
    // Captions are read as UTF-8 so they compare as text with the window's QString title.
    for (const auto &[name, caption] : windows)
        QTest::newRow(name) << QString::fromUtf8(caption);
}

void TestWindowTitles::titleIsTheCaption() {
    QFETCH(QString, caption);
    // The data tag is the class name, so the same text picks the window and is checked against its
    // meta-object below.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    std::unique_ptr<QWidget> dialog = fresh(name);
    // A freshly made dialog is preferred. Otherwise the shared single window is used, which the
    // test does not own and must not delete.
    QWidget *window = dialog ? dialog.get() : single(name);
    // A name known to neither table fails here, with the name in the message, before the pointer
    // is used.
    QVERIFY2(window, qPrintable(name));
    // This catches a table entry that builds or returns a window of another class than its row
    // names.
    QCOMPARE(QString::fromLatin1(window->metaObject()->className()), name);
    // The title is only what the window system shows if the widget is a top-level window. A child
    // widget's title would never appear.
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowTitle(), caption);
}

// The window system adds " — " and the application's display name to every title when one
// is set; when none is, the display name is only the application's name, whatever it is.
void TestWindowTitles::nothingIsAddedToTitles() {
    // The application name is set to "probe" for a moment, and the display name is read in
    // between. This shows the display name follows the name rather than being set on its own. The
    // real name goes back before the comparison, so a failure leaves later rows unchanged.
    const QString name = QCoreApplication::applicationName();
    QCOMPARE(name, QStringLiteral("Tarvello"));
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    const QString displayName = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    QCOMPARE(displayName, QStringLiteral("probe"));
}

TARVELLO_TEST_MAIN(TestWindowTitles)
#include "tst_windowtitles.moc"
