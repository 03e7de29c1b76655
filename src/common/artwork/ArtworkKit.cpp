#include "common/artwork/ArtworkKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace ArtworkKit {

// The families are asked for by name (Arial, Tahoma, Verdana); the style hint lets the
// Liberation and DejaVu families stand in where they are missing.
QFont makeFont(const QString &family, int pixelSize, bool bold) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Shrinks the font until the text fits on one line of the given room.
QFont fitLine(QFont font, const QString &text, qreal width, qreal height) {
    while (font.pixelSize() > 6) {
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= width && metrics.height() <= height)
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void drawFittedLine(QPainter &p, const QRectF &room, const QString &text, QFont font,
                    const QColor &colour, Qt::Alignment align) {
    p.setFont(fitLine(std::move(font), text, room.width(), room.height()));
    p.setPen(colour);
    p.drawText(room, int(align | Qt::AlignVCenter), text);
}

QPainterPath personPath(QPointF head, qreal r) {
    QPainterPath path;
    path.addEllipse(head, r, r);
    // Shoulders: a body with rounded top corners, cut flat at the bottom.
    const qreal top = head.y() + r * 1.25;
    const qreal half = r * 1.75;
    const qreal bottom = top + r * 1.9;
    const qreal bend = r * 1.2;
    QPainterPath body;
    body.moveTo(head.x() - half, bottom);
    body.lineTo(head.x() - half, top + bend);
    body.quadTo(head.x() - half, top, head.x() - half + bend, top);
    body.lineTo(head.x() + half - bend, top);
    body.quadTo(head.x() + half, top, head.x() + half, top + bend);
    body.lineTo(head.x() + half, bottom);
    body.closeSubpath();
    return path.united(body);
}

void drawPerson(QPainter &p, QPointF head, qreal r, const QColor &colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(personPath(head, r));
}

// A round badge with a white glyph drawn from the font, for the "i" and "?" icons.
void drawGlyphBadge(QPainter &p, const QRectF &rect, const QString &glyph, const QColor &fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(rect);
    QFont font = makeFont(QStringLiteral("Arial"), qRound(rect.height() * 0.72), true);
    p.setFont(font);
    p.setPen(Colour::paper);
    // Nudged down a little: the glyphs sit high in their line box.
    p.drawText(rect.translated(0, rect.height() * 0.02), Qt::AlignCenter, glyph);
}

void drawInfoBadge(QPainter &p, const QRectF &rect) {
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::blue);
    p.drawEllipse(rect);
    // Drawn as shapes rather than a glyph, so that the "i" stays centred at tiny sizes.
    const qreal s = rect.width();
    const QPointF c = rect.center();
    p.setBrush(Colour::paper);
    p.drawEllipse(QPointF(c.x(), rect.top() + s * 0.27), s * 0.08, s * 0.08);
    p.drawRoundedRect(QRectF(c.x() - s * 0.075, rect.top() + s * 0.41, s * 0.15, s * 0.36),
                      s * 0.04, s * 0.04);
}

void drawCoin(QPainter &p, QPointF centre, qreal r) {
    p.setPen(QPen(Colour::amberDark, r * 0.12));
    p.setBrush(Colour::amber);
    p.drawEllipse(centre, r, r);
    p.setPen(Colour::paper);
    p.setFont(makeFont(QStringLiteral("Arial"), qRound(r * 1.2), true));
    p.drawText(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Qt::AlignCenter,
               QStringLiteral("\u20AC"));
}

// Rows of grey bars standing for written lines.
void drawTextBars(QPainter &p, const QRectF &area, int rows, const QColor &colour,
                  qreal thickness) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal step = rows > 1 ? (area.height() - thickness) / (rows - 1) : 0;
    for (int i = 0; i < rows; ++i) {
        // Every third line is shorter, as text is.
        const qreal w = area.width() * (i % 3 == 2 ? 0.6 : (i % 3 == 1 ? 0.85 : 1.0));
        p.drawRoundedRect(QRectF(area.left(), area.top() + i * step, w, thickness), thickness / 2,
                          thickness / 2);
    }
}

