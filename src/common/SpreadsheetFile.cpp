#include "common/SpreadsheetFile.h"

#include "common/Cp1252.h"
#include "common/SafeWrite.h"

#include <array>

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

void appendReference(QByteArray &out, char32_t codePoint) {
    out += "&#";
    out += QByteArray::number(static_cast<uint>(codePoint));
    out += ';';
}

void appendEscaped(QByteArray &out, QStringView text) {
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

// An amount as the program writes it: an optional sign, digits, and decimals after a
// comma.
bool isAmount(QStringView text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    bool comma = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= u'0' && text[i] <= u'9') {
            ++digits;
        } else if (text[i] == u',' && !comma && digits > 0) {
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
const char *cellStart(const SpreadsheetFile::Column &column, QStringView text) {
    return text.isEmpty() || (column.amount && isAmount(text)) ? PlainCell : TextCell;
}

} // namespace

namespace SpreadsheetFile {

QByteArray escaped(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

QByteArray build(const Layout &layout, int rowCount, const CellText &cell) {
    QByteArray out;
    out.reserve(1024 + qsizetype(rowCount + 1) * (9 + layout.columns.size() * 40));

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
            const QStringView text = trimmed(cell(row, column.gridColumn));
            out += cellStart(column, text);
            appendEscaped(out, text);
            out += "</td>";
        }
        out += "</tr>";
    }

    out += "</table>";
    out += "</body>";
    out += "</html>";
    return out;
}

bool write(const QString &path, const Layout &layout, int rowCount, const CellText &cell,
           QString *error) {
    return SafeWrite::writeFile(path, build(layout, rowCount, cell), error);
}

} // namespace SpreadsheetFile
