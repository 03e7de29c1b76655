// The mechanisms that every window shares: highlights, Return chains, key filters, typing
// limits, pasted line breaks, trimming on key release, status hints, message boxes and
// dialogs.
#include "support/Pasting.h"
#include "support/TestSupport.h"

#include "common/forms/ClickableLabel.h"
#include "common/forms/FieldRules.h"
#include "common/forms/FormBase.h"
#include "common/forms/StatusHints.h"
#include "common/forms/TargetTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTest>

namespace {
// A shown, active window with three edits, each with a highlight behind it.
struct Fields {
    QWidget window;
    QLineEdit *a, *b, *c;
    QFrame *effA, *effB, *effC;

    Fields() {
        window.resize(300, 200);
        effA = new QFrame(&window);
        effB = new QFrame(&window);
        effC = new QFrame(&window);
        a = new QLineEdit(&window);
        b = new QLineEdit(&window);
        c = new QLineEdit(&window);
        a->setObjectName(QStringLiteral("a"));
        b->setObjectName(QStringLiteral("b"));
        c->setObjectName(QStringLiteral("c"));
        b->move(0, 40);
        c->move(0, 80);
    }
    void show() {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};
} // namespace

class TestFormRules : public QObject {
    Q_OBJECT

private slots:
    void highlightFollowsFocus();
    void returnChainAndRing();
    void keyFilters_data();
    void keyFilters();
    void keypadDecimalKeyTypesTheComma_data();
    void keypadDecimalKeyTypesTheComma();
    void pasteGoesThroughTheFilter();
    void longPasteIsCutToTheRoom();
    void pastedTextOnOneLine_data();
    void pastedTextOnOneLine();
    void pasteIsOneUndoStep();
    void pastedNumberLosesTheBlanksAround_data();
    void pastedNumberLosesTheBlanksAround();
    void typingLimitLeavesProgramTextAlone();
    void trimAndUpperOnKeyRelease();
    void dateFieldKeys_data();
    void dateFieldKeys();
    void focusSelectsWholeText_data();
    void focusSelectsWholeText();
    void statusHints();
    void messageKindsAndAnswers();
    void dialogHasNoDefaultButtonAndKeepsEsc();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void returnPressesOnlyTheButtonItReached();
    void showHandlersRunOnRealShowsOnly();
    void targetRegistrationLastsAsLongAsItsHandle();
    void clickablePictureTakesNoFocus();
};

void TestFormRules::highlightFollowsFocus() {
    Fields f;
    FieldRules::highlight(f.a, f.effA);
    FieldRules::highlight(f.b, f.effB);
    f.show();
    f.c->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f.c);
    QVERIFY(f.effA->isHidden() && f.effB->isHidden());
    f.a->setFocus();
    QTRY_VERIFY(f.effA->isVisible());
    QVERIFY(f.effB->isHidden());
    f.b->setFocus();
    QTRY_VERIFY(f.effB->isVisible());
    QVERIFY(f.effA->isHidden());
    QVERIFY(f.effA->styleSheet().contains(QLatin1String("#FFFF00")));
}

void TestFormRules::returnChainAndRing() {
    Fields f;
    FieldRules::returnChain({f.a, f.b, f.c}, true);
    f.show();
    f.a->setFocus();
    QTest::keyClick(f.a, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), f.b);
    QTest::keyClick(f.b, Qt::Key_Enter);
    QTRY_COMPARE(QApplication::focusWidget(), f.c);
    QTest::keyClick(f.c, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), f.a);

    Fields open;
    FieldRules::returnChain({open.a, open.b});
    open.show();
    open.b->setFocus();
    QTest::keyClick(open.b, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), open.b);
}

void TestFormRules::keyFilters_data() {
    QTest::addColumn<bool>("amount");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits drop letters and signs") << false << "1a2.3 -4,5"
                                                   << "12345";
    QTest::newRow("amount keeps the comma") << true << "1a2.3 -4,5"
                                            << "1234,5";
    QTest::newRow("accented letter") << false << "9è8"
                                     << "98";
}