void drawProgramIcon(QPainter &p, const QSizeF &s) {
    // A blue tile holding a member and a coin: the two archives of the program.
    const qreal side = qMin(s.width(), s.height()) - 4;
    const QRectF tile((s.width() - side) / 2, (s.height() - side) / 2, side, side);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, Colour::blue);
    fill.setColorAt(1, Colour::navy);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(tile, side * 0.2, side * 0.2);

    p.save();
    p.setClipRect(tile.adjusted(0, 0, 0, -side * 0.1));
    drawPerson(p, QPointF(tile.left() + side * 0.4, tile.top() + side * 0.33), side * 0.15,
               Colour::paper);
    p.restore();
    drawCoin(p, QPointF(tile.left() + side * 0.72, tile.top() + side * 0.7), side * 0.19);
}

void drawHelpIcon(QPainter &p, const QSizeF &s) {
    const qreal d = qMin(s.width(), s.height()) - 2;
    drawGlyphBadge(p, QRectF((s.width() - d) / 2, (s.height() - d) / 2, d, d), QStringLiteral("?"),
                   Colour::blue);
}

void drawBackdrop(QPainter &p, const QSizeF &s) {
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::pale);
    const qreal r = qMin(s.width(), s.height()) * 0.47;
    p.drawEllipse(QPointF(s.width() / 2, s.height() / 2), r, r);
}

void drawArrowBadge(QPainter &p, QPointF centre, qreal r, const QColor &fill, bool up) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(Colour::paper, r * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal dir = up ? -1 : 1;
    const QPointF tip(centre.x(), centre.y() + dir * r * 0.5);
    p.drawLine(QPointF(centre.x(), centre.y() - dir * r * 0.5), tip);
    p.drawLine(tip, QPointF(centre.x() - r * 0.38, tip.y() - dir * r * 0.38));
    p.drawLine(tip, QPointF(centre.x() + r * 0.38, tip.y() - dir * r * 0.38));
}

void drawJournalIllustration(QPainter &p, const QSizeF &s) {
    drawBackdrop(p, s);
    // An open ledger
    const QRectF left(28, 58, 110, 124);
    const QRectF right(142, 58, 110, 124);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    p.drawRoundedRect(QRectF(22, 64, 236, 124), 8, 8);
    p.setPen(QPen(Colour::line, 1.5));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(left, 4, 4);
    p.drawRoundedRect(right, 4, 4);
    // Ledger rows: a reason on the left, an amount coloured by direction on the right.
    for (int i = 0; i < 6; ++i) {
        const qreal y = left.top() + 22 + i * 16;
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::line);
        p.drawRoundedRect(QRectF(left.left() + 10, y, i % 2 ? 62 : 80, 5), 2.5, 2.5);
        p.drawRoundedRect(QRectF(right.left() + 10, y, i % 3 ? 50 : 38, 5), 2.5, 2.5);
        p.setBrush(i % 3 == 1 ? Colour::crimson : Colour::green);
        p.drawRoundedRect(QRectF(right.right() - 36, y, 26, 5), 2.5, 2.5);
    }
    p.setPen(QPen(Colour::grey, 1));
    p.drawLine(QPointF(left.left() + 8, left.top() + 12),
               QPointF(left.right() - 8, left.top() + 12));
    p.drawLine(QPointF(right.left() + 8, right.top() + 12),
               QPointF(right.right() - 8, right.top() + 12));

    drawArrowBadge(p, QPointF(52, 40), 22, Colour::green, true);
    drawArrowBadge(p, QPointF(106, 30), 18, Colour::crimson, false);
    // A small pile of coins
    drawCoin(p, QPointF(232, 176), 19);
    drawCoin(p, QPointF(206, 188), 15);
}

