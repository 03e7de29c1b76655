/*
 * Paints the pictures of the guide, contact, about, attachment and identifier-check windows. Each
 * picture is a function that takes a QPainter and a target size, and the three list functions at
 * the end pair a key string and a size with such a function. Shared ArtworkKit helpers (badges,
 * fitted text, fonts, text bars, coins) do most of the drawing. checkBanner returns a lambda that
 * holds its title, subtitle and emblem, so the three check banners share one layout and differ
 * only in words and emblem. Clip and transform changes are wrapped in save/restore so they do not
 * leak into later drawing.
 */
#include "common/artwork/ArtworkKit.h"

#include "common/Publisher.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The pictures of the guide, contact, about, attachments and identifier-check windows.
namespace ArtworkKit {

namespace {

void drawGuideLogo(QPainter &p, const QSizeF &s) {
    // The badge is a square with a 4 px margin, and the title fills the rest of the width. For 587
    // x 69: d = 61, the badge is at (4, 4, 61, 61), and the text room runs from x = 83 for 500 px,
    // ending 4 px short of the right edge.
    const qreal d = s.height() - 8;
    drawGlyphBadge(p, QRectF(4, 4, d, d), QStringLiteral("?"), Colour::blue);
    const QRectF room(d + 22, 0, s.width() - d - 26, s.height());
    drawFittedLine(p, room, QStringLiteral("Guida all'utilizzo del software"),
                   makeFont(QStringLiteral("Arial"), 40, true), Colour::navy, Qt::AlignLeft);
}

// The page is inset 4 px at the sides and 1 px at top and bottom, and its top-right corner is cut
// off by fold, which is 32% of the page width. For 27 x 27 the page is 19 wide and the cut is
// about 6 px.
void drawPdfIcon(QPainter &p, const QSizeF &s) {
    const QRectF page(4, 1, s.width() - 8, s.height() - 2);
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
    p.setPen(QPen(Colour::line, 1.2));
    // The first written line stops where the cut corner begins, so it never crosses the diagonal.
    p.drawLine(QPointF(page.left() + 3, page.top() + 5),
               QPointF(page.right() - fold, page.top() + 5));
    p.drawLine(QPointF(page.left() + 3, page.top() + 8.5),
               QPointF(page.right() - 3, page.top() + 8.5));
}

// Same layout as the guide logo, with an 18 px gap after the badge. For 392 x 54: d = 46, and the
// text starts at x = 64 with 324 px of room.
void drawContactLogo(QPainter &p, const QSizeF &s) {
    const qreal d = s.height() - 8;
    drawInfoBadge(p, QRectF(4, 4, d, d));
    const QRectF room(d + 18, 0, s.width() - d - 22, s.height());
    drawFittedLine(p, room, QStringLiteral("Informazioni su %1").arg(Publisher::productName),
                   makeFont(QStringLiteral("Arial"), 30, true), Colour::navy, Qt::AlignLeft);
}

void drawGlobe(QPainter &p, const QSizeF &s) {
    // The ball is centred on the smaller side less 3 px. For 39 x 36: d = 33, placed at (3, 1.5).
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
    // The two off-centre parallels run the full width of the bounding box, wider than the circle
    // at that height, so they are clipped to the ball. The equator spans exactly the diameter and
    // needs no clip.
    p.save();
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
    // The outline is drawn last, after the clip is removed, so it covers the clipped ends of the
    // lines.
    p.setPen(QPen(Colour::navy, 1.5));
    p.drawEllipse(ball);
}

void drawAboutPicture(QPainter &p, const QSizeF &s) {
    const QRectF all(QPointF(0, 0), s);
    // The band height is absolute, and the layout below uses fixed coordinates that fit the 625 x
    // 380 entry.
    const qreal bandHeight = 236;
    const QRectF band(0, 0, s.width(), bandHeight);

    p.setPen(Qt::NoPen);
    p.setBrush(Colour::paper);
    p.drawRect(all);

    QLinearGradient fill(band.topLeft(), band.bottomRight());
    fill.setColorAt(0, Colour::navy);
    fill.setColorAt(1, Colour::blue);
    p.setBrush(fill);
    p.drawRect(band);
    // Soft circles in the corner of the band
    p.save();
    // The second circle's centre lies below the band, so the clip leaves only its upper cap
    // showing.
    p.setClipRect(band);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPointF(s.width() - 40, 10), 170, 170);
    p.drawEllipse(QPointF(s.width() - 150, bandHeight + 10), 90, 90);
    p.restore();
    p.setBrush(Colour::amber);
    // A 6 px amber strip sits just under the band, from y 236 to 242.
    p.drawRect(QRectF(0, bandHeight, s.width(), 6));

