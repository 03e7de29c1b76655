#pragma once

#include <QString>

class QWidget;

// The messages of a record form's Duplica button, the same for members and movements.
namespace RecordDuplicate {

// Only a record that is in the archive can be duplicated: with none shown (an empty number)
// the user is told so, and false comes back.
bool allowed(QWidget *form, const QString &shownNumber);

// Tells the user that the copy can now be edited and then saved as a new record.
void ready(QWidget *form);

} // namespace RecordDuplicate
