/*
 * Paints the pictures of the member form's photo controls and of the webcam dialog, and lists them
 * under their form keys. Icon functions draw on a fixed 20 by 20 grid and are handed to iconButton
 * or pictureButton. iconButton scales its icon into a button face. The corner badges and the two
 * webcam-dialog pictures draw straight into the size each entry asks for. Later shapes cover
 * earlier ones, so shadows, backs and stands are drawn first. save and restore fence each
 * transform, so the next drawing starts from the caller's state.
 */
#include "common/ArtworkKit.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace ArtworkKit {

namespace {

// ---------------------------------------------------------------------------------------
// Icons of the photo buttons, on the 20 x 20 grid of the member form's buttons

void iconFolder(QPainter &p) {
    // Drawn in three layers on the 20 grid: the folder's back with its tab, a photo sheet, then
    // the front flap. The flap covers the sheet below 8.5, so the photo seems to stand inside the
    // folder.
    QPainterPath back;
    back.moveTo(1.5, 4);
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
    p.drawRect(QRectF(4, 3, 11, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::sky);
    p.drawEllipse(QPointF(9.5, 6.5), 1.8, 1.8);
    // The front is a trapezoid wider at the top, 0.8 to 18.8, than at the bottom, 1.5 to 17.5, so
    // the flap looks tilted open.
    QPainterPath front;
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
    // The stand is drawn first. The head, a circle of radius 7 about (10, 8), covers it from 13 to
    // 15, and the base covers it below 16.
    p.drawLine(QPointF(10, 13), QPointF(10, 16.5));
    p.setPen(QPen(Colour::navy, 1));
    p.setBrush(Colour::sky);
    p.drawRoundedRect(QRectF(4.5, 16, 11, 2.5), 1.2, 1.2);
    p.setBrush(Colour::paper);
    p.drawEllipse(QPointF(10, 8), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    // Three circles of shrinking radius form the lens, with a small off-centre highlight on top.
    p.drawEllipse(QPointF(10, 8), 3.8, 3.8);
    p.setBrush(Colour::blue);
    p.drawEllipse(QPointF(10, 8), 2.2, 2.2);
    p.setBrush(Colour::paper);
    p.drawEllipse(QPointF(9, 7), 0.8, 0.8);
    // The red dot at (14.3, 3.8) lies about 6 from the centre, inside the head's radius of 7.
    p.setBrush(Colour::crimson);
    p.drawEllipse(QPointF(14.3, 3.8), 0.9, 0.9);
}

// The light rounded face of the member form's picture buttons.
void drawButtonFace(QPainter &p, const QRectF &face) {
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::line);
    // The shadow is the same rounded rectangle moved 1 down. It is drawn first so only its lower
    // sliver shows under the face.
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
        // The 0.5 inset keeps the 1-pixel border on pixel centres, and the extra 1 at the bottom
        // leaves room for the shadow.
        const QRectF face = QRectF(QPointF(0, 0), s).adjusted(0.5, 0.5, -0.5, -1.5);
        drawButtonFace(p, face);
        // The icon leaves a 6-pixel margin each way inside the face's shorter side. For a 42 by 40
        // button the face is 41 by 38 and side is 26, so the 20 grid is scaled by 1.3 and its
        // corner is placed so the icon is centred.
        const qreal side = qMin(face.width(), face.height()) - 12;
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
    const QRectF badge = QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Colour::sky, 1));
    // The white is nearly opaque, keeping the badge readable over a photo while letting a little
    // of the photo show through.
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRoundedRect(badge, 6, 6);
}

void drawZoomBadge(QPainter &p, const QSizeF &s) {
    drawCornerBadge(p, s);
    // The magnifier gets the badge's inner area, 6 in from every edge: 20 by 20 for a 32-pixel
    // button.
    drawMagnifier(p, QRectF(6, 6, s.width() - 12, s.height() - 12), Colour::navy, Colour::pale);
}

void drawEraserBadge(QPainter &p, const QSizeF &s) {
    drawCornerBadge(p, s);
    p.save();
    // The eraser is given a size 6 smaller and an origin moved 3 in, so it keeps a 3-pixel margin
    // on every side. The restore below undoes the move.
    p.translate(3, 3);
    drawEraser(p, s - QSizeF(6, 6));
    p.restore();
}

// ---------------------------------------------------------------------------------------
// The webcam dialog's pictures: opaque, since either may end up as a member's JPEG photo

void drawStudioBackground(QPainter &p, const QSizeF &s) {
    // The whole rectangle is filled with a vertical gradient before anything else, so no pixel is
    // left transparent.
    const QRectF all(QPointF(0, 0), s);
    QLinearGradient wall(all.topLeft(), all.bottomLeft());
    wall.setColorAt(0, Colour::pale);
    wall.setColorAt(1, Colour::paper);
    p.fillRect(all, wall);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(93, 133, 166, 28));
    // The floor shadow is an ellipse centred below the picture, at 105% of the height, so only its
    // top shows: at height 274 it reaches up to about 227.
    p.drawEllipse(QPointF(s.width() * 0.5, s.height() * 1.05), s.width() * 0.42, s.height() * 0.22);
}

