/*
 * Puts text into a line edit in the two ways besides typing: from the clipboard through the edit's
 * own context menu, and by a drag and drop built from events.
 */
#include "support/Pasting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWindow>

QString pasteFromEditMenu(QLineEdit *edit, const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    QWidget *window = edit->window();
    // The point is mapped into the window because the mouse events go to the window's QWindow.
    const QPoint at = edit->mapTo(window, edit->rect().center());
    // On Linux the menu opens on the press.
    QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return QString();
    // The entry that Qt writes as its translation of "&Paste", then the key.
    const QString entry = QCoreApplication::translate("QLineEdit", "&Paste");
    QAction *paste = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == entry || action->text().startsWith(entry + u'\t'))
            paste = action;
    if (!paste || !paste->isEnabled()) {
        // The menu is closed so that no popup stays open over the test's next steps.
        menu->close();
        return QString();
    }
    const QString shown = paste->text().remove(u'&');
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    return shown;
}

void dropText(QLineEdit *edit, const QString &text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = edit->rect().center();
    // Enter, move and drop go in the order of a real drag, straight to the edit in its own
    // coordinates.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
}