    // The program icon, scaled up, on a light frame so that it stands out from the band
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(QRectF(36, 46, 142, 126), 30, 30);
    p.save();
    // The icon is painted at 96 x 82 and scaled by 1.4 to about 134 x 115 at (40, 52). This stays
    // inside the 142 x 126 frame at (36, 46) with a few pixels to spare on each side.
    p.translate(40, 52);
    p.scale(1.4, 1.4);
    drawProgramIcon(p, QSizeF(96, 82));
    p.restore();

    // The text column starts right of the frame, which ends at x = 178, and keeps a 24 px right
    // margin.
    const qreal textLeft = 200;
    drawFittedLine(p, QRectF(textLeft, 44, s.width() - textLeft - 24, 84), Publisher::productName,
                   makeFont(QStringLiteral("Arial"), 76, true), Colour::paper, Qt::AlignLeft);
    drawFittedLine(p, QRectF(textLeft + 2, 130, s.width() - textLeft - 24, 28),
                   QStringLiteral("Soci, primanota e bilancio della tua associazione"),
                   makeFont(QStringLiteral("Verdana"), 19), Colour::pale, Qt::AlignLeft);
    drawFittedLine(p, QRectF(textLeft + 2, 170, s.width() - textLeft - 24, 22),
                   QStringLiteral("Versione 1.0"), makeFont(QStringLiteral("Verdana"), 15, true),
                   Colour::amber, Qt::AlignLeft);