void drawLensRings(QPainter &p, QPointF centre, qreal r) {
    // The pen width and every ring scale from r, so the same lens serves both the webcam head and
    // the camera body.
    p.setPen(QPen(Colour::navy, r * 0.06));
    p.setBrush(QColor(0x2A3440));
    p.drawEllipse(centre, r, r);
    // The glass gradient's centre is moved up and left, towards the highlight drawn last.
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
    // Everything is laid out from the head's centre and radius: at 366 by 274 the head sits at
    // (183, 109.6) with r about 74.
    const QPointF head(s.width() * 0.5, s.height() * 0.4);
    const qreal r = s.height() * 0.27;

    // Cable, foot and neck first, the round head over them.
    QPainterPath cable;
    // The cable leaves just right of the neck at 86% of the height and curves out to 90% of the
    // width.
    cable.moveTo(head.x() + r * 0.2, s.height() * 0.86);
    cable.cubicTo(head.x() + r * 1.2, s.height() * 0.95, head.x() + r * 1.8, s.height() * 0.8,
                  s.width() * 0.9, s.height() * 0.88);
    p.setPen(QPen(Colour::grey, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    // The neck runs from 0.9r to 1.7r below the head's centre. Its top hides under the head, and
    // its bottom, near 235 at height 274, hides under the foot, which starts at 80% (about 219).
    p.drawRect(QRectF(head.x() - r * 0.12, head.y() + r * 0.9, r * 0.24, r * 0.8));
    QLinearGradient foot(QPointF(0, s.height() * 0.8), QPointF(0, s.height() * 0.9));
    foot.setColorAt(0, Colour::sky);
    foot.setColorAt(1, Colour::blue);
    p.setBrush(foot);
    p.drawRoundedRect(QRectF(head.x() - r * 0.95, s.height() * 0.8, r * 1.9, s.height() * 0.08), 8,
                      8);

    // The shell's light centre is offset up and left. With a gradient radius of 1.4r, the darker
    // colour is reached only near the lower-right rim.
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
    // The light sits about 0.83r from the centre and the three holes 0.78r below it, all inside
    // the head.
    p.drawEllipse(head + QPointF(r * 0.62, -r * 0.55), r * 0.07, r * 0.07);
    p.setBrush(Colour::grey);
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(head + QPointF(i * r * 0.16, r * 0.78), r * 0.035, r * 0.035);
}

void drawCameraPicture(QPainter &p, const QSizeF &s) {
    drawStudioBackground(p, s);
    // The body takes the middle 60% of the width and runs from 30% to 82% of the height.
    const QRectF body(s.width() * 0.2, s.height() * 0.3, s.width() * 0.6, s.height() * 0.52);

    // Top plate with the shutter button and the viewfinder hump.
    p.setPen(QPen(Colour::navy, 2));
    p.setBrush(Colour::blue);
    p.drawRoundedRect(QRectF(body.left() + body.width() * 0.08, body.top() - s.height() * 0.05,
                             body.width() * 0.18, s.height() * 0.07),
                      3, 3);
    p.setBrush(Colour::crimson);
    p.drawRoundedRect(QRectF(body.right() - body.width() * 0.24, body.top() - s.height() * 0.04,
                             body.width() * 0.14, s.height() * 0.06),
                      3, 3);
    QPainterPath hump;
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
    // The band covers 30% to 72% of the body's height.
    p.setBrush(QColor(0x1F3F60).lighter(115));
    p.drawRect(QRectF(body.left() + 1, body.top() + body.height() * 0.3, body.width() - 2,
                      body.height() * 0.42));

    // The lens radius is 40% of the body's height, centred at 52%. Its outer ring at 1.12r spans
    // from about 7% to 97% of the body's height, just inside it.
    const qreal r = body.height() * 0.4;
    const QPointF lens(body.center().x(), body.top() + body.height() * 0.52);
    p.setBrush(Colour::line);
    p.drawEllipse(lens, r * 1.12, r * 1.12);
    drawLensRings(p, lens, r);
    // Flash window.
    p.setPen(QPen(Colour::navy, 1.5));
    p.setBrush(QColor(0xFFF4C2));
    // The flash window sits in the body's top-right corner, above the band.
    p.drawRoundedRect(QRectF(body.right() - body.width() * 0.2, body.top() + body.height() * 0.08,
                             body.width() * 0.13, body.height() * 0.14),
                      3, 3);
}

} // namespace

// Each key names a member-form or webcam-dialog control, and each size is the pixel size its
// Painter receives. Plain functions such as drawZoomBadge serve as Painters directly, while
// pictureButton and iconButton build Painters from a label or an icon.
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

} // namespace ArtworkKit
