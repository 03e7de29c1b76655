#include "common/ArtworkKit.h"

#include <QLinearGradient>

// The pictures of the record sheets (the member sheet's two dialogs and printed page, the
// movement sheet's dialog) and of the spreadsheet export windows.
namespace ArtworkKit {

namespace {

// An icon drawn on the kit's 20 x 20 grid, scaled into rect.
void drawIconIn(QPainter &p, const QRectF &rect, ButtonIcon icon) {
    p.save();
    p.translate(rect.topLeft());
    p.scale(rect.width() / 20, rect.height() / 20);
    icon(p);
    p.restore();
}

// A manila folder holding a written sheet: the small picture at the sheet's top left.
void drawFolder(QPainter &p, const QSizeF &s) {
    const qreal w = s.width();
    const qreal h = s.height();
    const qreal stroke = qMax<qreal>(1, w / 60);
    const QColor manila(0xF2, 0xC9, 0x6B);
    const QColor manilaDark(0xD9, 0xA4, 0x3A);

    QPainterPath back;
    back.moveTo(w * 0.04, h * 0.16);
    back.lineTo(w * 0.36, h * 0.16);
    back.lineTo(w * 0.44, h * 0.26);
    back.lineTo(w * 0.96, h * 0.26);
    back.lineTo(w * 0.96, h * 0.94);
    back.lineTo(w * 0.04, h * 0.94);
    back.closeSubpath();
    p.setPen(QPen(Colour::amberDark, stroke, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(manilaDark);
    p.drawPath(back);

    const QRectF paper(w * 0.14, h * 0.05, w * 0.66, h * 0.6);
    p.setPen(QPen(Colour::navy, stroke));
    p.setBrush(Colour::paper);
    p.drawRect(paper);
    drawTextBars(p, paper.adjusted(w * 0.06, h * 0.08, -w * 0.06, -h * 0.1), 4, Colour::sky,
                 qMax<qreal>(2, h * 0.045));

    QPainterPath front;
    front.moveTo(w * 0.04, h * 0.4);
    front.lineTo(w * 0.96, h * 0.4);
    front.lineTo(w * 0.9, h * 0.94);
    front.lineTo(w * 0.1, h * 0.94);
    front.closeSubpath();
    QLinearGradient fill(0, h * 0.4, 0, h * 0.94);
    fill.setColorAt(0, manila.lighter(110));
    fill.setColorAt(1, manila);
    p.setPen(QPen(Colour::amberDark, stroke, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(front);
}

// A person at a lectern with an open book: the decoration of the record sheet dialogs.
void drawReader(QPainter &p, const QSizeF &s) {
    const qreal w = s.width();
    const qreal h = s.height();
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::pale);
    p.drawEllipse(QRectF(1, 1, w - 2, h - 2));
    drawPerson(p, QPointF(w * 0.5, h * 0.28), w * 0.12, Colour::blue);

    // The open book in the reader's hands, its two pages spread.
    const qreal top = h * 0.56;
    const qreal bottom = h * 0.8;
    QPainterPath left;
    left.moveTo(w * 0.5, top + h * 0.04);
    left.quadTo(w * 0.36, top - h * 0.02, w * 0.2, top + h * 0.02);
    left.lineTo(w * 0.2, bottom);
    left.quadTo(w * 0.36, bottom - h * 0.04, w * 0.5, bottom + h * 0.02);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(w * 0.5, top + h * 0.04);
    right.quadTo(w * 0.64, top - h * 0.02, w * 0.8, top + h * 0.02);
    right.lineTo(w * 0.8, bottom);
    right.quadTo(w * 0.64, bottom - h * 0.04, w * 0.5, bottom + h * 0.02);
    right.closeSubpath();
    p.setPen(
        QPen(Colour::navy, qMax<qreal>(1, w / 48), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Colour::paper);
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(Colour::line, qMax<qreal>(1, w / 64)));
    for (int line = 0; line < 3; ++line) {
        const qreal y = top + h * (0.07 + 0.05 * line);
        p.drawLine(QPointF(w * 0.25, y), QPointF(w * 0.45, y + h * 0.01));
        p.drawLine(QPointF(w * 0.55, y + h * 0.01), QPointF(w * 0.75, y));
    }
}

// A printer on a round tile; with a magnifying glass over it for the preview.
Painter printerTile(bool magnifier) {
    return [magnifier](QPainter &p, const QSizeF &s) {
        const QRectF tile(1, 1, s.width() - 2, s.height() - 2);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::pale);
        p.drawRoundedRect(tile, s.width() * 0.2, s.width() * 0.2);
        drawIconIn(
            p,
            tile.adjusted(s.width() * 0.1, s.height() * 0.1, -s.width() * 0.1, -s.height() * 0.1),
            iconPrinter);
        if (magnifier)
            drawMagnifier(
                p, QRectF(s.width() * 0.42, s.height() * 0.42, s.width() * 0.56, s.height() * 0.56),
                Colour::amberDark, QColor(255, 255, 255, 170));
    };
}

// The portrait used when the member's photo cannot be had: a head and shoulders on a
// light background, covering every pixel as a photo does.
void drawPortrait(QPainter &p, const QSizeF &s) {
    const QRectF all(QPointF(0, 0), s);
    QLinearGradient back(all.topLeft(), all.bottomLeft());
    back.setColorAt(0, Colour::pale);
    back.setColorAt(1, Colour::paper);
    p.fillRect(all, back);
    const qreal r = s.width() * 0.2;
    QPainterPath person = personPath(QPointF(s.width() / 2, s.height() * 0.36), r);
    p.save();
    p.setClipRect(all);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::line);
    p.drawPath(person.translated(0, s.height() * 0.12));
    p.restore();
    p.setPen(QPen(Colour::line, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(1, 1, -1, -1));
}

// A hand pointing right, at the buttons beside it.
void drawPointingHand(QPainter &p, const QSizeF &s) {
    p.save();
    p.scale(s.width() / 40, s.height() / 32);
    QPainterPath hand;
    // Palm and folded fingers, then the index finger stretched out to the right.
    hand.addRoundedRect(QRectF(6, 9, 16, 17), 5, 5);
    hand.addRoundedRect(QRectF(14, 9, 24, 6.5), 3.2, 3.2);
    for (int finger = 0; finger < 3; ++finger)
        hand.addRoundedRect(QRectF(15, 15.5 + finger * 3.6, 11 - finger * 1.2, 4.4), 2.2, 2.2);
    hand.addRoundedRect(QRectF(9, 4, 7, 10), 3.5, 3.5);
    hand = hand.simplified();
    p.setPen(QPen(Colour::navy, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xF6, 0xD7, 0xB5));
    p.drawPath(hand);
    // The cuff at the wrist.
    p.setBrush(Colour::blue);
    p.drawRoundedRect(QRectF(1, 8, 6, 19), 1.5, 1.5);
    p.restore();
}

// A square picture button of the export windows: a light tile with a large icon.
Painter iconTile(ButtonIcon icon) {
    return [icon](QPainter &p, const QSizeF &s) {
        const QRectF face = QRectF(QPointF(0, 0), s).adjusted(0.5, 0.5, -0.5, -1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::line);
        p.drawRoundedRect(face.translated(0, 1), 7, 7);
        QLinearGradient fill(face.topLeft(), face.bottomLeft());
        fill.setColorAt(0, Colour::paper);
        fill.setColorAt(1, Colour::pale);
        p.setPen(QPen(Colour::sky, 1));
        p.setBrush(fill);
        p.drawRoundedRect(face, 7, 7);
        const qreal side = face.width() * 0.72;
        drawIconIn(p,
                   QRectF(face.center().x() - side / 2, face.center().y() - side / 2, side, side),
                   icon);
    };
}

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

} // namespace

QList<Entry> sheetPictures() {
    return {
        {QStringLiteral("schedaana/imgCartella"), {170, 130}, drawFolder},
        {QStringLiteral("schedaana/imgLogo01"), {56, 56}, drawReader},
        {QStringLiteral("schedaana/imgStampa"), {56, 56}, printerTile(false)},
        {QStringLiteral("schedaana/imgAnteprima"), {56, 56}, printerTile(true)},
        {QStringLiteral("schedaana/imgBianco"), {230, 307}, drawPortrait},
        {QStringLiteral("esporta/imgLogo"),
         {560, 56},
         titleBanner(
             QStringLiteral("Esportazione in Microsoft Excel"),
             QStringLiteral("L'archivio in un foglio di lavoro leggibile da ogni programma"),
             Colour::green,
             [](QPainter &p, const QRectF &inner) {
                 drawIconIn(p, inner, iconSpreadsheetExport);
             })},
        {QStringLiteral("esporta/icoHand"), {40, 32}, drawPointingHand},
        {QStringLiteral("esporta/cmdEsporta"), {48, 48}, iconTile(iconSpreadsheetExport)},
        {QStringLiteral("esporta/cmdGuida"), {48, 48}, iconTile(iconQuestion)},
        {QStringLiteral("esporta/cmdEsci"), {48, 48}, iconTile(iconExitDoor)},
        {QStringLiteral("stampamovimento/imgLogo01"), {56, 56}, drawReceipt},
        {QStringLiteral("stampamovimento/imgStampante"), {56, 56}, printerTile(false)},
    };
}

} // namespace ArtworkKit