void TestFormRules::keyFilters() {
    QFETCH(bool, amount);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Fields f;
    if (amount)
        FieldRules::amountOnly(f.a);
    else
        FieldRules::digitsOnly(f.a);
    f.show();
    f.a->setFocus();
    typeText(f.a, typed);
    QCOMPARE(f.a->text(), shown);
    // Editing keys still work; Home is not one of them.
    QTest::keyClick(f.a, Qt::Key_Left);
    QTest::keyClick(f.a, Qt::Key_Backspace);
    QCOMPARE(f.a->text(), shown.left(shown.size() - 2) + shown.right(1));
    QTest::keyClick(f.a, Qt::Key_Home);
    QTest::keyClick(f.a, Qt::Key_Delete);
    QCOMPARE(f.a->text(), shown.left(shown.size() - 2));
    // Tab still leaves the field.
    QTest::keyClick(f.a, Qt::Key_Tab);
    QTRY_VERIFY(QApplication::focusWidget() != f.a);
}

void TestFormRules::keypadDecimalKeyTypesTheComma_data() {
    QTest::addColumn<bool>("amount");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("shown");
    const int period = Qt::Key_Period;
    const int comma = Qt::Key_Comma;
    // Linux sends the keypad's decimal key as "." under the Italian layout too; some layouts
    // send ",".
    QTest::newRow("amount, keypad sends a point") << true << period << "." << true << -1 << "25,5";
    QTest::newRow("amount, keypad sends a comma") << true << comma << "," << true << -1 << "25,5";
    QTest::newRow("amount, main keyboard point") << true << period << "." << false << -1 << "255";
    QTest::newRow("digits, keypad point") << false << period << "." << true << -1 << "255";
    QTest::newRow("amount, full") << true << period << "." << true << 2 << "25";
}

