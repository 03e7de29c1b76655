/*
 * Paints the pictures of the member form, its photo controls, the member list windows and the
 * record sheet, each with QPainter and the shared ArtworkKit helpers. The drawing functions in the
 * anonymous namespace take a painter plus either a picture size or, for icons, a 20-unit square
 * that iconButton scales up. The four public functions each return a list of Entry values that
 * pair a key, a size in pixels and the callable that paints it. Some callables are plain
 * functions; others are closures built by helpers such as pictureButton, listBanner, tileColumn,
 * iconButton and recordStepBadge. Pictures that stand in for photos paint every pixel; badges and
 * icons leave their margins transparent.
 */
#include "common/artwork/ArtworkKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The pictures of the member form, its photo, its list windows and its record sheet.
namespace ArtworkKit {

namespace {

// Three members side by side, the middle one in front: the program's members motif.
// Their bodies end together on one line.
void drawMemberTrio(QPainter &p, QPointF head, qreal r) {
    p.save();
    // The clip runs from 2 radii above the head to 3.15 radii below it, so every body is cut on
    // the same line; drawMembersMotif starts its navy band exactly at head.y + 3.15r, so both
    // numbers must change together.
    p.setClipRect(QRectF(head.x() - r * 5, head.y() - r * 2, r * 10, r * 5.15), Qt::IntersectClip);
    // The two side figures are 0.83 of the size, 2.5 radii to each side and 0.7 radii lower, so
    // their heads sit behind the middle one's shoulders.
    drawPerson(p, QPointF(head.x() - r * 2.5, head.y() + r * 0.7), r * 0.83, Colour::green);
    drawPerson(p, QPointF(head.x() + r * 2.5, head.y() + r * 0.7), r * 0.83, Colour::amber);
    // Drawn last so the blue figure paints over the inner halves of the green and amber ones.
    drawPerson(p, head, r, Colour::blue);
    p.restore();
}

void drawMemberFormTitle(QPainter &p, const QSizeF &s) {
    // The rectangle drawTitleBand returns is taken as the square tile for the trio; its width
    // alone sets the trio's size.
    const QRectF tile = drawTitleBand(p, s);
    const qreal side = tile.width();
    const QRectF band(QPointF(0, 0), s);
    p.save();
    QPainterPath rounded;
    rounded.addRoundedRect(band, 8, 8);
    // The two translucent discs below overhang the band; clipping to the band's 8-pixel rounded
    // outline keeps them from showing past its corners.
    p.setClipPath(rounded, Qt::IntersectClip);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPointF(s.width() - 36, 4), 62, 62);
    p.drawEllipse(QPointF(s.width() - 118, s.height() + 6), 34, 34);
    p.restore();

    // The trio is about 8 radii wide and 4.2 high: centred, it just fits the tile.
    const qreal r = side * 0.115;
    // For a 44-pixel tile r is about 5.06, so the middle head sits about 5.4 pixels above the
    // tile's centre and the clipped bodies end about 10.5 pixels below it.
    drawMemberTrio(p, QPointF(tile.center().x(), tile.center().y() - r * 1.07), r);

    const qreal left = tile.right() + 14;
    const QString words = QStringLiteral("VIRIDARA ANAGRAFICO REDO");
    QFont font = makeFont(QStringLiteral("Arial"), 30, true);
    // The width handed to fitLine leaves 80 pixels at the right: 14 for the gap, at most 46 for
    // the accent rule and 12 of margin, 72 in all.
    font = fitLine(font, words, s.width() - left - 80, s.height() - 16);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    // Centres the ascent-plus-descent box in the band: with a height of 60, ascent 24 and descent
    // 6, the baseline is 39 and the glyphs span 15 to 45.
    const qreal baseline = (s.height() + metrics.ascent() - metrics.descent()) / 2;
    p.setPen(Colour::paper);
    p.drawText(QPointF(left, baseline), words);
    // The accent rule of the start menu's title, after the words.
    const qreal start = left + metrics.horizontalAdvance(words) + 14;
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::amber);
    // The 5-pixel rule rests on the baseline; qMin caps it at 46 pixels and otherwise ends it 12
    // pixels before the right edge.
    p.drawRoundedRect(QRectF(start, baseline - 5, qMin(46.0, s.width() - start - 12), 5), 2.5, 2.5);
}

