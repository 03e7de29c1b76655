#include "common/ListReport.h"

#include "common/FormatSettings.h"

#include <algorithm>

namespace {

using ReportUnits::toMm;

constexpr qreal Margin = 10;
constexpr qreal PageHeight = 210;
constexpr qreal Bottom = PageHeight - Margin;
// Bands and memos of the design, in report units.
constexpr qreal TitleBand = 30.23624;
constexpr qreal FooterBand = 30.23624;
constexpr qreal BandExtra = 10;
// One line of the body.
constexpr qreal LineUnits = 12.822;

const QColor SlateGrey(0x70, 0x80, 0x90);

ReportFont verdanaBold(qreal points) {
    return ReportFont{QStringLiteral("Verdana"), points, true, false};
}

ReportFont courier() {
    return ReportFont{QStringLiteral("Courier New"), 8, false, true};
}

qreal lineMm() {
    return toMm(LineUnits);
}

} // namespace

namespace ListReport {

ReportDocument riepilogoDati(const QString &title, const QStringList &lines, const QDate &printDate,
                             const QString &reportName) {
    ReportDocument document;
    document.name = reportName;
    document.pages.append(ReportPage::a4Landscape());

    // Title band: the memo txtTitolo, white on slate grey, centred.
    document.pages.last().addText(
        QRectF(Margin + toMm(7.55906), Margin + toMm(3.77953), toMm(1031.81169), toMm(18.89765)),
        title, verdanaBold(9), Qt::white, SlateGrey, Qt::AlignCenter);
    qreal y = Margin + toMm(TitleBand);

    // Master data: the memo txtRiepilogo, one line per row, split between lines where a
    // page ends; pages after the first carry only its continuation.
    const qreal left = Margin + toMm(11.33859);
    const qreal width = toMm(1031.81169);
    const ReportFont body = courier();
    for (const QString &line : lines) {
        if (y + lineMm() > Bottom + 1e-9) {
            document.pages.append(ReportPage::a4Landscape());
            y = Margin;
        }
        document.pages.last().addText(QRectF(left, y, width, lineMm()), line, body);
        y += lineMm();
    }
    y = std::min(y + toMm(BandExtra), Bottom);

    // Footer band, once, after the master data; on a page of its own when no room is left.
    if (y + toMm(FooterBand) > Bottom + 1e-9) {
        document.pages.append(ReportPage::a4Landscape());
        y = Margin;
    }
    document.pages.last().addText(
        QRectF(Margin + toMm(11.33859), y + toMm(7.55906), toMm(1028.03216), toMm(18.89765)),
        QStringLiteral("Stampa eseguita in data ") + FormatSettings::formatDate(printDate),
        verdanaBold(8), Qt::white, SlateGrey, Qt::AlignCenter);
    return document;
}

} // namespace ListReport