void TestFormRules::keypadDecimalKeyTypesTheComma() {
    QFETCH(bool, amount);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(bool, keypad);
    QFETCH(int, maxLength);
    QFETCH(QString, shown);
    Fields f;
    if (amount)
        FieldRules::amountOnly(f.a, maxLength);
    else
        FieldRules::digitsOnly(f.a, maxLength);
    f.show();
    f.a->setFocus();
    typeText(f.a, QStringLiteral("25"));
    QTest::sendKeyEvent(QTest::Click, f.a, Qt::Key(key), keyText,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
    typeText(f.a, QStringLiteral("5"));
    QCOMPARE(f.a->text(), shown);
    // The comma is typed like any other key: a selection is replaced, and undo takes it back.
    if (shown == QStringLiteral("25,5")) {
        f.a->selectAll();
        QTest::sendKeyEvent(QTest::Click, f.a, Qt::Key(key), keyText, Qt::KeypadModifier);
        QCOMPARE(f.a->text(), QStringLiteral(","));
        f.a->undo();
        QCOMPARE(f.a->text(), QStringLiteral("25,5"));
    }
}

void TestFormRules::pasteGoesThroughTheFilter() {
    Fields f;
    FieldRules::digitsOnly(f.a, 5);
    f.a->setText(QStringLiteral("12"));
    // insert() is the path that paste takes.
    f.a->insert(QStringLiteral("3x4"));
    QCOMPARE(f.a->text(), QStringLiteral("12"));
    f.a->insert(QStringLiteral("345"));
    QCOMPARE(f.a->text(), QStringLiteral("12345"));
    f.a->insert(QStringLiteral("6"));
    QCOMPARE(f.a->text(), QStringLiteral("12345"));
}

// A paste longer than the room left in an edit keeps what fits, at the cursor; typing
// afterwards still stops at the limit.
void TestFormRules::longPasteIsCutToTheRoom() {
    Fields f;
    FieldRules::limitTyping(f.a, 6);
    f.show();
    f.a->setFocus();
    QTest::keyClicks(f.a, QStringLiteral("ab"));
    QTest::keyClick(f.a, Qt::Key_Left);
    f.a->insert(QStringLiteral("123456789"));
    QCOMPARE(f.a->text(), QStringLiteral("a1234b"));
    QCOMPARE(f.a->cursorPosition(), 5);
    QTest::keyClicks(f.a, QStringLiteral("xy"));
    QCOMPARE(f.a->text(), QStringLiteral("a1234b"));
    f.a->insert(QStringLiteral("zz"));
    QCOMPARE(f.a->text(), QStringLiteral("a1234b"));
    // Over a selection: the selection's room counts.
    f.a->selectAll();
    f.a->insert(QStringLiteral("Via Roma 123"));
    QCOMPARE(f.a->text(), QStringLiteral("Via Ro"));
    QTest::keyClicks(f.a, QStringLiteral("m"));
    QCOMPARE(f.a->text(), QStringLiteral("Via Ro"));
    // In a digit field the paste is still filtered first.
    FieldRules::digitsOnly(f.b, 4);
    f.b->setFocus();
    f.b->insert(QStringLiteral("12345678"));
    QCOMPARE(f.b->text(), QStringLiteral("1234"));
    f.b->clear();
    f.b->insert(QStringLiteral("12x45678"));
    QCOMPARE(f.b->text(), QString());
}

void TestFormRules::pastedTextOnOneLine_data() {
    QTest::addColumn<QString>("written"); // by the program, before the paste
    QTest::addColumn<int>("cursor");      // where the paste goes; -1: over the whole text
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("LF") << "" << 0 << -1 << "Via Garibaldi 5\n00100 Roma"
                        << "Via Garibaldi 5 00100 Roma";
    QTest::newRow("CR LF") << "" << 0 << -1 << "Via Garibaldi 5\r\n00100 Roma"
                           << "Via Garibaldi 5 00100 Roma";
    QTest::newRow("CR") << "" << 0 << -1 << "a\rb"
                        << "a b";
    // A run of breaks is one blank.
    QTest::newRow("an empty line between") << "" << 0 << -1 << "ROSSI\r\n\r\nMARIO\n\nc"
                                           << "ROSSI MARIO c";
    QTest::newRow("vertical tab, form feed") << "" << 0 << -1 << "a\vb\fc"
                                             << "a b c";
    QTest::newRow("next line, line and paragraph separators")
        << "" << 0 << -1 << QStringLiteral("a\u0085b\u2028c\u2029d") << "a b c d";
    QTest::newRow("a tab stays") << "" << 0 << -1 << "a\tb\nc"
                                 << "a\tb c";
    QTest::newRow("beside a blank, nothing") << "" << 0 << -1 << "ROSSI \nMARIO"
                                             << "ROSSI MARIO";
    // Over text that the pasted text begins with.
    QTest::newRow("over the same first line")
        << "Via Roma 1" << -1 << -1 << "Via Roma 1\n00100 Roma"
        << "Via Roma 1 00100 Roma";
    QTest::newRow("over the same first word") << "ROSSI" << -1 << -1 << "ROSSI\nMARIO"
                                              << "ROSSI MARIO";
    // A break at an edge of the pasted text: nothing at the start or end of the edit's text,
    // a blank between two words.
    QTest::newRow("break at the end") << "" << 0 << -1 << "7,25\n"
                                      << "7,25";
    QTest::newRow("breaks at both ends") << "" << 0 << -1 << "\r\n\r\nROSSI MARIO\r\n"
                                         << "ROSSI MARIO";
    QTest::newRow("break first, after a word") << "nota" << 4 << -1 << "\nseconda riga"
                                               << "nota seconda riga";
    QTest::newRow("break last, before a word") << "MARIO" << 0 << -1 << "ROSSI\n"
                                               << "ROSSI MARIO";
    QTest::newRow("only breaks, at the end") << "ab" << 2 << -1 << "\r\n"
                                             << "ab";
    QTest::newRow("only breaks, between words") << "ab" << 1 << -1 << "\r\n"
                                                << "a b";
    // The pasted text ends as the edit's text does: it is told apart all the same.
    QTest::newRow("text like the end, then a break") << "ab" << 2 << -1 << "b\n"
                                                     << "abb";
    QTest::newRow("breaks around the end's letter") << "ab" << 2 << -1 << "\nc\nb"
                                                    << "ab c b";
    // CR LF counts as the one blank it becomes: the block fits the room.
    QTest::newRow("limit") << "" << 0 << 5 << "ab\r\ncd"
                           << "ab cd";
    // What the program wrote stays as written, its line break included.
    QTest::newRow("after the program's text") << "x\ny" << 3 << -1 << "\r\nz\nw"
                                              << "x\ny z w";
}

// Whichever way text is pasted or dropped into a line edit, it is put on one line as the edit
// takes it, and one Ctrl+Z takes the paste back.
void TestFormRules::pastedTextOnOneLine() {
    QFETCH(QString, written);
    QFETCH(int, cursor);
    QFETCH(int, limit);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    FieldRules::pastedTextOnOneLine();
    Fields f;
    if (limit >= 0)
        FieldRules::limitTyping(f.a, limit);
    f.show();
    const auto fresh = [&](QLineEdit *edit) {
        edit->setText(written);
        QCOMPARE(edit->text(), written);
        edit->setFocus();
        if (cursor < 0)
            edit->selectAll();
        else
            edit->setCursorPosition(cursor);
    };
    // Ctrl+V, then Ctrl+Z.
    fresh(f.a);
    pasteText(f.a, pasted);
    QCOMPARE(f.a->text(), shown);
    QTest::keyClick(f.a, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.a->text(), written);
    // The edit's own menu.
    fresh(f.a);
    QVERIFY(!pasteFromEditMenu(f.a, pasted).isEmpty());
    QCOMPARE(f.a->text(), shown);
    // A drop, into an edit made after the mechanism was in place: it goes where the drag
    // entered, not over a selection.
    if (cursor < 0)
        return;
    auto *dropped = new QLineEdit(&f.window);
    dropped->move(0, 120);
    dropped->show();
    fresh(dropped);
    QMimeData data;
    data.setText(pasted);
    QPoint at(0, dropped->height() / 2);
    while (at.x() < dropped->width() && dropped->cursorPositionAt(at) < cursor)
        at.rx() += 1;
    QCOMPARE(dropped->cursorPositionAt(at), cursor);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dropped, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dropped, &drop);
    QCOMPARE(dropped->text(), shown);
}

