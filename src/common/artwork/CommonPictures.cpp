#include "common/artwork/ArtworkKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The pictures of the windows every area shares: the list windows and the spreadsheet export.
namespace ArtworkKit {

namespace {

void drawLens(QPainter &p, const QSizeF &s) {
    drawMagnifier(p, QRectF(QPointF(2, 2), s - QSizeF(4, 4)), Colour::navy, Colour::pale);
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
Painter exportButton(ButtonIcon icon) {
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

} // namespace

QList<Entry> listPictures() {
    return {
        {QStringLiteral("elenco/imgLente"), {32, 32}, drawLens},
    };
}

QList<Entry> exportPictures() {
    return {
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
        {QStringLiteral("esporta/cmdEsporta"), {48, 48}, exportButton(iconSpreadsheetExport)},
        {QStringLiteral("esporta/cmdGuida"), {48, 48}, exportButton(iconQuestion)},
        {QStringLiteral("esporta/cmdEsci"), {48, 48}, exportButton(iconExitDoor)},
    };
}

} // namespace ArtworkKit