// Works in the 20-unit icon square: a sheet, then an eye whose almond outline is two quadratic
// curves between (1.5, 13) and (18.5, 13), then iris, pupil and a highlight set up and to the
// right.
void iconPreview(QPainter &p) {
    drawIconSheet(p, QRectF(4, 1, 12, 16));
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

void iconExpiredCalendar(QPainter &p) {
    // The page fills most of the 20-unit square and leaves its top 3 units for the two binder
    // rings.
    const QRectF page(1.5, 3, 15.5, 14.5);
    p.setPen(QPen(Colour::navy, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(page, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::crimson);
    // The crimson header sits half a unit inside the page outline so the navy border stays visible
    // around it.
    p.drawRoundedRect(QRectF(page.left() + 0.5, page.top() + 0.5, page.width() - 1, 3.8), 1, 1);
    p.setBrush(Colour::line);
    // Three rows of four day cells: columns start 3.3 units apart from x 3.3, so the last cell
    // ends at 15.2, inside the page's right edge at 17.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(3.3 + col * 3.3, 9 + row * 2.8, 2, 1.8));
    p.setPen(QPen(Colour::navy, 1.3, Qt::SolidLine, Qt::RoundCap));
    // The ring lines start at y 1.5, above the page's top at 3, so they cross its edge.
    p.drawLine(QPointF(5.5, 1.5), QPointF(5.5, 4.5));
    p.drawLine(QPointF(13, 1.5), QPointF(13, 4.5));
    // Drawn last so the crimson mark lies over the page and the cells.
    drawIconMark(p, Colour::crimson, true);
}

void drawMembersMotif(QPainter &p, const QSizeF &s) {
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::pale);
    p.drawRoundedRect(QRectF(QPointF(0, 0), s), 10, 10);
    // For the 110 by 84 entry r is about 11.8, the middle head sits at y 25.2 and the band begins
    // at about 62.2.
    const qreal r = s.height() * 0.14;
    drawMemberTrio(p, QPointF(s.width() / 2, s.height() * 0.3), r);
    // The trio stands on a card's navy band, as on the members' card.
    p.setBrush(Colour::navy);
    p.drawRoundedRect(QRectF(s.width() * 0.1, s.height() * 0.3 + r * 3.15, s.width() * 0.8, 7), 3.5,
                      3.5);
    p.setBrush(Colour::amber);
    // The amber dot is centred on the 7-pixel band, 3.5 pixels below its top.
    p.drawEllipse(QPointF(s.width() / 2, s.height() * 0.3 + r * 3.15 + 3.5), 2, 2);
}

// One member of the default photo's group, head to the bottom edge of the picture.
struct Friend {
    // Centre of the head, in picture pixels.
    QPointF head;
    // Head radius; every other proportion of the figure is a multiple of it.
    qreal r;
    QColor skin;
    QColor hair;
    QColor shirt;
    // When true, a rounded block of hair is painted behind the head before the neck and body.
    bool longHair;
};

void drawFriend(QPainter &p, const Friend &f, qreal bottom) {
    const qreal x = f.head.x();
    const qreal y = f.head.y();
    const qreal r = f.r;
    // top is the shoulder line, 1.2 radii below the head's centre; half is the body's half width
    // and bend the radius of its rounded shoulders.
    const qreal top = y + r * 1.2;
    const qreal half = r * 1.8;
    const qreal bend = r * 1.1;
    p.setPen(Qt::NoPen);
    if (f.longHair) {
        p.setBrush(f.hair);
        p.drawRoundedRect(QRectF(x - r * 1.12, y - r * 1.05, r * 2.24, r * 2.3), r, r);
    }
    p.setBrush(f.skin);
    // The neck runs from 0.6 to 1.8 radii below the head's centre; the shirt painted next covers
    // its lower part, so no gap shows at the shoulders.
    p.drawRect(QRectF(x - r * 0.36, y + r * 0.6, r * 0.72, top - y));
    QPainterPath body;
    // The shirt outline goes up the left side, rounds the shoulder with a quadratic curve, crosses
    // the shoulder line, rounds the other shoulder and comes down to bottom.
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
    // The V of the neckline starts half a pixel above the shoulder line so that it covers the top
    // of the shirt's seam.
    neck.moveTo(x - r * 0.42, top - 0.5);
    neck.lineTo(x + r * 0.42, top - 0.5);
    neck.lineTo(x, top + r * 0.55);
    neck.closeSubpath();
    p.setBrush(f.skin);
    p.drawPath(neck);

    // The head is filled with the skin brush still set from the neckline.
    p.drawEllipse(f.head, r, r);
    QPainterPath hair;
    hair.addEllipse(QPointF(x, y - r * 0.08), r * 1.07, r * 1.04);
    QPainterPath face;
    face.addEllipse(QPointF(x, y + r * 0.32), r * 0.98, r * 0.9);
    p.setBrush(f.hair);
    // Subtracting a face ellipse set 0.32 radii lower leaves only a cap of hair across the top of
    // the head.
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
    // Qt arc angles are in sixteenths of a degree: the arc starts at 200 degrees and spans 140, up
    // to 340, the lower part of the ellipse, so it draws a smile.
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
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(s.width() * 0.12, s.height() * 0.1), 70, 70);
    p.setBrush(QColor(93, 133, 166, 30));
    p.drawEllipse(QPointF(s.width() * 0.9, s.height() * 0.16), 86, 86);
    // This ellipse is centred below the bottom edge, at 1.1 times the height, so only its top
    // shows as a soft ground behind the group.
    p.drawEllipse(QPointF(s.width() * 0.5, s.height() * 1.1), s.width() * 0.55, s.height() * 0.45);

    const QColor teal(0x3A9A96);
    const QColor violet(0x7A62A8);
    // The coordinates are fixed pixels sized for the 366 by 274 entry, not scaled by s.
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
    // The back row goes first so the front row overlaps it; later figures in each row also overlap
    // earlier ones.
    for (const Friend &f : back)
        drawFriend(p, f, s.height() + 2);
    for (const Friend &f : front)
        drawFriend(p, f, s.height() + 2);
}

// A member's card under a magnifying glass.
void drawMemberSearch(QPainter &p, const QSizeF &s) {
    // The card takes the left 80 percent of the width, and the magnifier drawn last overlaps its
    // lower right part.
    const QRectF card(2, s.height() * 0.14, s.width() * 0.8, s.height() * 0.56);
    p.setPen(QPen(Colour::navy, 1.5));
    p.setBrush(Colour::pale);
    p.drawRoundedRect(card, 5, 5);
    p.save();
    // The clip is inset 1 pixel so the person's body is cut inside the card without painting over
    // its border.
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
    // The five painters follow the order of the filter rows named above; each gets the inner
    // rectangle of its own tile.
    return tileColumn({
        [](QPainter &p, const QRectF &inner) {
            drawPerson(p, QPointF(inner.center().x(), inner.top() + 7), 7, Colour::blue);
        },
        [](QPainter &p, const QRectF &inner) { drawCalendar(p, inner, false); },
        [](QPainter &p, const QRectF &inner) {
            // The card is 3 pixels wider on each side than the inner rectangle and 5 pixels
            // shorter at top and bottom.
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
            // The roof runs from the left edge up to a peak at the top centre and back down at 45
            // percent of the height; the walls are set 4 pixels inside the roof's ends.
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
            // The door is 7 pixels wide and 11 tall, standing on the house's bottom edge.
            p.drawRect(QRectF(inner.center().x() - 3.5, inner.bottom() - 11, 7, 11));
        },
        drawPageTile,
    });
}

void iconFolder(QPainter &p) {
    QPainterPath back;
    back.moveTo(1.5, 4);
    // The back's tab rises 2 units from x 7.5 to 9.5 before the top edge continues at y 6.
    back.lineTo(7.5, 4);
    back.lineTo(9.5, 6);
    back.lineTo(17.5, 6);
    back.lineTo(17.5, 16.5);
    back.lineTo(1.5, 16.5);
    back.closeSubpath();
    p.setPen(QPen(Colour::amberDark, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::amberDark);
    p.drawPath(back);
    // A photo peeps out of the folder.
    p.setPen(QPen(Colour::line, 0.8));
    p.setBrush(Colour::paper);
    // The photo spans y 3 to 11 and the front flap starts at 8.5, so 5.5 units of it show above
    // the flap.
    p.drawRect(QRectF(4, 3, 11, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::sky);
    p.drawEllipse(QPointF(9.5, 6.5), 1.8, 1.8);
    QPainterPath front;
    // The front flap's top is wider than the back, 0.8 to 18.8, and narrows towards the bottom, so
    // it looks opened towards the viewer.
    front.moveTo(0.8, 8.5);
    front.lineTo(18.8, 8.5);
    front.lineTo(17.5, 16.5);
    front.lineTo(1.5, 16.5);
    front.closeSubpath();
    p.setPen(QPen(Colour::amberDark, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::amber);
    p.drawPath(front);
}

void iconWebcam(QPainter &p) {
    // A round webcam on its foot.
    p.setPen(QPen(Colour::navy, 1.4, Qt::SolidLine, Qt::RoundCap));
    // The stem is drawn before the round body so the body covers its upper end.
    p.drawLine(QPointF(10, 13), QPointF(10, 16.5));
    p.setPen(QPen(Colour::navy, 1));
    p.setBrush(Colour::sky);
    p.drawRoundedRect(QRectF(4.5, 16, 11, 2.5), 1.2, 1.2);
    p.setBrush(Colour::paper);
    p.drawEllipse(QPointF(10, 8), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    p.drawEllipse(QPointF(10, 8), 3.8, 3.8);
    p.setBrush(Colour::blue);
    p.drawEllipse(QPointF(10, 8), 2.2, 2.2);
    p.setBrush(Colour::paper);
    p.drawEllipse(QPointF(9, 7), 0.8, 0.8);
    p.setBrush(Colour::crimson);
    // A small crimson dot at the top right of the round body.
    p.drawEllipse(QPointF(14.3, 3.8), 0.9, 0.9);
}

// The light rounded face of the member form's picture buttons.
void drawButtonFace(QPainter &p, const QRectF &face) {
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::line);
    // A copy of the face one pixel lower, in the line colour, shows as a thin shadow under the
    // gradient face.
    p.drawRoundedRect(face.translated(0, 1), 5, 5);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, Colour::paper);
    fill.setColorAt(1, Colour::pale);
    p.setPen(QPen(Colour::sky, 1));
    p.setBrush(fill);
    p.drawRoundedRect(face, 5, 5);
}

// A button with its icon alone, in the middle.
Painter iconButton(ButtonIcon icon) {
    return [icon](QPainter &p, const QSizeF &s) {
        // The half-pixel inset puts the 1-pixel border on pixel centres, and the extra pixel at
        // the bottom leaves room for the face's shadow.
        const QRectF face = QRectF(QPointF(0, 0), s).adjusted(0.5, 0.5, -0.5, -1.5);
        drawButtonFace(p, face);
        // The icon gets a 6-pixel margin inside the shorter side: for the 42 by 40 save button the
        // face is 41 by 38, so side is 26 and the 20-unit icon is scaled by 1.3.
        const qreal side = qMin(face.width(), face.height()) - 12;
        // save and restore keep the icon's translation and scale from reaching whatever paints
        // after it.
        p.save();
        p.translate(face.center() - QPointF(side / 2, side / 2));
        p.scale(side / 20, side / 20);
        icon(p);
        p.restore();
    };
}

// The small buttons that lie on the photo's corners: a white badge keeps them readable
// over any photo.
void drawCornerBadge(QPainter &p, const QSizeF &s) {
    // Inset 1 pixel so the 1-pixel sky border stays inside the picture.
    const QRectF badge = QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Colour::sky, 1));
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRoundedRect(badge, 6, 6);
}

void drawZoomBadge(QPainter &p, const QSizeF &s) {
    drawCornerBadge(p, s);
    // The magnifier takes the badge less a 6-pixel margin on each side.
    drawMagnifier(p, QRectF(6, 6, s.width() - 12, s.height() - 12), Colour::navy, Colour::pale);
}

void drawEraserBadge(QPainter &p, const QSizeF &s) {
    drawCornerBadge(p, s);
    p.save();
    // drawEraser paints in its own coordinates from the origin, so translating by 3 and shrinking
    // the size by 6 places it within a 3-pixel margin: 26 by 26 inside the 32-pixel badge.
    p.translate(3, 3);
    drawEraser(p, s - QSizeF(6, 6));
    p.restore();
}

void drawStudioBackground(QPainter &p, const QSizeF &s) {
    const QRectF all(QPointF(0, 0), s);
    QLinearGradient wall(all.topLeft(), all.bottomLeft());
    wall.setColorAt(0, Colour::pale);
    wall.setColorAt(1, Colour::paper);
    // The wall gradient covers every pixel before anything else is drawn.
    p.fillRect(all, wall);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(93, 133, 166, 28));
    // Centred below the bottom edge, at 1.05 times the height, so only the top of the ellipse
    // shows as a faint floor shadow.
    p.drawEllipse(QPointF(s.width() * 0.5, s.height() * 1.05), s.width() * 0.42, s.height() * 0.22);
}

