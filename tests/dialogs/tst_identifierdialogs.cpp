// The three identifier-check dialogs, driven as the user drives them: what they show, how
// their edit takes keys, and the verdict each text gets.
#include "support/TestSupport.h"

#include "common/FormatSettings.h"
#include "common/artwork/Artwork.h"
#include "dialogs/forms/TfrmCodFisc.h"
#include "dialogs/forms/TfrmIban.h"
#include "dialogs/forms/TfrmPartitaIva.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

using Kind = Messages::Kind;
// Registers the message kind with Qt's meta-type system so that it can serve as a QTest data
// column (addColumn<Kind>) and be read back with QFETCH in verdictThenClose and
// typedCodesAreTrimmedAndUpperCased.
Q_DECLARE_METATYPE(Messages::Kind)

namespace {

// Each expected text is compared exactly with MessageSpy::Shown::text, so every character must
// match what the dialogs show, including accents and the "\r\n\r\n" breaks further down. This one
// is the warning for a fiscal code that is not 16 characters long, given while the dialog stays
// open.
const QString lengthCF = QStringLiteral(
    "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
// The Information verdict for a fiscal code that passes the check; the line below is the Warning
// verdict for one of the right length that fails it.
const QString validCF = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString wrongCF = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
// Given for any text that is not 11 characters long, a 16-digit string among them, before any
// check digit is looked at.
const QString lengthPIVA =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// The Warning for 11 characters that fail the check or hold a non-digit; unlike the valid verdict,
// it names no office.
const QString wrongPIVA = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile "
    "fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
// Builds the valid verdict around the office name that nomeUfficioIva gives for digits 8 to 10.
// The full stop is always appended, so an empty name gives a text ending in "Comune di .".
QString validPIVA(const QString &office) {
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato "
                          "rilasciato dall'Ufficio IVA del Comune di ") +
           office + QLatin1Char('.');
}
// The length is counted after trimming but with inner blanks kept, so a German IBAN in groups (27)
// passes this step while an Italian one in groups (33) does not.
const QString lengthIBAN =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString validIBAN = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString wrongIBAN = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

// Creates the dialog named by its class, as its callers do: owned by the calling window.
std::unique_ptr<TarvelloDialog> create(const QString &cls, QWidget *owner) {
    // Any name other than the first two falls through to TfrmIban, which is why windowAndControls
    // also checks className. The unique_ptr deletes the dialog at the end of each test, always
    // before its parent, because owner is a member that lives as long as the test object.
    if (cls == QLatin1String("TfrmCodFisc"))
        return std::make_unique<TfrmCodFisc>(owner);
    if (cls == QLatin1String("TfrmPartitaIva"))
        return std::make_unique<TfrmPartitaIva>(owner);
    return std::make_unique<TfrmIban>(owner);
}

// What a caller does before showing the dialog: its own text into the dialog's edit.
void putValue(TarvelloDialog *dialog, const QString &text) {
    // qobject_cast picks the setter by the dialog's actual class; every dialog that is neither of
    // the first two reaches the setIban branch.
    if (auto *cf = qobject_cast<TfrmCodFisc *>(dialog))
        cf->setCodFisc(text);
    else if (auto *piva = qobject_cast<TfrmPartitaIva *>(dialog))
        piva->setPartitaIva(text);
    else
        qobject_cast<TfrmIban *>(dialog)->setIban(text);
}

// Object names of each dialog's line edit, looked up with child<QLineEdit>. The class names and
// their fallback match create.
QString editName(const QString &cls) {
    if (cls == QLatin1String("TfrmCodFisc"))
        return QStringLiteral("txtCodFisc");
    if (cls == QLatin1String("TfrmPartitaIva"))
        return QStringLiteral("txtPartitaIva");
    return QStringLiteral("txtIban");
}

// Every data function calls this first, so the first value of each row is the class name read by
// QFETCH(QString, cls).
void addDialogColumn() {
    QTest::addColumn<QString>("cls");
}

} // namespace