// A paste is one undo step: typing before and after it is undone on its own, and text pasted
// twice over the same first line keeps its blank.
void TestFormRules::pasteIsOneUndoStep() {
    FieldRules::pastedTextOnOneLine();
    Fields f;
    f.show();
    f.a->setFocus();
    QTest::keyClicks(f.a, QStringLiteral("nota"));
    pasteText(f.a, QStringLiteral("\nseconda riga"));
    QTest::keyClicks(f.a, QStringLiteral("!"));
    QCOMPARE(f.a->text(), QStringLiteral("nota seconda riga!"));
    QTest::keyClick(f.a, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.a->text(), QStringLiteral("nota seconda riga"));
    QTest::keyClick(f.a, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.a->text(), QStringLiteral("nota"));

    f.b->setFocus();
    pasteText(f.b, QStringLiteral("Tesoriere\nCassiere"));
    f.b->selectAll();
    pasteText(f.b, QStringLiteral("Tesoriere\nCassiere"));
    QCOMPARE(f.b->text(), QStringLiteral("Tesoriere Cassiere"));
    // A paste that Qt's own slot makes, which does not pass the program, is refused whole
    // rather than bringing a line break in.
    f.b->paste();
    QCOMPARE(f.b->text(), QStringLiteral("Tesoriere Cassiere"));
}

// In a digit or amount field the blanks and tabs around a pasted value go with the breaks.
void TestFormRules::pastedNumberLosesTheBlanksAround_data() {
    QTest::addColumn<bool>("amount");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("amount, blanks and a break") << true << "  7,25\n"
                                                << "7,25";
    QTest::newRow("amount, a tab") << true << "\t12,40\r\n"
                                   << "12,40";
    QTest::newRow("digits, blanks") << false << " 30 "
                                    << "30";
    QTest::newRow("digits, a blank inside is refused") << false << "1 2"
                                                       << "0";
}

