/*
 * Draws the pictures of the program's windows in code with QPainter. Each Entry pairs a name such
 * as "elenco/imgLente" with its pixel size and a Painter, a callable given the painter and that
 * size. entries() builds the table once and appends the lists from dialogPictures() and the four
 * others. Artwork::draw paints one entry into a transparent image of its own size, and
 * Artwork::render scales it into a rectangle of a caller's painter; both find it by name. The
 * painters share the Colour palette and small helpers for fitted text, people, coins and sheets.
 */
#include "common/Artwork.h"
#include "common/ArtworkKit.h"

#include "app/Publisher.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace ArtworkKit {

// One palette for every picture, in tune with the start menu's blue-to-white background.

// ---------------------------------------------------------------------------------------
// Text

// The Windows families are asked for by name; the style hint lets the Liberation and
// DejaVu families stand in where they are missing.
QFont makeFont(const QString &family, int pixelSize, bool bold) {
    // Sizes are set in pixels, so text is measured in the picture's own units and scales with it
    // when render stretches the entry.
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Shrinks the font until the text fits on one line of the given room.
QFont fitLine(QFont font, const QString &text, qreal width, qreal height) {
    // The size drops one pixel at a time and stops at 6, so a text that cannot fit is drawn at 6
    // pixels and overflows. Example: the start menu title starts at 60 pixels and comes down until
    // its advance fits 735 and its height fits 68.
    while (font.pixelSize() > 6) {
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= width && metrics.height() <= height)
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// Shrinks the font until the word-wrapped text fits the rectangle.
QFont fitWrapped(QFont font, const QString &text, const QRectF &room) {
    while (font.pixelSize() > 6) {
        const QFontMetricsF metrics(font);
        // The measuring box is as wide as the room but 10000 tall, so only the width forces line
        // breaks and the height needed can be compared with the room; the width test catches lines
        // that still come out wider.
        const QRectF needed =
            metrics.boundingRect(QRectF(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
        if (needed.height() <= room.height() && needed.width() <= room.width())
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void drawFittedLine(QPainter &p, const QRectF &room, const QString &text, QFont font,
                    const QColor &colour, Qt::Alignment align) {
    // The font is fitted to this one text, and AlignVCenter is always added, so callers pass only
    // the horizontal alignment.
    p.setFont(fitLine(std::move(font), text, room.width(), room.height()));
    p.setPen(colour);
    p.drawText(room, int(align | Qt::AlignVCenter), text);
}

// ---------------------------------------------------------------------------------------
// Shapes used by several pictures

QPainterPath personPath(QPointF head, qreal r) {
    QPainterPath path;
    path.addEllipse(head, r, r);
    // Shoulders: a body with rounded top corners, cut flat at the bottom.
    const qreal top = head.y() + r * 1.25;
    // The body's top is 1.25 r below the head's centre, a quarter radius under the chin; it is 3.5
    // r wide and 1.9 r tall, with corners of 1.2 r. Example: r = 19 gives shoulders 66.5 wide,
    // ending 59.85 below the head's centre.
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
    // Head and body are united into one path so that one fill draws the figure. The 3.15 r from
    // the head's centre to the flat bottom is what drawMemberTrio and drawMembersMotif use to line
    // figures up.
    return path.united(body);
}

void drawPerson(QPainter &p, QPointF head, qreal r, const QColor &colour) {
    // No pen, so the figure covers exactly its path and no outline adds to its size.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(personPath(head, r));
}

// A padlock whose body fills rect's lower part and whose shackle rises above it.
void drawPadlock(QPainter &p, const QRectF &rect, const QColor &body, const QColor &shackle) {
    const qreal w = rect.width();
    const qreal h = rect.height();
    // The body takes the lower 58 percent of rect. The shackle's arc spans 62 percent of the
    // height from just below the top, so it reaches down past the body's top.
    const QRectF bodyRect(rect.left(), rect.top() + h * 0.42, w, h * 0.58);
    const qreal stroke = w * 0.14;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shackle, stroke, Qt::SolidLine, Qt::FlatCap));
    // The arc's top is lowered by half the stroke so that the thick pen stays inside rect.
    const QRectF arc(rect.left() + w * 0.2, rect.top() + stroke / 2, w * 0.6, h * 0.62);
    QPainterPath shacklePath;
    // The legs start one pixel inside the body. The body is filled after the shackle, so their
    // flat ends are hidden and no gap shows at the join.
    shacklePath.moveTo(arc.left(), bodyRect.top() + 1);
    shacklePath.lineTo(arc.left(), arc.center().y());
    // From 180 degrees, the negative sweep turns clockwise over the top to 0 degrees, tracing the
    // upper half of the ellipse.
    shacklePath.arcTo(arc, 180, -180);
    shacklePath.lineTo(arc.right(), bodyRect.top() + 1);
    p.drawPath(shacklePath);

    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(bodyRect, w * 0.12, w * 0.12);
    // Keyhole
    p.setBrush(Colour::navy);
    // Keyhole: a dot 42 percent down the body with a radius of 9 percent of the width, then a slot
    // under it 0.9 of that radius wide and 30 percent of the body's height.
    const QPointF hole(bodyRect.center().x(), bodyRect.top() + bodyRect.height() * 0.42);
    const qreal hr = w * 0.09;
    p.drawEllipse(hole, hr, hr);
    p.drawRect(QRectF(hole.x() - hr * 0.45, hole.y(), hr * 0.9, bodyRect.height() * 0.3));
}

// A round badge with a white glyph drawn from the font, for the "i" and "?" icons.
void drawGlyphBadge(QPainter &p, const QRectF &rect, const QString &glyph, const QColor &fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(rect);
    // The glyph's font is bold, at 72 percent of the badge's height. The fill colour is passed in;
    // the glyph is always paper-coloured.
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
    // The rim's pen is 12 percent of the radius. The glyph's font is 1.2 times the radius, centred
    // in the coin's bounding square.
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
    // step puts the first bar's top on area's top and the last bar's bottom on area's bottom.
    // Example: height 48, four rows and thickness 6 give step 14 and bars at 0, 14, 28 and 42. A
    // single row gets step 0.
    const qreal step = rows > 1 ? (area.height() - thickness) / (rows - 1) : 0;
    for (int i = 0; i < rows; ++i) {
        // Every third line is shorter, as text is.
        const qreal w = area.width() * (i % 3 == 2 ? 0.6 : (i % 3 == 1 ? 0.85 : 1.0));
        p.drawRoundedRect(QRectF(area.left(), area.top() + i * step, w, thickness), thickness / 2,
                          thickness / 2);
    }
}

// ---------------------------------------------------------------------------------------
// Start menu

void drawProgramIcon(QPainter &p, const QSizeF &s) {
    // A blue tile holding a member and a coin: the two archives of the program.
    const qreal side = qMin(s.width(), s.height()) - 4;
    // The tile is the square 4 pixels smaller than the shorter side, centred; at 96 by 82 it is 78
    // pixels.
    const QRectF tile((s.width() - side) / 2, (s.height() - side) / 2, side, side);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, Colour::blue);
    fill.setColorAt(1, Colour::navy);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(tile, side * 0.2, side * 0.2);

    p.save();
    // The clip drops the tile's lowest tenth, so the person's body ends above the rounded bottom
    // edge; restore lifts it before the coin, which may cover that area.
    p.setClipRect(tile.adjusted(0, 0, 0, -side * 0.1));
    drawPerson(p, QPointF(tile.left() + side * 0.4, tile.top() + side * 0.33), side * 0.15,
               Colour::paper);
    p.restore();
    drawCoin(p, QPointF(tile.left() + side * 0.72, tile.top() + side * 0.7), side * 0.19);
}

void drawMenuTitle(QPainter &p, const QSizeF &s) {
    QFont font = makeFont(QStringLiteral("Arial"), 60, true);
    // Letter spacing is set before fitLine so the fit measures the spaced text.
    font.setLetterSpacing(QFont::PercentageSpacing, 103);
    font = fitLine(font, Publisher::productName, s.width(), s.height());
    p.setFont(font);
    const QFontMetricsF metrics(font);
    // Centres the ascent-plus-descent box in the picture. Example: height 68, ascent 50 and
    // descent 12 put the baseline at 53, with the box from 3 to 65.
    const qreal baseline = (s.height() + metrics.ascent() - metrics.descent()) / 2;
    p.setPen(Colour::navy);
    p.drawText(QPointF(0, baseline), Publisher::productName);
    // An accent rule runs from the word to the right edge along its baseline.
    const qreal start = metrics.horizontalAdvance(Publisher::productName) + 18;
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::amber);
    p.drawRoundedRect(QRectF(start, baseline - 5, 46, 5), 2.5, 2.5);
    p.setBrush(Colour::pale);
    p.drawRoundedRect(QRectF(start + 54, baseline - 5, s.width() - start - 54, 5), 2.5, 2.5);
}

void drawBand(QPainter &p, const QSizeF &s, const QColor &fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(QPointF(0, 0), s), 4, 4);
}

void drawMenuSubtitle(QPainter &p, const QSizeF &s) {
    drawBand(p, s, Colour::navy);
    // 8 pixels of margin on each side; the sentence shrinks as a single line until it fits.
    drawFittedLine(p, QRectF(8, 0, s.width() - 16, s.height()),
                   QStringLiteral("Software per archiviare i dati anagrafici dei soci, registrare "
                                  "i movimenti in entrata e in uscita, tenere la primanota e "
                                  "calcolare il bilancio"),
                   makeFont(QStringLiteral("Tahoma"), 14, true), Colour::paper);
}

void drawMenuWebStrip(QPainter &p, const QSizeF &s) {
    drawBand(p, s, Colour::pale);
    const QString notice =
        QStringLiteral("%1 \u00B7 Software per circoli, club e associazioni \u00B7 Tutti i diritti "
                       "riservati \u00B7 Informazioni e aggiornamenti su ")
            .arg(Publisher::productName);
    const QString address = Publisher::webHost;
    QFont plain = makeFont(QStringLiteral("Tahoma"), 13);
    QFont bold = plain;
    bold.setBold(true);
    // Both runs shrink together until the whole strip fits.
    while (plain.pixelSize() > 6 && QFontMetricsF(plain).horizontalAdvance(notice) +
                                            QFontMetricsF(bold).horizontalAdvance(address) >
                                        s.width() - 16) {
        plain.setPixelSize(plain.pixelSize() - 1);
        bold.setPixelSize(plain.pixelSize());
    }
    // Notice and address are centred as one run: left is half the spare width, and the address
    // starts at the notice's measured end. Its rectangle runs past the strip; left alignment keeps
    // the text where it begins.
    const qreal noticeWidth = QFontMetricsF(plain).horizontalAdvance(notice);
    const qreal total = noticeWidth + QFontMetricsF(bold).horizontalAdvance(address);
    const qreal left = (s.width() - total) / 2;
    p.setFont(plain);
    p.setPen(Colour::text);
    p.drawText(QRectF(left, 0, noticeWidth, s.height()), Qt::AlignLeft | Qt::AlignVCenter, notice);
    p.setFont(bold);
    p.setPen(Colour::blue);
    p.drawText(QRectF(left + noticeWidth, 0, s.width(), s.height()),
               Qt::AlignLeft | Qt::AlignVCenter, address);
}

void drawInfoIcon(QPainter &p, const QSizeF &s) {
    // Inset by 1 pixel all round, so the 30-pixel picture gets a 28-pixel badge.
    drawInfoBadge(p, QRectF(1, 1, s.width() - 2, s.height() - 2));
}

void drawHelpIcon(QPainter &p, const QSizeF &s) {
    // The badge is the square 2 pixels smaller than the shorter side, centred; the 29 by 28
    // picture gets a 26-pixel badge.
    const qreal d = qMin(s.width(), s.height()) - 2;
    drawGlyphBadge(p, QRectF((s.width() - d) / 2, (s.height() - d) / 2, d, d), QStringLiteral("?"),
                   Colour::blue);
}

void drawBackdrop(QPainter &p, const QSizeF &s) {
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::pale);
    // A pale disc with a radius of 47 percent of the shorter side, centred behind each start menu
    // illustration.
    const qreal r = qMin(s.width(), s.height()) * 0.47;
    p.drawEllipse(QPointF(s.width() / 2, s.height() / 2), r, r);
}