// Drives the three dialogs through keys and clicks. The member owner plays the calling window, so
// each dialog is built with a parent, as its callers build it.
class TestIdentifierDialogs : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function. Building a dialog changes the program-wide formats, and
    // resetting them here keeps one test's formats from reaching the next.
    void cleanup();

    // Each test with a _data partner runs once per row, once for each dialog class or value.
    void windowAndControls_data();
    void windowAndControls();
    void shownCentredWithFocusInEdit_data();
    void shownCentredWithFocusInEdit();
    void returnMovesOnThenPressesTheButton_data();
    void returnMovesOnThenPressesTheButton();
    void chiudiClosesWithoutVerdict_data();
    void chiudiClosesWithoutVerdict();

    void verdictThenClose_data();
    void verdictThenClose();
    void wrongLengthKeepsDialogOpen_data();
    void wrongLengthKeepsDialogOpen();

    void typedCodesAreTrimmedAndUpperCased_data();
    void typedCodesAreTrimmedAndUpperCased();
    void callerTextIsNotCutToTheLimit_data();
    void callerTextIsNotCutToTheLimit();
    void vatNumberTakesDigitsOnly();

private:
    // Shown only by shownCentredWithFocusInEdit, which hides it again; in every other test the
    // dialogs have a hidden parent.
    QWidget owner;
    // Shows the dialog and waits until it has the keyboard.
    static void showActive(QDialog *dialog);
    // Finds a push button by object name with child<> and clicks it with the left mouse button.
    static void click(QDialog *dialog, const char *button);
};

// Puts the date and number formats back to the system's.
void TestIdentifierDialogs::cleanup() {
    FormatSettings::resetToSystem();
}

// Key clicks and QApplication::focusWidget checks only make sense once the window is active, so
// each test waits here before sending keys.
void TestIdentifierDialogs::showActive(QDialog *dialog) {
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
}

void TestIdentifierDialogs::click(QDialog *dialog, const char *button) {
    // The object name arrives as a C string and is converted for the child<> lookup.
    QTest::mouseClick(child<QPushButton>(dialog, QString::fromLatin1(button)), Qt::LeftButton);
}

// size is the fixed size of the dialog, checked as both minimum and maximum.
void TestIdentifierDialogs::windowAndControls_data() {
    addDialogColumn();
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("picture");
    // The title starts with a blank, and picture is the artwork key whose nominal size the logo
    // pixmap must have.
    QTest::newRow("fiscal code")
        << "TfrmCodFisc" << QSize(478, 254) << " Controllo codice fiscale"
        << "Immettere il codice fiscale e premere il pulsante di controllo."
        << "codfisc/imgLogo";
    QTest::newRow("VAT number")
        << "TfrmPartitaIva" << QSize(480, 254) << " Controllo partita IVA"
        << "Immettere il numero di partita IVA e premere il pulsante di controllo."
        << "partitaiva/imgLogo";
    QTest::newRow("IBAN") << "TfrmIban" << QSize(608, 270) << " Controllo IBAN"
                          << "Immettere l'IBAN e premere il pulsante di controllo."
                          << "iban/imgLogo";
}

