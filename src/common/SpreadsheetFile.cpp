#include "common/SpreadsheetFile.h"

#include "common/Cp1252.h"
#include "common/SafeWrite.h"
#include "common/TextHelpers.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The bytes 0x80 to 0x9F of Windows-1252 stand for scattered characters; the rest of the
// code page maps to the code points of the same value.
struct HighBytes {
    std::array<char16_t, 32> unicode{};
    HighBytes() {
        for (int b = 0; b < 32; ++b)
            unicode[b] = Cp1252::toUnicode(static_cast<unsigned char>(0x80 + b));
    }
    // The byte for c, or 0 when the code page lacks it.
    unsigned char byteOf(char16_t c) const {
        for (int b = 0; b < 32; ++b)
            if (unicode[b] == c)
                return static_cast<unsigned char>(0x80 + b);
        return 0;
    }
};

const HighBytes &highBytes() {
    static const HighBytes table;
    return table;
}

// The bytes that cannot stand as they are in a cell: the markup characters and the codes
// below 32.
struct Specials {
    std::array<bool, 256> byte{};
    constexpr Specials() {
        for (int c = 0; c < 32; ++c)
            byte[c] = true;
        for (const unsigned char c : {'&', '<', '>', '"'})
            byte[c] = true;
    }
};
constexpr Specials Special;

// The most bytes that one code unit of a text, or one byte of Windows-1252, takes in the
// file: "&quot;", or a numeric reference up to "&#65535;" (a pair of surrogates takes at
// most "&#1114111;" for its two units).
constexpr qsizetype MostPerUnit = 8;

// The file as it is put together: room is made in large steps and filled through a
// pointer, as the file is a hundred bytes or so for every cell of every row.
class ByteSink {
public:
    ByteSink() : buffer(256, Qt::Uninitialized) { base = buffer.data(); }
    // A sink that hands its bytes on in pieces of about chunk bytes instead of keeping them.
    ByteSink(const SafeWrite::PutPiece &put, qsizetype chunk)
        : put(&put), buffer(chunk, Qt::Uninitialized) {
        base = buffer.data();
    }

    // Room for the whole content; a sink that hands its bytes on needs none.
    void reserve(qsizetype bytes) {
        if (!put && bytes > buffer.size())
            grow(bytes);
    }
    // Where the next bytes go, with room for count of them; done() says where they ended.
    char *room(qsizetype count) {
        if (buffer.size() - length < count)
            makeRoom(count);
        return base + length;
    }
    void done(const char *end) { length = end - base; }

    template <qsizetype N> ByteSink &operator+=(const char (&literal)[N]) {
        append(literal, N - 1);
        return *this;
    }
    ByteSink &operator+=(QByteArrayView bytes) {
        append(bytes.data(), bytes.size());
        return *this;
    }
    void append(const char *bytes, qsizetype count) {
        char *to = room(count);
        std::memcpy(to, bytes, size_t(count));
        done(to + count);
    }

    QByteArray take() {
        buffer.truncate(length);
        length = 0;
        return std::move(buffer);
    }
    // Hands on what is left; false when any piece could not be written.
    bool finish() {
        handOn();
        return written;
    }

private:
    void grow(qsizetype size) {
        buffer.resize(size);
        base = buffer.data();
    }
    void makeRoom(qsizetype count) {
        if (put)
            handOn();
        if (buffer.size() - length < count)
            grow(std::max(length + count, buffer.size() + buffer.size() / 2));
    }
    void handOn() {
        if (length > 0 && written)
            written = (*put)(buffer, length);
        base = buffer.data();
        length = 0;
    }

    const SafeWrite::PutPiece *put = nullptr;
    bool written = true;
    QByteArray buffer;
    char *base = nullptr;
    qsizetype length = 0;
};

template <size_t N> char *copy(char *to, const char (&literal)[N]) {
    std::memcpy(to, literal, N - 1);
    return to + N - 1;
}

char *copy(char *to, const char *from, qsizetype count) {
    std::memcpy(to, from, size_t(count));
    return to + count;
}

char *putReference(char *to, char32_t codePoint) {
    char digits[10];
    int count = 0;
    do {
        digits[count++] = char('0' + codePoint % 10);
        codePoint /= 10;
    } while (codePoint > 0);
    *to++ = '&';
    *to++ = '#';
    while (count > 0)
        *to++ = digits[--count];
    *to++ = ';';
    return to;
}

