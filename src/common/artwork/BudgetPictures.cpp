/*
 * Draws the pictures of the journal-and-budget report windows and lists them, by name and natural
 * size, in budgetPictures. Each painter gets the QPainter and a target size and places its shapes
 * as fractions or offsets of that size. drawCashMark is shared by the small cash icon, the title
 * band's tile and the badge of the titleBanner painter, so a change to its layout shows up in all
 * three.
 */
#include "common/artwork/ArtworkKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The pictures of the journal-and-budget report windows.
namespace ArtworkKit {

namespace {

// A coin between an entry (up, green) and an exit (down, red): the sign of the report.
void drawCashMark(QPainter &p, const QRectF &room) {
    // r is a fifth of the shorter side, and the coin and both arrow badges scale from it. In the
    // 38 x 38 room of the cash icon, r is 7.6, the coin radius is 9.88 and each badge has radius
    // 5.93, centred 7.22 in from its corner, so its edge stays 1.3 inside the room.
    const qreal r = qMin(room.width(), room.height()) * 0.2;
    const QPointF c = room.center();
    drawCoin(p, c, r * 1.3);
    drawArrowBadge(p, QPointF(room.left() + r * 0.95, room.top() + r * 0.95), r * 0.78,
                   Colour::green, true);
    drawArrowBadge(p, QPointF(room.right() - r * 0.95, room.bottom() - r * 0.95), r * 0.78,
                   Colour::crimson, false);
}

// The parameters window's title band.
void drawReportTitle(QPainter &p, const QSizeF &s) {
    // The tile rectangle returned by drawTitleBand places everything else: the cash mark sits 2
    // inside the tile, and the title starts 16 past the tile's right edge.
    const QRectF tile = drawTitleBand(p, s);
    drawCashMark(p, tile.adjusted(2, 2, -2, -2));

    const qreal left = tile.right() + 16;
    const QString words = QStringLiteral("PRIMANOTA E ZIZIDUZE");
    // The fitted font is used both to draw the title and to measure it below, so the baseline and
    // the subtitle's room follow whatever size fitLine settles on.
    const QFont font = fitLine(makeFont(QStringLiteral("Arial"), 32, true), words, s.width() * 0.55,
                               s.height() - 18);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    // This centres the glyph box vertically. In the 62-high band, an ascent of 28 and a descent of
    // 6 give a baseline of (62 + 28 - 6) / 2 = 42, so the box runs from 14 to 48.
    const qreal baseline = (s.height() + metrics.ascent() - metrics.descent()) / 2;
    p.setPen(Colour::paper);
    p.drawText(QPointF(left, baseline), words);
    // The subtitle gets only the width the measured title leaves, less 16 on each side, so a wider
    // title shrinks the space the subtitle must fit in.
    const qreal start = left + metrics.horizontalAdvance(words) + 16;
    drawFittedLine(p, QRectF(start, 0, s.width() - start - 16, s.height()),
                   QStringLiteral("Storico dei movimenti e bilancio del periodo"),
                   makeFont(QStringLiteral("Verdana"), 15), Colour::pale, Qt::AlignRight);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::amber);
    p.drawRoundedRect(QRectF(left, baseline + 6, 46, 5), 2.5, 2.5);
}

// A treasurer beside a board with the period's entries, exits and balance.
void drawTreasurer(QPainter &p, const QSizeF &s) {
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::pale);
    p.drawRoundedRect(QRectF(QPointF(0, 0), s), 18, 18);

    // The board, standing on its easel
    const QRectF board(s.width() * 0.3, s.height() * 0.08, s.width() * 0.64, s.height() * 0.46);
    // The legs are drawn before the paper-filled board so that the board covers their upper ends.
    p.setPen(QPen(Colour::grey, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(board.left() + 22, board.bottom()),
               QPointF(board.left() + 8, s.height() * 0.66));
    p.drawLine(QPointF(board.right() - 22, board.bottom()),
               QPointF(board.right() - 8, s.height() * 0.66));
    p.setPen(QPen(Colour::navy, 2.5));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(board, 6, 6);
    const qreal base = board.bottom() - 30;
    const int entries[] = {30, 46, 26, 58, 40};
    const int exits[] = {20, 28, 34, 24, 30};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // The five slots are (153.6 - 24) / 5 = 25.92 apart at natural size. In each slot the
        // 9-wide entry bar and exit bar sit 1 apart.
        const qreal x = board.left() + 12 + i * (board.width() - 24) / 5;
        p.setBrush(Colour::green);
        p.drawRect(QRectF(x, base - entries[i], 9, entries[i]));
        p.setBrush(Colour::crimson);
        p.drawRect(QRectF(x + 10, base - exits[i], 9, exits[i]));
    }
    p.setPen(QPen(Colour::grey, 1.5));
    p.drawLine(QPointF(board.left() + 8, base), QPointF(board.right() - 8, base));
    drawTextBars(p, QRectF(board.left() + 12, base + 10, board.width() * 0.5, 12), 2, Colour::line,
                 4);
    drawTextBars(p, QRectF(board.left() + 12, board.top() + 10, board.width() * 0.45, 5), 1,
                 Colour::navy, 5);