void TestIdentifierDialogs::windowAndControls() {
    QFETCH(QString, cls);
    QFETCH(QSize, size);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    QFETCH(QString, picture);

    // Resetting just before construction proves that the formats checked next come from the
    // dialog's create handler and not from an earlier test.
    FormatSettings::resetToSystem();
    auto dialog = create(cls, &owner);
    // The create handler sets the program's formats, whatever window came before.
    QCOMPARE(FormatSettings::shortDateFormat(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(FormatSettings::decimalSeparator(), QChar(','));

    // Guards against create's fallback: a mistyped class name would build TfrmIban and fail here.
    QCOMPARE(dialog->metaObject()->className(), cls.toLatin1());
    QCOMPARE(dialog->parentWidget(), &owner);
    QCOMPARE(dialog->windowTitle(), title);
    // Equal minimum and maximum make the dialog fixed in size.
    QCOMPARE(dialog->minimumSize(), size);
    QCOMPARE(dialog->maximumSize(), size);
    const Qt::WindowFlags flags = dialog->windowFlags();
    // Neither a close button nor minimise/maximise buttons are in the title bar, so Chiudi is the
    // only way out.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));

    QCOMPARE(child<QLabel>(dialog.get(), "lblTitolo")->text(), prompt);
    QCOMPARE(child<QLabel>(dialog.get(), "lblTitolo")->font().family(), QStringLiteral("Arial"));
    // Compares the pixmap's size, not its pixels, with the artwork's nominal size.
    QCOMPARE(child<QLabel>(dialog.get(), "imgLogo")->pixmap().size(), Artwork::size(picture));
    // All three dialogs carry a widget with this name; it is looked up as a plain QWidget,
    // whatever its class.
    QVERIFY(dialog->findChild<QWidget *>("shpCodFisc"));
    auto *edit = child<QLineEdit>(dialog.get(), editName(cls));
    // Each edit uses a bold fixed-width face, also hinted as TypeWriter so that a fallback font is
    // still monospaced.
    QCOMPARE(edit->font().family(), QStringLiteral("Courier New"));
    QVERIFY(edit->font().bold());
    QCOMPARE(edit->font().styleHint(), QFont::TypeWriter);
    // The edit starts empty; text only arrives through putValue or typing.
    QCOMPARE(edit->text(), QString());
    auto *check = child<QPushButton>(dialog.get(), "btnControlla");
    auto *close = child<QPushButton>(dialog.get(), "btnChiudi");
    QCOMPARE(check->text(), QStringLiteral("Controlla"));
    QCOMPARE(close->text(), QStringLiteral("Chiudi"));

    // Tab order: the edit first, then "Controlla", then "Chiudi".
    QList<QWidget *> order;
    // Walks the focus chain once round from the edit, keeping only widgets that accept Tab focus,
    // so labels and the logo drop out.
    QWidget *w = edit;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            order << w;
        w = w->nextInFocusChain();
    } while (w != edit);
    // The list is wrapped in parentheses because the comma inside the braces would otherwise split
    // the macro's arguments.
    QCOMPARE(order, (QList<QWidget *>{edit, check, close}));
}

void TestIdentifierDialogs::shownCentredWithFocusInEdit_data() {
    addDialogColumn();
    QTest::newRow("fiscal code") << "TfrmCodFisc";
    QTest::newRow("VAT number") << "TfrmPartitaIva";
    QTest::newRow("IBAN") << "TfrmIban";
}

void TestIdentifierDialogs::shownCentredWithFocusInEdit() {
    QFETCH(QString, cls);
    // The owner sits in a corner: the dialog is centred on the screen, not on it.
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    auto dialog = create(cls, &owner);
    showActive(dialog.get());
    // Focus reaches the edit through events after showing, so QTRY_COMPARE polls the event loop
    // until it does or times out.
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>(dialog.get(), editName(cls)));
    // The available geometry leaves out panels and task bars, so this is the centre of the usable
    // area.
    const QPoint screenCentre = dialog->screen()->availableGeometry().center();
    // Allows two pixels of drift in total, for rounding when halving frame sizes.
    QVERIFY((dialog->frameGeometry().center() - screenCentre).manhattanLength() <= 2);
    owner.hide();
}

void TestIdentifierDialogs::returnMovesOnThenPressesTheButton_data() {
    addDialogColumn();
    QTest::addColumn<QString>("value");
    // Every value is valid by the hand-worked checks in tst_identifierchecks, so pressing the
    // button must give an Information verdict.
    QTest::newRow("fiscal code") << "TfrmCodFisc"
                                 << "RSSMRA85T10A562S";
    QTest::newRow("VAT number") << "TfrmPartitaIva"
                                << "00159560366";
    QTest::newRow("IBAN") << "TfrmIban"
                          << "IT60X0542811101000000123456";
}

