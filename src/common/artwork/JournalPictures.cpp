#include "common/artwork/ArtworkKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The pictures of the movement form, its menu, its list windows and its record sheet.
namespace ArtworkKit {

namespace {

// A cash receipt torn off its pad, its lines written and a coin on it: the decoration of
// the movement sheet dialog.
void drawReceipt(QPainter &p, const QSizeF &s) {
    const qreal w = s.width();
    const qreal h = s.height();
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::pale);
    p.drawEllipse(QRectF(1, 1, w - 2, h - 2));

    // The slip, with a torn zigzag edge at the bottom.
    const qreal left = w * 0.24;
    const qreal right = w * 0.7;
    const qreal top = h * 0.14;
    const qreal bottom = h * 0.8;
    const int teeth = 5;
    const qreal tooth = (right - left) / teeth;
    QPainterPath slip;
    slip.moveTo(left, top);
    slip.lineTo(right, top);
    slip.lineTo(right, bottom);
    for (int i = teeth - 1; i >= 0; --i) {
        slip.lineTo(left + tooth * (i + 0.5), bottom + h * 0.05);
        slip.lineTo(left + tooth * i, bottom);
    }
    slip.closeSubpath();
    p.setPen(
        QPen(Colour::navy, qMax<qreal>(1, w / 56), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Colour::paper);
    p.drawPath(slip);
    // The heading band, then the written lines.
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::sky);
    p.drawRect(QRectF(left + w * 0.05, top + h * 0.07, right - left - w * 0.1, h * 0.06));
    drawTextBars(p, QRectF(left + w * 0.05, top + h * 0.2, right - left - w * 0.1, h * 0.3), 4,
                 Colour::line, qMax<qreal>(2, h * 0.04));
    drawCoin(p, QPointF(w * 0.7, h * 0.7), w * 0.17);
}

// A pale rounded tile: the ground of the movement form's section pictures.
void drawTile(QPainter &p, const QSizeF &s) {
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::pale);
    p.drawRoundedRect(QRectF(QPointF(0, 0), s), s.width() * 0.14, s.width() * 0.14);
}

// The year chooser's title band, in the style of the member form's.
void drawJournalTitle(QPainter &p, const QSizeF &s) {
    const QRectF tile = drawTitleBand(p, s);
    const qreal side = tile.width();
    // A coin between an entry (up, green) and an exit (down, red).
    const qreal r = side * 0.2;
    drawCoin(p, QPointF(tile.center().x(), tile.center().y()), r * 1.25);
    drawArrowBadge(p, QPointF(tile.left() + r * 0.95, tile.top() + r * 0.95), r * 0.75,
                   Colour::green, true);
    drawArrowBadge(p, QPointF(tile.right() - r * 0.95, tile.bottom() - r * 0.95), r * 0.75,
                   Colour::crimson, false);

    const qreal left = tile.right() + 14;
    const QString words = QStringLiteral("REGISTRAZIONE MOVIMENTI");
    QFont font = fitLine(makeFont(QStringLiteral("Arial"), 30, true), words, s.width() - left - 80,
                         s.height() - 16);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const qreal baseline = (s.height() + metrics.ascent() - metrics.descent()) / 2;
    p.setPen(Colour::paper);
    p.drawText(QPointF(left, baseline), words);
    const qreal start = left + metrics.horizontalAdvance(words) + 14;
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::amber);
    p.drawRoundedRect(QRectF(start, baseline - 5, qMin(46.0, s.width() - start - 12), 5), 2.5, 2.5);
}

// The year chooser's black pill-shaped buttons.
Painter pillButton(const QString &caption) {
    return [caption](QPainter &p, const QSizeF &s) {
        const QRectF face = QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -2);
        const qreal radius = face.height() / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(face.translated(0, 1.5), radius, radius);
        QLinearGradient fill(face.topLeft(), face.bottomLeft());
        fill.setColorAt(0, QColor(0x4A, 0x4A, 0x4A));
        fill.setColorAt(0.5, QColor(0x1A, 0x1A, 0x1A));
        fill.setColorAt(1, Qt::black);
        p.setBrush(fill);
        p.drawRoundedRect(face, radius, radius);
        drawFittedLine(p, face.adjusted(radius * 0.6, 0, -radius * 0.6, 0), caption,
                       makeFont(QStringLiteral("Verdana"), 16, true), Colour::paper);
    };
}

