#pragma once

#include "common/TextHelpers.h"

#include <QLineEdit>
#include <QList>
#include <QString>

// A record form's one table from its controls (edits and hidden labels) to the fields of
// its record. The form reads it when it shows a record and when it saves one, and takes
// the edits' typing limits from it: the field's width, unless a narrower limit is named.
namespace RecordFields {

// What the keyboard may type into an edit besides the limit.
enum class Keys { Any, Digits, Amount };

template <class FieldId> struct Binding {
    QWidget *control;
    FieldId field;
    Keys keys = Keys::Any;
    int narrowerLimit = 0; // 0: the field's width
};

// The table's edits, without its hidden labels.
template <class FieldId> QList<QLineEdit *> edits(const QList<Binding<FieldId>> &table) {
    QList<QLineEdit *> found;
    for (const Binding<FieldId> &binding : table)
        if (auto *edit = qobject_cast<QLineEdit *>(binding.control))
            found.append(edit);
    return found;
}

// The text of an edit or a label.
QString text(const QWidget *control);
void setText(QWidget *control, const QString &text);
// Gives an edit its typing rule; a label takes none.
void limitTyping(QWidget *control, Keys keys, int limit);

template <class Record, class FieldId> void limitTyping(const QList<Binding<FieldId>> &table) {
    for (const Binding<FieldId> &binding : table)
        limitTyping(binding.control, binding.keys,
                    binding.narrowerLimit ? binding.narrowerLimit
                                          : Record::field(binding.field).width);
}

// Field texts are shown trimmed, as the archive's writer stores them.
template <class Record, class FieldId>
void show(const QList<Binding<FieldId>> &table, const Record &record) {
    for (const Binding<FieldId> &binding : table)
        setText(binding.control, trimProgram(record.text(binding.field)));
}

// The controls' texts into the record's fields, trimmed or as they stand.
enum class Trim { No, Yes };
template <class Record, class FieldId>
void fill(const QList<Binding<FieldId>> &table, Record &record, Trim trim) {
    for (const Binding<FieldId> &binding : table) {
        const QString shown = text(binding.control);
        record.text(binding.field) = trim == Trim::Yes ? trimProgram(shown) : shown;
    }
}

} // namespace RecordFields
