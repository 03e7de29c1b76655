#include "common/SpreadsheetFile.h"

#include "common/Cp1252.h"
#include "common/SafeWrite.h"

#include <algorithm>
#include <array>
#include <cstring>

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

// The file as it is put together: appending is a copy into room made in large steps, as the
// file is a hundred bytes or so for every cell of every row.
class ByteSink {
public:
    ByteSink() = default;
    // A sink that hands its bytes on in pieces of about chunk bytes instead of keeping them.
    ByteSink(const SafeWrite::PutPiece &put, qsizetype chunk) : put(&put), chunk(chunk) {
        buffer.resize(chunk);
    }

    // Room for the whole content; a sink that hands its bytes on needs none.
    void reserve(qsizetype bytes) {
        if (!put && bytes > buffer.size())
            buffer.resize(bytes);
    }
    template <qsizetype N> ByteSink &operator+=(const char (&literal)[N]) {
        append(literal, N - 1);
        return *this;
    }
    ByteSink &operator+=(char c) {
        append(&c, 1);
        return *this;
    }
    ByteSink &operator+=(QByteArrayView bytes) {
        append(bytes.data(), bytes.size());
        return *this;
    }
    void append(const char *bytes, qsizetype count) {
        if (put && length + count > chunk)
            handOn();
        if (length + count > buffer.size())
            buffer.resize(std::max(length + count, buffer.size() + buffer.size() / 2));
        std::memcpy(buffer.data() + length, bytes, size_t(count));
        length += count;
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
    void handOn() {
        if (length > 0 && written)
            written = (*put)(QByteArrayView(buffer.constData(), length));
        length = 0;
    }

    const SafeWrite::PutPiece *put = nullptr;
    qsizetype chunk = 0;
    bool written = true;
    QByteArray buffer;
    qsizetype length = 0;
};

void appendReference(ByteSink &out, char32_t codePoint) {
    out += "&#";
    out += QByteArray::number(static_cast<uint>(codePoint));
    out += ';';
}

void appendEscaped(ByteSink &out, QStringView text) {
    const HighBytes &high = highBytes();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'&':
            out += "&amp;";
            continue;
        case u'<':
            out += "&lt;";
            continue;
        case u'>':
            out += "&gt;";
            continue;
        case u'"':
            out += "&quot;";
            continue;
        default:
            break;
        }
        if (c < 32) {
            appendReference(out, c);
        } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
        } else if (const unsigned char b = high.byteOf(c)) {
            out += static_cast<char>(b);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            appendReference(out, QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
        } else {
            appendReference(out, c);
        }
    }
}

// Leading and trailing characters of code 32 or less removed, as the program trims.
QStringView trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

// Bytes that are already Windows-1252 reach the file as they are, but for the markup
// characters and the control codes, as appendEscaped writes the same text.
void appendEscapedBytes(ByteSink &out, QByteArrayView bytes) {
    qsizetype plain = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        const char *entity = nullptr;
        switch (c) {
        case '&':
            entity = "&amp;";
            break;
        case '<':
            entity = "&lt;";
            break;
        case '>':
            entity = "&gt;";
            break;
        case '"':
            entity = "&quot;";
            break;
        default:
            if (c >= 32)
                continue;
        }
        out += bytes.sliced(plain, i - plain);
        if (entity)
            out += QByteArrayView(entity);
        else
            appendReference(out, c);
        plain = i + 1;
    }
    out += bytes.sliced(plain);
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

// A text cell for both spreadsheet programs: "@" is the text format in the Excel style and
// in the LibreOffice number format (language 1040, Italian).
const char TextCell[] = "<td style=\"text-align: left; mso-number-format:'\\@';\" "
                        "sdnum=\"1040;0;@\">";
const char PlainCell[] = "<td style=\"text-align: left;\">";

// An empty cell stays plain: LibreOffice carries an empty cell's text format over to the
// next cell, which would turn an amount beside it into text.
QByteArrayView cellStart(const SpreadsheetFile::Column &column, const SpreadsheetFile::Cell &cell) {
    const bool empty = cell.isBytes ? cell.bytes.isEmpty() : cell.text.isEmpty();
    const bool amount =
        column.amount && (cell.isBytes ? isAmount(cell.bytes) : isAmount(cell.text));
    return empty || amount ? QByteArrayView(PlainCell) : QByteArrayView(TextCell);
}

// The cell's text, or its bytes, without the codes of 32 and below at both ends.
SpreadsheetFile::Cell trimmedCell(const SpreadsheetFile::Cell &cell) {
    return cell.isBytes ? SpreadsheetFile::Cell::fromBytes(trimmedBytes(cell.bytes))
                        : SpreadsheetFile::Cell(trimmed(cell.text));
}

// The trimmed cell, escaped.
void appendCell(ByteSink &out, const SpreadsheetFile::Cell &cell) {
    if (cell.isBytes)
        appendEscapedBytes(out, cell.bytes);
    else
        appendEscaped(out, cell.text);
}

} // namespace

namespace SpreadsheetFile {

QByteArray escaped(QStringView text) {
    ByteSink out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out.take();
}

namespace {

void buildInto(ByteSink &out, const Layout &layout, int rowCount, const CellText &cell) {
    // Room for cells of 128 bytes, tag included, so that the file is never moved as it
    // grows (a move holds the old and the new copy at once); pages of the room that are
    // never written cost no memory.
    out.reserve(1024 + qsizetype(rowCount + 1) * (9 + layout.columns.size() * 128));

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
    for (const Column &column : layout.columns) {
        out += "<td style=\"text-align: left; font-weight: bold;\" width=";
        out += QByteArray::number(column.width);
        out += '>';
        appendEscaped(out, column.heading);
        out += "</td>";
    }
    out += "</tr>";

    for (int row = 0; row < rowCount; ++row) {
        out += "<tr>";
        for (const Column &column : layout.columns) {
            const Cell text = trimmedCell(cell(row, column.gridColumn));
            out += cellStart(column, text);
            appendCell(out, text);
            out += "</td>";
        }
        out += "</tr>";
    }

    out += "</table>";
    out += "</body>";
    out += "</html>";
}

} // namespace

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
            ByteSink out(put, 4 << 20);
            buildInto(out, layout, rowCount, cell);
            return out.finish();
        },
        error);
}

} // namespace SpreadsheetFile
