#pragma once

#include "common/RecordCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <iterator>

// One row of a list window: the fixed-column text that the user sees and the number of the
// archive record it was built from, so that a double-click loads exactly that record even
// when two records give the same text. Rows that stand for no record (the journal report)
// carry 0.
struct ListLine {
    QString text;
    int record = 0;

    bool operator==(const ListLine &other) const = default;
};

// The rows of a list window, held compactly: every line's Windows-1252 bytes in one shared
// buffer beside its record number. A line's text is made only when it is shown, printed or
// searched, so a list of a hundred thousand records costs about a hundred bytes a line.
// Lines are built from record fields and plain ASCII, so their bytes always decode to the
// text the user sees.
class LineList {
public:
    LineList() = default;
    // Lines given as texts; a character that Windows-1252 lacks is stored as '?'.
    LineList(std::initializer_list<ListLine> lines);

    qsizetype size() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    void clear();
    void reserve(qsizetype lines, qsizetype bytes);
    // Room for the lines of an archive file of that many records, so that a list of most
    // of the archive is built without moving its lines as it grows. Untouched room costs
    // no memory.
    void reserveForArchive(const QString &path, int recordSize, qsizetype bytesPerLine);

    // Appending straight into the shared buffer: write the line's bytes at the end of
    // buffer(), then end the line with its record number.
    QByteArray &buffer() { return m_bytes; }
    void endLine(int record);
    void append(QByteArrayView bytes, int record);
    void append(const ListLine &line);

    QByteArrayView bytes(qsizetype i) const { return stored(place(i)); }
    QString text(qsizetype i) const;
    int record(qsizetype i) const { return m_records.at(place(i)); }
    ListLine at(qsizetype i) const { return {text(i), record(i)}; }
    ListLine operator[](qsizetype i) const { return at(i); }
    ListLine first() const { return at(0); }
    ListLine last() const { return at(size() - 1); }

    QStringList texts() const;
    QList<ListLine> lines() const;
    operator QList<ListLine>() const { return lines(); }

    // Ascending by text, the letters A-Z compared without regard to case and every other
    // character by its code. Stable: rows that compare equal keep their order, so equal
    // lines stay in file order.
    void sort();

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ListLine;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = ListLine;

        const_iterator(const LineList *list, qsizetype i) : list(list), i(i) {}
        ListLine operator*() const { return list->at(i); }
        const_iterator &operator++() {
            ++i;
            return *this;
        }
        bool operator==(const const_iterator &other) const = default;

    private:
        const LineList *list;
        qsizetype i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // 24 ranked bytes of a line, from some depth on, as three numbers that compare as the
    // bytes do.
    struct SortKey {
        static constexpr int Words = 3;
        static constexpr qsizetype Bytes = 8 * Words;
        quint64 words[Words] = {};
        quint32 line = 0;
    };
    // From this many lines on, a run is sorted on two threads.
    static constexpr qsizetype ParallelLines = 32768;
    void sortFrom(SortKey *begin, SortKey *end, qsizetype depth) const;
    bool makeKeys(SortKey *begin, SortKey *end, qsizetype depth) const;

    // Line i of the list is the place(i)-th line stored.
    qsizetype place(qsizetype i) const { return m_order.isEmpty() ? i : m_order.at(i); }
    QByteArrayView stored(qsizetype line) const;

    QByteArray m_bytes;
    // Where each stored line ends in m_bytes; a line starts where the one before it ends.
    QList<quint32> m_ends;
    QList<int> m_records;
    // The stored lines in list order once sorted; empty while the list is in the order the
    // lines were added.
    QList<quint32> m_order;
};

namespace ListLines {

// A field's stored bytes with codes 32 and below removed at both ends; a length byte above
// the width reads as the width.
QByteArrayView trimmedField(QByteArrayView record, FieldSpec field);

// One line put together straight from a record's bytes, piece by piece, at the end of a
// buffer (a LineList's, or any other): room for the longest line is made once, the pieces
// are copied into it, and the buffer is cut to the line when the writer goes.
class LineWriter {
public:
    explicit LineWriter(QByteArray &out);
    ~LineWriter();
    LineWriter(const LineWriter &) = delete;
    LineWriter &operator=(const LineWriter &) = delete;

    template <qsizetype N> void text(const char (&literal)[N]) { put(literal, N - 1); }
    // The trimmed field, padded with blanks or cut to its width.
    void column(QByteArrayView record, FieldSpec field, int width);
    // The whole trimmed field, neither padded nor cut.
    void trimmed(QByteArrayView record, FieldSpec field);

    // The line written so far.
    QByteArrayView line() const { return QByteArrayView(at, length); }

private:
    void put(const char *bytes, qsizetype count);

    // Longer than any line: the widest is a member's, 100 characters and notes of 250.
    static constexpr qsizetype Capacity = 1024;
    QByteArray &out;
    qsizetype start;
    char *at;
    qsizetype length = 0;
};

// One fixed-width column of a list line: the text trimmed, then padded with blanks on the
// right or cut to its first width characters.
QString column(QStringView text, int width);

// The count label of the search windows: "Il presente riepilogo contiene N schede."; the
// plural stays for 0 and 1.
QString countText(qsizetype rows);

} // namespace ListLines
