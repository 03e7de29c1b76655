#pragma once

// The drawing kit behind the program's pictures: the palette, the text fitting and the
// shapes and icons that pictures of more than one area share. Each area lists its pictures
// in a file of its own beside this one; Artwork.cpp joins them into one table.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

namespace ArtworkKit {

// One palette for every picture, in tune with the start menu's blue-to-white background.
namespace Colour {
inline const QColor navy(0x1F3F60);
inline const QColor blue(0x2E6A9E);
inline const QColor sky(0x5D85A6);
inline const QColor pale(0xE3EDF6);
inline const QColor paper(0xFFFFFF);
inline const QColor line(0xC5D3E0);
inline const QColor text(0x33414F);
inline const QColor grey(0x7A8794);
inline const QColor green(0x2F8F6A);
inline const QColor amber(0xE09A2A);
inline const QColor amberDark(0xB8741A);
inline const QColor crimson(0xB8293D);
} // namespace Colour

using Painter = std::function<void(QPainter &, const QSizeF &)>;

// One picture: its name, its natural size and how it is drawn.
struct Entry {
    QString name;
    QSize size;
    Painter paint;
};

enum class RecordStep { First, Back, Forward, Last };
using ButtonIcon = void (*)(QPainter &);
enum class BannerIcon { Search, Due, Expired };

QFont makeFont(const QString &family, int pixelSize, bool bold = false);
QFont fitLine(QFont font, const QString &text, qreal width, qreal height);
void drawFittedLine(QPainter &p, const QRectF &room, const QString &text, QFont font,
                    const QColor &colour, Qt::Alignment align = Qt::AlignCenter);
void drawTextBars(QPainter &p, const QRectF &area, int rows, const QColor &colour,
                  qreal thickness = 4);
QPainterPath personPath(QPointF head, qreal r);
void drawPerson(QPainter &p, QPointF head, qreal r, const QColor &colour);
void drawGlyphBadge(QPainter &p, const QRectF &rect, const QString &glyph, const QColor &fill);
void drawInfoBadge(QPainter &p, const QRectF &rect);
void drawCoin(QPainter &p, QPointF centre, qreal r);
void drawProgramIcon(QPainter &p, const QSizeF &s);
void drawHelpIcon(QPainter &p, const QSizeF &s);
void drawBackdrop(QPainter &p, const QSizeF &s);
void drawArrowBadge(QPainter &p, QPointF centre, qreal r, const QColor &fill, bool up);
void drawJournalIllustration(QPainter &p, const QSizeF &s);
void drawEnvelope(QPainter &p, const QSizeF &s);
void drawFoldedSheet(QPainter &p, const QRectF &r, qreal fold, qreal penWidth);
void drawEraser(QPainter &p, const QSizeF &s);
QRectF drawTitleBand(QPainter &p, const QSizeF &s);
Painter recordStepBadge(RecordStep step);
void drawIconSheet(QPainter &p, const QRectF &r);
void drawIconMark(QPainter &p, const QColor &fill, bool cross);
void drawIconArrow(QPainter &p, qreal from, qreal to, qreal y, const QColor &fill);
void iconNewSheet(QPainter &p);
void iconTwoSheets(QPainter &p);
void iconFloppy(QPainter &p);
void iconMagnifier(QPainter &p);
void iconPaperClip(QPainter &p);
void iconPrinter(QPainter &p);
void iconClock(QPainter &p);
void iconSpreadsheetExport(QPainter &p);
void iconQuestion(QPainter &p);
void iconExitDoor(QPainter &p);
Painter pictureButton(const QString &caption, ButtonIcon icon);
void drawTickBadge(QPainter &p, const QSizeF &s);
void drawLetterIcon(QPainter &p, const QSizeF &s);
void drawMagnifier(QPainter &p, const QRectF &rect, const QColor &frame, const QColor &glass);
void drawCalendar(QPainter &p, const QRectF &rect, bool crossed);
void drawClock(QPainter &p, const QRectF &rect);
using BadgeIcon = std::function<void(QPainter &, const QRectF &inner)>;
Painter titleBanner(const QString &title, const QString &subtitle, const QColor &accent,
                    BadgeIcon icon);
Painter listBanner(const QString &title, const QString &subtitle, BannerIcon icon);
Painter tileColumn(std::array<BadgeIcon, 5> tiles);
void drawPageTile(QPainter &p, const QRectF &inner);
// An icon drawn on the 20 x 20 grid, scaled into rect.
void drawIconIn(QPainter &p, const QRectF &rect, ButtonIcon icon);
// A printer on a round tile; with a magnifying glass over it for the preview.
Painter printerTile(bool magnifier);

// The pictures of each area, in the order Artwork.cpp joins them.
QList<Entry> startMenuPictures();     // AppPictures.cpp
QList<Entry> passwordPictures();      // AccessPictures.cpp
QList<Entry> guidePictures();         // DialogsPictures.cpp
QList<Entry> listPictures();          // CommonPictures.cpp
QList<Entry> memberListPictures();    // MembersPictures.cpp
QList<Entry> attachmentPictures();    // DialogsPictures.cpp
QList<Entry> memberFormPictures();    // MembersPictures.cpp
QList<Entry> identifierPictures();    // DialogsPictures.cpp
QList<Entry> photoPictures();         // MembersPictures.cpp
QList<Entry> memberSheetPictures();   // MembersPictures.cpp
QList<Entry> exportPictures();        // CommonPictures.cpp
QList<Entry> movementSheetPictures(); // JournalPictures.cpp
QList<Entry> journalPictures();       // JournalPictures.cpp
QList<Entry> budgetPictures();        // BudgetPictures.cpp

} // namespace ArtworkKit
