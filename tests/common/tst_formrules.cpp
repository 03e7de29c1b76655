// The mechanisms that every window shares: highlights, Return chains, key filters, typing
// limits, pasted line breaks, trimming on key release, status hints, message boxes and
// dialogs.
#include "support/TestSupport.h"

#include "common/forms/ClickableLabel.h"
#include "common/forms/FieldRules.h"
#include "common/forms/FormBase.h"
#include "common/forms/StatusHints.h"
#include "common/forms/TargetTable.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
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
    void pastedLineBreaksBecomeBlanks_data();
    void pastedLineBreaksBecomeBlanks();
    void typingLimitLeavesProgramTextAlone();
    void trimAndUpperOnKeyRelease();
    void focusSelectsWholeText_data();
    void focusSelectsWholeText();
    void statusHints();
    void messageKindsAndAnswers();
    void dialogHasNoDefaultButtonAndKeepsEsc();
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

void TestFormRules::pastedLineBreaksBecomeBlanks_data() {
    QTest::addColumn<QString>("written"); // by the program, before the paste
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("LF") << "" << -1 << "Via Garibaldi 5\n00100 Roma"
                        << "Via Garibaldi 5 00100 Roma";
    QTest::newRow("CR LF") << "" << -1 << "Via Garibaldi 5\r\n00100 Roma"
                           << "Via Garibaldi 5 00100 Roma";
    QTest::newRow("CR") << "" << -1 << "a\rb"
                        << "a b";
    QTest::newRow("an empty line between") << "" << -1 << "a\r\n\r\nb\n\nc"
                                           << "a  b  c";
    QTest::newRow("vertical tab, form feed") << "" << -1 << "a\vb\fc"
                                             << "a b c";
    QTest::newRow("next line, line and paragraph separators")
        << "" << -1 << QStringLiteral("a\u0085b\u2028c\u2029d") << "a b c d";
    QTest::newRow("a tab stays") << "" << -1 << "a\tb\n"
                                 << "a\tb ";
    // CR LF counts as the one blank it becomes: the block fits the room.
    QTest::newRow("limit") << "" << 5 << "ab\r\ncd"
                           << "ab cd";
    // What the program wrote stays as written, its line break included.
    QTest::newRow("after the program's text") << "x\ny" << -1 << "\r\nz"
                                              << "x\ny z";
}

// Whichever way text is pasted or dropped into a line edit, a line break becomes a blank
// before the edit holds it.
void TestFormRules::pastedLineBreaksBecomeBlanks() {
    QFETCH(QString, written);
    QFETCH(int, limit);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    FieldRules::pastedLineBreaksBecomeBlanks();
    Fields f;
    if (limit >= 0)
        FieldRules::limitTyping(f.a, limit);
    f.show();
    const auto fresh = [&](QLineEdit *edit) {
        edit->setText(written);
        QCOMPARE(edit->text(), written);
        edit->setFocus();
        edit->end(false);
    };
    // Ctrl+V.
    fresh(f.a);
    pasteText(f.a, pasted);
    QCOMPARE(f.a->text(), shown);
    // The context menu's Paste.
    fresh(f.a);
    f.a->paste();
    QCOMPARE(f.a->text(), shown);
    // A drop, into an edit made after the mechanism was in place.
    auto *dropped = new QLineEdit(&f.window);
    dropped->show();
    fresh(dropped);
    QMimeData data;
    data.setText(pasted);
    // A drop goes where the drag entered.
    const QPoint end(dropped->width() - 2, 5);
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dropped, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dropped, &drop);
    QCOMPARE(dropped->text(), shown);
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

QTEST_MAIN(TestFormRules)
#include "tst_formrules.moc"
