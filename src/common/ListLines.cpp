#include "common/ListLines.h"

#include "common/Cp1252.h"
#include "common/TextHelpers.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <thread>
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

quint64 packRanks(QByteArrayView bytes, qsizetype from) {
    quint64 packed = 0;
    if (from + 8 <= bytes.size()) {
        const auto *at = reinterpret_cast<const unsigned char *>(bytes.data()) + from;
        for (int i = 0; i < 8; ++i)
            packed = (packed << 8) | Ranks[at[i]];
        return packed;
    }
    for (qsizetype i = from; i < from + 8; ++i)
        packed = (packed << 8) | rankAt(bytes, i);
    return packed;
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
    m_order.clear();
}

void LineList::reserve(qsizetype lines, qsizetype bytes) {
    m_bytes.reserve(bytes);
    m_ends.reserve(lines);
    m_records.reserve(lines);
}

void LineList::endLine(int record) {
    if (!m_order.isEmpty())
        m_order.append(quint32(m_records.size()));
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

void LineList::reserveForArchive(const QString &path, int recordSize, qsizetype bytesPerLine) {
    const qsizetype records = QFileInfo(path).size() / recordSize;
    reserve(records, records * bytesPerLine);
}

QByteArrayView LineList::stored(qsizetype line) const {
    const quint32 begin = line == 0 ? 0 : m_ends.at(line - 1);
    return QByteArrayView(m_bytes).sliced(begin, m_ends.at(line) - begin);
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
    for (qsizetype i = 0; i < n; ++i)
        keys[size_t(i)].line = quint32(i);
    // Every line is compared by its first bytes, then only the lines that tie on them by
    // the bytes after.
    sortFrom(keys.data(), keys.data() + n, 0);

    // The lines stay where they are stored; only their order is kept.
    QList<quint32> order;
    order.reserve(n);
    for (const SortKey &key : keys)
        order.append(quint32(place(key.line)));
    m_order = std::move(order);
}

// Orders lines whose first depth bytes are all alike by their next 24 bytes, then each run
// that ties on those by the 24 after, and so on: every comparison is one of three numbers,
// however long the prefixes the lines share. Equal lines are ordered by their place in the
// list, which makes the sort stable.
void LineList::sortFrom(SortKey *begin, SortKey *end, qsizetype depth) const {
    const auto less = [](const SortKey &a, const SortKey &b) {
        for (int w = 0; w < SortKey::Words; ++w)
            if (a.words[w] != b.words[w])
                return a.words[w] < b.words[w];
        return a.line < b.line;
    };
    // A long list's two halves are keyed and sorted at once on two threads, then merged:
    // the keys order every line apart (equal words by place), so the result is the same.
    const qsizetype count = end - begin;
    std::thread second;
    SortKey *middle = end;
    bool secondLonger = false;
    if (count >= ParallelLines) {
        try {
            second = std::thread([&, half = begin + count / 2] {
                secondLonger = makeKeys(half, end, depth);
                std::sort(half, end, less);
            });
            middle = begin + count / 2;
        } catch (const std::system_error &) {
            // No thread to be had: the whole run is sorted here.
        }
    }
    bool longer = makeKeys(begin, middle, depth);
    std::sort(begin, middle, less);
    if (second.joinable()) {
        second.join();
        longer = longer || secondLonger;
        std::inplace_merge(begin, middle, end, less);
    }
    if (!longer)
        return;
    const auto tie = [](const SortKey &a, const SortKey &b) {
        return std::equal(std::begin(a.words), std::end(a.words), std::begin(b.words));
    };
    for (SortKey *run = begin; run != end;) {
        SortKey *after = run + 1;
        while (after != end && tie(*after, *run))
            ++after;
        if (after - run > 1)
            sortFrom(run, after, depth + SortKey::Bytes);
        run = after;
    }
}

// Sets each key's words to its line's ranked bytes from depth on; true when some line goes
// on beyond them.
bool LineList::makeKeys(SortKey *begin, SortKey *end, qsizetype depth) const {
    // The lines of a deeper run lie scattered in the buffer: ask for each a few keys ahead,
    // so that the memory is read while the keys before it are made.
    constexpr qsizetype Ahead = 8;
    const qsizetype count = end - begin;
    const char *data = m_bytes.constData();
    const auto start = [this](quint32 line) { return line == 0 ? quint32(0) : m_ends[line - 1]; };
    bool longer = false;
    for (qsizetype k = 0; k < count; ++k) {
        if (k + Ahead < count)
            __builtin_prefetch(data + start(quint32(place(begin[k + Ahead].line))) + depth);
        SortKey &key = begin[k];
        const QByteArrayView line = bytes(key.line);
        for (int w = 0; w < SortKey::Words; ++w)
            key.words[w] = packRanks(line, depth + 8 * w);
        longer = longer || line.size() > depth + SortKey::Bytes;
    }
    return longer;
}

namespace ListLines {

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

LineWriter::LineWriter(QByteArray &out) : out(out), start(out.size()) {
    if (out.capacity() < start + Capacity)
        out.reserve(std::max(2 * out.capacity(), start + Capacity));
    out.resize(start + Capacity);
    at = out.data() + start;
}

LineWriter::~LineWriter() {
    out.resize(start + length);
}

void LineWriter::put(const char *bytes, qsizetype count) {
    count = std::min(count, Capacity - length);
    std::memcpy(at + length, bytes, size_t(count));
    length += count;
}

void LineWriter::column(QByteArrayView record, FieldSpec field, int width) {
    const QByteArrayView text = trimmedField(record, field);
    const qsizetype shown = std::min<qsizetype>(text.size(), width);
    put(text.data(), shown);
    const qsizetype blanks = std::min(width - shown, Capacity - length);
    std::memset(at + length, ' ', size_t(blanks));
    length += blanks;
}

void LineWriter::trimmed(QByteArrayView record, FieldSpec field) {
    const QByteArrayView text = trimmedField(record, field);
    put(text.data(), text.size());
}

QString column(QStringView text, int width) {
    QString out = trimProgram(text);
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
