#include "support/Exports.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

const QByteArray exportTextCell =
    "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
const QByteArray exportPlainCell = "<td style=\"text-align: left;\">";

QByteArray exportHeadingRow(const QList<QPair<QByteArray, int>> &headings) {
    QByteArray row = "<tr>";
    for (const auto &[text, width] : headings)
        row += "<td style=\"text-align: left; font-weight: bold;\" width=" +
               QByteArray::number(width) + ">" + text + "</td>";
    return row + "</tr>";
}

QByteArray exportDataRow(const QList<QByteArray> &cells, int columns, int amountColumn) {
    QByteArray row = "<tr>";
    for (int i = 0; i < columns; ++i) {
        const QByteArray text = cells.value(i);
        row += (i == amountColumn || text.isEmpty() ? exportPlainCell : exportTextCell) + text +
               "</td>";
    }
    return row + "</tr>";
}

QString pdfText(const QString &pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                         pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("[ \t]+")), QStringLiteral(" "));
}