// All sizes are fractions of r, so the webcam (r of 0.55 head radii) and the camera (r of 0.4 body
// heights) share the same lens.
void drawLensRings(QPainter &p, QPointF centre, qreal r) {
    p.setPen(QPen(Colour::navy, r * 0.06));
    p.setBrush(QColor(0x2A3440));
    p.drawEllipse(centre, r, r);
    // The gradient's centre is moved up and left of the lens centre, so the glass is lightest
    // there.
    QRadialGradient glass(centre - QPointF(r * 0.25, r * 0.25), r * 0.8);
    glass.setColorAt(0, Colour::sky);
    glass.setColorAt(1, Colour::navy);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(centre, r * 0.72, r * 0.72);
    p.setBrush(QColor(0x14202C));
    p.drawEllipse(centre, r * 0.32, r * 0.32);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(centre - QPointF(r * 0.3, r * 0.3), r * 0.13, r * 0.13);
}

void drawWebcamPicture(QPainter &p, const QSizeF &s) {
    drawStudioBackground(p, s);
    const QPointF head(s.width() * 0.5, s.height() * 0.4);
    // For the 366 by 274 entry r is about 74 and the head's centre sits at y 109.6.
    const qreal r = s.height() * 0.27;

    // Cable, foot and neck first, the round head over them.
    QPainterPath cable;
    cable.moveTo(head.x() + r * 0.2, s.height() * 0.86);
    cable.cubicTo(head.x() + r * 1.2, s.height() * 0.95, head.x() + r * 1.8, s.height() * 0.8,
                  s.width() * 0.9, s.height() * 0.88);
    p.setPen(QPen(Colour::grey, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    // The neck starts 0.9 radii below the head's centre, inside the round head, which is painted
    // over it later.
    p.drawRect(QRectF(head.x() - r * 0.12, head.y() + r * 0.9, r * 0.24, r * 0.8));
    QLinearGradient foot(QPointF(0, s.height() * 0.8), QPointF(0, s.height() * 0.9));
    foot.setColorAt(0, Colour::sky);
    foot.setColorAt(1, Colour::blue);
    p.setBrush(foot);
    // The foot's gradient runs over the same 0.8 to 0.9 height band as the foot's own top and its
    // extent, 0.08 of the height.
    p.drawRoundedRect(QRectF(head.x() - r * 0.95, s.height() * 0.8, r * 1.9, s.height() * 0.08), 8,
                      8);

    QRadialGradient shell(head - QPointF(r * 0.35, r * 0.4), r * 1.4);
    shell.setColorAt(0, Colour::paper);
    shell.setColorAt(1, Colour::line);
    p.setPen(QPen(Colour::sky, 2));
    p.setBrush(shell);
    p.drawEllipse(head, r, r);
    drawLensRings(p, head, r * 0.55);
    // The light that tells the camera is on, and the microphone holes.
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::green);
    p.drawEllipse(head + QPointF(r * 0.62, -r * 0.55), r * 0.07, r * 0.07);
    p.setBrush(Colour::grey);
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(head + QPointF(i * r * 0.16, r * 0.78), r * 0.035, r * 0.035);
}

void drawCameraPicture(QPainter &p, const QSizeF &s) {
    drawStudioBackground(p, s);
    const QRectF body(s.width() * 0.2, s.height() * 0.3, s.width() * 0.6, s.height() * 0.52);

    // Top plate with the shutter button and the viewfinder hump.
    p.setPen(QPen(Colour::navy, 2));
    p.setBrush(Colour::blue);
    // The viewfinder plate, the shutter button and the hump are drawn before the body so its fill
    // covers their lower parts.
    p.drawRoundedRect(QRectF(body.left() + body.width() * 0.08, body.top() - s.height() * 0.05,
                             body.width() * 0.18, s.height() * 0.07),
                      3, 3);
    p.setBrush(Colour::crimson);
    p.drawRoundedRect(QRectF(body.right() - body.width() * 0.24, body.top() - s.height() * 0.04,
                             body.width() * 0.14, s.height() * 0.06),
                      3, 3);
    QPainterPath hump;
    // The hump's base sits 2 pixels below the body's top so no gap shows between them.
    hump.moveTo(body.center().x() - body.width() * 0.2, body.top() + 2);
    hump.lineTo(body.center().x() - body.width() * 0.12, body.top() - s.height() * 0.1);
    hump.lineTo(body.center().x() + body.width() * 0.12, body.top() - s.height() * 0.1);
    hump.lineTo(body.center().x() + body.width() * 0.2, body.top() + 2);
    hump.closeSubpath();
    p.setBrush(Colour::navy);
    p.drawPath(hump);

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, Colour::sky);
    fill.setColorAt(1, Colour::blue);
    p.setBrush(fill);
    p.drawRoundedRect(body, 14, 14);
    // A leather band across the body.
    p.setPen(Qt::NoPen);
    // The band is inset 1 pixel at each side so the body's rounded outline stays visible.
    p.setBrush(QColor(0x1F3F60).lighter(115));
    p.drawRect(QRectF(body.left() + 1, body.top() + body.height() * 0.3, body.width() - 2,
                      body.height() * 0.42));

    // For the 366 by 274 entry the body is about 142.5 pixels high, so the lens radius is about 57
    // and its light rim about 64.
    const qreal r = body.height() * 0.4;
    const QPointF lens(body.center().x(), body.top() + body.height() * 0.52);
    p.setBrush(Colour::line);
    p.drawEllipse(lens, r * 1.12, r * 1.12);
    drawLensRings(p, lens, r);
    // Flash window.
    p.setPen(QPen(Colour::navy, 1.5));
    p.setBrush(QColor(0xFFF4C2));
    p.drawRoundedRect(QRectF(body.right() - body.width() * 0.2, body.top() + body.height() * 0.08,
                             body.width() * 0.13, body.height() * 0.14),
                      3, 3);
}