void TestFormRules::pastedNumberLosesTheBlanksAround() {
    QFETCH(bool, amount);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    FieldRules::pastedTextOnOneLine();
    Fields f;
    if (amount)
        FieldRules::amountOnly(f.a);
    else
        FieldRules::digitsOnly(f.a);
    f.show();
    f.a->setText(QStringLiteral("0"));
    f.a->setFocus();
    f.a->selectAll();
    pasteText(f.a, pasted);
    QCOMPARE(f.a->text(), shown);
    f.a->selectAll();
    QVERIFY(!pasteFromEditMenu(f.a, pasted).isEmpty());
    QCOMPARE(f.a->text(), shown);
}

void TestFormRules::typingLimitLeavesProgramTextAlone() {
    Fields f;
    FieldRules::limitTyping(f.a, 3);
    f.show();
    f.a->setFocus();
    QTest::keyClicks(f.a, QStringLiteral("abcd"));
    QCOMPARE(f.a->text(), QStringLiteral("abc"));
    f.a->setText(QStringLiteral("abcdef"));
    QCOMPARE(f.a->text(), QStringLiteral("abcdef"));
    QTest::keyClick(f.a, Qt::Key_End);
    QTest::keyClick(f.a, Qt::Key_Backspace);
    QCOMPARE(f.a->text(), QStringLiteral("abcde"));
    QTest::keyClicks(f.a, QStringLiteral("x"));
    QCOMPARE(f.a->text(), QStringLiteral("abcde"));
    // Typing straight after the program wrote a longer text adds nothing either.
    f.a->setText(QStringLiteral("abcdefgh"));
    QTest::keyClick(f.a, Qt::Key_End);
    QTest::keyClicks(f.a, QStringLiteral("xy"));
    QCOMPARE(f.a->text(), QStringLiteral("abcdefgh"));

    // A digit field holding letters written by the program still takes typed digits.
    FieldRules::digitsOnly(f.b);
    f.b->setText(QStringLiteral("ab"));
    f.b->setFocus();
    QTest::keyClick(f.b, Qt::Key_End);
    QTest::keyClicks(f.b, QStringLiteral("7y"));
    QCOMPARE(f.b->text(), QStringLiteral("ab7"));
    f.b->setText(QStringLiteral("cd"));
    f.b->insert(QStringLiteral("x"));
    QCOMPARE(f.b->text(), QStringLiteral("cd"));
}

void TestFormRules::trimAndUpperOnKeyRelease() {
    Fields f;
    FieldRules::trimUpperOnKeyRelease(f.a);
    FieldRules::trimOnKeyRelease(f.b);
    f.show();
    f.a->setFocus();
    typeText(f.a, QStringLiteral("  rssmra è "));
    // A blank typed at the end is gone as soon as its key is released; only a-z change case.
    QCOMPARE(f.a->text(), QStringLiteral("RSSMRAè"));
    f.b->setFocus();
    typeText(f.b, QStringLiteral(" Mario@Example.it "));
    QCOMPARE(f.b->text(), QStringLiteral("Mario@Example.it"));
}

