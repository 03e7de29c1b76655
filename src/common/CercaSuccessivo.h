#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// The find-next of the list windows: the button "Trova" walks the rows for the key typed.

// The six kinds of list window. Each kind keeps its own last key for the whole run of the
// program, shared by all its windows.
enum class ListKind {
    TrovaAnagrafica,
    Sospesi,
    Scadute,
    TrovaMovimenti,
    SospesiMov,
    Ziziduze,
};

namespace FindKeys {

// The last key used by windows of this kind, lower-cased (A-Z only); empty at start.
QString &last(ListKind kind);
// What the list windows but the journal report do each time they are shown.
void clear(ListKind kind);

} // namespace FindKeys

struct FindResult {
    // False when the list has no rows: the window tells the user, nothing else changes.
    bool applicable = true;
    // The row selected afterwards: the match, or the row selected before (the first row
    // when none was).
    qsizetype selected = -1;
    bool found = false;
};

// One click of "Trova" over rowCount rows whose texts rowText gives, with the row selected
// now (-1 for none) and the key as typed (not trimmed). A key that differs from lastKey
// starts at the first row and tests it first; the same key again continues after the
// selected row and wraps from the last row to the first, coming back to the selected row
// last. A row matches when it contains the key, the letters A-Z folded; an empty key
// matches nothing. Unless the list is empty the key then becomes lastKey.
FindResult CercaSuccessivo(qsizetype rowCount, const std::function<QStringView(qsizetype)> &rowText,
                           qsizetype selected, QStringView typedKey, QString &lastKey);