// A byte that cannot stand as it is: its entity or its numeric reference.
char *putSpecial(char *to, unsigned char c) {
    switch (c) {
    case '&':
        return copy(to, "&amp;");
    case '<':
        return copy(to, "&lt;");
    case '>':
        return copy(to, "&gt;");
    case '"':
        return copy(to, "&quot;");
    default:
        return putReference(to, c);
    }
}

// Text made safe inside a cell; room for MostPerUnit bytes per code unit must be there.
char *putEscaped(char *to, QStringView text) {
    const HighBytes &high = highBytes();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 ? Special.byte[c] : false) {
            to = putSpecial(to, static_cast<unsigned char>(c));
        } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *to++ = static_cast<char>(c);
        } else if (const unsigned char b = high.byteOf(c)) {
            *to++ = static_cast<char>(b);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            to = putReference(to, QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
        } else {
            to = putReference(to, c);
        }
    }
    return to;
}

// Bytes that are already Windows-1252 reach the file as they are, but for the markup
// characters and the control codes, as putEscaped writes the same text. Most cells hold
// none of them and are copied whole.
char *putEscaped(char *to, QByteArrayView bytes) {
    const char *plain = bytes.data();
    const char *const end = plain + bytes.size();
    for (const char *c = plain; c < end; ++c) {
        if (!Special.byte[static_cast<unsigned char>(*c)])
            continue;
        to = copy(to, plain, c - plain);
        to = putSpecial(to, static_cast<unsigned char>(*c));
        plain = c + 1;
    }
    return copy(to, plain, end - plain);
}

void appendEscaped(ByteSink &out, QStringView text) {
    out.done(putEscaped(out.room(text.size() * MostPerUnit), text));
}

