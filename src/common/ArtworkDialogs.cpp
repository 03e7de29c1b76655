/*
 * Paints the banners of the three identifier-check dialogs and lists them under their dialog keys.
 * checkBanner captures a title, a subtitle and an emblem function in a Painter. That Painter fills
 * the gradient band, the badge and the two text lines, and calls the emblem inside the badge.
 * dialogPictures builds one entry per dialog, each 56 pixels high. Each emblem draws only inside
 * the rectangle it is given, with every measure taken from that rectangle's width and height, and
 * sets its own pen and brush before drawing.
 */
#include "common/ArtworkKit.h"

#include <QLinearGradient>

namespace ArtworkKit {

namespace {

// ---------------------------------------------------------------------------------------
// Identifier-check dialogs: one banner each, a badge with the identifier's emblem on the
// left of a title and a one-line explanation.

using Emblem = void (*)(QPainter &, const QRectF &);

// A plastic card with a photo, a few lines and a code strip, as the health card that
// carries the fiscal code.
void emblemIdCard(QPainter &p, const QRectF &r) {
    // The card fills the full width but only the middle 64% of the height, from 18% to 82%, so it
    // lies as a landscape card inside the emblem area.
    const QRectF card(r.left(), r.top() + r.height() * 0.18, r.width(), r.height() * 0.64);
    p.setPen(QPen(Colour::navy, 1.2));
    p.setBrush(Colour::pale);
    p.drawRoundedRect(card, 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::blue);
    // The stripe is inset 0.6 on each side, half the 1.2 border pen, so it stays inside the card's
    // outline.
    p.drawRect(QRectF(card.left() + 0.6, card.top() + card.height() * 0.14, card.width() - 1.2,
                      card.height() * 0.14));
    p.save();
    const QRectF photo(card.left() + card.width() * 0.08, card.top() + card.height() * 0.38,
                       card.width() * 0.26, card.height() * 0.48);
    // Clipping to the photo keeps the person figure from spilling onto the card. The save above
    // and the restore below drop the clip so the text bars are not cut.
    p.setClipRect(photo);
    p.setBrush(Colour::paper);
    p.drawRect(photo);
    drawPerson(p, QPointF(photo.center().x(), photo.top() + photo.height() * 0.34),
               photo.width() * 0.2, Colour::grey);
    p.restore();
    drawTextBars(p,
                 QRectF(card.left() + card.width() * 0.42, card.top() + card.height() * 0.42,
                        card.width() * 0.48, card.height() * 0.4),
                 3, Colour::navy, 1.6);
}

// A receipt with "IVA" printed on it and a torn lower edge.
void emblemReceipt(QPainter &p, const QRectF &r) {
    // The paper keeps the full height and the middle 68% of the width.
    const QRectF paper(r.left() + r.width() * 0.16, r.top(), r.width() * 0.68, r.height());
    QPainterPath sheet;
    sheet.moveTo(paper.topLeft());
    sheet.lineTo(paper.topRight());
    const int teeth = 5;
    const qreal step = paper.width() / teeth;
    sheet.lineTo(paper.right(), paper.bottom());
    // Walks the bottom edge from right to left: each of the five steps rises half a step to a
    // peak, then drops back to the bottom, giving the torn zig-zag. With a paper width of 20, step
    // is 4 and the peaks sit at 18, 14, 10, 6 and 2 from the paper's left, 2 above its bottom.
    for (int i = teeth; i > 0; --i) {
        sheet.lineTo(paper.left() + (i - 0.5) * step, paper.bottom() - step * 0.5);
        sheet.lineTo(paper.left() + (i - 1) * step, paper.bottom());
    }
    // Closing the subpath runs the left edge back up to the top-left corner.
    sheet.closeSubpath();
    p.setPen(QPen(Colour::navy, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::paper);
    p.drawPath(sheet);
    // Drawn after the sheet so the label and the bars lie on the paper.
    drawFittedLine(p, QRectF(paper.left(), paper.top() + 2, paper.width(), paper.height() * 0.34),
                   QStringLiteral("IVA"), makeFont(QStringLiteral("Arial"), 11, true),
                   Colour::crimson);
    drawTextBars(p,
                 QRectF(paper.left() + 3, paper.top() + paper.height() * 0.46, paper.width() - 6,
                        paper.height() * 0.28),
                 3, Colour::grey, 1.4);
}

// A bank: a pediment on four columns standing on a step.
void emblemBank(QPainter &p, const QRectF &r) {
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    QPainterPath roof;
    roof.moveTo(r.left(), r.top() + r.height() * 0.32);
    roof.lineTo(r.center().x(), r.top());
    roof.lineTo(r.right(), r.top() + r.height() * 0.32);
    roof.closeSubpath();
    p.drawPath(roof);
    p.drawRect(QRectF(r.left() + r.width() * 0.04, r.top() + r.height() * 0.84, r.width() * 0.92,
                      r.height() * 0.16));
    const qreal columnWidth = r.width() * 0.12;
    // The four columns and their three gaps share 84% of the width: 0.84 minus 4 × 0.12 leaves
    // 0.36, so each gap is also 0.12. The columns span 8% to 92%, inside the step from 4% to 96%.
    const qreal gap = (r.width() * 0.84 - 4 * columnWidth) / 3;
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(r.left() + r.width() * 0.08 + i * (columnWidth + gap),
                          r.top() + r.height() * 0.38, columnWidth, r.height() * 0.42));
    // The amber disc sits in the pediment at 20% of the height, its radius taken from the width.
    p.setBrush(Colour::amber);
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.2), r.width() * 0.06,
                  r.width() * 0.06);
}

