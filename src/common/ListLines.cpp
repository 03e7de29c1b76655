#include "common/ListLines.h"

#include "common/Cp1252.h"
#include "common/TextHelpers.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace {

// Each byte's place in the order of the lists: the character it stands for, with A-Z
// folded to a-z, ranked among all such characters from 1; 0 stands for the end of a line,
// so that a line sorts before any longer line it begins.
std::array<quint8, 256> buildRanks() {
    std::array<char16_t, 256> folded{};
    for (int b = 0; b < 256; ++b) {
        char16_t c = Cp1252::toUnicode(static_cast<unsigned char>(b));
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        folded[b] = c;
    }
    std::array<char16_t, 256> values = folded;
    std::sort(values.begin(), values.end());
    const auto last = std::unique(values.begin(), values.end());
    std::array<quint8, 256> ranks{};
    for (int b = 0; b < 256; ++b)
        ranks[b] = static_cast<quint8>(
            1 + (std::lower_bound(values.begin(), last, folded[b]) - values.begin()));
    return ranks;
}

const std::array<quint8, 256> Ranks = buildRanks();

inline quint8 rankAt(QByteArrayView bytes, qsizetype i) {
    return i < bytes.size() ? Ranks[static_cast<unsigned char>(bytes[i])] : 0;
}

// The first sixteen ranked bytes of a line as two numbers that compare as the bytes do:
// most pairs of lines are ordered by these alone.
struct SortKey {
    quint64 head = 0;
    quint64 next = 0;
    quint32 line = 0;
};

quint64 packRanks(QByteArrayView bytes, qsizetype from) {
    quint64 packed = 0;
    for (qsizetype i = from; i < from + 8; ++i)
        packed = (packed << 8) | rankAt(bytes, i);
    return packed;
}

int compareFrom(QByteArrayView a, QByteArrayView b, qsizetype from) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = from; i < n; ++i) {
        const quint8 ra = Ranks[static_cast<unsigned char>(a[i])];
        const quint8 rb = Ranks[static_cast<unsigned char>(b[i])];
        if (ra != rb)
            return ra < rb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

LineList::LineList(std::initializer_list<ListLine> lines) {
    for (const ListLine &line : lines)
        append(line);
}

void LineList::clear() {
    m_bytes.clear();
    m_ends.clear();
    m_records.clear();
}

void LineList::reserve(qsizetype lines, qsizetype bytes) {
    m_bytes.reserve(bytes);
    m_ends.reserve(lines);
    m_records.reserve(lines);
}

void LineList::endLine(int record) {
    m_ends.append(quint32(m_bytes.size()));
    m_records.append(record);
}

void LineList::append(QByteArrayView bytes, int record) {
    m_bytes.append(bytes);
    endLine(record);
}

void LineList::append(const ListLine &line) {
    append(Cp1252::encode(line.text), line.record);
}

QByteArrayView LineList::bytes(qsizetype i) const {
    const quint32 begin = i == 0 ? 0 : m_ends.at(i - 1);
    return QByteArrayView(m_bytes).sliced(begin, m_ends.at(i) - begin);
}

QString LineList::text(qsizetype i) const {
    return Cp1252::decode(bytes(i));
}

QStringList LineList::texts() const {
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(text(i));
    return out;
}

QList<ListLine> LineList::lines() const {
    QList<ListLine> out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}

void LineList::sort() {
    const qsizetype n = size();
    std::vector<SortKey> keys(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        const QByteArrayView line = bytes(i);
        keys[size_t(i)] = {packRanks(line, 0), packRanks(line, 8), quint32(i)};
    }
    // Equal lines are ordered by their place in the list, which makes the sort stable.
    std::sort(keys.begin(), keys.end(), [this](const SortKey &a, const SortKey &b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (a.next != b.next)
            return a.next < b.next;
        const int rest = compareFrom(bytes(a.line), bytes(b.line), 16);
        return rest != 0 ? rest < 0 : a.line < b.line;
    });

    LineList sorted;
    sorted.reserve(n, m_bytes.size());
    for (const SortKey &key : keys)
        sorted.append(bytes(key.line), m_records.at(key.line));
    *this = std::move(sorted);
}

namespace ListLines {

int compareBytes(QByteArrayView a, QByteArrayView b) {
    return compareFrom(a, b, 0);
}

QByteArrayView trimmedField(QByteArrayView record, FieldSpec field) {
    if (qsizetype(field.offset) + 1 + field.width > record.size())
        throw std::out_of_range("field outside its record");
    const int length = std::min<int>(static_cast<unsigned char>(record[field.offset]), field.width);
    qsizetype begin = field.offset + 1;
    qsizetype end = begin + length;
    while (begin < end && isBlank(record[begin]))
        ++begin;
    while (end > begin && isBlank(record[end - 1]))
        --end;
    return record.sliced(begin, end - begin);
}

void appendColumn(QByteArray &out, QByteArrayView record, FieldSpec field, int width) {
    const QByteArrayView text = trimmedField(record, field);
    if (text.size() >= width) {
        out.append(text.first(width));
    } else {
        out.append(text);
        out.append(width - text.size(), ' ');
    }
}

void appendTrimmed(QByteArray &out, QByteArrayView record, FieldSpec field) {
    out.append(trimmedField(record, field));
}

QString column(QStringView text, int width) {
    QString out = TrimProgram(text);
    if (out.size() > width)
        out.truncate(width);
    else
        out += QString(width - out.size(), QLatin1Char(' '));
    return out;
}

QString countText(qsizetype rows) {
    return QStringLiteral("Il presente riepilogo contiene ") + QString::number(rows) +
           QStringLiteral(" schede.");
}

} // namespace ListLines