void TestIdentifierDialogs::returnMovesOnThenPressesTheButton() {
    QFETCH(QString, cls);
    QFETCH(QString, value);
    // Collects in shown each message the dialogs put up while it exists, with its kind and text.
    MessageSpy messages;
    auto dialog = create(cls, &owner);
    putValue(dialog.get(), value);
    showActive(dialog.get());
    auto *edit = child<QLineEdit>(dialog.get(), editName(cls));
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    // Return in the edit only moves the focus: no check yet.
    QTest::keyClick(edit, Qt::Key_Return);
    // The button is next in the tab order checked by windowAndControls.
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(dialog.get(), "btnControlla"));
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(dialog->isVisible());

    // Return on the focused button presses it, as Space would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Exactly one verdict, and the dialog has closed after it.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, Kind::Information);
    QVERIFY(!dialog->isVisible());
}

void TestIdentifierDialogs::chiudiClosesWithoutVerdict_data() {
    addDialogColumn();
    // One row presses Chiudi by keyboard and two by mouse.
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("fiscal code, mouse") << "TfrmCodFisc" << false;
    QTest::newRow("VAT number, Return") << "TfrmPartitaIva" << true;
    QTest::newRow("IBAN, mouse") << "TfrmIban" << false;
}

void TestIdentifierDialogs::chiudiClosesWithoutVerdict() {
    QFETCH(QString, cls);
    QFETCH(bool, byKeyboard);
    MessageSpy messages;
    auto dialog = create(cls, &owner);
    // Five characters is a wrong length for all three dialogs, so if Chiudi ran the check, a
    // length warning would appear and messages.shown would not be empty.
    putValue(dialog.get(), QStringLiteral("12345"));
    showActive(dialog.get());
    auto *edit = child<QLineEdit>(dialog.get(), editName(cls));
    // Esc does not close the dialog.
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());

    auto *close = child<QPushButton>(dialog.get(), "btnChiudi");
    if (byKeyboard) {
        // Return presses only the button that has focus, so focus is moved there first.
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Return);
    } else {
        QTest::mouseClick(close, Qt::LeftButton);
    }
    QVERIFY(!dialog->isVisible());
    QVERIFY(messages.shown.isEmpty());
    // Closing leaves the edit's text as the caller put it.
    QCOMPARE(edit->text(), QStringLiteral("12345"));
}