// A manila folder holding a written sheet: the small picture at the sheet's top left.
void drawFolder(QPainter &p, const QSizeF &s) {
    const qreal w = s.width();
    const qreal h = s.height();
    // The stroke grows with the width but never drops below 1: for the 170-pixel entry it is about
    // 2.83.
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

    // The sheet spans 0.05 to 0.65 of the height; the front cover drawn after it starts at 0.4, so
    // only its upper part shows, as if inside the folder.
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
    // The background circle is inset 1 pixel from the picture's edges.
    p.drawEllipse(QRectF(1, 1, w - 2, h - 2));
    drawPerson(p, QPointF(w * 0.5, h * 0.28), w * 0.12, Colour::blue);

    // The open book in the reader's hands, its two pages spread.
    const qreal top = h * 0.56;
    const qreal bottom = h * 0.8;
    QPainterPath left;
    // The two pages mirror each other about the middle, meeting at the spine at x = w/2 and
    // opening out to 0.2 and 0.8 of the width.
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
    // The person is moved down 0.12 of the height and clipped to the picture, so the shoulders are
    // cut by the bottom edge.
    p.setClipRect(all);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::line);
    p.drawPath(person.translated(0, s.height() * 0.12));
    p.restore();
    p.setPen(QPen(Colour::line, 2));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel border is inset 1 pixel so all of its width falls inside the picture.
    p.drawRect(all.adjusted(1, 1, -1, -1));
}

} // namespace