void TestFormRules::dateFieldKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed"); // the key's text
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("text"); // what the field holds afterwards
    const QString date = QStringLiteral("01/01/2027");
    // A key that types nothing and is pressed alone, to change what other keys do, opens
    // nothing.
    const std::pair<const char *, Qt::Key> alone[] = {{"Shift", Qt::Key_Shift},
                                                      {"Control", Qt::Key_Control},
                                                      {"Alt", Qt::Key_Alt},
                                                      {"AltGr", Qt::Key_AltGr},
                                                      {"Meta", Qt::Key_Meta},
                                                      {"Super left", Qt::Key_Super_L},
                                                      {"Super right", Qt::Key_Super_R},
                                                      {"Hyper left", Qt::Key_Hyper_L},
                                                      {"Hyper right", Qt::Key_Hyper_R},
                                                      {"Caps Lock", Qt::Key_CapsLock},
                                                      {"Num Lock", Qt::Key_NumLock},
                                                      {"Scroll Lock", Qt::Key_ScrollLock},
                                                      {"Mode switch", Qt::Key_Mode_switch}};
    for (const auto &[name, key] : alone)
        QTest::newRow(name) << int(key) << "" << 0 << false << date;
    // Tab moves on; Backspace and Delete empty the field.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t" << 0 << false << date;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << 0 << false << "";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << "" << 0 << false << "";
    // Any other key opens the calendar, and types nothing.
    QTest::newRow("Return") << int(Qt::Key_Return) << "\r" << 0 << true << date;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << true
                                  << date;
    QTest::newRow("keypad digit") << int(Qt::Key_5) << "5" << int(Qt::KeypadModifier) << true
                                  << date;
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << 0 << true << date;
    QTest::newRow("Shift and letter")
        << int(Qt::Key_A) << "A" << int(Qt::ShiftModifier) << true << date;
    QTest::newRow("Space") << int(Qt::Key_Space) << " " << 0 << true << date;
    QTest::newRow("arrow") << int(Qt::Key_Down) << "" << 0 << true << date;
    QTest::newRow("F2") << int(Qt::Key_F2) << "" << 0 << true << date;
}

void TestFormRules::dateFieldKeys() {
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    QFETCH(QString, text);
    Fields f;
    int calendars = 0;
    FieldRules::calendarField(f.a, [&] { ++calendars; });
    f.show();
    f.a->setText(QStringLiteral("01/01/2027"));
    f.a->setFocus();
    // A modifier comes with its own press and release first, as from the keyboard.
    QTest::sendKeyEvent(QTest::Click, f.a, Qt::Key(key), typed, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(calendars, opens ? 1 : 0);
    QCOMPARE(f.a->text(), text);
}

void TestFormRules::focusSelectsWholeText_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("selected");
    QTest::newRow("code") << int(Qt::OtherFocusReason) << true;
    QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("shift tab") << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("window active again") << int(Qt::ActiveWindowFocusReason) << true;
    QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason) << true;
    QTest::newRow("mouse") << int(Qt::MouseFocusReason) << false;
    QTest::newRow("context menu closed") << int(Qt::PopupFocusReason) << false;
}

void TestFormRules::focusSelectsWholeText() {
    QFETCH(int, reason);
    QFETCH(bool, selected);
    FieldRules::selectWholeTextOnFocus();
    Fields f;
    auto *list = new QComboBox(&f.window);
    list->setEditable(true);
    list->move(0, 120);
    f.show();
    for (QWidget *widget : {static_cast<QWidget *>(f.a), static_cast<QWidget *>(list)}) {
        QLineEdit *edit = widget == f.a ? f.a : list->lineEdit();
        edit->setText(QStringLiteral("0,00"));
        f.c->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f.c);
        widget->setFocus(Qt::FocusReason(reason));
        QTRY_COMPARE(QApplication::focusWidget(), widget);
        QCOMPARE(edit->selectedText(), selected ? QStringLiteral("0,00") : QString());
    }
}

void TestFormRules::statusHints() {
    Fields f;
    auto *status = new QLabel(&f.window);
    status->move(0, 150);
    StatusHints::add(status, f.a, QStringLiteral("Suggerimento A"));
    StatusHints::clearOver(status, &f.window);
    f.show();
    QTest::mouseMove(f.a, QPoint(5, 5));
    QTRY_COMPARE(status->text(), QStringLiteral("Suggerimento A"));
    // Moving over the edit again keeps the hint; moving over the background clears it.
    QTest::mouseMove(f.a, QPoint(8, 6));
    QCOMPARE(status->text(), QStringLiteral("Suggerimento A"));
    QTest::mouseMove(&f.window, QPoint(250, 120));
    QTRY_COMPARE(status->text(), QString());
}