void TestIdentifierDialogs::verdictThenClose_data() {
    addDialogColumn();
    QTest::addColumn<QString>("value");
    // Needs the Q_DECLARE_METATYPE registration above.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");

    // Fiscal codes; the verdicts are worked out in tst_identifierchecks.
    QTest::newRow("CF valid") << "TfrmCodFisc"
                              << "RSSMRA85T10A562S" << Kind::Information << validCF;
    // Text written by a caller in lower case is upper-cased by the check.
    QTest::newRow("CF lower case") << "TfrmCodFisc"
                                   << "rssmra85t10a562s" << Kind::Information << validCF;
    // Valid because place 15 holds N in place of 2, giving 137 mod 26 = 7, so the check letter is
    // H.
    QTest::newRow("CF omocodia") << "TfrmCodFisc"
                                 << "RSSMRA85T10A56NH" << Kind::Information << validCF;
    QTest::newRow("CF wrong letter") << "TfrmCodFisc"
                                     << "RSSMRA85T10A562T" << Kind::Warning << wrongCF;
    QTest::newRow("CF digit last") << "TfrmCodFisc"
                                   << "RSSMRA85T10A5626" << Kind::Warning << wrongCF;
    QTest::newRow("CF blank inside") << "TfrmCodFisc"
                                     << "RSSMRA85 10A562S" << Kind::Warning << wrongCF;
    QTest::newRow("CF hyphen") << "TfrmCodFisc"
                               << "RSSMRA-5T10A562S" << Kind::Warning << wrongCF;
    QTest::newRow("CF accented") << "TfrmCodFisc"
                                 << "RSSMR\u00C085T10A562S" << Kind::Warning << wrongCF;
    // ':' counts 0 among the first 15: only the check letter decides.
    QTest::newRow("CF colon") << "TfrmCodFisc"
                              << "R:SMRA85T10A562A" << Kind::Information << validCF;

    // VAT numbers, with the office of digits 8 to 10.
    QTest::newRow("PIVA Modena") << "TfrmPartitaIva"
                                 << "00159560366" << Kind::Information << validPIVA("Modena");
    QTest::newRow("PIVA Roma 2") << "TfrmPartitaIva"
                                 << "06363391001" << Kind::Information << validPIVA("Roma 2");
    // 0123456096: odd places 0+2+4+6+9 = 21, even places 1 3 5 0 6 doubled 2 6 10 0 12 add
    // 2+6+1+0+3 = 12; 33 mod 10 = 3, check 7.
    QTest::newRow("PIVA Monza") << "TfrmPartitaIva"
                                << "01234560967" << Kind::Information
                                << validPIVA("Monza (Milano 2)");
    // 0123456120: odd 0+2+4+6+2 = 14, even 1 3 5 1 0 doubled 2 6 10 2 0 add 2+6+1+2+0 = 11;
    // 25 mod 10 = 5, check 5.
    QTest::newRow("PIVA 120") << "TfrmPartitaIva"
                              << "01234561205" << Kind::Information << validPIVA("Bologna 2");
    // 0000000040: only the 4 in place 9 (odd) counts; 10 - 4 = 6.
    QTest::newRow("PIVA Forli") << "TfrmPartitaIva"
                                << "00000000406" << Kind::Information << validPIVA("Forl\u00EC");
    // Codes without a row: the name is empty and the full stop stays.
    QTest::newRow("PIVA all zeros") << "TfrmPartitaIva"
                                    << "00000000000" << Kind::Information << validPIVA("");
    // 0123456110: odd places 0+2+4+6+1 = 13, even places 1 3 5 1 0 doubled 2 6 10 2 0 add
    // 2+6+1+2+0 = 11; 24 mod 10 = 4, check 6.
    QTest::newRow("PIVA 110") << "TfrmPartitaIva"
                              << "01234561106" << Kind::Information << validPIVA("");
    // The last digit is one more than the check digit of the Modena row.
    QTest::newRow("PIVA wrong digit") << "TfrmPartitaIva"
                                      << "00159560367" << Kind::Warning << wrongPIVA;
    // Eleven characters, one not a digit (a caller's field can hold it): the verdict, not
    // the length warning.
    QTest::newRow("PIVA letter") << "TfrmPartitaIva"
                                 << "0015956036A" << Kind::Warning << wrongPIVA;

    // The IBAN rows reuse the registry examples of tst_identifierchecks, plus trimming and
    // grouping cases that only the dialog's length step sees.
    QTest::newRow("IBAN Italy") << "TfrmIban"
                                << "IT60X0542811101000000123456" << Kind::Information << validIBAN;
    QTest::newRow("IBAN lower case")
        << "TfrmIban"
        << "it60x0542811101000000123456" << Kind::Information << validIBAN;
    // Blanks around the text are trimmed before the length is counted.
    QTest::newRow("IBAN blanks around")
        << "TfrmIban"
        << "  IT60X0542811101000000123456 " << Kind::Information << validIBAN;
    // A German IBAN in groups is 27 characters with its blanks, which the check drops.
    QTest::newRow("IBAN Germany in groups")
        << "TfrmIban"
        << "DE89 3704 0044 0532 0130 00" << Kind::Information << validIBAN;
    QTest::newRow("IBAN label") << "TfrmIban"
                                << "IBANIL620108000000099999999" << Kind::Information << validIBAN;
    QTest::newRow("IBAN letters IBAN inside")
        << "TfrmIban"
        << "FR093000301234IBAN123456716" << Kind::Information << validIBAN;
    QTest::newRow("IBAN digit changed")
        << "TfrmIban"
        << "IT60X0542811101000000123457" << Kind::Warning << wrongIBAN;
    QTest::newRow("IBAN hyphen") << "TfrmIban"
                                 << "IT60-0542811101000000123456" << Kind::Warning << wrongIBAN;
    QTest::newRow("IBAN slash") << "TfrmIban"
                                << "IT60X0542811101000000/23456" << Kind::Warning << wrongIBAN;
    QTest::newRow("IBAN accented")
        << "TfrmIban"
        << "IT60\u00C80542811101000000123456" << Kind::Warning << wrongIBAN;
}

