#pragma once

class QWidget;

// The message of a record form's successful save, the same for members and movements.
namespace RecordSaved {

// An existing record was rewritten, or a new one added at the end of the archive.
void report(QWidget *form, bool existing);

} // namespace RecordSaved
