/*
 * Draws the password windows' pictures and lists them as entries, each pairing a name and a
 * natural size in pixels with a painter that draws into that size. passwordPictures() uses plain
 * drawing functions for the figures and titleWords for the two captions; titleWords returns a
 * painter that keeps its caption and fits it to the picture when painted. The padlock shape is
 * shared by the logo and the small padlock icon. Each function sets the pen and brush it needs
 * before drawing.
 */
#include "common/artwork/ArtworkKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The password windows' pictures.
namespace ArtworkKit {

namespace {

// A padlock whose body fills rect's lower part and whose shackle rises above it.
void drawPadlock(QPainter &p, const QRectF &rect, const QColor &body, const QColor &shackle) {
    const qreal w = rect.width();
    const qreal h = rect.height();
    // The body fills the lower 58% of rect. For the 33 x 30 icon, rect is (4.5, 1, 24, 28), so the
    // body starts at 1 + 28 * 0.42 = 12.76 and is 16.24 tall.
    const QRectF bodyRect(rect.left(), rect.top() + h * 0.42, w, h * 0.58);
    const qreal stroke = w * 0.14;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shackle, stroke, Qt::SolidLine, Qt::FlatCap));
    // The shackle's box is the middle 60% of the width. Its top is inset by half the stroke so the
    // thick line stays inside rect, and it is 0.62 of the height tall, so its centre line falls
    // above the body's top.
    const QRectF arc(rect.left() + w * 0.2, rect.top() + stroke / 2, w * 0.6, h * 0.62);
    QPainterPath shacklePath;
    // Each leg starts one unit inside the body. The body is painted afterwards and covers the flat
    // caps, so no gap shows where the legs meet it.
    shacklePath.moveTo(arc.left(), bodyRect.top() + 1);
    shacklePath.lineTo(arc.left(), arc.center().y());
    // Takes the upper half of the box's ellipse, from its left point over the top to its right
    // point.
    shacklePath.arcTo(arc, 180, -180);
    shacklePath.lineTo(arc.right(), bodyRect.top() + 1);
    p.drawPath(shacklePath);

    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(bodyRect, w * 0.12, w * 0.12);
    // Keyhole
    p.setBrush(Colour::navy);
    const QPointF hole(bodyRect.center().x(), bodyRect.top() + bodyRect.height() * 0.42);
    const qreal hr = w * 0.09;
    p.drawEllipse(hole, hr, hr);
    p.drawRect(QRectF(hole.x() - hr * 0.45, hole.y(), hr * 0.9, bodyRect.height() * 0.3));
}

void drawUserWithPadlock(QPainter &p, const QSizeF &s) {
    drawPerson(p, QPointF(s.width() * 0.4, s.height() * 0.25), s.width() * 0.17, Colour::blue);
    // A white ring keeps the padlock apart from the body.
    const QRectF lock(s.width() * 0.55, s.height() * 0.48, s.width() * 0.4, s.height() * 0.48);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::paper);
    // The backing covers only the body part of lock (from 42% down), grown by 3 on each side. The
    // shackle stays over the figure. For the 60 x 63 logo, lock is (33, 30.24, 24, 30.24) and the
    // backing's top is 30.24 + 12.7 - 3 = 39.94.
    p.drawRoundedRect(lock.adjusted(-3, lock.height() * 0.42 - 3, 3, 3), 4, 4);
    drawPadlock(p, lock, Colour::amber, Colour::navy);
}

// The font starts at 85% of the picture's height, 24 px for the 28-high title. drawFittedLine then
// shrinks it one pixel at a time until the caption fits.
Painter titleWords(const QString &text) {
    return [text](QPainter &p, const QSizeF &s) {
        drawFittedLine(p, QRectF(QPointF(0, 0), s), text,
                       makeFont(QStringLiteral("Arial"), qRound(s.height() * 0.85), true),
                       Colour::navy, Qt::AlignLeft);
    };
}

void drawPadlockIcon(QPainter &p, const QSizeF &s) {
    // The lock is 80% as wide as the icon is high, centred across, with one unit of margin above
    // and below.
    const qreal w = s.height() * 0.8;
    drawPadlock(p, QRectF((s.width() - w) / 2, 1, w, s.height() - 2), Colour::amber, Colour::navy);
}

// For 54 x 114: cx = 27, bowR = 21.6, the bow's centre is at y = 23.6, the shaft is 11.88 wide,
// and the blade ends at 112.
void drawKey(QPainter &p, const QSizeF &s) {
    const qreal cx = s.width() / 2;
    const qreal bowR = s.width() * 0.4;
    const QPointF bow(cx, bowR + 2);
    const qreal shaft = s.width() * 0.22;
    const qreal end = s.height() - 2;

    QPainterPath key;
    key.addEllipse(bow, bowR, bowR);
    // Unites each rectangle into one path, so the outline is stroked once around the whole key
    // with no edges inside it.
    const auto add = [&key](const QRectF &rect) {
        QPainterPath part;
        part.addRect(rect);
        key = key.united(part);
    };
    // The blade starts 4 units inside the bow so the two shapes join. Its height, 112 - 23.6 -
    // 21.6 + 4 = 70.8, brings it down to end.
    add(QRectF(cx - shaft / 2, bow.y() + bowR - 4, shaft, end - bow.y() - bowR + 4));
    // A collar under the bow, then two teeth on the right of the blade
    add(QRectF(cx - shaft, bow.y() + bowR + 2, shaft * 2, 6));
    // Both teeth start one unit inside the blade so they fuse with it. The lower tooth ends flush
    // with the blade's tip.
    add(QRectF(cx + shaft / 2 - 1, end - 30, shaft * 0.8 + 1, 8));
    add(QRectF(cx + shaft / 2 - 1, end - 14, shaft * 1.2 + 1, 14));
    QPainterPath hole;
    hole.addEllipse(QPointF(bow.x(), bow.y() - bowR * 0.2), bowR * 0.36, bowR * 0.36);
    // Cutting the hole out of the path lets the transparent background show through it.
    key = key.subtracted(hole);

    p.setPen(QPen(Colour::amberDark, 2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::amber);
    p.drawPath(key);
}

} // namespace

// These entries are joined with the other areas' lists in Artwork.cpp, where the first entry with
// a given name is the one found.
QList<Entry> passwordPictures() {
    return {
        {QStringLiteral("password/imgLogo"), {60, 63}, drawUserWithPadlock},
        {QStringLiteral("password/imgTitolo"),
         {261, 28},
         titleWords(QStringLiteral("Accesso al programma"))},
        {QStringLiteral("password/imgPadlock"), {33, 30}, drawPadlockIcon},
        {QStringLiteral("cambiapassword/imgTitolo"),
         {216, 26},
         titleWords(QStringLiteral("Modifica password"))},
        {QStringLiteral("cambiapassword/imgChiave"), {54, 114}, drawKey},
    };
}

} // namespace ArtworkKit