// Each entry pairs a key with a size in pixels and its painter; the three banners are 817 by 53
// and differ only in their texts and BannerIcon.
QList<Entry> memberListPictures() {
    return {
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
                    QStringLiteral("Soci con l'iscrizione non rinnovata"), BannerIcon::Expired)},
    };
}

// The navigation badges come from recordStepBadge, the 110 by 28 buttons from pictureButton with a
// label and an icon; drawEraser appears here directly at 24 by 24, and drawEraserBadge reuses it
// inside a 3-pixel margin.
QList<Entry> memberFormPictures() {
    return {
        {QStringLiteral("anagrafica/imgIntestazione"), {560, 60}, drawMemberFormTitle},
        {QStringLiteral("anagrafica/cmdPrimo"), {32, 32}, recordStepBadge(RecordStep::First)},
        {QStringLiteral("anagrafica/cmdIndietro"), {32, 32}, recordStepBadge(RecordStep::Back)},
        {QStringLiteral("anagrafica/cmdAvanti"), {32, 32}, recordStepBadge(RecordStep::Forward)},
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
    };
}

// The zoom and erase badges are 32 by 32; the two picture buttons are 157 by 40, and the save
// button shows only its icon through iconButton at 42 by 40.
QList<Entry> photoPictures() {
    return {
        {QStringLiteral("anagrafica/btnZoomFoto"), {32, 32}, drawZoomBadge},
        {QStringLiteral("anagrafica/btnCancFoto"), {32, 32}, drawEraserBadge},
        {QStringLiteral("anagrafica/btnCaricaFoto"),
         {157, 40},
         pictureButton(QStringLiteral("Carica foto"), iconFolder)},
        {QStringLiteral("anagrafica/btnAcquisisciFoto"),
         {157, 40},
         pictureButton(QStringLiteral("Acquisisci foto"), iconWebcam)},
        {QStringLiteral("anagrafica/btnSalvaFoto"), {42, 40}, iconButton(iconFloppy)},
        {QStringLiteral("webcam/imgBianco"), {366, 274}, drawWebcamPicture},
        {QStringLiteral("webcam/imgTarget"), {366, 274}, drawCameraPicture},
    };
}

// printerTile is called with false for the print picture and true for the preview picture, both at
// 56 by 56.
QList<Entry> memberSheetPictures() {
    return {
        {QStringLiteral("schedaana/imgCartella"), {170, 130}, drawFolder},
        {QStringLiteral("schedaana/imgLogo01"), {56, 56}, drawReader},
        {QStringLiteral("schedaana/imgStampa"), {56, 56}, printerTile(false)},
        {QStringLiteral("schedaana/imgAnteprima"), {56, 56}, printerTile(true)},
        {QStringLiteral("schedaana/imgBianco"), {230, 307}, drawPortrait},
    };
}

} // namespace ArtworkKit