void TestIdentifierDialogs::verdictThenClose() {
    QFETCH(QString, cls);
    QFETCH(QString, value);
    QFETCH(Kind, kind);
    QFETCH(QString, message);

    // The dialog is created before the spy, and the lambda captures it by reference, so it reads
    // the dialog's visibility at the moment each message appears.
    auto dialog = create(cls, &owner);
    MessageSpy messages;
    bool openDuringVerdict = false;
    // Called for every message as it is shown; with one message expected, openDuringVerdict keeps
    // that single reading.
    messages.onShown = [&](const MessageSpy::Shown &) { openDuringVerdict = dialog->isVisible(); };
    putValue(dialog.get(), value);
    showActive(dialog.get());
    // One click runs the length step, then the check, then the verdict.
    click(dialog.get(), "btnControlla");

    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, kind);
    QCOMPARE(messages.shown[0].text, message);
    // The verdict is shown over the dialog, which closes afterwards; its edit is untouched.
    QVERIFY(openDuringVerdict);
    QVERIFY(!dialog->isVisible());
    // The edit still holds the caller's exact text, lower case and blanks included, so the check
    // works on its own trimmed, upper-cased copy.
    QCOMPARE(child<QLineEdit>(dialog.get(), editName(cls))->text(), value);
}

void TestIdentifierDialogs::wrongLengthKeepsDialogOpen_data() {
    addDialogColumn();
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // Every row here has a wrong length for its dialog, so the warning is always the length one.
    QTest::newRow("CF empty") << "TfrmCodFisc"
                              << "" << lengthCF;
    QTest::newRow("CF 15") << "TfrmCodFisc"
                           << "RSSMRA85T10A562" << lengthCF;
    // The check does not trim: a caller's text with a blank at the end is 17 characters.
    QTest::newRow("CF trailing blank") << "TfrmCodFisc"
                                       << "RSSMRA85T10A562S " << lengthCF;
    QTest::newRow("PIVA empty") << "TfrmPartitaIva"
                                << "" << lengthPIVA;
    QTest::newRow("PIVA 10") << "TfrmPartitaIva"
                             << "0015956036" << lengthPIVA;
    // An all-digit fiscal code sent on by a fiscal-code button.
    QTest::newRow("PIVA 16 digits") << "TfrmPartitaIva"
                                    << "0123456789012345" << lengthPIVA;
    QTest::newRow("IBAN empty") << "TfrmIban"
                                << "" << lengthIBAN;
    QTest::newRow("IBAN 26") << "TfrmIban"
                             << "IT60X054281110100000012345" << lengthIBAN;
    // A correct Italian IBAN in groups is 33 characters with its blanks.
    QTest::newRow("IBAN Italy in groups") << "TfrmIban"
                                          << "IT60 X054 2811 1010 0000 0123 456" << lengthIBAN;
}

// A wrong length warns but leaves the dialog open for another try.
void TestIdentifierDialogs::wrongLengthKeepsDialogOpen() {
    QFETCH(QString, cls);
    QFETCH(QString, value);
    QFETCH(QString, message);

    MessageSpy messages;
    auto dialog = create(cls, &owner);
    putValue(dialog.get(), value);
    showActive(dialog.get());
    click(dialog.get(), "btnControlla");

    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, Kind::Warning);
    QCOMPARE(messages.shown[0].text, message);
    QVERIFY(dialog->isVisible());
    auto *edit = child<QLineEdit>(dialog.get(), editName(cls));
    // Focus goes back to the edit after the warning, through events, hence the polling compare.
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    // The rejected text is left in the edit as it was.
    QCOMPARE(edit->text(), value);
}