QByteArrayView trimmedBytes(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && static_cast<unsigned char>(bytes[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= 32)
        --end;
    return bytes.sliced(begin, end - begin);
}

char16_t unit(QStringView text, qsizetype i) {
    return text[i].unicode();
}
char16_t unit(QByteArrayView bytes, qsizetype i) {
    return static_cast<unsigned char>(bytes[i]);
}

// An amount as the program writes it: an optional sign, digits, and decimals after a
// comma. Read alike from a text and from its Windows-1252 bytes.
template <typename Text> bool isAmount(Text text) {
    const auto at = [&text](qsizetype i) { return unit(text, i); };
    qsizetype i = 0;
    if (i < text.size() && (at(i) == u'+' || at(i) == u'-'))
        ++i;
    qsizetype digits = 0;
    bool comma = false;
    for (; i < text.size(); ++i) {
        if (at(i) >= u'0' && at(i) <= u'9') {
            ++digits;
        } else if (at(i) == u',' && !comma && digits > 0) {
            comma = true;
            digits = 0;
        } else {
            return false;
        }
    }
    return digits > 0;
}

// An amount's value as both spreadsheets read it whatever their language: no plus sign, no
// leading zeros, a point for the comma. The text must be an amount (isAmount).
template <typename Text> char *putAmountValue(char *to, Text text) {
    qsizetype i = 0;
    if (unit(text, 0) == u'-')
        *to++ = '-';
    if (unit(text, 0) == u'-' || unit(text, 0) == u'+')
        ++i;
    while (i + 1 < text.size() && unit(text, i) == u'0' && unit(text, i + 1) != u',')
        ++i;
    for (; i < text.size(); ++i)
        *to++ = unit(text, i) == u',' ? '.' : char(unit(text, i));
    return to;
}

// The spreadsheets' serial number of a dd/mm/yyyy date: days since 30/12/1899. Nothing for
// a text that is no such date, or a date before March 1900, where the two spreadsheets
// count differently.
template <typename Text> std::optional<qint64> dateSerial(Text text) {
    if (text.size() != 10 || unit(text, 2) != u'/' || unit(text, 5) != u'/')
        return std::nullopt;
    const auto number = [&text](qsizetype from, qsizetype count) {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            const char16_t c = unit(text, i);
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const int day = number(0, 2);
    const int month = number(3, 2);
    const int year = number(6, 4);
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    constexpr qint64 Epoch = 2415019; // the Julian day of 30/12/1899
    const qint64 serial = QDate(year, month, day).toJulianDay() - Epoch;
    if (serial < 61)
        return std::nullopt;
    return serial;
}

// A text cell for both spreadsheet programs: "@" is the text format in the Excel style and
// in the LibreOffice number format (language 1040, Italian).
const char TextCell[] = "<td style=\"text-align: left; mso-number-format:'\\@';\" "
                        "sdnum=\"1040;0;@\">";
const char PlainCell[] = "<td style=\"text-align: left;\">";
// An amount or a date carries its value beside its text: x:num for Excel, sdval for
// LibreOffice, whose sdnum reads the value in English (a point before the decimals) and
// shows it with two decimals in the spreadsheet's own language. A date's format is given
// in Italian: it is the one that LibreOffice keeps as dd/mm/yyyy in every language.
const char AmountCellStart[] =
    "<td style=\"text-align: left; mso-number-format:'0\\.00';\" x:num=\"";
const char DateCellStart[] =
    "<td style=\"text-align: left; mso-number-format:'dd\\/mm\\/yyyy';\" x:num=\"";
const char ValueMiddle[] = "\" sdval=\"";
const char AmountCellEnd[] = "\" sdnum=\"1033;0;0.00\">";
const char DateCellEnd[] = "\" sdnum=\"1040;1040;GG/MM/AAAA\">";
const char CellEnd[] = "</td>";
constexpr qsizetype CellFrame =
    sizeof DateCellStart + sizeof ValueMiddle + sizeof DateCellEnd + sizeof CellEnd;

// The opening tag of a data cell: its value when it is an amount or a date of a column
// that holds them; a text mark for any other text. An empty cell stays plain: LibreOffice
// carries an empty cell's text format over to the next cell, which would turn an amount
// beside it into text.
template <typename Text>
char *putCellStart(char *to, const SpreadsheetFile::Column &column, Text text) {
    if (text.isEmpty())
        return copy(to, PlainCell);
    if (column.amount && isAmount(text)) {
        char *valueStart = copy(to, AmountCellStart);
        char *valueEnd = putAmountValue(valueStart, text);
        to = copy(valueEnd, ValueMiddle);
        to = copy(to, valueStart, valueEnd - valueStart);
        return copy(to, AmountCellEnd);
    }
    if (column.date) {
        if (const std::optional<qint64> serial = dateSerial(text)) {
            char digits[8];
            char *const end = digits + sizeof digits;
            char *first = end;
            for (qint64 n = *serial; n > 0; n /= 10)
                *--first = char('0' + n % 10);
            to = copy(to, DateCellStart);
            to = copy(to, first, end - first);
            to = copy(to, ValueMiddle);
            to = copy(to, first, end - first);
            return copy(to, DateCellEnd);
        }
    }
    return copy(to, TextCell);
}

// One data cell, its text trimmed and escaped.
inline void appendCell(ByteSink &out, const SpreadsheetFile::Column &column,
                       const SpreadsheetFile::Cell &given) {
    if (given.isBytes) {
        const QByteArrayView bytes = trimmedBytes(given.bytes);
        char *to = out.room(CellFrame + bytes.size() * (MostPerUnit + 2));
        to = putCellStart(to, column, bytes);
        to = given.escapeFree ? copy(to, bytes.data(), bytes.size()) : putEscaped(to, bytes);
        out.done(copy(to, CellEnd));
    } else {
        const QStringView text = trimProgramView(given.text);
        char *to = out.room(CellFrame + text.size() * (MostPerUnit + 2));
        to = putCellStart(to, column, text);
        to = putEscaped(to, text);
        out.done(copy(to, CellEnd));
    }
}

void appendHead(ByteSink &out, const SpreadsheetFile::Layout &layout) {
    out += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
           "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
           "xmlns=\"http://www.w3.org/TR/REC-html40\">";
    out += "<head>";
    out += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
    out += "<!--[if gte mso 9]><xml>";
    out += "<x:ExcelWorkbook>";
    out += "<x:ExcelWorksheets>";
    out += "<x:ExcelWorksheet>";
    out += "<x:Name>";
    appendEscaped(out, layout.worksheetName);
    out += "</x:Name>";
    out += "<x:WorksheetOptions>";
    out += "<x:Selected/>";
    out += "<x:Panes>";
    out += "<x:Pane>";
    out += "<x:Number>1</x:Number>";
    out += "<x:ActiveRow>3</x:ActiveRow>";
    out += "</x:Pane>";
    out += "</x:Panes>";
    out += "<x:ProtectContents>False</x:ProtectContents>";
    out += "<x:ProtectObjects>False</x:ProtectObjects>";
    out += "<x:ProtectScenarios>False</x:ProtectScenarios>";
    out += "</x:WorksheetOptions>";
    out += "</x:ExcelWorksheet>";
    out += "</x:ExcelWorksheets>";
    out += "</x:ExcelWorkbook>";
    out += "</xml><![endif]-->";
    out += "</head>";
    out += "<body>";
    out += "<table x:str>";

    out += "<tr>";
    for (const SpreadsheetFile::Column &column : layout.columns) {
        out += "<td style=\"text-align: left; font-weight: bold;\" width=";
        out += QByteArray::number(column.width);
        out += ">";
        appendEscaped(out, column.heading);
        out += "</td>";
    }
    out += "</tr>";
}

void appendTail(ByteSink &out) {
    out += "</table>";
    out += "</body>";
    out += "</html>";
}

// Room for cells of 128 bytes, tag included, so that a file kept whole is never moved as it
// grows (a move holds the old and the new copy at once); pages of the room that are never
// written cost no memory.
qsizetype roomFor(const SpreadsheetFile::Layout &layout, int rowCount) {
    return 1024 + qsizetype(rowCount + 1) * (9 + layout.columns.size() * 128);
}

// The whole file, each cell taken as it is written.
void buildInto(ByteSink &out, const SpreadsheetFile::Layout &layout, int rowCount,
               const SpreadsheetFile::CellText &cell) {
    out.reserve(roomFor(layout, rowCount));
    appendHead(out, layout);
    for (int row = 0; row < rowCount; ++row) {
        out += "<tr>";
        for (const SpreadsheetFile::Column &column : layout.columns)
            appendCell(out, column, cell(row, column.gridColumn));
        out += "</tr>";
    }
    appendTail(out);
}

// The whole file, the cells taken a row at a time.
void buildRowsInto(ByteSink &out, const SpreadsheetFile::Layout &layout, int rowCount,
                   const SpreadsheetFile::RowText &rowText) {
    out.reserve(roomFor(layout, rowCount));
    appendHead(out, layout);
    std::vector<SpreadsheetFile::Cell> cells(size_t(layout.columns.size()));
    for (int row = 0; row < rowCount; ++row) {
        rowText(row, cells.data());
        out += "<tr>";
        for (qsizetype i = 0; i < layout.columns.size(); ++i)
            appendCell(out, layout.columns[i], cells[size_t(i)]);
        out += "</tr>";
    }
    appendTail(out);
}

// Pieces of the file as it is written: large enough that the writes are few, small enough
// that a few of them in memory are little beside the grid. Writes of several megabytes made
// the kernel stall now and then for 150 to 250 ms while it found room for them in the page
// cache; a megabyte at a time never did.
constexpr qsizetype PieceSize = 1 << 20;

} // namespace

namespace SpreadsheetFile {

QByteArray escaped(QStringView text) {
    ByteSink out;
    appendEscaped(out, text);
    return out.take();
}

bool needsEscaping(QByteArrayView cp1252) {
    const char *at = cp1252.data();
    const char *const end = at + cp1252.size();
#if defined(__SSE2__)
    // Sixteen bytes at a time: below 32 (unsigned), or one of the four markup characters.
    const __m128i controls = _mm_set1_epi8(31);
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i ampersand = _mm_set1_epi8('&');
    const __m128i less = _mm_set1_epi8('<');
    const __m128i greater = _mm_set1_epi8('>');
    for (; end - at >= 16; at += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const __m128i found = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(x, controls), x), _mm_cmpeq_epi8(x, quote)),
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, ampersand), _mm_cmpeq_epi8(x, less)),
                         _mm_cmpeq_epi8(x, greater)));
        if (_mm_movemask_epi8(found) != 0)
            return true;
    }
#endif
    bool found = false;
    for (; at < end; ++at)
        found |= Special.byte[static_cast<unsigned char>(*at)];
    return found;
}

QByteArray build(const Layout &layout, int rowCount, const CellText &cell) {
    ByteSink out;
    buildInto(out, layout, rowCount, cell);
    return out.take();
}

bool write(const QString &path, const Layout &layout, int rowCount, const CellText &cell,
           QString *error) {
    // Written as it is made, a few megabytes at a time: the file of a large archive is
    // never whole in memory.
    return SafeWrite::writeFile(
        path,
        [&](const SafeWrite::PutPiece &put) {
            ByteSink out(put, PieceSize);
            buildInto(out, layout, rowCount, cell);
            return out.finish();
        },
        error);
}

bool writeRows(const QString &path, const Layout &layout, int rowCount, const RowText &rowText,
               QString *error) {
    return SafeWrite::writeFile(
        path,
        [&](const SafeWrite::PutPiece &put) {
            ByteSink out(put, PieceSize);
            buildRowsInto(out, layout, rowCount, rowText);
            return out.finish();
        },
        error);
}

} // namespace SpreadsheetFile