void drawMembersIllustration(QPainter &p, const QSizeF &s) {
    drawBackdrop(p, s);
    // Three members behind their card.
    drawPerson(p, QPointF(82, 62), 19, Colour::green);
    drawPerson(p, QPointF(198, 62), 19, Colour::amber);
    drawPerson(p, QPointF(140, 46), 23, Colour::blue);

    const QRectF card(36, 112, 208, 112);
    p.setPen(QPen(Colour::navy, 2));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(card, 10, 10);
    // Header band of the card
    QPainterPath header;
    // The card's rounded path intersected with its top 26 pixels gives a band rounded at the top
    // and straight at the bottom, matching the card's corners.
    header.addRoundedRect(card, 10, 10);
    QPainterPath headerClip;
    headerClip.addRect(QRectF(card.left(), card.top(), card.width(), 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    p.drawPath(header.intersected(headerClip));
    p.setPen(Colour::paper);
    p.setFont(makeFont(QStringLiteral("Verdana"), 12, true));
    p.drawText(QRectF(card.left(), card.top(), card.width(), 26), Qt::AlignCenter,
               QStringLiteral("TESSERA SOCIO"));

    // Photo box with a portrait
    const QRectF photo(card.left() + 14, card.top() + 36, 56, 64);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::pale);
    p.drawRoundedRect(photo, 4, 4);
    p.save();
    // The clip keeps the portrait's body inside the photo box.
    p.setClipRect(photo);
    drawPerson(p, QPointF(photo.center().x(), photo.top() + 22), 11, Colour::sky);
    p.restore();

    drawTextBars(p, QRectF(photo.right() + 14, photo.top() + 6, 84, 48), 4, Colour::line, 6);
    // A green tick: the membership is paid up.
    p.setPen(QPen(Colour::green, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(card.right() - 34, card.bottom() - 22);
    tick.lineTo(card.right() - 27, card.bottom() - 14);
    tick.lineTo(card.right() - 14, card.bottom() - 30);
    p.drawPath(tick);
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
    // The navy cover is 6 pixels lower than the pages and 6 wider on each side, so it shows as a
    // border around and below them.
    p.drawRoundedRect(QRectF(22, 64, 236, 124), 8, 8);
    p.setPen(QPen(Colour::line, 1.5));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(left, 4, 4);
    p.drawRoundedRect(right, 4, 4);
    // Ledger rows: a reason on the left, an amount coloured by direction on the right.
    for (int i = 0; i < 6; ++i) {
        // Six rows, 16 pixels apart, starting 22 below the page top. The amount bar is crimson in
        // rows 1 and 4 (i % 3 == 1) and green in the others.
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

    // Green pointing up and crimson pointing down, at the ledger's top left, over the backdrop.
    drawArrowBadge(p, QPointF(52, 40), 22, Colour::green, true);
    drawArrowBadge(p, QPointF(106, 30), 18, Colour::crimson, false);
    // A small pile of coins
    drawCoin(p, QPointF(232, 176), 19);
    drawCoin(p, QPointF(206, 188), 15);
}

void drawReportIllustration(QPainter &p, const QSizeF &s) {
    drawBackdrop(p, s);
    // A printed sheet with a folded corner
    const QRectF sheet(40, 22, 140, 190);
    const qreal fold = 26;
    QPainterPath page;
    // The outline cuts the top right corner diagonally; the triangle filled pale afterwards makes
    // it read as folded over.
    page.moveTo(sheet.topLeft());
    page.lineTo(sheet.right() - fold, sheet.top());
    page.lineTo(sheet.right(), sheet.top() + fold);
    page.lineTo(sheet.bottomRight());
    page.lineTo(sheet.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(Colour::navy, 2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::paper);
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    p.setBrush(Colour::pale);
    p.drawPath(corner);

    drawTextBars(p, QRectF(sheet.left() + 14, sheet.top() + 16, 84, 18), 2, Colour::navy, 5);
    // Bars of entries and exits, month by month
    const qreal base = sheet.top() + 120;
    const int entries[] = {38, 52, 30, 60};
    const int exits[] = {24, 30, 36, 28};
    for (int i = 0; i < 4; ++i) {
        const qreal x = sheet.left() + 16 + i * 28;
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::green);
        p.drawRect(QRectF(x, base - entries[i], 10, entries[i]));
        p.setBrush(Colour::crimson);
        p.drawRect(QRectF(x + 11, base - exits[i], 10, exits[i]));
    }
    p.setPen(QPen(Colour::grey, 1.5));
    p.drawLine(QPointF(sheet.left() + 12, base), QPointF(sheet.right() - 12, base));
    drawTextBars(p, QRectF(sheet.left() + 14, base + 14, 100, 36), 3, Colour::line, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    p.drawRoundedRect(QRectF(sheet.left() + 14, sheet.bottom() - 18, 112, 6), 3, 3);

    // The balance, in a badge beside the sheet
    const QPointF centre(186, 176);
    p.setPen(QPen(Colour::paper, 3));
    p.setBrush(Colour::blue);
    p.drawEllipse(centre, 30, 30);
    p.setPen(Colour::paper);
    p.setFont(makeFont(QStringLiteral("Arial"), 30, true));
    p.drawText(QRectF(centre.x() - 30, centre.y() - 30, 60, 60), Qt::AlignCenter,
               QStringLiteral("\u00B1"));
}

Painter menuButton(const QString &caption) {
    // The caption is copied into the closure, so the painter does not depend on the argument's
    // lifetime. The navy face, 1 pixel lower, shows under the blue face, which is 2 pixels
    // shorter, as a shadow.
    return [caption](QPainter &p, const QSizeF &s) {
        const QRectF face = QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::navy);
        p.drawRoundedRect(face.translated(0, 1), 8, 8);
        p.setBrush(Colour::blue);
        p.drawRoundedRect(face.adjusted(0, 0, 0, -2), 8, 8);
        drawFittedLine(p, face.adjusted(12, 0, -12, -2), caption,
                       makeFont(QStringLiteral("Verdana"), 16, true), Colour::paper);
    };
}

Painter blurb(const QString &text) {
    return [text](QPainter &p, const QSizeF &s) {
        // The 8-pixel left margin leaves room for the 3-pixel accent bar; the text wraps and
        // shrinks from 13 pixels until it fits.
        const QRectF room = QRectF(QPointF(0, 0), s).adjusted(8, 4, -4, -4);
        // An accent bar ties the blurb to the button above it.
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::sky);
        p.drawRoundedRect(QRectF(0, 6, 3, s.height() - 12), 1.5, 1.5);
        p.setFont(fitWrapped(makeFont(QStringLiteral("Verdana"), 13), text, room));
        p.setPen(Colour::text);
        p.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    };
}

void drawCopyrightIcon(QPainter &p, const QSizeF &s) {
    // The arc starts at 45 degrees and sweeps 270, leaving a quarter open on the right; angles are
    // in sixteenths of a degree.
    const qreal d = qMin(s.width(), s.height()) - 3;
    const QRectF ring((s.width() - d) / 2, (s.height() - d) / 2, d, d);
    p.setPen(QPen(Colour::navy, 2));
    p.setBrush(Colour::paper);
    p.drawEllipse(ring);
    // The "c" as an open arc, so that it stays round at this size.
    p.setPen(QPen(Colour::navy, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF c = ring.adjusted(d * 0.3, d * 0.3, -d * 0.3, -d * 0.3);
    p.drawArc(c, 45 * 16, 270 * 16);
}

void drawExitIcon(QPainter &p, const QSizeF &s) {
    const QRectF tile = QRectF(QPointF(0, 0), s).adjusted(0.5, 1, -0.5, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::crimson);
    p.drawRoundedRect(tile, 3, 3);
    p.setPen(QPen(Colour::paper, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The cross is inset 4.5 from the tile's edges.
    const QRectF cross = tile.adjusted(4.5, 4.5, -4.5, -4.5);
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
}

// ---------------------------------------------------------------------------------------
// Password forms

void drawUserWithPadlock(QPainter &p, const QSizeF &s) {
    drawPerson(p, QPointF(s.width() * 0.4, s.height() * 0.25), s.width() * 0.17, Colour::blue);
    // A white ring keeps the padlock apart from the body.
    const QRectF lock(s.width() * 0.55, s.height() * 0.48, s.width() * 0.4, s.height() * 0.48);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::paper);
    p.drawRoundedRect(lock.adjusted(-3, lock.height() * 0.42 - 3, 3, 3), 4, 4);
    drawPadlock(p, lock, Colour::amber, Colour::navy);
}

Painter titleWords(const QString &text) {
    return [text](QPainter &p, const QSizeF &s) {
        // The font starts at 85 percent of the picture's height and shrinks only if the text is
        // too wide.
        drawFittedLine(p, QRectF(QPointF(0, 0), s), text,
                       makeFont(QStringLiteral("Arial"), qRound(s.height() * 0.85), true),
                       Colour::navy, Qt::AlignLeft);
    };
}

void drawPadlockIcon(QPainter &p, const QSizeF &s) {
    // The padlock's width is 80 percent of the height, centred across; at 33 by 30 it is 24 pixels
    // wide.
    const qreal w = s.height() * 0.8;
    drawPadlock(p, QRectF((s.width() - w) / 2, 1, w, s.height() - 2), Colour::amber, Colour::navy);
}

void drawKey(QPainter &p, const QSizeF &s) {
    const qreal cx = s.width() / 2;
    // The bow's radius is 40 percent of the width, with its top 2 pixels below the picture's top;
    // the blade is 22 percent of the width.
    const qreal bowR = s.width() * 0.4;
    const QPointF bow(cx, bowR + 2);
    const qreal shaft = s.width() * 0.22;
    const qreal end = s.height() - 2;

    QPainterPath key;
    key.addEllipse(bow, bowR, bowR);
    // Each rectangle is united into the key path, so the single outline drawn at the end runs
    // round the whole key without inner seams.
    const auto add = [&key](const QRectF &rect) {
        QPainterPath part;
        part.addRect(rect);
        key = key.united(part);
    };
    // The blade starts 4 pixels inside the bow so the union joins them, and it ends 2 pixels above
    // the bottom.
    add(QRectF(cx - shaft / 2, bow.y() + bowR - 4, shaft, end - bow.y() - bowR + 4));
    // A collar under the bow, then two teeth on the right of the blade
    add(QRectF(cx - shaft, bow.y() + bowR + 2, shaft * 2, 6));
    add(QRectF(cx + shaft / 2 - 1, end - 30, shaft * 0.8 + 1, 8));
    add(QRectF(cx + shaft / 2 - 1, end - 14, shaft * 1.2 + 1, 14));
    QPainterPath hole;
    // The hole sits a little above the bow's centre and is subtracted, so the background shows
    // through it.
    hole.addEllipse(QPointF(bow.x(), bow.y() - bowR * 0.2), bowR * 0.36, bowR * 0.36);
    key = key.subtracted(hole);

    p.setPen(QPen(Colour::amberDark, 2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::amber);
    p.drawPath(key);
}

// ---------------------------------------------------------------------------------------
// Guide, contact and about windows

void drawGuideLogo(QPainter &p, const QSizeF &s) {
    const qreal d = s.height() - 8;
    drawGlyphBadge(p, QRectF(4, 4, d, d), QStringLiteral("?"), Colour::blue);
    // The badge is a square of height minus 8 at 4, 4; the title starts 18 pixels after it and
    // shrinks to fit.
    const QRectF room(d + 22, 0, s.width() - d - 26, s.height());
    drawFittedLine(p, room, QStringLiteral("Guida all'utilizzo del software"),
                   makeFont(QStringLiteral("Arial"), 40, true), Colour::navy, Qt::AlignLeft);
}

void drawPdfIcon(QPainter &p, const QSizeF &s) {
    const QRectF page(4, 1, s.width() - 8, s.height() - 2);
    // The fold is 32 percent of the page's width. The red label spans 48 to 82 percent of the
    // height and reaches 3 pixels past the page on each side.
    const qreal fold = page.width() * 0.32;
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - fold, page.top());
    sheet.lineTo(page.right(), page.top() + fold);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    p.setPen(QPen(Colour::grey, 1));
    p.setBrush(Colour::paper);
    p.drawPath(sheet);
    // Red label across the page
    const QRectF label(1, s.height() * 0.48, s.width() - 2, s.height() * 0.34);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::crimson);
    p.drawRoundedRect(label, 1.5, 1.5);
    drawFittedLine(p, label, QStringLiteral("PDF"), makeFont(QStringLiteral("Arial"), 9, true),
                   Colour::paper);
    // Two lines near the top: the first stops at the fold, the second runs to 3 pixels from the
    // right edge.
    p.setPen(QPen(Colour::line, 1.2));
    p.drawLine(QPointF(page.left() + 3, page.top() + 5),
               QPointF(page.right() - fold, page.top() + 5));
    p.drawLine(QPointF(page.left() + 3, page.top() + 8.5),
               QPointF(page.right() - 3, page.top() + 8.5));
}

void drawContactLogo(QPainter &p, const QSizeF &s) {
    const qreal d = s.height() - 8;
    drawInfoBadge(p, QRectF(4, 4, d, d));
    // The title starts 14 pixels after the badge and includes Publisher::productName.
    const QRectF room(d + 18, 0, s.width() - d - 22, s.height());
    drawFittedLine(p, room, QStringLiteral("Informazioni su %1").arg(Publisher::productName),
                   makeFont(QStringLiteral("Arial"), 30, true), Colour::navy, Qt::AlignLeft);
}

void drawEnvelope(QPainter &p, const QSizeF &s) {
    const QRectF body = QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Colour::navy, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::pale);
    p.drawRoundedRect(body, 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    QPainterPath flap;
    flap.moveTo(body.topLeft() + QPointF(1, 1));
    // The flap is a V, stroked only, from the top corners down to 58 percent of the height.
    flap.lineTo(body.center().x(), body.top() + body.height() * 0.58);
    flap.lineTo(body.topRight() + QPointF(-1, 1));
    p.drawPath(flap);
}

void drawGlobe(QPainter &p, const QSizeF &s) {
    const qreal d = qMin(s.width(), s.height()) - 3;
    const QRectF ball((s.width() - d) / 2, (s.height() - d) / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::blue);
    p.drawEllipse(ball);
    p.setPen(QPen(Colour::paper, 1.4));
    p.setBrush(Qt::NoBrush);
    // Meridians
    p.drawEllipse(ball.adjusted(d * 0.3, 0, -d * 0.3, 0));
    p.drawLine(QPointF(ball.center().x(), ball.top()), QPointF(ball.center().x(), ball.bottom()));
    // Parallels
    p.drawLine(QPointF(ball.left(), ball.center().y()), QPointF(ball.right(), ball.center().y()));
    p.save();
    // The outer parallels are clipped to the ball, since at 25 and 75 percent of its height the
    // ball is narrower than the full-width lines.
    p.setClipPath([&ball] {
        QPainterPath clip;
        clip.addEllipse(ball);
        return clip;
    }());
    p.drawLine(QPointF(ball.left(), ball.top() + d * 0.25),
               QPointF(ball.right(), ball.top() + d * 0.25));
    p.drawLine(QPointF(ball.left(), ball.top() + d * 0.75),
               QPointF(ball.right(), ball.top() + d * 0.75));
    p.restore();
    // The outline is drawn last, over the ends of every line.
    p.setPen(QPen(Colour::navy, 1.5));
    p.drawEllipse(ball);
}

void drawAboutPicture(QPainter &p, const QSizeF &s) {
    const QRectF all(QPointF(0, 0), s);
    // Layout is in fixed pixels for the 625 by 380 picture: a 236-pixel band, a 6-pixel amber
    // strip under it, then the text block.
    const qreal bandHeight = 236;
    const QRectF band(0, 0, s.width(), bandHeight);

    p.setPen(Qt::NoPen);
    // This fill covers the whole picture, so the image has no transparent pixels.
    p.setBrush(Colour::paper);
    p.drawRect(all);

    QLinearGradient fill(band.topLeft(), band.bottomRight());
    fill.setColorAt(0, Colour::navy);
    fill.setColorAt(1, Colour::blue);
    p.setBrush(fill);
    p.drawRect(band);
    // Soft circles in the corner of the band
    p.save();
    // The soft circles are clipped to the band so they do not spill onto the white part below.
    p.setClipRect(band);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPointF(s.width() - 40, 10), 170, 170);
    p.drawEllipse(QPointF(s.width() - 150, bandHeight + 10), 90, 90);
    p.restore();
    p.setBrush(Colour::amber);
    p.drawRect(QRectF(0, bandHeight, s.width(), 6));

    // The program icon, scaled up, on a light frame so that it stands out from the band
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(QRectF(36, 46, 142, 126), 30, 30);
    p.save();
    // Scaled by 1.4, the 96 by 82 icon becomes 134.4 by 114.8 and sits inside the 142 by 126
    // frame, starting at 40, 52.
    p.translate(40, 52);
    p.scale(1.4, 1.4);
    drawProgramIcon(p, QSizeF(96, 82));
    p.restore();

    // The text starts at 200, right of the icon's frame; each line shrinks to fit the width left
    // before a 24-pixel margin.
    const qreal textLeft = 200;
    drawFittedLine(p, QRectF(textLeft, 44, s.width() - textLeft - 24, 84), Publisher::productName,
                   makeFont(QStringLiteral("Arial"), 76, true), Colour::paper, Qt::AlignLeft);
    drawFittedLine(p, QRectF(textLeft + 2, 130, s.width() - textLeft - 24, 28),
                   QStringLiteral("Soci, primanota e bilancio della tua associazione"),
                   makeFont(QStringLiteral("Verdana"), 19), Colour::pale, Qt::AlignLeft);
    drawFittedLine(p, QRectF(textLeft + 2, 170, s.width() - textLeft - 24, 22),
                   QStringLiteral("Versione 1.0"), makeFont(QStringLiteral("Verdana"), 15, true),
                   Colour::amber, Qt::AlignLeft);

    const qreal left = 40;
    const qreal width = s.width() - 80;
    drawFittedLine(p, QRectF(left, 262, width, 24),
                   QStringLiteral("Archivio dei soci, registrazione dei movimenti di cassa e "
                                  "bilancio per circoli, club e associazioni."),
                   makeFont(QStringLiteral("Verdana"), 14), Colour::text, Qt::AlignLeft);
    p.setPen(QPen(Colour::line, 1));
    p.drawLine(QPointF(left, 300), QPointF(left + width, 300));
    drawFittedLine(p, QRectF(left, 312, width, 20),
                   QStringLiteral("\u00A9 %1 Software. Tutti i diritti riservati.")
                       .arg(Publisher::productName),
                   makeFont(QStringLiteral("Verdana"), 13, true), Colour::navy, Qt::AlignLeft);
    drawFittedLine(p, QRectF(left, 334, width, 20),
                   QStringLiteral("Il programma \u00E8 distribuito cos\u00EC com'\u00E8, senza "
                                  "garanzie di alcun tipo. Informazioni su %1")
                       .arg(Publisher::webHost),
                   makeFont(QStringLiteral("Verdana"), 12), Colour::grey, Qt::AlignLeft);
}

// ---------------------------------------------------------------------------------------
// Attachments window

// A paper clip bent as one wire, in a 12 x 40 box: three U-turns, the legs nested inside
// each other as a real clip's are.
QPainterPath paperClipPath() {
    // Each 180-degree arcTo is one U-turn. The turns are 6, 9 and 12 units wide, so each leg lies
    // inside the next.
    QPainterPath wire;
    wire.moveTo(3, 12);
    wire.lineTo(3, 30);
    wire.arcTo(QRectF(3, 27, 6, 6), 180, 180);
    wire.lineTo(9, 6);
    wire.arcTo(QRectF(0, 1.5, 9, 9), 0, 180);
    wire.lineTo(0, 34);
    wire.arcTo(QRectF(0, 28, 12, 12), 180, 180);
    wire.lineTo(12, 14);
    return wire;
}

// A sheet of paper with its top right corner folded over.
void drawFoldedSheet(QPainter &p, const QRectF &r, qreal fold, qreal penWidth) {
    // The outline cuts the top right corner; the pale triangle drawn over it makes the fold.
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

void drawAttachmentLogo(QPainter &p, const QSizeF &s) {
    // A written page with a paper clip holding its top edge.
    const QRectF sheet(s.width() * 0.14, s.height() * 0.16, s.width() * 0.64, s.height() * 0.8);
    const qreal fold = sheet.width() * 0.3;
    drawFoldedSheet(p, sheet, fold, 1.5);
    // The text bars start below the fold and leave 5 pixels at each side.
    drawTextBars(p,
                 QRectF(sheet.left() + 5, sheet.top() + fold + 3, sheet.width() - 10,
                        sheet.height() - fold - 9),
                 5, Colour::line, 2.5);

    p.save();
    p.translate(s.width() * 0.5, s.height() * 0.03);
    p.rotate(12);
    // The clip is drawn on its 12 by 40 box. The scale, height / 48 × 0.62, gives 0.62 in the
    // 48-pixel picture, about 25 pixels long, turned 12 degrees about the middle of the top.
    p.scale(s.height() / 48 * 0.62, s.height() / 48 * 0.62);
    p.setBrush(Qt::NoBrush);
    // A pale halo first, so that the wire stands out where it crosses the page's outline.
    p.setPen(QPen(Colour::paper, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(paperClipPath());
    // The same path is stroked over the halo, leaving a pale rim 1.1 units wide on each side.
    p.setPen(QPen(Colour::blue, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(paperClipPath());
    p.restore();
}

void drawEraser(QPainter &p, const QSizeF &s) {
    // A two-tone eraser laid at a slant, over the stroke it has just rubbed out.
    p.setPen(QPen(Colour::line, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s.width() * 0.1, s.height() * 0.9),
               QPointF(s.width() * 0.55, s.height() * 0.9));
    p.save();
    p.translate(s.width() / 2, s.height() * 0.45);
    // The eraser is built unrotated around the origin, then turned 40 degrees counter-clockwise
    // about a point just above the picture's centre.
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
    // The crimson end is the rounded body intersected with its first 38 percent, so it keeps the
    // rounded corners; the outline and divider are drawn last across both colours.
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

// ---------------------------------------------------------------------------------------
// Member form

// Three members side by side, the middle one in front: the program's members motif.
// Their bodies end together on one line.
void drawMemberTrio(QPainter &p, QPointF head, qreal r) {
    p.save();
    // The clip's bottom is 3.15 r below the middle head, where the middle body ends. The side
    // figures, scaled 0.83 and set 0.7 r lower, would end at about 3.31 r, so the clip cuts them
    // to the same line. IntersectClip keeps any clip the caller set.
    p.setClipRect(QRectF(head.x() - r * 5, head.y() - r * 2, r * 10, r * 5.15), Qt::IntersectClip);
    // The side figures first, so the middle one overlaps them.
    drawPerson(p, QPointF(head.x() - r * 2.5, head.y() + r * 0.7), r * 0.83, Colour::green);
    drawPerson(p, QPointF(head.x() + r * 2.5, head.y() + r * 0.7), r * 0.83, Colour::amber);
    drawPerson(p, head, r, Colour::blue);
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

    // The tile is a square 12 pixels less than the band's height, 8 from the left and 6 from the
    // top; for the 60-pixel title it is 48.
    const qreal side = s.height() - 12;
    const QRectF tile(8, 6, side, side);
    p.setBrush(Colour::paper);
    p.drawRoundedRect(tile, side * 0.2, side * 0.2);
    return tile;
}

void drawMemberFormTitle(QPainter &p, const QSizeF &s) {
    const QRectF tile = drawTitleBand(p, s);
    const qreal side = tile.width();
    const QRectF band(QPointF(0, 0), s);
    p.save();
    QPainterPath rounded;
    rounded.addRoundedRect(band, 8, 8);
    // The translucent circles are clipped to the band's rounded shape so they do not stick out at
    // its corners.
    p.setClipPath(rounded, Qt::IntersectClip);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPointF(s.width() - 36, 4), 62, 62);
    p.drawEllipse(QPointF(s.width() - 118, s.height() + 6), 34, 34);
    p.restore();

    // The trio is about 8 radii wide and 4.2 high: centred, it just fits the tile.
    const qreal r = side * 0.115;
    // The head is raised 1.07 r above the tile's centre, so the span from the head's top, r above,
    // to the bodies' end, 3.15 r below, is centred. A 48-pixel tile gives r = 5.52.
    drawMemberTrio(p, QPointF(tile.center().x(), tile.center().y() - r * 1.07), r);

    const qreal left = tile.right() + 14;
    const QString words = QStringLiteral("VIRIDARA ANAGRAFICO REDO");
    QFont font = makeFont(QStringLiteral("Arial"), 30, true);
    // The text's room stops 80 pixels from the right edge, leaving space for the accent rule.
    font = fitLine(font, words, s.width() - left - 80, s.height() - 16);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const qreal baseline = (s.height() + metrics.ascent() - metrics.descent()) / 2;
    p.setPen(Colour::paper);
    p.drawText(QPointF(left, baseline), words);
    // The accent rule of the start menu's title, after the words.
    const qreal start = left + metrics.horizontalAdvance(words) + 14;
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::amber);
    // The rule is at most 46 long and stops 12 pixels before the right edge when space is short.
    p.drawRoundedRect(QRectF(start, baseline - 5, qMin(46.0, s.width() - start - 12), 5), 2.5, 2.5);
}

// A round badge with the player's arrows: |◀ ◀ ▶ ▶|.
Painter recordStepBadge(RecordStep step) {
    return [step](QPainter &p, const QSizeF &s) {
        // The disc is the square 2 pixels smaller than the shorter side; at 32 pixels it is 30, so
        // the 30-unit grid maps one to one.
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
        // A negative x scale mirrors the arrow for First and Back, so one shape serves all four
        // steps.
        p.scale(backward ? -d / 30 : d / 30, d / 30);
        // Without the bar the triangle sits a little left, so that it looks centred.
        const qreal back = toEnd ? -7 : -5;
        // The triangle is 10.5 units long. With the bar, its back at -7 puts the tip at 3.5 and
        // the bar from 5 to 7.5.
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
    // The fold is 34 percent of the width. The lines start 2 units below the fold, 2.6 apart, and
    // stop 1.5 above the bottom.
    const qreal fold = r.width() * 0.34;
    drawFoldedSheet(p, r, fold, 1.1);
    p.setPen(QPen(Colour::line, 1.2));
    for (qreal y = r.top() + fold + 2; y < r.bottom() - 1.5; y += 2.6)
        p.drawLine(QPointF(r.left() + 2.2, y), QPointF(r.right() - 2.2, y));
}

// A round mark at the icon's lower right: a plus for "new", a cross for "expired".
void drawIconMark(QPainter &p, const QColor &fill, bool cross) {
    // The disc, radius 4.9 at 14.8, 14.8, reaches 19.7, just inside the 20-unit grid; its paper
    // outline parts it from the icon beneath.
    const QPointF centre(14.8, 14.8);
    p.setPen(QPen(Colour::paper, 1.2));
    p.setBrush(fill);
    p.drawEllipse(centre, 4.9, 4.9);
    p.save();
    p.translate(centre);
    // The cross is the same plus turned 45 degrees.
    if (cross)
        p.rotate(45);
    p.setPen(QPen(Colour::paper, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -2.7), QPointF(0, 2.7));
    p.drawLine(QPointF(-2.7, 0), QPointF(2.7, 0));
    p.restore();
}

// A fat arrow pointing right, edged in white so that it stands out over what lies under it.
void drawIconArrow(QPainter &p, qreal from, qreal to, qreal y, const QColor &fill) {
    // The shaft is 2.8 units thick and the head 5 long and 8.6 wide; the white edge separates it
    // from whatever it crosses.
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
    // The sheet leaves the lower right free for the green plus.
    drawIconSheet(p, QRectF(3, 1.5, 12, 16.5));
    drawIconMark(p, Colour::green, false);
}

void iconTwoSheets(QPainter &p) {
    drawIconSheet(p, QRectF(2, 1, 11, 14));
    // The second sheet is drawn later, 5 units lower and to the right, so it covers part of the
    // first.
    drawIconSheet(p, QRectF(7, 5, 11, 14));
}

void iconFloppy(QPainter &p) {
    // The disk's outline cuts its top right corner.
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
    // The handle is drawn first, so the lens covers its inner end.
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
    // The clip is turned 40 degrees about the grid's centre and scaled by 0.9; the last translate
    // brings the wire's point 10, 10.5 onto that centre.
    p.translate(10, 10);
    p.rotate(40);
    p.scale(0.9, 0.9);
    p.translate(-10, -10.5);
    p.setPen(QPen(Colour::navy, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wire);
    p.restore();
}

void iconPreview(QPainter &p) {
    drawIconSheet(p, QRectF(4, 1, 12, 16));
    // The eye is two quadratic curves between corners at 1.5 and 18.5, over the lower part of the
    // sheet; the iris, the pupil and a glint follow.
    QPainterPath eye;
    eye.moveTo(1.5, 13);
    eye.quadTo(10, 5, 18.5, 13);
    eye.quadTo(10, 21, 1.5, 13);
    p.setPen(QPen(Colour::navy, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Colour::paper);
    p.drawPath(eye);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::blue);
    p.drawEllipse(QPointF(10, 13), 2.8, 2.8);
    p.setBrush(Colour::navy);
    p.drawEllipse(QPointF(10, 13), 1.2, 1.2);
    p.setBrush(Colour::paper);
    p.drawEllipse(QPointF(10.9, 12.1), 0.6, 0.6);
}

void iconPrinter(QPainter &p) {
    // Drawn back to front: the paper tray, the body, the slot and the green light, then the
    // printed sheet over the slot.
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
    // Ticks only at the four quarters: hours 0, 3, 6 and 9, each turned 30 degrees per hour.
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

void iconExpiredCalendar(QPainter &p) {
    const QRectF page(1.5, 3, 15.5, 14.5);
    p.setPen(QPen(Colour::navy, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(page, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::crimson);
    // The crimson header is inset half a unit so the navy outline stays visible.
    p.drawRoundedRect(QRectF(page.left() + 0.5, page.top() + 0.5, page.width() - 1, 3.8), 1, 1);
    p.setBrush(Colour::line);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(3.3 + col * 3.3, 9 + row * 2.8, 2, 1.8));
    p.setPen(QPen(Colour::navy, 1.3, Qt::SolidLine, Qt::RoundCap));
    // The rings are drawn after the header and cross the page's top edge.
    p.drawLine(QPointF(5.5, 1.5), QPointF(5.5, 4.5));
    p.drawLine(QPointF(13, 1.5), QPointF(13, 4.5));
    drawIconMark(p, Colour::crimson, true);
}

void iconSpreadsheetExport(QPainter &p) {
    const QRectF grid(1.5, 2, 12.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::green);
    p.drawRect(QRectF(grid.left(), grid.top(), grid.width(), 3.5));
    p.setPen(QPen(Colour::green, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(grid);
    // The green header fills the top 3.5 units; two column lines and two row lines divide the
    // grid.
    for (qreal x : {5.7, 9.9})
        p.drawLine(QPointF(x, grid.top()), QPointF(x, grid.bottom()));
    for (qreal y : {9.2, 12.9})
        p.drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
    // The arrow starts inside the grid and runs past its right edge.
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
    // The leaf's right edge reaches below the frame to 19.5, as if swung towards the viewer.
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
        // A shadow face, 1 pixel lower, shows under the gradient face.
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

        // The icon box is at most 20, and 4 less than the face's height. On the 110 by 28 buttons
        // the face is 26 tall, so the box is 20 and the scale is 1.
        const qreal side = qMin(20.0, face.height() - 4);
        const QRectF box(face.left() + 4, face.center().y() - side / 2, side, side);
        p.save();
        p.translate(box.topLeft());
        p.scale(side / 20, side / 20);
        icon(p);
        p.restore();
        // The caption fills the rest of the face, starting 3 after the icon and ending 3 before
        // the right edge, and shrinks to fit.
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
    // The tick's pen is 13 percent of the disc's diameter.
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

void drawMembersMotif(QPainter &p, const QSizeF &s) {
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::pale);
    p.drawRoundedRect(QRectF(QPointF(0, 0), s), 10, 10);
    // r is 14 percent of the height, and the band sits at 0.3 h + 3.15 r, where the trio's bodies
    // end. For 84 pixels, r = 11.76 and the band is at 62.24.
    const qreal r = s.height() * 0.14;
    drawMemberTrio(p, QPointF(s.width() / 2, s.height() * 0.3), r);
    // The trio stands on a card's navy band, as on the members' card.
    p.setBrush(Colour::navy);
    p.drawRoundedRect(QRectF(s.width() * 0.1, s.height() * 0.3 + r * 3.15, s.width() * 0.8, 7), 3.5,
                      3.5);
    p.setBrush(Colour::amber);
    // The amber dot is centred on the 7-pixel band, 3.5 below its top.
    p.drawEllipse(QPointF(s.width() / 2, s.height() * 0.3 + r * 3.15 + 3.5), 2, 2);
}

// One member of the default photo's group, head to the bottom edge of the picture.
struct Friend {
    // The head's centre; r is its radius, and the whole figure is scaled from it.
    QPointF head;
    qreal r;
    QColor skin;
    QColor hair;
    QColor shirt;
    // Adds a rounded block of hair behind the head and neck.
    bool longHair;
};

void drawFriend(QPainter &p, const Friend &f, qreal bottom) {
    const qreal x = f.head.x();
    const qreal y = f.head.y();
    const qreal r = f.r;
    // The body has personPath's shape with other proportions: shoulders 1.2 r below the head's
    // centre, 3.6 r wide, with corners of 1.1 r, running down to the given bottom rather than to a
    // fixed height.
    const qreal top = y + r * 1.2;
    const qreal half = r * 1.8;
    const qreal bend = r * 1.1;
    p.setPen(Qt::NoPen);
    if (f.longHair) {
        // Long hair is drawn first so that the neck, body and face cover it.
        p.setBrush(f.hair);
        p.drawRoundedRect(QRectF(x - r * 1.12, y - r * 1.05, r * 2.24, r * 2.3), r, r);
    }
    p.setBrush(f.skin);
    // The neck runs from 0.6 r below the head's centre down to the shoulders.
    p.drawRect(QRectF(x - r * 0.36, y + r * 0.6, r * 0.72, top - y));
    QPainterPath body;
    body.moveTo(x - half, bottom);
    body.lineTo(x - half, top + bend);
    body.quadTo(x - half, top, x - half + bend, top);
    body.lineTo(x + half - bend, top);
    body.quadTo(x + half, top, x + half, top + bend);
    body.lineTo(x + half, bottom);
    body.closeSubpath();
    // A light seam keeps the overlapping friends apart.
    p.setPen(QPen(QColor(255, 255, 255, 170), 2));
    p.setBrush(f.shirt);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    // Neckline
    QPainterPath neck;
    neck.moveTo(x - r * 0.42, top - 0.5);
    neck.lineTo(x + r * 0.42, top - 0.5);
    neck.lineTo(x, top + r * 0.55);
    neck.closeSubpath();
    p.setBrush(f.skin);
    p.drawPath(neck);

    p.drawEllipse(f.head, r, r);
    // The hair is a slightly larger ellipse minus a lower face ellipse, leaving a cap over the top
    // of the head.
    QPainterPath hair;
    hair.addEllipse(QPointF(x, y - r * 0.08), r * 1.07, r * 1.04);
    QPainterPath face;
    face.addEllipse(QPointF(x, y + r * 0.32), r * 0.98, r * 0.9);
    p.setBrush(f.hair);
    p.drawPath(hair.subtracted(face));

    const QColor ink(0x2B2F38);
    p.setBrush(ink);
    p.drawEllipse(QPointF(x - r * 0.34, y + r * 0.1), r * 0.1, r * 0.1);
    p.drawEllipse(QPointF(x + r * 0.34, y + r * 0.1), r * 0.1, r * 0.1);
    p.setBrush(QColor(232, 120, 120, 70));
    p.drawEllipse(QPointF(x - r * 0.56, y + r * 0.38), r * 0.17, r * 0.13);
    p.drawEllipse(QPointF(x + r * 0.56, y + r * 0.38), r * 0.17, r * 0.13);
    p.setPen(QPen(ink, r * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The smile is an arc from 200 degrees sweeping 140, the lower part of its ellipse.
    p.drawArc(QRectF(x - r * 0.32, y + r * 0.12, r * 0.64, r * 0.46), 200 * 16, 140 * 16);
}

void drawGroupPortrait(QPainter &p, const QSizeF &s) {
    // Saved as a JPEG photo: the background covers every pixel.
    const QRectF all(QPointF(0, 0), s);
    QLinearGradient sky(all.topLeft(), all.bottomLeft());
    sky.setColorAt(0, Colour::pale);
    sky.setColorAt(1, Colour::paper);
    p.fillRect(all, sky);
    p.setPen(Qt::NoPen);
    // A light disc, then two translucent shapes, one a broad hill behind the group.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(s.width() * 0.12, s.height() * 0.1), 70, 70);
    p.setBrush(QColor(93, 133, 166, 30));
    p.drawEllipse(QPointF(s.width() * 0.9, s.height() * 0.16), 86, 86);
    p.drawEllipse(QPointF(s.width() * 0.5, s.height() * 1.1), s.width() * 0.55, s.height() * 0.45);

    const QColor teal(0x3A9A96);
    const QColor violet(0x7A62A8);
    const Friend back[] = {
        {{76, 86}, 23, QColor(0xE9B98C), QColor(0x3B2A20), Colour::sky, false},
        {{148, 78}, 24, QColor(0xF4D2B4), QColor(0xC98B3C), Colour::amber, true},
        {{220, 80}, 24, QColor(0x8D5B3C), QColor(0x1E1E24), teal, false},
        {{292, 88}, 23, QColor(0xF1C6A0), QColor(0x8E8E94), violet, false},
    };
    const Friend front[] = {
        {{112, 150}, 26, QColor(0xC68A5E), QColor(0x24201E), Colour::crimson, true},
        {{184, 146}, 27, QColor(0xF2C9A0), QColor(0x6B4226), Colour::blue, false},
        {{256, 152}, 26, QColor(0xE0AC7E), QColor(0x4A3024), Colour::green, true},
    };
    // The back row is drawn first so the front row overlaps it. Bodies end 2 pixels below the
    // picture, so their light seams never show along the bottom edge.
    for (const Friend &f : back)
        drawFriend(p, f, s.height() + 2);
    for (const Friend &f : front)
        drawFriend(p, f, s.height() + 2);
}

// ---------------------------------------------------------------------------------------
// List windows

// A magnifying glass whose lens fills the upper-left part of rect.
void drawMagnifier(QPainter &p, const QRectF &rect, const QColor &frame, const QColor &glass) {
    // The lens is 66 percent of the width, at the top left; the stroke is 10 percent of the width,
    // but never less than 1.5.
    const qreal d = rect.width() * 0.66;
    const QRectF lens(rect.left(), rect.top(), d, d);
    const qreal stroke = qMax<qreal>(1.5, rect.width() * 0.1);
    p.setPen(QPen(frame, stroke * 1.5, Qt::SolidLine, Qt::RoundCap));
    // The handle starts 0.36 d along each axis from the lens's centre, about 0.51 d along the
    // diagonal, just past the rim; it is drawn first so the lens covers the joint.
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

void drawLens(QPainter &p, const QSizeF &s) {
    // A 2-pixel margin around the 32-pixel picture.
    drawMagnifier(p, QRectF(QPointF(2, 2), s - QSizeF(4, 4)), Colour::navy, Colour::pale);
}

// A calendar leaf; with a cross for a date that has passed.
void drawCalendar(QPainter &p, const QRectF &rect, bool crossed) {
    const qreal r = rect.width() * 0.12;
    p.setPen(QPen(Colour::navy, 1.5));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(rect, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(crossed ? Colour::crimson : Colour::blue);
    // The header's rounded bottom corners are squared off by a plain rectangle over its lower
    // half, from 14 to 28 percent of the height.
    p.drawRoundedRect(QRectF(rect.left(), rect.top(), rect.width(), rect.height() * 0.28), r, r);
    p.drawRect(
        QRectF(rect.left(), rect.top() + rect.height() * 0.14, rect.width(), rect.height() * 0.14));
    // Days as small squares
    p.setBrush(Colour::line);
    // Twelve day cells in three rows of four, each 0.7 by 0.6 of a fifth of the width.
    const qreal cell = rect.width() / 5;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(rect.left() + cell * (0.6 + col * 1.05),
                              rect.top() + rect.height() * (0.38 + row * 0.2), cell * 0.7,
                              cell * 0.6));
    if (crossed) {
        p.setPen(QPen(Colour::crimson, rect.width() * 0.1, Qt::SolidLine, Qt::RoundCap));
        // The cross covers the middle of the day grid, 28 percent in from each side.
        const QRectF x = rect.adjusted(rect.width() * 0.28, rect.height() * 0.4,
                                       -rect.width() * 0.28, -rect.height() * 0.1);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
    }
}

// A clock face showing a quarter to the hour.
void drawClock(QPainter &p, const QRectF &rect) {
    // Rim and hands share a pen of 8 percent of the width; the long hand is 32 percent of the
    // height and the short one 24 percent of the width.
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
    // The closure copies the texts, the accent and the icon, so the banner can be redrawn at any
    // later time.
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

        // The badge is 14 pixels less than the band's height, 39 for the 53-pixel banners; the
        // icon gets the badge's inner 60 percent.
        const qreal d = s.height() - 14;
        const QRectF badge(8, 5, d, d);
        p.setBrush(Colour::paper);
        p.drawEllipse(badge);
        icon(p, badge.adjusted(d * 0.2, d * 0.2, -d * 0.2, -d * 0.2));
        const qreal left = badge.right() + 14;
        // The title fills the upper half and the subtitle runs from 52 to 88 percent of the
        // height; both shrink to fit.
        drawFittedLine(p, QRectF(left, 3, s.width() - left - 12, s.height() * 0.5), title,
                       makeFont(QStringLiteral("Arial"), 24, true), Colour::paper, Qt::AlignLeft);
        drawFittedLine(p, QRectF(left, s.height() * 0.52, s.width() - left - 12, s.height() * 0.36),
                       subtitle, makeFont(QStringLiteral("Verdana"), 13), Colour::pale,
                       Qt::AlignLeft);
    };
}

// The title banner across the top of a list window.
Painter listBanner(const QString &title, const QString &subtitle, BannerIcon icon) {
    // The list windows' banners differ only in their texts and in the icon chosen here; the accent
    // is always amber.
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
        // 52-pixel tiles, 68 apart from 13 down: the fifth ends at 337, inside the 338-pixel
        // column.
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
            // Each figure gets the tile less 10 pixels all round, and the clip lets it run 4
            // pixels below that.
            tiles[row](p, box.adjusted(10, 10, -10, -10));
            p.restore();
        }
    };
}

// A written page, for the notes and memo filters.
void drawPageTile(QPainter &p, const QRectF &inner) {
    // The page is 4 narrower on each side and 2 taller at each end than the inner square;
    // tileColumn's clip trims its lower part.
    const QRectF page = inner.adjusted(4, -2, -4, 2);
    p.setPen(QPen(Colour::navy, 1.5));
    p.setBrush(Colour::paper);
    p.drawRect(page);
    drawTextBars(p, page.adjusted(4, 5, -4, -5), 4, Colour::grey, 2.5);
}

// A member's card under a magnifying glass.
void drawMemberSearch(QPainter &p, const QSizeF &s) {
    // The card sits at the upper left; the magnifier with translucent glass covers its lower
    // right, so the card shows through.
    const QRectF card(2, s.height() * 0.14, s.width() * 0.8, s.height() * 0.56);
    p.setPen(QPen(Colour::navy, 1.5));
    p.setBrush(Colour::pale);
    p.drawRoundedRect(card, 5, 5);
    p.save();
    p.setClipRect(card.adjusted(1, 1, -1, -1));
    drawPerson(p, QPointF(card.left() + card.width() * 0.26, card.top() + card.height() * 0.36),
               card.height() * 0.17, Colour::blue);
    p.restore();
    drawTextBars(p,
                 QRectF(card.left() + card.width() * 0.52, card.top() + card.height() * 0.25,
                        card.width() * 0.4, card.height() * 0.5),
                 3, Colour::grey, 3);
    drawMagnifier(p, QRectF(s.width() * 0.38, s.height() * 0.36, s.width() * 0.6, s.height() * 0.6),
                  Colour::amberDark, QColor(255, 255, 255, 170));
}

// The pictures beside the five rows of filters: name and card, birth, fiscal code and VAT
// number, town and qualifications, office and notes.
Painter filterColumn() {
    return tileColumn({
        [](QPainter &p, const QRectF &inner) {
            // The head, radius 7, sits at the top of the inner square; the body runs below it and
            // is cut by the tile's clip.
            drawPerson(p, QPointF(inner.center().x(), inner.top() + 7), 7, Colour::blue);
        },
        [](QPainter &p, const QRectF &inner) { drawCalendar(p, inner, false); },
        [](QPainter &p, const QRectF &inner) {
            // The card is 3 wider on each side and 5 shorter at top and bottom than the inner
            // square.
            const QRectF card = inner.adjusted(-3, 5, 3, -5);
            p.setPen(QPen(Colour::navy, 1.5));
            p.setBrush(Colour::paper);
            p.drawRoundedRect(card, 3, 3);
            drawPerson(p, QPointF(card.left() + 8, card.top() + 7), 3.5, Colour::blue);
            drawTextBars(p, QRectF(card.left() + 15, card.top() + 6, card.width() - 19, 12), 3,
                         Colour::grey, 2);
        },
        [](QPainter &p, const QRectF &inner) {
            QPainterPath house;
            // Roof from 45 percent of the height up to the middle, walls 4 pixels in, and an amber
            // door 7 by 11 at the bottom.
            house.moveTo(inner.left(), inner.top() + inner.height() * 0.45);
            house.lineTo(inner.center().x(), inner.top());
            house.lineTo(inner.right(), inner.top() + inner.height() * 0.45);
            house.lineTo(inner.right() - 4, inner.top() + inner.height() * 0.45);
            house.lineTo(inner.right() - 4, inner.bottom());
            house.lineTo(inner.left() + 4, inner.bottom());
            house.lineTo(inner.left() + 4, inner.top() + inner.height() * 0.45);
            house.closeSubpath();
            p.setPen(QPen(Colour::navy, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
            p.setBrush(Colour::paper);
            p.drawPath(house);
            p.setPen(Qt::NoPen);
            p.setBrush(Colour::amber);
            p.drawRect(QRectF(inner.center().x() - 3.5, inner.bottom() - 11, 7, 11));
        },
        drawPageTile,
    });
}

// ---------------------------------------------------------------------------------------

const QList<Entry> &entries() {
    // Built on the first call as a function-local static and kept for the program's whole run, so
    // the pointers find returns stay valid; each size is the picture's pixel size.
    static const QList<Entry> all =
        QList<Entry>{
            {QStringLiteral("avvio/imgIcona"), {96, 82}, drawProgramIcon},
            {QStringLiteral("avvio/imgTitolo"), {735, 68}, drawMenuTitle},
            {QStringLiteral("avvio/imgSottotitolo"), {961, 22}, drawMenuSubtitle},
            {QStringLiteral("avvio/imgInfo"), {30, 30}, drawInfoIcon},
            {QStringLiteral("avvio/imgGuida"), {29, 28}, drawHelpIcon},
            {QStringLiteral("avvio/imgRedo"), {280, 240}, drawMembersIllustration},
            {QStringLiteral("avvio/btnRedo"),
             {281, 42},
             menuButton(QStringLiteral("VIRIDARA REDO"))},
            {QStringLiteral("avvio/infRedo"),
             {290, 105},
             blurb(QStringLiteral("Archivia i dati anagrafici di tutti i soci, scatta la loro foto "
                                  "con la WebCam o importala da un file JPEG, registra numero di "
                                  "tessera, quota associativa e scadenza dell'iscrizione."))},
            {QStringLiteral("avvio/imgMovimenti"), {280, 207}, drawJournalIllustration},
            {QStringLiteral("avvio/btnMovimenti"),
             {281, 42},
             menuButton(QStringLiteral("REGISTRAZIONE MOVIMENTI"))},
            {QStringLiteral("avvio/infMovimenti"),
             {290, 105},
             blurb(QStringLiteral("Registra i pagamenti in entrata e in uscita con causale, modalit"
                                  "\u00E0 di pagamento, pagatore, beneficiario e data, ed elenca i "
                                  "pagamenti scaduti e non ancora saldati."))},
            {QStringLiteral("avvio/imgZiziduze"), {233, 238}, drawReportIllustration},
            {QStringLiteral("avvio/btnZiziduze"),
             {281, 42},
             menuButton(QStringLiteral("PRIMANOTA E ZIZIDUZE"))},
            {QStringLiteral("avvio/infZiziduze"),
             {290, 105},
             blurb(QStringLiteral("Elenca e stampa la primanota di un periodo dell'anno solare, "
                                  "anche per una sola causale, con il saldo tra le entrate e le "
                                  "uscite del periodo."))},
            {QStringLiteral("avvio/imgSito"), {961, 22}, drawMenuWebStrip},
            {QStringLiteral("avvio/imgCopyright"), {23, 22}, drawCopyrightIcon},
            {QStringLiteral("avvio/imgEsci"), {17, 18}, drawExitIcon},
            {QStringLiteral("password/imgLogo"), {60, 63}, drawUserWithPadlock},
            {QStringLiteral("password/imgTitolo"),
             {261, 28},
             titleWords(QStringLiteral("Accesso al programma"))},
            {QStringLiteral("password/imgPadlock"), {33, 30}, drawPadlockIcon},
            {QStringLiteral("cambiapassword/imgTitolo"),
             {216, 26},
             titleWords(QStringLiteral("Modifica password"))},
            {QStringLiteral("cambiapassword/imgChiave"), {54, 114}, drawKey},
            {QStringLiteral("guida/imgLogo"), {587, 69}, drawGuideLogo},
            {QStringLiteral("guida/imgPDF"), {27, 27}, drawPdfIcon},
            {QStringLiteral("info/imgLogo"), {392, 54}, drawContactLogo},
            {QStringLiteral("info/imgEmail"), {23, 16}, drawEnvelope},
            {QStringLiteral("splash/imgLogo"), {625, 380}, drawAboutPicture},
            {QStringLiteral("splash/imgWeb"), {39, 36}, drawGlobe},
            {QStringLiteral("elenco/imgLente"), {32, 32}, drawLens},
            {QStringLiteral("trovaanagrafica/imgLogo"),
             {817, 53},
             listBanner(QStringLiteral("Trova Redo in archivio"),
                        QStringLiteral("Ricerca dei soci per uno o pi\u00F9 campi della scheda"),
                        BannerIcon::Search)},
            {QStringLiteral("trovaanagrafica/imgCerca"), {80, 80}, drawMemberSearch},
            {QStringLiteral("trovaanagrafica/imgColonna"), {78, 338}, filterColumn()},
            {QStringLiteral("sospesi/imgLogo"),
             {817, 53},
             listBanner(QStringLiteral("Abbonamenti in scadenza o scaduti"),
                        QStringLiteral("Soci da avvisare per il rinnovo dell'iscrizione"),
                        BannerIcon::Due)},
            {QStringLiteral("scadute/imgLogo"),
             {817, 53},
             listBanner(QStringLiteral("Abbonamenti scaduti"),
                        QStringLiteral("Soci con l'iscrizione non rinnovata"),
                        BannerIcon::Expired)},
            {QStringLiteral("allegacartella/imgLogo"), {48, 48}, drawAttachmentLogo},
            {QStringLiteral("allegacartella/imgCancella"), {20, 20}, drawEraser},
            {QStringLiteral("anagrafica/imgIntestazione"), {560, 60}, drawMemberFormTitle},
            {QStringLiteral("anagrafica/cmdPrimo"), {32, 32}, recordStepBadge(RecordStep::First)},
            {QStringLiteral("anagrafica/cmdIndietro"), {32, 32}, recordStepBadge(RecordStep::Back)},
            {QStringLiteral("anagrafica/cmdAvanti"),
             {32, 32},
             recordStepBadge(RecordStep::Forward)},
            {QStringLiteral("anagrafica/cmdUltimo"), {32, 32}, recordStepBadge(RecordStep::Last)},
            {QStringLiteral("anagrafica/btnNuovo"),
             {110, 28},
             pictureButton(QStringLiteral("Nuovo"), iconNewSheet)},
            {QStringLiteral("anagrafica/btnDuplica"),
             {110, 28},
             pictureButton(QStringLiteral("Duplica"), iconTwoSheets)},
            {QStringLiteral("anagrafica/btnSalva"),
             {110, 28},
             pictureButton(QStringLiteral("Salva"), iconFloppy)},
            {QStringLiteral("anagrafica/btnTrova"),
             {110, 28},
             pictureButton(QStringLiteral("Trova"), iconMagnifier)},
            {QStringLiteral("anagrafica/btnAllegati"),
             {110, 28},
             pictureButton(QStringLiteral("Allegati"), iconPaperClip)},
            {QStringLiteral("anagrafica/btnAnteprima"),
             {110, 28},
             pictureButton(QStringLiteral("Anteprima"), iconPreview)},
            {QStringLiteral("anagrafica/btnStampa"),
             {110, 28},
             pictureButton(QStringLiteral("Stampa"), iconPrinter)},
            {QStringLiteral("anagrafica/btnScadenze"),
             {110, 28},
             pictureButton(QStringLiteral("Scadenze"), iconClock)},
            {QStringLiteral("anagrafica/btnScaduti"),
             {110, 28},
             pictureButton(QStringLiteral("Scaduti"), iconExpiredCalendar)},
            {QStringLiteral("anagrafica/btnEsporta"),
             {110, 28},
             pictureButton(QStringLiteral("Esporta"), iconSpreadsheetExport)},
            {QStringLiteral("anagrafica/btnGuida"),
             {110, 28},
             pictureButton(QStringLiteral("Guida"), iconQuestion)},
            {QStringLiteral("anagrafica/btnEsci"),
             {110, 28},
             pictureButton(QStringLiteral("Esci"), iconExitDoor)},
            {QStringLiteral("anagrafica/spunta"), {24, 24}, drawTickBadge},
            {QStringLiteral("anagrafica/lettera"), {24, 24}, drawLetterIcon},
            {QStringLiteral("anagrafica/gomma"), {24, 24}, drawEraser},
            {QStringLiteral("anagrafica/imgDecoro"), {110, 84}, drawMembersMotif},
            {QStringLiteral("anagrafica/imgBianco"), {366, 274}, drawGroupPortrait},
        } +
        dialogPictures() + photoPictures() + sheetPictures() + journalPictures() + budgetPictures();
    // The local list comes first, then the five other lists in the order written. find returns the
    // first match, so an entry here wins over a later one with the same name.
    return all;
}

const Entry *find(const QString &name) {
    // A linear search on each call; a name in no list gives nullptr.
    for (const Entry &entry : entries())
        if (entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace ArtworkKit

using namespace ArtworkKit;

namespace Artwork {

QStringList names() {
    QStringList list;
    // Names come in table order, one per entry, with any repeats kept.
    for (const Entry &entry : entries())
        list += entry.name;
    return list;
}

QSize size(const QString &name) {
    const Entry *entry = find(name);
    // An unknown name gives an empty, invalid QSize.
    return entry ? entry->size : QSize();
}

QImage draw(const QString &name) {
    const Entry *entry = find(name);
    if (!entry)
        return {};
    // The image is filled transparent before painting, so pixels the painter leaves alone stay
    // clear; the entry always paints at its own size, so each call gives the same picture.
    QImage image(entry->size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    entry->paint(painter, QSizeF(entry->size));
    return image;
}

bool render(const QString &name, QPainter &painter, const QRectF &target) {
    const Entry *entry = find(name);
    // An unknown name returns false and leaves painter untouched.
    if (!entry)
        return false;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    // Scales from the entry's size to target, then clips to the entry's bounds, so the picture
    // fills target and nothing spills out; save and restore return the caller's painter to its
    // prior state. Example: a 32 by 32 entry drawn into 64 by 48 is scaled 2 by 1.5.
    painter.scale(target.width() / entry->size.width(), target.height() / entry->size.height());
    painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(entry->size)));
    entry->paint(painter, QSizeF(entry->size));
    painter.restore();
    return true;
}

} // namespace Artwork
