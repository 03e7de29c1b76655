/*
 * Builds the exact bytes of the spreadsheet export's table rows and reads a PDF's text through
 * pdftotext. exportDataRow chooses each cell's opening tag from its text and column, then appends
 * the text unchanged and the closing tag. An amount or date cell can therefore show one text while
 * carrying a different value.
 */
#include "support/Exports.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

QByteArray exportAmountCell(const QByteArray &value) {
    return "<td style=\"text-align: left; mso-number-format:'0\\.00';\" x:num=\"" + value +
           "\" sdval=\"" + value + "\" sdnum=\"1033;0;0.00\">";
}

QByteArray exportDateCell(int serial) {
    const QByteArray value = QByteArray::number(serial);
    return "<td style=\"text-align: left; mso-number-format:'dd\\/mm\\/yyyy';\" x:num=\"" + value +
           "\" sdval=\"" + value + "\" sdnum=\"1040;1040;GG/MM/AAAA\">";
}

QByteArray exportHeadingRow(const QList<QPair<QByteArray, int>> &headings) {
    QByteArray row = "<tr>";
    for (const auto &[text, width] : headings)
        row += "<td style=\"text-align: left; font-weight: bold;\" width=" +
               QByteArray::number(width) + ">" + text + "</td>";
    return row + "</tr>";
}

QByteArray exportDataRow(const QList<QByteArray> &cells, int columns, int amountColumn,
                         const QList<int> &dateColumns) {
    QByteArray row = "<tr>";
    for (int i = 0; i < columns; ++i) {
        // QList::value gives an empty text past the list's end, so missing cells come out plain.
        const QByteArray text = cells.value(i);
        QByteArray cell = exportTextCell;
        if (text.isEmpty()) {
            cell = exportPlainCell;
        } else if (i == amountColumn) {
            // "+25,50" carries the value 25.50 while the cell still shows "+25,50".
            cell = exportAmountCell(QByteArray(text).replace('+', "").replace(',', '.'));
        } else if (dateColumns.contains(i)) {
            const QDate date =
                QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
            cell = exportDateCell(int(date.toJulianDay() - QDate(1899, 12, 30).toJulianDay()));
        }
        row += cell + text + "</td>";
    }
    return row + "</tr>";
}

QByteArray exportEmptyRows(int rows, int columns) {
    QByteArray text;
    for (int i = 0; i < rows; ++i)
        text += exportDataRow({}, columns, -1, {});
    return text;
}

QString pdfText(const QString &pdf, int page) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"),
                          QStringLiteral("UTF-8")};
    // -f and -l are the first and last page, both set to page.
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    QProcess process;
    // The output name "-" sends the text to standard output, read below.
    process.start(tool, arguments << pdf << QStringLiteral("-"));
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    // Tabs and spaces collapse to one space; line breaks stay.
    return QString::fromUtf8(process.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("[ \t]+")), QStringLiteral(" "));
}