void TestFormRules::messageKindsAndAnswers() {
    MessageSpy spy;
    spy.answerNext(false);
    QVERIFY(!Messages::question(nullptr, QStringLiteral("Procedere?")));
    QVERIFY(Messages::question(nullptr, QStringLiteral("Ancora?")));
    Messages::warning(nullptr, QStringLiteral("w"));
    Messages::plain(nullptr, QStringLiteral("p\n\r\n\rq"));
    QCOMPARE(spy.shown.size(), 4);
    QCOMPARE(spy.shown[0].kind, Messages::Kind::Question);
    QCOMPARE(spy.shown[2].kind, Messages::Kind::Warning);
    QCOMPARE(spy.shown[3].kind, Messages::Kind::Plain);
    QCOMPARE(spy.shown[3].text, QStringLiteral("p\n\r\n\rq"));
}

void TestFormRules::dialogHasNoDefaultButtonAndKeepsEsc() {
    int clicks = 0;
    TarvelloDialog dialog(nullptr);
    auto *button = new QPushButton(QStringLiteral("OK"), &dialog);
    auto *edit = new QLineEdit(&dialog);
    edit->move(0, 40);
    connect(button, &QPushButton::clicked, [&] { ++clicks; });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(clicks, 0);
    QVERIFY(dialog.isVisible());
}

namespace {
void activate(QWidget *window) {
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// One key as the keyboard sends it, held keys included.
void sendKey(QWidget *to, QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : "\r",
                    autoRepeat);
    QCoreApplication::sendEvent(to, &event);
}
} // namespace

void TestFormRules::returnPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // In a message box the other button is the default one: the focused button is pressed.
    for (const char *window : {"window", "dialog", "message box"}) {
        QTest::addRow("%s, Return", window) << window << int(Qt::Key_Return) << 0;
        QTest::addRow("%s, keypad Enter", window)
            << window << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::addRow("%s, Space", window) << window << int(Qt::Key_Space) << 0;
    }
}

// In every window of the program, Return presses the focused button as Space does.
void TestFormRules::returnPressesTheFocusedButton() {
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    SingleForm owner;
    std::unique_ptr<QWidget> shown;
    QPushButton *other = nullptr;
    QPushButton *focused = nullptr;
    if (window == QLatin1String("message box")) {
        auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                                    QMessageBox::Yes | QMessageBox::No, &owner);
        box->setDefaultButton(QMessageBox::Yes);
        other = qobject_cast<QPushButton *>(box->button(QMessageBox::Yes));
        focused = qobject_cast<QPushButton *>(box->button(QMessageBox::No));
        shown.reset(box);
    } else {
        if (window == QLatin1String("window"))
            shown = std::make_unique<SingleForm>();
        else
            shown = std::make_unique<TarvelloDialog>(&owner);
        other = new QPushButton(QStringLiteral("A"), shown.get());
        focused = new QPushButton(QStringLiteral("B"), shown.get());
        focused->move(0, 40);
        new QLineEdit(shown.get());
    }
    int otherClicks = 0;
    int focusedClicks = 0;
    connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
    connect(focused, &QPushButton::clicked, [&] { ++focusedClicks; });
    activate(shown.get());
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());

    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(focusedClicks, 1);
    QCOMPARE(otherClicks, 0);
}

// A button is pressed once however long Return is held, and only by a Return that it
// received: Return in an edit that moves the focus to the button leaves it unpressed, also
// held until the button has the focus. Check boxes keep their own keys.
void TestFormRules::returnPressesOnlyTheButtonItReached() {
    SingleForm window;
    auto *edit = new QLineEdit(&window);
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    auto *box = new QCheckBox(QStringLiteral("sì"), &window);
    button->move(0, 40);
    box->move(0, 80);
    FieldRules::returnMovesTo(edit, button);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&] { ++clicks; });
    activate(&window);

    button->setFocus();
    sendKey(button, QEvent::KeyPress, Qt::Key_Return);
    QVERIFY(button->isDown()); // shown pressed while held, as with Space
    for (int repeat = 0; repeat < 3; ++repeat) {
        sendKey(button, QEvent::KeyRelease, Qt::Key_Return, true);
        sendKey(button, QEvent::KeyPress, Qt::Key_Return, true);
    }
    QCOMPARE(clicks, 0);
    sendKey(button, QEvent::KeyRelease, Qt::Key_Return);
    QCOMPARE(clicks, 1);
    QVERIFY(!button->isDown());

    edit->setFocus();
    sendKey(edit, QEvent::KeyPress, Qt::Key_Return);
    QTRY_VERIFY(button->hasFocus());
    for (int repeat = 0; repeat < 3; ++repeat) {
        sendKey(button, QEvent::KeyRelease, Qt::Key_Return, true);
        sendKey(button, QEvent::KeyPress, Qt::Key_Return, true);
    }
    sendKey(button, QEvent::KeyRelease, Qt::Key_Return);
    QCOMPARE(clicks, 1);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!box->isChecked());
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
}