void drawEnvelope(QPainter &p, const QSizeF &s) {
    const QRectF body = QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Colour::navy, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::pale);
    p.drawRoundedRect(body, 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    QPainterPath flap;
    flap.moveTo(body.topLeft() + QPointF(1, 1));
    flap.lineTo(body.center().x(), body.top() + body.height() * 0.58);
    flap.lineTo(body.topRight() + QPointF(-1, 1));
    p.drawPath(flap);
}

// A sheet of paper with its top right corner folded over.
void drawFoldedSheet(QPainter &p, const QRectF &r, qreal fold, qreal penWidth) {
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(QPen(Colour::navy, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::paper);
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(Colour::pale);
    p.drawPath(corner);
}

void drawEraser(QPainter &p, const QSizeF &s) {
    // A two-tone eraser laid at a slant, over the stroke it has just rubbed out.
    p.setPen(QPen(Colour::line, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s.width() * 0.1, s.height() * 0.9),
               QPointF(s.width() * 0.55, s.height() * 0.9));
    p.save();
    p.translate(s.width() / 2, s.height() * 0.45);
    p.rotate(-40);
    const qreal length = s.width() * 0.86;
    const qreal thickness = s.height() * 0.42;
    const QRectF body(-length / 2, -thickness / 2, length, thickness);
    const qreal radius = thickness * 0.22;
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::sky);
    p.drawRoundedRect(body, radius, radius);
    QPainterPath tip;
    tip.addRoundedRect(body, radius, radius);
    QPainterPath tipClip;
    tipClip.addRect(QRectF(body.left(), body.top(), length * 0.38, thickness));
    p.setBrush(Colour::crimson);
    p.drawPath(tip.intersected(tipClip));
    p.setPen(QPen(Colour::navy, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body, radius, radius);
    p.drawLine(QPointF(body.left() + length * 0.38, body.top()),
               QPointF(body.left() + length * 0.38, body.bottom()));
    p.restore();
}

// A window's title band: rounded, shaded from navy to blue, with a white tile at its left
// for the window's emblem. Returns the tile.
QRectF drawTitleBand(QPainter &p, const QSizeF &s) {
    const QRectF band(QPointF(0, 0), s);
    QLinearGradient fill(band.topLeft(), band.topRight());
    fill.setColorAt(0, Colour::navy);
    fill.setColorAt(1, Colour::blue);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(band, 8, 8);

    const qreal side = s.height() - 12;
    const QRectF tile(8, 6, side, side);
    p.setBrush(Colour::paper);
    p.drawRoundedRect(tile, side * 0.2, side * 0.2);
    return tile;
}

// A round badge with the player's arrows: |◀ ◀ ▶ ▶|.
Painter recordStepBadge(RecordStep step) {
    return [step](QPainter &p, const QSizeF &s) {
        const qreal d = qMin(s.width(), s.height()) - 2;
        const QRectF disc((s.width() - d) / 2, (s.height() - d) / 2, d, d);
        QLinearGradient fill(disc.topLeft(), disc.bottomLeft());
        fill.setColorAt(0, Colour::blue);
        fill.setColorAt(1, Colour::navy);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(disc);

        // Drawn pointing right on a 30-unit grid, mirrored for the backward steps.
        const bool backward = step == RecordStep::First || step == RecordStep::Back;
        const bool toEnd = step == RecordStep::First || step == RecordStep::Last;
        p.save();
        p.translate(disc.center());
        p.scale(backward ? -d / 30 : d / 30, d / 30);
        // Without the bar the triangle sits a little left, so that it looks centred.
        const qreal back = toEnd ? -7 : -5;
        const qreal tip = back + 10.5;
        QPainterPath arrow;
        arrow.moveTo(back, -7);
        arrow.lineTo(tip, 0);
        arrow.lineTo(back, 7);
        arrow.closeSubpath();
        p.setPen(QPen(Colour::paper, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Colour::paper);
        p.drawPath(arrow);
        if (toEnd)
            p.drawRoundedRect(QRectF(tip + 1.5, -7, 2.5, 14), 0.8, 0.8);
        p.restore();
    };
}

// The icons of the picture buttons are drawn on a 20 x 20 grid.
// A sheet of paper with its top right corner folded and a few written lines.
void drawIconSheet(QPainter &p, const QRectF &r) {
    const qreal fold = r.width() * 0.34;
    drawFoldedSheet(p, r, fold, 1.1);
    p.setPen(QPen(Colour::line, 1.2));
    for (qreal y = r.top() + fold + 2; y < r.bottom() - 1.5; y += 2.6)
        p.drawLine(QPointF(r.left() + 2.2, y), QPointF(r.right() - 2.2, y));
}

// A round mark at the icon's lower right: a plus for "new", a cross for "expired".
void drawIconMark(QPainter &p, const QColor &fill, bool cross) {
    const QPointF centre(14.8, 14.8);
    p.setPen(QPen(Colour::paper, 1.2));
    p.setBrush(fill);
    p.drawEllipse(centre, 4.9, 4.9);
    p.save();
    p.translate(centre);
    if (cross)
        p.rotate(45);
    p.setPen(QPen(Colour::paper, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -2.7), QPointF(0, 2.7));
    p.drawLine(QPointF(-2.7, 0), QPointF(2.7, 0));
    p.restore();
}

// A fat arrow pointing right, edged in white so that it stands out over what lies under it.
void drawIconArrow(QPainter &p, qreal from, qreal to, qreal y, const QColor &fill) {
    const qreal head = 5;
    QPainterPath arrow;
    arrow.moveTo(from, y - 1.4);
    arrow.lineTo(to - head, y - 1.4);
    arrow.lineTo(to - head, y - 4.3);
    arrow.lineTo(to, y);
    arrow.lineTo(to - head, y + 4.3);
    arrow.lineTo(to - head, y + 1.4);
    arrow.lineTo(from, y + 1.4);
    arrow.closeSubpath();
    p.setPen(QPen(Colour::paper, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPath(arrow);
}

void iconNewSheet(QPainter &p) {
    drawIconSheet(p, QRectF(3, 1.5, 12, 16.5));
    drawIconMark(p, Colour::green, false);
}

void iconTwoSheets(QPainter &p) {
    drawIconSheet(p, QRectF(2, 1, 11, 14));
    drawIconSheet(p, QRectF(7, 5, 11, 14));
}

void iconFloppy(QPainter &p) {
    QPainterPath disk;
    disk.moveTo(2, 2);
    disk.lineTo(15, 2);
    disk.lineTo(18, 5);
    disk.lineTo(18, 18);
    disk.lineTo(2, 18);
    disk.closeSubpath();
    p.setPen(QPen(Colour::navy, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::blue);
    p.drawPath(disk);
    // Metal shutter with its window, then the label.
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::pale);
    p.drawRect(QRectF(5.5, 2.5, 8.5, 5));
    p.setBrush(Colour::navy);
    p.drawRect(QRectF(11, 3.3, 2, 3.4));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(QRectF(4.5, 10, 11, 7.5), 1, 1);
    p.setPen(QPen(Colour::line, 1));
    p.drawLine(QPointF(6, 12.5), QPointF(14, 12.5));
    p.drawLine(QPointF(6, 15), QPointF(14, 15));
}

void iconMagnifier(QPainter &p) {
    p.setPen(QPen(Colour::amberDark, 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13.2, 13.2), QPointF(17.8, 17.8));
    p.setPen(QPen(Colour::navy, 2));
    p.setBrush(Colour::pale);
    p.drawEllipse(QPointF(8.5, 8.5), 6, 6);
    p.setPen(QPen(Colour::paper, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(5, 5, 7, 7), 100 * 16, 70 * 16);
}

void iconPaperClip(QPainter &p) {
    // One wire with three U-turns, the legs nested as a real clip's are; laid at a slant.
    QPainterPath wire;
    wire.moveTo(8, 6);
    wire.lineTo(8, 13);
    wire.arcTo(QRectF(8, 11, 4, 4), 180, 180);
    wire.lineTo(12, 4);
    wire.arcTo(QRectF(5, 0.5, 7, 7), 0, 180);
    wire.lineTo(5, 15);
    wire.arcTo(QRectF(5, 11.5, 10, 9), 180, 180);
    wire.lineTo(15, 7);
    p.save();
    p.translate(10, 10);
    p.rotate(40);
    p.scale(0.9, 0.9);
    p.translate(-10, -10.5);
    p.setPen(QPen(Colour::navy, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wire);
    p.restore();
}

void iconPrinter(QPainter &p) {
    p.setPen(QPen(Colour::navy, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::paper);
    p.drawRect(QRectF(5.5, 1.5, 9, 7));
    p.setBrush(Colour::sky);
    p.drawRoundedRect(QRectF(1.5, 7, 17, 8.5), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    p.drawRect(QRectF(4, 12, 12, 1.5));
    p.setBrush(Colour::green);
    p.drawEllipse(QPointF(15.5, 9.5), 1, 1);
    p.setPen(QPen(Colour::navy, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::paper);
    p.drawRect(QRectF(5.5, 12.5, 9, 6));
    p.setPen(QPen(Colour::line, 1));
    p.drawLine(QPointF(7, 15), QPointF(13, 15));
    p.drawLine(QPointF(7, 17), QPointF(11.5, 17));
}

void iconClock(QPainter &p) {
    const QPointF c(10, 10);
    p.setPen(QPen(Colour::blue, 1.8));
    p.setBrush(Colour::paper);
    p.drawEllipse(c, 8.2, 8.2);
    p.setPen(QPen(Colour::navy, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int hour = 0; hour < 12; hour += 3) {
        p.save();
        p.translate(c);
        p.rotate(hour * 30);
        p.drawLine(QPointF(0, -6.2), QPointF(0, -5));
        p.restore();
    }
    p.setPen(QPen(Colour::navy, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(10, 4.8));
    p.setPen(QPen(Colour::amberDark, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(13.6, 12.2));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    p.drawEllipse(c, 1.1, 1.1);
}

void iconSpreadsheetExport(QPainter &p) {
    const QRectF grid(1.5, 2, 12.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::green);
    p.drawRect(QRectF(grid.left(), grid.top(), grid.width(), 3.5));
    p.setPen(QPen(Colour::green, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(grid);
    for (qreal x : {5.7, 9.9})
        p.drawLine(QPointF(x, grid.top()), QPointF(x, grid.bottom()));
    for (qreal y : {9.2, 12.9})
        p.drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
    drawIconArrow(p, 8.5, 19.5, 14, Colour::blue);
}

void iconQuestion(QPainter &p) {
    drawGlyphBadge(p, QRectF(1, 1, 18, 18), QStringLiteral("?"), Colour::blue);
}

void iconExitDoor(QPainter &p) {
    p.setPen(QPen(Colour::navy, 1.3, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::pale);
    p.drawRect(QRectF(2.5, 1.5, 10, 17));
    // The leaf swings open towards us, on hinges at the left.
    QPolygonF leaf;
    leaf << QPointF(2.5, 1.5) << QPointF(8, 3.2) << QPointF(8, 19.5) << QPointF(2.5, 18.5);
    p.setPen(QPen(Colour::navy, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::sky);
    p.drawPolygon(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::amber);
    p.drawEllipse(QPointF(6.8, 11), 0.8, 0.8);
    drawIconArrow(p, 9, 19.5, 10, Colour::crimson);
}

// The member form's buttons: a light rounded face, the icon at the left, the caption beside it.
Painter pictureButton(const QString &caption, ButtonIcon icon) {
    return [caption, icon](QPainter &p, const QSizeF &s) {
        const QRectF face = QRectF(QPointF(0, 0), s).adjusted(0.5, 0.5, -0.5, -1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::line);
        p.drawRoundedRect(face.translated(0, 1), 5, 5);
        QLinearGradient fill(face.topLeft(), face.bottomLeft());
        fill.setColorAt(0, Colour::paper);
        fill.setColorAt(1, Colour::pale);
        p.setPen(QPen(Colour::sky, 1));
        p.setBrush(fill);
        p.drawRoundedRect(face, 5, 5);

        const qreal side = qMin(20.0, face.height() - 4);
        const QRectF box(face.left() + 4, face.center().y() - side / 2, side, side);
        p.save();
        p.translate(box.topLeft());
        p.scale(side / 20, side / 20);
        icon(p);
        p.restore();
        drawFittedLine(
            p, QRectF(box.right() + 3, face.top(), face.right() - box.right() - 6, face.height()),
            caption, makeFont(QStringLiteral("Verdana"), 12, true), Colour::navy);
    };
}

void drawTickBadge(QPainter &p, const QSizeF &s) {
    const qreal d = qMin(s.width(), s.height()) - 2;
    const QRectF disc((s.width() - d) / 2, (s.height() - d) / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::green);
    p.drawEllipse(disc);
    QPainterPath tick;
    tick.moveTo(disc.left() + d * 0.26, disc.top() + d * 0.52);
    tick.lineTo(disc.left() + d * 0.43, disc.top() + d * 0.69);
    tick.lineTo(disc.left() + d * 0.75, disc.top() + d * 0.34);
    p.setPen(QPen(Colour::paper, d * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void drawLetterIcon(QPainter &p, const QSizeF &s) {
    // The contact window's envelope, centred in the square.
    const QSizeF envelope(s.width() - 2, (s.width() - 2) * 0.7);
    p.save();
    p.translate((s.width() - envelope.width()) / 2, (s.height() - envelope.height()) / 2);
    drawEnvelope(p, envelope);
    p.restore();
}

// A magnifying glass whose lens fills the upper-left part of rect.
void drawMagnifier(QPainter &p, const QRectF &rect, const QColor &frame, const QColor &glass) {
    const qreal d = rect.width() * 0.66;
    const QRectF lens(rect.left(), rect.top(), d, d);
    const qreal stroke = qMax<qreal>(1.5, rect.width() * 0.1);
    p.setPen(QPen(frame, stroke * 1.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF from = lens.center() + QPointF(d * 0.36, d * 0.36);
    p.drawLine(from, rect.bottomRight() - QPointF(stroke * 0.7, stroke * 0.7));
    p.setPen(QPen(frame, stroke));
    p.setBrush(glass);
    p.drawEllipse(lens.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
    // A glint on the glass
    p.setPen(QPen(Colour::paper, stroke * 0.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(lens.adjusted(d * 0.25, d * 0.25, -d * 0.25, -d * 0.25), 100 * 16, 70 * 16);
}

// A calendar leaf; with a cross for a date that has passed.
void drawCalendar(QPainter &p, const QRectF &rect, bool crossed) {
    const qreal r = rect.width() * 0.12;
    p.setPen(QPen(Colour::navy, 1.5));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(rect, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(crossed ? Colour::crimson : Colour::blue);
    p.drawRoundedRect(QRectF(rect.left(), rect.top(), rect.width(), rect.height() * 0.28), r, r);
    p.drawRect(
        QRectF(rect.left(), rect.top() + rect.height() * 0.14, rect.width(), rect.height() * 0.14));
    // Days as small squares
    p.setBrush(Colour::line);
    const qreal cell = rect.width() / 5;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(rect.left() + cell * (0.6 + col * 1.05),
                              rect.top() + rect.height() * (0.38 + row * 0.2), cell * 0.7,
                              cell * 0.6));
    if (crossed) {
        p.setPen(QPen(Colour::crimson, rect.width() * 0.1, Qt::SolidLine, Qt::RoundCap));
        const QRectF x = rect.adjusted(rect.width() * 0.28, rect.height() * 0.4,
                                       -rect.width() * 0.28, -rect.height() * 0.1);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
    }
}

// A clock face showing a quarter to the hour.
void drawClock(QPainter &p, const QRectF &rect) {
    p.setPen(QPen(Colour::navy, rect.width() * 0.08));
    p.setBrush(Colour::paper);
    p.drawEllipse(rect);
    const QPointF c = rect.center();
    p.setPen(QPen(Colour::amberDark, rect.width() * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -rect.height() * 0.32));
    p.drawLine(c, c + QPointF(-rect.width() * 0.24, 0));
}

// The title banner of a window: a band shaded from navy to sky with an accent line at its
// foot, a white round badge holding the icon, then the title with a line under it.
Painter titleBanner(const QString &title, const QString &subtitle, const QColor &accent,
                    BadgeIcon icon) {
    return [title, subtitle, accent, icon](QPainter &p, const QSizeF &s) {
        const QRectF band(QPointF(0, 0), s);
        QLinearGradient fill(band.topLeft(), band.topRight());
        fill.setColorAt(0, Colour::navy);
        fill.setColorAt(1, Colour::sky);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(band, 6, 6);
        p.setBrush(accent);
        p.drawRect(QRectF(0, s.height() - 4, s.width(), 4));

        const qreal d = s.height() - 14;
        const QRectF badge(8, 5, d, d);
        p.setBrush(Colour::paper);
        p.drawEllipse(badge);
        icon(p, badge.adjusted(d * 0.2, d * 0.2, -d * 0.2, -d * 0.2));
        const qreal left = badge.right() + 14;
        drawFittedLine(p, QRectF(left, 3, s.width() - left - 12, s.height() * 0.5), title,
                       makeFont(QStringLiteral("Arial"), 24, true), Colour::paper, Qt::AlignLeft);
        drawFittedLine(p, QRectF(left, s.height() * 0.52, s.width() - left - 12, s.height() * 0.36),
                       subtitle, makeFont(QStringLiteral("Verdana"), 13), Colour::pale,
                       Qt::AlignLeft);
    };
}

// The title banner across the top of a list window.
Painter listBanner(const QString &title, const QString &subtitle, BannerIcon icon) {
    return titleBanner(title, subtitle, Colour::amber, [icon](QPainter &p, const QRectF &inner) {
        switch (icon) {
        case BannerIcon::Search:
            drawMagnifier(p, inner, Colour::navy, Colour::pale);
            break;
        case BannerIcon::Due:
            drawClock(p, inner);
            break;
        case BannerIcon::Expired:
            drawCalendar(p, inner, true);
            break;
        }
    });
}

// A column of five pale tiles, one beside each row of a search window's filters.
Painter tileColumn(std::array<BadgeIcon, 5> tiles) {
    return [tiles](QPainter &p, const QSizeF &s) {
        const qreal tile = 52;
        const qreal left = (s.width() - tile) / 2;
        for (int row = 0; row < 5; ++row) {
            const QRectF box(left, 13 + row * 68, tile, tile);
            p.setPen(Qt::NoPen);
            p.setBrush(Colour::pale);
            p.drawRoundedRect(box, 10, 10);
            p.save();
            // A figure may reach below its tile's inner square, not below the tile.
            p.setClipRect(box.adjusted(0, 0, 0, -6));
            tiles[row](p, box.adjusted(10, 10, -10, -10));
            p.restore();
        }
    };
}

// A written page, for the notes and memo filters.
void drawPageTile(QPainter &p, const QRectF &inner) {
    const QRectF page = inner.adjusted(4, -2, -4, 2);
    p.setPen(QPen(Colour::navy, 1.5));
    p.setBrush(Colour::paper);
    p.drawRect(page);
    drawTextBars(p, page.adjusted(4, 5, -4, -5), 4, Colour::grey, 2.5);
}

// An icon drawn on the kit's 20 x 20 grid, scaled into rect.
void drawIconIn(QPainter &p, const QRectF &rect, ButtonIcon icon) {
    p.save();
    p.translate(rect.topLeft());
    p.scale(rect.width() / 20, rect.height() / 20);
    icon(p);
    p.restore();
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

} // namespace ArtworkKit