// The movement form's square buttons: a blue tile with the icon on a light face.
Painter iconTile(ButtonIcon icon) {
    return [icon](QPainter &p, const QSizeF &s) {
        const QRectF tile = QRectF(QPointF(0, 0), s).adjusted(0.5, 0.5, -0.5, -1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::navy);
        p.drawRoundedRect(tile.translated(0, 1), 6, 6);
        QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
        fill.setColorAt(0, Colour::sky);
        fill.setColorAt(1, Colour::blue);
        p.setBrush(fill);
        p.drawRoundedRect(tile, 6, 6);
        const QRectF face = tile.adjusted(4, 4, -4, -4);
        p.setBrush(Colour::paper);
        p.drawRoundedRect(face, 4, 4);
        const qreal side = qMin(face.width(), face.height()) - 3;
        p.save();
        p.translate(face.center().x() - side / 2, face.center().y() - side / 2);
        p.scale(side / 20, side / 20);
        icon(p);
        p.restore();
    };
}

// The import pictures beside the payer and the beneficiary: a green arrow pointing left,
// towards the field that receives the member's details.
void drawImportArrow(QPainter &p, const QSizeF &s) {
    const qreal w = s.width();
    const qreal h = s.height();
    QPainterPath arrow;
    arrow.moveTo(w * 0.06, h * 0.5);
    arrow.lineTo(w * 0.48, h * 0.1);
    arrow.lineTo(w * 0.48, h * 0.32);
    arrow.lineTo(w * 0.94, h * 0.32);
    arrow.lineTo(w * 0.94, h * 0.68);
    arrow.lineTo(w * 0.48, h * 0.68);
    arrow.lineTo(w * 0.48, h * 0.9);
    arrow.closeSubpath();
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, QColor(0x4C, 0xB5, 0x8A));
    fill.setColorAt(1, Colour::green);
    p.setPen(QPen(Colour::green.darker(130), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(arrow);
}

// Section "movement": a ledger sheet with an entry and an exit.
void drawMovementMotif(QPainter &p, const QSizeF &s) {
    drawTile(p, s);
    const QRectF sheet(s.width() * 0.2, s.height() * 0.14, s.width() * 0.5, s.height() * 0.72);
    p.setPen(QPen(Colour::navy, 1.5));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(sheet, 4, 4);
    drawTextBars(p, sheet.adjusted(7, 10, -7, -10), 5, Colour::line, 4);
    const qreal r = s.width() * 0.14;
    drawArrowBadge(p, QPointF(sheet.right(), sheet.top() + r * 1.6), r, Colour::green, true);
    drawArrowBadge(p, QPointF(sheet.right(), sheet.bottom() - r * 1.2), r, Colour::crimson, false);
}

// Section "amount": two coins, one on the other.
void drawCoins(QPainter &p, const QSizeF &s) {
    const qreal r = s.width() * 0.27;
    drawCoin(p, QPointF(s.width() * 0.3, s.height() * 0.66), r);
    drawCoin(p, QPointF(s.width() * 0.7, s.height() * 0.34), r);
}

// Sections "payer" and "beneficiary": a person, and a coin leaving or reaching them.
Painter personWithCoin(const QColor &colour, bool paying) {
    return [colour, paying](QPainter &p, const QSizeF &s) {
        drawTile(p, s);
        const qreal r = s.width() * 0.13;
        drawPerson(p, QPointF(s.width() * 0.4, s.height() * 0.3), r, colour);
        const QPointF coin(s.width() * 0.74, s.height() * 0.7);
        drawCoin(p, coin, s.width() * 0.14);
        drawArrowBadge(p, QPointF(s.width() * 0.76, s.height() * 0.24), s.width() * 0.1,
                       paying ? Colour::crimson : Colour::green, !paying);
    };
}

// Section "notes": a written sheet with the settled tick at its foot.
void drawNotesMotif(QPainter &p, const QSizeF &s) {
    drawTile(p, s);
    p.save();
    p.translate(s.width() * 0.14, s.height() * 0.1);
    p.scale(s.width() / 26, s.height() / 26);
    drawIconSheet(p, QRectF(0, 0, 14, 18));
    p.restore();
    const qreal d = s.width() * 0.42;
    p.save();
    p.translate(s.width() - d - s.width() * 0.08, s.height() - d - s.height() * 0.08);
    drawTickBadge(p, QSizeF(d, d));
    p.restore();
}

void drawSettledBadge(QPainter &p, const QSizeF &s) {
    drawGlyphBadge(p, QRectF(1, 1, s.width() - 2, s.height() - 2), QStringLiteral("\u20AC"),
                   Colour::green);
}

// The journal search's picture: a ledger sheet with an entry and an exit under a
// magnifying glass.
void drawJournalSearch(QPainter &p, const QSizeF &s) {
    const QRectF sheet(4, s.height() * 0.08, s.width() * 0.62, s.height() * 0.74);
    p.setPen(QPen(Colour::navy, 1.5));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(sheet, 4, 4);
    // An entry and an exit down the left side, written lines beside them; the glass covers
    // the sheet's lower right.
    const qreal r = s.width() * 0.09;
    const qreal x = sheet.left() + r + 5;
    drawArrowBadge(p, QPointF(x, sheet.top() + r + 6), r, Colour::green, true);
    drawArrowBadge(p, QPointF(x, sheet.top() + 3 * r + 10), r, Colour::crimson, false);
    drawTextBars(p, QRectF(x + r + 5, sheet.top() + 7, sheet.right() - x - r - 11, 14), 3,
                 Colour::line, 3.5);
    drawMagnifier(p, QRectF(s.width() * 0.38, s.height() * 0.36, s.width() * 0.6, s.height() * 0.6),
                  Colour::amberDark, QColor(255, 255, 255, 170));
}

// The pictures beside the five rows of journal filters: the two dates, reason and memo,
// payer and card number, beneficiary and receipt, tariff and notes.
Painter journalFilterColumn() {
    // A member figure with an arrow: out for the payer, in for the beneficiary.
    auto person = [](const QColor &colour, bool up) {
        return [colour, up](QPainter &p, const QRectF &inner) {
            drawPerson(p, QPointF(inner.center().x() - 3, inner.top() + 7), 7, colour);
            p.setClipping(false);
            drawArrowBadge(p, QPointF(inner.right() + 1, inner.top() + 4), 6,
                           up ? Colour::green : Colour::crimson, up);
        };
    };
    return tileColumn({
        [](QPainter &p, const QRectF &inner) { drawCalendar(p, inner, false); },
        drawPageTile,
        person(Colour::blue, false),
        person(Colour::green, true),
        [](QPainter &p, const QRectF &inner) {
            // A price tag.
            QPainterPath tag;
            tag.moveTo(inner.left(), inner.top() + 9);
            tag.lineTo(inner.left() + 9, inner.top());
            tag.lineTo(inner.right(), inner.top());
            tag.lineTo(inner.right(), inner.bottom());
            tag.lineTo(inner.left() + 9, inner.bottom());
            tag.lineTo(inner.left(), inner.bottom() - 9);
            tag.closeSubpath();
            p.setPen(QPen(Colour::amberDark, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
            p.setBrush(Colour::amber);
            p.drawPath(tag);
            p.setPen(Qt::NoPen);
            p.setBrush(Colour::paper);
            p.drawEllipse(QPointF(inner.left() + 7, inner.center().y()), 2.5, 2.5);
            drawTextBars(p, QRectF(inner.left() + 13, inner.top() + 8, inner.width() - 17, 14), 3,
                         Colour::paper, 2.5);
        },
    });
}

} // namespace

QList<Entry> movementSheetPictures() {
    return {
        {QStringLiteral("stampamovimento/imgLogo01"), {56, 56}, drawReceipt},
        {QStringLiteral("stampamovimento/imgStampante"), {56, 56}, printerTile(false)},
    };
}

QList<Entry> journalPictures() {
    const QSize wide(148, 32);
    const QSize square(37, 39);
    return {
        {QStringLiteral("menumovimenti/imgTitolo"), {560, 60}, drawJournalTitle},
        {QStringLiteral("menumovimenti/imgIllustrazione"), {280, 207}, drawJournalIllustration},
        {QStringLiteral("menumovimenti/imgGuida"), {120, 40}, pillButton(QStringLiteral("Guida"))},
        {QStringLiteral("menumovimenti/imgEsci"), {120, 40}, pillButton(QStringLiteral("Esci"))},
        {QStringLiteral("movimenti/cmdNuovo"), square, iconTile(iconNewSheet)},
        {QStringLiteral("movimenti/cmdDuplica"), square, iconTile(iconTwoSheets)},
        {QStringLiteral("movimenti/cmdSalva"), square, iconTile(iconFloppy)},
        {QStringLiteral("movimenti/cmdTrova"), square, iconTile(iconMagnifier)},
        {QStringLiteral("movimenti/cmdFile"), wide,
         pictureButton(QStringLiteral("Allega file"), iconPaperClip)},
        {QStringLiteral("movimenti/cmdStampa"), wide,
         pictureButton(QStringLiteral("Stampa"), iconPrinter)},
        {QStringLiteral("movimenti/cmdPrimo"), square, recordStepBadge(RecordStep::First)},
        {QStringLiteral("movimenti/cmdIndietro"), square, recordStepBadge(RecordStep::Back)},
        {QStringLiteral("movimenti/cmdAvanti"), square, recordStepBadge(RecordStep::Forward)},
        {QStringLiteral("movimenti/cmdUltimo"), square, recordStepBadge(RecordStep::Last)},
        {QStringLiteral("movimenti/cmdEsporta"), square, iconTile(iconSpreadsheetExport)},
        {QStringLiteral("movimenti/cmdScadenze"), square, iconTile(iconClock)},
        {QStringLiteral("movimenti/cmdGuida"), square, iconTile(iconQuestion)},
        {QStringLiteral("movimenti/cmdEsci"), square, iconTile(iconExitDoor)},
        {QStringLiteral("movimenti/importa"), {22, 22}, drawImportArrow},
        {QStringLiteral("movimenti/spunta"), {22, 22}, drawTickBadge},
        {QStringLiteral("movimenti/gomma"), {22, 22}, drawEraser},
        {QStringLiteral("movimenti/lettera"), {22, 22}, drawLetterIcon},
        {QStringLiteral("movimenti/imgSezione1"), {80, 80}, drawMovementMotif},
        {QStringLiteral("movimenti/imgSezione5"), {40, 40}, drawCoins},
        {QStringLiteral("movimenti/imgSezione2"), {80, 80}, personWithCoin(Colour::blue, true)},
        {QStringLiteral("movimenti/imgSezione3"), {80, 80}, personWithCoin(Colour::green, false)},
        {QStringLiteral("movimenti/imgSezione4"), {64, 64}, drawNotesMotif},
        {QStringLiteral("movimenti/imgSaldato"), {22, 22}, drawSettledBadge},
        {QStringLiteral("trovamovimenti/imgLogo"),
         {817, 53},
         listBanner(QStringLiteral("Trova movimenti in archivio"),
                    QStringLiteral("Ricerca dei movimenti per uno o pi\u00F9 campi della scheda"),
                    BannerIcon::Search)},
        {QStringLiteral("trovamovimenti/imgCerca"), {80, 80}, drawJournalSearch},
        {QStringLiteral("trovamovimenti/imgColonna"), {78, 338}, journalFilterColumn()},
        {QStringLiteral("sospesimov/imgLogo"),
         {817, 53},
         listBanner(QStringLiteral("Pagamenti in scadenza o scaduti"),
                    QStringLiteral("Movimenti non saldati da incassare o da pagare"),
                    BannerIcon::Due)},
    };
}

} // namespace ArtworkKit