namespace {
template <class Window> struct CountingWindow : Window {
    CountingWindow() : Window(nullptr) {}
    int shows = 0;
    int closes = 0;
    void FormShow() override { ++shows; }
    void FormClose() override { ++closes; }
    // Delivered as the system delivers it, since sendEvent would mark it as the program's.
    void systemShow(QShowEvent *event) { Window::showEvent(event); }
};

template <class Window> void checkShowHandlers() {
    CountingWindow<Window> window;
    window.show();
    QCOMPARE(window.shows, 1);
    // Coming back from being minimised: a show the system sends on its own.
    QShowEvent restored;
    QSpontaneKeyEvent::setSpontaneous(&restored);
    window.systemShow(&restored);
    QCOMPARE(window.shows, 1);
    QVERIFY(window.close());
    QCOMPARE(window.closes, 1);
    window.show();
    QCOMPARE(window.shows, 2);
}
} // namespace

void TestFormRules::showHandlersRunOnRealShowsOnly() {
    checkShowHandlers<SingleForm>();
    if (QTest::currentTestFailed())
        return;
    checkShowHandlers<TarvelloDialog>();
}

void TestFormRules::targetRegistrationLastsAsLongAsItsHandle() {
    using Target = std::function<int()>;
    TargetTable<Target> table;
    const auto value = [&table](const char *tag) {
        const Target target = table.get(QLatin1String(tag));
        return target ? target() : 0;
    };
    {
        TargetRegistration first = table.set(QStringLiteral("a"), [] { return 1; });
        QCOMPARE(value("a"), 1);
        QCOMPARE(value("b"), 0);
        {
            // A newer window of the same tag takes over; when it goes, the tag is empty,
            // and the older handle going later leaves alone what is there then.
            const TargetRegistration second = table.set(QStringLiteral("a"), [] { return 2; });
            QCOMPARE(value("a"), 2);
        }
        QCOMPARE(value("a"), 0);
        const TargetRegistration third = table.set(QStringLiteral("a"), [] { return 3; });
        first = TargetRegistration();
        QCOMPARE(value("a"), 3);
    }
    QCOMPARE(value("a"), 0);

    // A moved handle keeps the registration; the moved-from one undoes nothing.
    TargetRegistration outer;
    {
        TargetRegistration inner = table.set(QStringLiteral("b"), [] { return 4; });
        outer = std::move(inner);
    }
    QCOMPARE(value("b"), 4);
    outer = TargetRegistration();
    QCOMPARE(value("b"), 0);
}

void TestFormRules::clickablePictureTakesNoFocus() {
    Fields f;
    auto *picture = new ClickableLabel(&f.window);
    picture->setGeometry(200, 0, 40, 40);
    int clicks = 0, leaves = 0;
    connect(picture, &ClickableLabel::clicked, [&] { ++clicks; });
    FieldRules::onFocus(f.a, {}, [&] { ++leaves; });
    f.show();
    f.a->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f.a);
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QCOMPARE(QApplication::focusWidget(), f.a);
    QCOMPARE(leaves, 0);
    // A press that ends outside the picture is no click.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(clicks, 1);
}

TARVELLO_TEST_MAIN(TestFormRules)
#include "tst_formrules.moc"