void TestIdentifierDialogs::typedCodesAreTrimmedAndUpperCased_data() {
    addDialogColumn();
    // typed goes in key by key; shown is what the edit must hold afterwards.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Kind>("kind");
    // Lower case becomes upper case as each key is released, blanks at either end go, and
    // typing stops at the limit.
    QTest::newRow("fiscal code") << "TfrmCodFisc"
                                 << " rssmra85t10a562sxyz"
                                 << "RSSMRA85T10A562S" << Kind::Information;
    // The 27 characters fill the limit, so the blank and "99" after them never get in.
    QTest::newRow("IBAN") << "TfrmIban"
                          << "it60x0542811101000000123456 99"
                          << "IT60X0542811101000000123456" << Kind::Information;
}

void TestIdentifierDialogs::typedCodesAreTrimmedAndUpperCased() {
    QFETCH(QString, cls);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(Kind, kind);

    MessageSpy messages;
    auto dialog = create(cls, &owner);
    showActive(dialog.get());
    auto *edit = child<QLineEdit>(dialog.get(), editName(cls));
    // typeText, from TestSupport, sends the text one key at a time.
    typeText(edit, typed);
    QCOMPARE(edit->text(), shown);
    // The Information verdict proves the shown text also passes the check.
    click(dialog.get(), "btnControlla");
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, kind);
}

void TestIdentifierDialogs::callerTextIsNotCutToTheLimit_data() {
    addDialogColumn();
    QTest::addColumn<QString>("value");
    // Each value is longer than its dialog's typing limit: 19, 16 and 30 characters against 16, 11
    // and 27.
    QTest::newRow("fiscal code") << "TfrmCodFisc"
                                 << "RSSMRA85T10A562SABC";
    QTest::newRow("VAT number") << "TfrmPartitaIva"
                                << "0123456789012345";
    QTest::newRow("IBAN") << "TfrmIban"
                          << "IT60X0542811101000000123456789";
}

void TestIdentifierDialogs::callerTextIsNotCutToTheLimit() {
    QFETCH(QString, cls);
    QFETCH(QString, value);
    auto dialog = create(cls, &owner);
    putValue(dialog.get(), value);
    showActive(dialog.get());
    auto *edit = child<QLineEdit>(dialog.get(), editName(cls));
    // Text set by a caller is kept whole, beyond the limit that typing obeys.
    QCOMPARE(edit->text(), value);
    // The user can shorten it, and then not lengthen it again. (Right, not End: the digit
    // field swallows End.)
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Backspace removes the last character, leaving 18, 15 and 29 characters, still over the
    // limits, so the "7" below is refused.
    QCOMPARE(edit->text(), value.chopped(1));
    QTest::keyClicks(edit, QStringLiteral("7"));
    QCOMPARE(edit->text(), value.chopped(1));
}

void TestIdentifierDialogs::vatNumberTakesDigitsOnly() {
    MessageSpy messages;
    // Built on the stack with owner as parent; it is destroyed at the end of this function, before
    // owner.
    TfrmPartitaIva dialog(&owner);
    showActive(&dialog);
    auto *edit = child<QLineEdit>(&dialog, "txtPartitaIva");
    // Only the digits 1 to 5 stay; letters, blanks, the full stop, the minus sign, the comma and
    // the slash are all refused.
    typeText(edit, QStringLiteral("12a B.-,3 4/5"));
    QCOMPARE(edit->text(), QStringLiteral("12345"));

    // Backspace, Delete and the two arrows work.
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Backspace); // "1245", cursor after "12"
    QTest::keyClick(edit, Qt::Key_Delete);    // "125"
    // Right moves past 5 to the end, where 9 is appended.
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClicks(edit, QStringLiteral("9"));
    QCOMPARE(edit->text(), QStringLiteral("1259"));

    // Nothing else comes in by paste either.
    edit->insert(QStringLiteral("6x"));
    QCOMPARE(edit->text(), QStringLiteral("1259"));

    // Typing stops at 11 digits.
    typeText(edit, QStringLiteral("0123456789"));
    QCOMPARE(edit->text(), QStringLiteral("12590123456"));
    // Typing alone never starts a check, so no message has appeared.
    QVERIFY(messages.shown.isEmpty());
}

// Runs TestIdentifierDialogs as this test program's main.
TARVELLO_TEST_MAIN(TestIdentifierDialogs)
#include "tst_identifierdialogs.moc"