    // The treasurer: hair behind the head, then the person, then a pointer to the board
    const QPointF head(s.width() * 0.2, s.height() * 0.5);
    const qreal r = s.width() * 0.085;
    // The drawing order layers the figure: the hair block goes first, then the person, then the
    // face over the person's head, then the upper-half chord (0 to 180 * 16 sixteenths of a
    // degree) as hair on top.
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::amberDark);
    p.drawRoundedRect(QRectF(head.x() - r * 1.2, head.y() - r * 1.15, r * 2.4, r * 2.6), r, r);
    drawPerson(p, head, r, Colour::blue);
    p.setBrush(QColor(0xF2, 0xD0, 0xB0));
    p.drawEllipse(head, r, r);
    p.setBrush(Colour::amberDark);
    p.drawChord(QRectF(head.x() - r, head.y() - r * 1.1, r * 2, r * 1.3), 0, 180 * 16);
    p.setPen(QPen(Colour::navy, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(head.x() + r * 1.4, head.y() + r * 1.8),
               QPointF(board.left() + 30, board.bottom() - 50));

    // A pile of coins and the balance badge at the foot
    drawCoin(p, QPointF(s.width() * 0.62, s.height() * 0.8), s.width() * 0.075);
    drawCoin(p, QPointF(s.width() * 0.52, s.height() * 0.86), s.width() * 0.06);
    const QPointF badge(s.width() * 0.8, s.height() * 0.86);
    const qreal br = s.width() * 0.1;
    p.setPen(QPen(Colour::paper, 3));
    p.setBrush(Colour::navy);
    p.drawEllipse(badge, br, br);
    p.setPen(Colour::paper);
    // The font size follows the badge radius: at 240 wide, br is 24, which gives a 31 px bold ±
    // centred in the badge's square.
    p.setFont(makeFont(QStringLiteral("Arial"), qRound(br * 1.3), true));
    p.drawText(QRectF(badge.x() - br, badge.y() - br, 2 * br, 2 * br), Qt::AlignCenter,
               QStringLiteral("\u00B1"));
}

void drawCalendarIcon(QPainter &p, const QSizeF &s) {
    drawCalendar(p, QRectF(QPointF(0, 0), s).adjusted(3, 3, -3, -3), false);
}

// A funnel: the optional reason that narrows the report.
void drawFilterIcon(QPainter &p, const QSizeF &s) {
    const qreal w = s.width();
    const qreal h = s.height();
    QPainterPath funnel;
    // The right side of the spout stops at 84% and the left at 92%, which slants the tip; the pale
    // ellipse drawn afterwards marks the rim.
    funnel.moveTo(w * 0.1, h * 0.14);
    funnel.lineTo(w * 0.9, h * 0.14);
    funnel.lineTo(w * 0.58, h * 0.52);
    funnel.lineTo(w * 0.58, h * 0.84);
    funnel.lineTo(w * 0.42, h * 0.92);
    funnel.lineTo(w * 0.42, h * 0.52);
    funnel.closeSubpath();
    p.setPen(QPen(Colour::navy, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Colour::sky);
    p.drawPath(funnel);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::pale);
    p.drawEllipse(QRectF(w * 0.16, h * 0.1, w * 0.68, h * 0.1));
}

void drawCashIcon(QPainter &p, const QSizeF &s) {
    drawCashMark(p, QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1));
}

} // namespace

QList<Entry> budgetPictures() {
    // Each size here is the one handed to its painter. drawCashMark can serve as the banner's
    // BadgeIcon because it takes the painter and an inner rect.
    return {
        {QStringLiteral("menuziziduze/imgTitolo"), {955, 62}, drawReportTitle},
        {QStringLiteral("menuziziduze/icoGirl"), {240, 330}, drawTreasurer},
        {QStringLiteral("menuziziduze/icoCalendario"), {40, 40}, drawCalendarIcon},
        {QStringLiteral("menuziziduze/icoFiltro"), {40, 40}, drawFilterIcon},
        {QStringLiteral("menuziziduze/icoGasStation"), {40, 40}, drawCashIcon},
        {QStringLiteral("ziziduze/imgLogo"),
         {995, 56},
         titleBanner(QStringLiteral("Primanota e Ziziduze"),
                     QStringLiteral("Movimenti in entrata e in uscita del periodo, con i totali e "
                                    "il saldo"),
                     Colour::amber, drawCashMark)},
        {QStringLiteral("ziziduze/imgGuida"), {40, 40}, drawHelpIcon},
    };
}

} // namespace ArtworkKit
