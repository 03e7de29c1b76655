/*
 * Draws the start menu's pictures and lists them, with names and natural pixel sizes, for the
 * program-wide lookup. Illustrations and icons are plain functions, while buttons and blurbs are
 * painters built by menuButton and blurb around the text they capture. Text is fitted when
 * painted, to the size the painter receives. Single lines shrink through fitLine or
 * drawFittedLine, wrapped blurbs through fitWrapped, and the web strip shrinks its two runs
 * together. The illustrations place their shapes at fixed coordinates laid out for the sizes
 * listed in startMenuPictures().
 */
#include "common/artwork/ArtworkKit.h"

#include "common/Publisher.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The start menu's pictures.
namespace ArtworkKit {

namespace {

// Shrinks the font until the word-wrapped text fits the rectangle.
QFont fitWrapped(QFont font, const QString &text, const QRectF &room) {
    // At 6 px the loop stops shrinking whether or not the text fits.
    while (font.pixelSize() > 6) {
        const QFontMetricsF metrics(font);
        const QRectF needed =
            metrics.boundingRect(QRectF(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
        if (needed.height() <= room.height() && needed.width() <= room.width())
            break;
        // One pixel per pass. A blurb starts at 13 px Verdana in a 278 x 97 room and steps down
        // from there.
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void drawMenuTitle(QPainter &p, const QSizeF &s) {
    QFont font = makeFont(QStringLiteral("Arial"), 60, true);
    font.setLetterSpacing(QFont::PercentageSpacing, 103);
    // Starts at 60 px bold with 103% letter spacing and shrinks until the name fits 735 x 68.
    font = fitLine(font, Publisher::productName, s.width(), s.height());
    p.setFont(font);
    const QFontMetricsF metrics(font);
    // Centres the span from the ascent to the descent vertically. Say ascent is 55 and descent 13
    // in a 68-high picture: (68 + 55 - 13) / 2 = 55, so the glyphs span 0 to 68.
    const qreal baseline = (s.height() + metrics.ascent() - metrics.descent()) / 2;
    p.setPen(Colour::navy);
    p.drawText(QPointF(0, baseline), Publisher::productName);
    // An accent rule runs from the word to the right edge along its baseline.
    const qreal start = metrics.horizontalAdvance(Publisher::productName) + 18;
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::amber);
    // Both bars stand 5 units tall with their feet on the baseline. The 46-unit amber dash is
    // followed, after an 8-unit gap, by a pale bar running to the right edge.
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
    // The line is inset 8 on each side. Tahoma 14 px bold shrinks until the sentence fits 945
    // units.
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
    const qreal noticeWidth = QFontMetricsF(plain).horizontalAdvance(notice);
    const qreal total = noticeWidth + QFontMetricsF(bold).horizontalAdvance(address);
    // The two runs are centred as one: left = (961 - total) / 2.
    const qreal left = (s.width() - total) / 2;
    p.setFont(plain);
    p.setPen(Colour::text);
    // The notice's rect is exactly its own width, so the address starts where the notice ends.
    p.drawText(QRectF(left, 0, noticeWidth, s.height()), Qt::AlignLeft | Qt::AlignVCenter, notice);
    p.setFont(bold);
    p.setPen(Colour::blue);
    p.drawText(QRectF(left + noticeWidth, 0, s.width(), s.height()),
               Qt::AlignLeft | Qt::AlignVCenter, address);
}

void drawInfoIcon(QPainter &p, const QSizeF &s) {
    drawInfoBadge(p, QRectF(1, 1, s.width() - 2, s.height() - 2));
}

// Coordinates suit the 280 x 240 picture. The larger blue member is drawn last and higher, in
// front of the other two.
void drawMembersIllustration(QPainter &p, const QSizeF &s) {
    drawBackdrop(p, s);
    // Three members behind their card.
    drawPerson(p, QPointF(82, 62), 19, Colour::green);
    drawPerson(p, QPointF(198, 62), 19, Colour::amber);
    drawPerson(p, QPointF(140, 46), 23, Colour::blue);

    // The card is painted after the members, so it hides their lower bodies.
    const QRectF card(36, 112, 208, 112);
    p.setPen(QPen(Colour::navy, 2));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(card, 10, 10);
    // Header band of the card
    QPainterPath header;
    header.addRoundedRect(card, 10, 10);
    QPainterPath headerClip;
    headerClip.addRect(QRectF(card.left(), card.top(), card.width(), 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    // Intersecting the rounded card with its top 26 units gives a band with rounded top corners
    // and a square bottom edge.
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
    // The clip cuts the portrait's shoulders at the photo box. restore() drops it before the bars
    // and tick.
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

void drawReportIllustration(QPainter &p, const QSizeF &s) {
    drawBackdrop(p, s);
    // A printed sheet with a folded corner
    const QRectF sheet(40, 22, 140, 190);
    // The outline runs diagonally across the top right corner, and the pale triangle drawn next
    // stands for the folded flap.
    const qreal fold = 26;
    QPainterPath page;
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
    // The axis is drawn after the bars, so it lies across their feet.
    p.setPen(QPen(Colour::grey, 1.5));
    p.drawLine(QPointF(sheet.left() + 12, base), QPointF(sheet.right() - 12, base));
    drawTextBars(p, QRectF(sheet.left() + 14, base + 14, 100, 36), 3, Colour::line, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    p.drawRoundedRect(QRectF(sheet.left() + 14, sheet.bottom() - 18, 112, 6), 3, 3);

    // The balance, in a badge beside the sheet
    const QPointF centre(186, 176);
    // The white ring separates the badge from the sheet's right edge, which it overlaps.
    p.setPen(QPen(Colour::paper, 3));
    p.setBrush(Colour::blue);
    p.drawEllipse(centre, 30, 30);
    p.setPen(Colour::paper);
    p.setFont(makeFont(QStringLiteral("Arial"), 30, true));
    p.drawText(QRectF(centre.x() - 30, centre.y() - 30, 60, 60), Qt::AlignCenter,
               QStringLiteral("\u00B1"));
}

Painter menuButton(const QString &caption) {
    return [caption](QPainter &p, const QSizeF &s) {
        // For 281 x 42, face is 279 x 40 at (1, 1). The navy copy spans 2 to 42 and the blue face
        // 1 to 39, so a 3-unit navy strip shows along the bottom as a shadow.
        const QRectF face = QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::navy);
        p.drawRoundedRect(face.translated(0, 1), 8, 8);
        p.setBrush(Colour::blue);
        p.drawRoundedRect(face.adjusted(0, 0, 0, -2), 8, 8);
        // The caption keeps 12 units clear on each side and 2 at the bottom, matching the blue
        // face. It starts at Verdana 16 px bold.
        drawFittedLine(p, face.adjusted(12, 0, -12, -2), caption,
                       makeFont(QStringLiteral("Verdana"), 16, true), Colour::paper);
    };
}

Painter blurb(const QString &text) {
    return [text](QPainter &p, const QSizeF &s) {
        // For 290 x 105 the room is 278 x 97, starting 8 units in from the left so that the accent
        // bar stays clear of the text.
        const QRectF room = QRectF(QPointF(0, 0), s).adjusted(8, 4, -4, -4);
        // An accent bar ties the blurb to the button above it.
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::sky);
        p.drawRoundedRect(QRectF(0, 6, 3, s.height() - 12), 1.5, 1.5);
        // The font is fitted again on every paint, so the same blurb painter serves any size it is
        // given.
        p.setFont(fitWrapped(makeFont(QStringLiteral("Verdana"), 13), text, room));
        p.setPen(Colour::text);
        p.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    };
}

void drawCopyrightIcon(QPainter &p, const QSizeF &s) {
    // For 23 x 22, d = 19 and the ring sits at (2, 1.5). The inner arc's box is 30% in from each
    // side, 7.6 across.
    const qreal d = qMin(s.width(), s.height()) - 3;
    const QRectF ring((s.width() - d) / 2, (s.height() - d) / 2, d, d);
    p.setPen(QPen(Colour::navy, 2));
    p.setBrush(Colour::paper);
    p.drawEllipse(ring);
    // The "c" as an open arc, so that it stays round at this size.
    p.setPen(QPen(Colour::navy, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF c = ring.adjusted(d * 0.3, d * 0.3, -d * 0.3, -d * 0.3);
    // Angles are in sixteenths of a degree. The arc starts at 45° and sweeps 270°, leaving the 90°
    // gap on the right that makes the "c".
    p.drawArc(c, 45 * 16, 270 * 16);
}

void drawExitIcon(QPainter &p, const QSizeF &s) {
    // For 17 x 18 the tile is 16 x 16 and the cross 7 x 7.
    const QRectF tile = QRectF(QPointF(0, 0), s).adjusted(0.5, 1, -0.5, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::crimson);
    p.drawRoundedRect(tile, 3, 3);
    p.setPen(QPen(Colour::paper, 2.2, Qt::SolidLine, Qt::RoundCap));
    const QRectF cross = tile.adjusted(4.5, 4.5, -4.5, -4.5);
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
}

} // namespace

// The program icon, help icon and journal illustration come from the shared kit. Each size is the
// one its drawing's fixed coordinates are laid out for.
QList<Entry> startMenuPictures() {
    return {
        {QStringLiteral("avvio/imgIcona"), {96, 82}, drawProgramIcon},
        {QStringLiteral("avvio/imgTitolo"), {735, 68}, drawMenuTitle},
        {QStringLiteral("avvio/imgSottotitolo"), {961, 22}, drawMenuSubtitle},
        {QStringLiteral("avvio/imgInfo"), {30, 30}, drawInfoIcon},
        {QStringLiteral("avvio/imgGuida"), {29, 28}, drawHelpIcon},
        {QStringLiteral("avvio/imgRedo"), {280, 240}, drawMembersIllustration},
        {QStringLiteral("avvio/btnRedo"), {281, 42}, menuButton(QStringLiteral("VIRIDARA REDO"))},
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
    };
}

} // namespace ArtworkKit