// Returns a Painter that holds copies of the two strings and the emblem pointer, so the entry can
// be painted later at whatever size it is given.
Painter checkBanner(const QString &title, const QString &subtitle, Emblem emblem) {
    return [title, subtitle, emblem](QPainter &p, const QSizeF &s) {
        const QRectF band(QPointF(0, 0), s);
        QLinearGradient fill(band.topLeft(), band.topRight());
        fill.setColorAt(0, QColor(0x19, 0x19, 0x70)); // the dialogs' midnight blue
        fill.setColorAt(1, Colour::sky);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(band, 5, 5);
        p.setBrush(Colour::amber);
        // A 3-pixel amber rule along the bottom, inset 3 at each end to stay clear of the rounded
        // corners.
        p.drawRect(QRectF(3, s.height() - 3, s.width() - 6, 3));

        // The badge is a circle 12 smaller than the band's height: at height 56, d is 44, so the
        // badge spans 7 to 51 across and 4 to 48 down.
        const qreal d = s.height() - 12;
        const QRectF badge(7, 4, d, d);
        p.setBrush(Colour::paper);
        p.drawEllipse(badge);
        // The emblem gets the badge shrunk by 20% on three sides and 22% at the top. At d 44 that
        // is a 26.4 by 25.52 area starting at (15.8, 13.68).
        emblem(p, badge.adjusted(d * 0.2, d * 0.22, -d * 0.2, -d * 0.2));

        // Text starts 12 right of the badge and stops 10 short of the right edge: at width 442,
        // left is 63 and each line gets 369 across.
        const qreal left = badge.right() + 12;
        // The title takes the upper 48% of the height and the subtitle a band from 52% to 86%,
        // both left-aligned.
        drawFittedLine(p, QRectF(left, 4, s.width() - left - 10, s.height() * 0.48), title,
                       makeFont(QStringLiteral("Arial"), 22, true), Colour::paper, Qt::AlignLeft);
        drawFittedLine(p, QRectF(left, s.height() * 0.52, s.width() - left - 10, s.height() * 0.34),
                       subtitle, makeFont(QStringLiteral("Verdana"), 12), Colour::pale,
                       Qt::AlignLeft);
    };
}

} // namespace

// One entry per check dialog: the key, the banner size in pixels and its Painter. The three share
// the 56-pixel height and differ in width and emblem.
QList<Entry> dialogPictures() {
    return {
        {QStringLiteral("codfisc/imgLogo"),
         {442, 56},
         checkBanner(QStringLiteral("Controllo codice fiscale"),
                     QStringLiteral("Verifica del carattere di controllo del codice"),
                     emblemIdCard)},
        {QStringLiteral("partitaiva/imgLogo"),
         {444, 56},
         checkBanner(QStringLiteral("Controllo partita IVA"),
                     QStringLiteral("Cifra di controllo e Ufficio IVA di rilascio"),
                     emblemReceipt)},
        {QStringLiteral("iban/imgLogo"),
         {572, 56},
         checkBanner(QStringLiteral("Controllo IBAN"),
                     QStringLiteral("Verifica delle cifre di controllo del codice IBAN"),
                     emblemBank)},
    };
}

} // namespace ArtworkKit