    // The lower texts and the rule share a 40 px margin on both sides.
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

// A paper clip bent as one wire, in a 12 x 40 box: three U-turns, the legs nested inside
// each other as a real clip's are.
QPainterPath paperClipPath() {
    QPainterPath wire;
    // Each arcTo starts where the previous lineTo ended, so the wire is one unbroken stroke.
    // Angles run counterclockwise from three o'clock, so a start of 180 with a sweep of 180 turns
    // through the bottom and 0 with 180 turns through the top. The legs at x = 3 and 9 sit inside
    // the outer loop at x = 0 and 12.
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

void drawAttachmentLogo(QPainter &p, const QSizeF &s) {
    // A written page with a paper clip holding its top edge.
    const QRectF sheet(s.width() * 0.14, s.height() * 0.16, s.width() * 0.64, s.height() * 0.8);
    const qreal fold = sheet.width() * 0.3;
    drawFoldedSheet(p, sheet, fold, 1.5);
    drawTextBars(p,
                 QRectF(sheet.left() + 5, sheet.top() + fold + 3, sheet.width() - 10,
                        sheet.height() - fold - 9),
                 5, Colour::line, 2.5);

    p.save();
    // The origin moves to the top centre and the clip is tilted 12 degrees. The scale maps the
    // clip's 40-unit height to 0.62 of a 48 px picture, about 24.8 px, and grows with the
    // picture's height.
    p.translate(s.width() * 0.5, s.height() * 0.03);
    p.rotate(12);
    p.scale(s.height() / 48 * 0.62, s.height() / 48 * 0.62);
    p.setBrush(Qt::NoBrush);
    // A pale halo first, so that the wire stands out where it crosses the page's outline.
    p.setPen(QPen(Colour::paper, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(paperClipPath());
    p.setPen(QPen(Colour::blue, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(paperClipPath());
    p.restore();
}

using Emblem = void (*)(QPainter &, const QRectF &);

// A plastic card with a photo, a few lines and a code strip, as the health card that
// carries the fiscal code.
void emblemIdCard(QPainter &p, const QRectF &r) {
    // The card takes 64% of the height and is centred, leaving 18% above and below.
    const QRectF card(r.left(), r.top() + r.height() * 0.18, r.width(), r.height() * 0.64);
    p.setPen(QPen(Colour::navy, 1.2));
    p.setBrush(Colour::pale);
    p.drawRoundedRect(card, 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::blue);
    p.drawRect(QRectF(card.left() + 0.6, card.top() + card.height() * 0.14, card.width() - 1.2,
                      card.height() * 0.14));
    p.save();
    const QRectF photo(card.left() + card.width() * 0.08, card.top() + card.height() * 0.38,
                       card.width() * 0.26, card.height() * 0.48);
    // The clip keeps whatever drawPerson paints inside the photo frame, and restore removes it
    // before the text bars.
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
    const QRectF paper(r.left() + r.width() * 0.16, r.top(), r.width() * 0.68, r.height());
    QPainterPath sheet;
    sheet.moveTo(paper.topLeft());
    sheet.lineTo(paper.topRight());
    // The bottom edge is walked from right to left. Each tooth rises half a step into the paper
    // and comes back down. With i = 1 the last point lands on the bottom-left corner, so
    // closeSubpath only has to climb the left edge.
    const int teeth = 5;
    const qreal step = paper.width() / teeth;
    sheet.lineTo(paper.right(), paper.bottom());
    for (int i = teeth; i > 0; --i) {
        sheet.lineTo(paper.left() + (i - 0.5) * step, paper.bottom() - step * 0.5);
        sheet.lineTo(paper.left() + (i - 1) * step, paper.bottom());
    }
    sheet.closeSubpath();
    p.setPen(QPen(Colour::navy, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Colour::paper);
    p.drawPath(sheet);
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
    // The roof fills the top 32% and the step the bottom 16%. Four columns of 12% share the 84%
    // between 8% and 92%, so gap = (0.84 − 0.48) / 3 = 0.12 of the width. The columns run from 38%
    // to 80% of the height, clear of both roof and step.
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
    const qreal gap = (r.width() * 0.84 - 4 * columnWidth) / 3;
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(r.left() + r.width() * 0.08 + i * (columnWidth + gap),
                          r.top() + r.height() * 0.38, columnWidth, r.height() * 0.42));
    p.setBrush(Colour::amber);
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.2), r.width() * 0.06,
                  r.width() * 0.06);
}

Painter checkBanner(const QString &title, const QString &subtitle, Emblem emblem) {
    // title and subtitle are captured by value, so the returned painter stays valid after the
    // caller's strings are gone.
    return [title, subtitle, emblem](QPainter &p, const QSizeF &s) {
        const QRectF band(QPointF(0, 0), s);
        QLinearGradient fill(band.topLeft(), band.topRight());
        fill.setColorAt(0, QColor(0x19, 0x19, 0x70)); // the dialogs' midnight blue
        fill.setColorAt(1, Colour::sky);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(band, 5, 5);
        p.setBrush(Colour::amber);
        // A 3 px amber strip along the bottom, inset 3 px at each end.
        p.drawRect(QRectF(3, s.height() - 3, s.width() - 6, 3));

        // For a height of 56: d = 44, and the badge spans x 7 to 51 and y 4 to 48, which leaves
        // room for the strip. The emblem gets the badge less about 20% on each side, and the text
        // starts at x = 63.
        const qreal d = s.height() - 12;
        const QRectF badge(7, 4, d, d);
        p.setBrush(Colour::paper);
        p.drawEllipse(badge);
        emblem(p, badge.adjusted(d * 0.2, d * 0.22, -d * 0.2, -d * 0.2));

        const qreal left = badge.right() + 12;
        // The title takes the upper 48% of the height and the subtitle the band from 52% to 86%.
        // Both are fitted to the width left of a 10 px right margin.
        drawFittedLine(p, QRectF(left, 4, s.width() - left - 10, s.height() * 0.48), title,
                       makeFont(QStringLiteral("Arial"), 22, true), Colour::paper, Qt::AlignLeft);
        drawFittedLine(p, QRectF(left, s.height() * 0.52, s.width() - left - 10, s.height() * 0.34),
                       subtitle, makeFont(QStringLiteral("Verdana"), 12), Colour::pale,
                       Qt::AlignLeft);
    };
}

} // namespace

QList<Entry> guidePictures() {
    return {
        {QStringLiteral("guida/imgLogo"), {587, 69}, drawGuideLogo},
        {QStringLiteral("guida/imgPDF"), {27, 27}, drawPdfIcon},
        {QStringLiteral("info/imgLogo"), {392, 54}, drawContactLogo},
        {QStringLiteral("info/imgEmail"), {23, 16}, drawEnvelope},
        {QStringLiteral("splash/imgLogo"), {625, 380}, drawAboutPicture},
        {QStringLiteral("splash/imgWeb"), {39, 36}, drawGlobe},
    };
}

QList<Entry> attachmentPictures() {
    return {
        {QStringLiteral("allegacartella/imgLogo"), {48, 48}, drawAttachmentLogo},
        {QStringLiteral("allegacartella/imgCancella"), {20, 20}, drawEraser},
    };
}

// The three banners share checkBanner's layout, and their widths differ (442, 444, 572). Only the
// text room changes with the width.
QList<Entry> identifierPictures() {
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
