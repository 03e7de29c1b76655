/*
 * Renders the guide texts into a paged PDF in two passes. First, ManualLayout lays out every
 * heading and paragraph against the PDF writer and records the page and top of each text line.
 * Then writeManual paints the title page with its contents list and walks the recorded lines page
 * by page. The layout pass has to finish before any painting, because the contents list needs each
 * section's first page. The PDF is built in a memory buffer and handed to SafeWrite::writeFile
 * only after painting has ended.
 */
#include "app/Manual.h"

#include "app/GuideTexts.h"
#include "common/Publisher.h"
#include "common/SafeWrite.h"
#include "common/artwork/Artwork.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace {

// Dots per inch of the PDF; every coordinate below is in these device units, so 25.4 mm is 300
// units.
constexpr int resolution = 300;

const QColor navy(0x1F3F60);
const QColor crimson(0xB8293D);
const QColor amber(0xE09A2A);
const QColor grey(0x7A8794);
const QColor rule(0xC5D3E0);
const QColor body(0x1E2A36);

const QString manualTitle = QStringLiteral("Guida all'utilizzo del software");

// Converts millimetres to device units: mm(7) is 7 × 300 / 25.4 ≈ 82.7 units.
qreal mm(qreal millimetres) {
    return millimetres * resolution / 25.4;
}

QFont makeFont(const QString &family, qreal points, bool bold = false) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// One laid-out block of text (a heading or a paragraph) and its colour.
struct Block {
    std::unique_ptr<QTextLayout> layout;
    QColor colour;
};

// Where one line of a block lands: its page (0 is the title page) and its top.
struct PlacedLine {
    int page;
    qreal top;
    // Points into ManualLayout::blocks, which owns the block for as long as the layout and its
    // placed lines exist.
    const Block *block;
    // Index of the line within the block's QTextLayout.
    int line;
};

// The accent rule under a section heading.
struct HeadingRule {
    int page;
    qreal top;
};

struct Section {
    QString title;
    int firstPage;
};

class ManualLayout {
public:
    ManualLayout(QPaintDevice *device, qreal width, qreal bodyTop, qreal bodyBottom)
        : device(device), width(width), bodyTop(bodyTop), bodyBottom(bodyBottom) {}

    void addSection(const GuideTexts::Guide &guide) {
        // Each section opens on a fresh page, and its recorded first page is the page just
        // started.
        startPage();
        sections.push_back({guide.title, page});
        place(makeBlock(guide.title, makeFont(QStringLiteral("Arial"), 17, true), crimson,
                        Qt::AlignLeft));
        // The accent rule sits 1 mm below the heading's last line; the 7 mm step that follows
        // leaves room for it before the first paragraph.
        headingRules.push_back({page, y + mm(1)});
        y += mm(7);
        for (const QString &paragraph : guide.paragraphs) {
            place(makeBlock(paragraph, makeFont(QStringLiteral("Verdana"), 10.5), body,
                            Qt::AlignJustify));
            // Gap after each paragraph; if it pushes y past the body bottom, the height check in
            // place() starts a new page before the next line.
            y += mm(3.5);
        }
    }

    // Page 0 is the title page, so the count is one more than the last page index reached.
    int pageCount() const { return page + 1; }

    std::vector<std::unique_ptr<Block>> blocks;
    std::vector<PlacedLine> lines;
    std::vector<HeadingRule> headingRules;
    std::vector<Section> sections;

private:
    // Lays the text out once at the body width, with lines stacked from 0, so each line's height
    // and offset are fixed before placement. The block is stored in blocks, and the returned raw
    // pointer stays valid because the unique_ptr keeps the object where it is.
    const Block *makeBlock(const QString &text, const QFont &font, const QColor &colour,
                           Qt::Alignment alignment) {
        auto block = std::make_unique<Block>();
        // Measured against the PDF writer, so line breaks and heights use its resolution and match
        // what the painter later draws.
        block->layout = std::make_unique<QTextLayout>(text, font, device);
        block->colour = colour;
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WordWrap);
        block->layout->setTextOption(option);
        block->layout->beginLayout();
        qreal top = 0;
        for (QTextLine line = block->layout->createLine(); line.isValid();
             line = block->layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, top));
            top += line.height();
        }
        block->layout->endLayout();
        blocks.push_back(std::move(block));
        return blocks.back().get();
    }

    // Lines flow on to the next page where the body is full; a line is never split.
    void place(const Block *block) {
        for (int i = 0; i < block->layout->lineCount(); ++i) {
            const qreal height = block->layout->lineAt(i).height();
            if (y + height > bodyBottom)
                startPage();
            lines.push_back({page, y, block, i});
            y += height;
        }
    }

    void startPage() {
        ++page;
        y = bodyTop;
    }

    QPaintDevice *device;
    qreal width;
    qreal bodyTop;
    qreal bodyBottom;
    // Starts at the title page; the first addSection moves to page 1 before anything is placed.
    int page = 0;
    qreal y = 0;
};

void drawTitlePage(QPainter &painter, qreal width, qreal height,
                   const std::vector<Section> &sections) {
    const qreal iconWidth = mm(38);
    const QSize iconSize = Artwork::size(QStringLiteral("avvio/imgIcona"));
    // Keeps the artwork's aspect ratio at a fixed width of 38 mm.
    const qreal iconHeight = iconWidth * iconSize.height() / iconSize.width();
    Artwork::render(QStringLiteral("avvio/imgIcona"), painter,
                    QRectF((width - iconWidth) / 2, mm(28), iconWidth, iconHeight));

    qreal y = mm(28) + iconHeight + mm(8);
    painter.setPen(navy);
    painter.setFont(makeFont(QStringLiteral("Arial"), 40, true));
    painter.drawText(QRectF(0, y, width, mm(20)), Qt::AlignCenter, Publisher::productName);
    y += mm(20);
    painter.setFont(makeFont(QStringLiteral("Verdana"), 18));
    painter.drawText(QRectF(0, y, width, mm(12)), Qt::AlignCenter, manualTitle);
    y += mm(14);
    painter.setPen(grey);
    painter.setFont(makeFont(QStringLiteral("Verdana"), 11));
    painter.drawText(QRectF(0, y, width, mm(8)), Qt::AlignCenter, QStringLiteral("Versione 1.0"));
    y += mm(14);
    painter.fillRect(QRectF(width / 2 - mm(20), y, mm(40), mm(1.2)), amber);
    y += mm(18);

    painter.setPen(crimson);
    painter.setFont(makeFont(QStringLiteral("Arial"), 15, true));
    painter.drawText(QRectF(mm(15), y, width - mm(30), mm(10)), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Indice"));
    y += mm(13);
    const QFont entryFont = makeFont(QStringLiteral("Verdana"), 11);
    painter.setFont(entryFont);
    // Each contents row is 1.7 times the entry font's line height, measured on the PDF device.
    const qreal step = QFontMetricsF(entryFont, painter.device()).height() * 1.7;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const QRectF row(mm(15), y, width - mm(30), step);
        painter.setPen(body);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1.   %2").arg(i + 1).arg(sections[i].title));
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("pag. %1").arg(sections[i].firstPage + 1));
        painter.setPen(QPen(rule, mm(0.2)));
        painter.drawLine(row.bottomLeft(), row.bottomRight());
        y += step;
    }

    painter.setPen(grey);
    painter.setFont(makeFont(QStringLiteral("Verdana"), 10));
    painter.drawText(QRectF(0, height - mm(10), width, mm(10)), Qt::AlignCenter,
                     Publisher::webHost);
}

void drawPageFrame(QPainter &painter, qreal width, qreal height, int page, int pageCount,
                   const QString &sectionTitle) {
    const QFont small = makeFont(QStringLiteral("Verdana"), 8.5);
    painter.setFont(small);
    painter.setPen(grey);
    const QRectF header(0, 0, width, mm(6));
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1 \u2013 %2").arg(Publisher::productName, manualTitle));
    painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, sectionTitle);
    painter.setPen(QPen(rule, mm(0.25)));
    painter.drawLine(QPointF(0, mm(7.5)), QPointF(width, mm(7.5)));

    painter.setPen(grey);
    painter.drawText(QRectF(0, height - mm(6), width, mm(6)), Qt::AlignCenter,
                     QStringLiteral("Pagina %1 di %2").arg(page + 1).arg(pageCount));
}

} // namespace

bool writeManual(const QString &pdfPath) {
    // Written in memory first, where no write fails, then replaced whole on the disk.
    QByteArray pdf;
    QBuffer file(&pdf);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    {
        QPdfWriter writer(&file);
        writer.setResolution(resolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter));
        writer.setTitle(QStringLiteral("%1 \u2013 %2").arg(Publisher::productName, manualTitle));
        writer.setCreator(Publisher::productName);

        const qreal width = writer.width();
        const qreal height = writer.height();
        // The body runs from 14 mm below the top of the printable area, under the header rule at
        // 7.5 mm, to 12 mm above its bottom, above the footer.
        ManualLayout layout(&writer, width, mm(14), height - mm(12));
        for (const GuideTexts::Guide &guide : GuideTexts::allGuides())
            layout.addSection(guide);

        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        painter.setRenderHint(QPainter::Antialiasing);
        drawTitlePage(painter, width, height, layout.sections);

        // Cursor into layout.lines; lines were appended in page order, so each page uses up the
        // next run of them.
        std::size_t next = 0;
        std::size_t section = 0;
        // Beginning the painter already opened the title page, so each body page needs newPage()
        // first.
        for (int page = 1; page < layout.pageCount(); ++page) {
            if (!writer.newPage())
                return false;
            // Moves to the last section whose first page is not after this page; that section's
            // title goes in the page header.
            while (section + 1 < layout.sections.size() &&
                   layout.sections[section + 1].firstPage <= page)
                ++section;
            drawPageFrame(painter, width, height, page, layout.pageCount(),
                          layout.sections[section].title);
            for (const HeadingRule &headingRule : layout.headingRules)
                if (headingRule.page == page)
                    painter.fillRect(QRectF(0, headingRule.top, width, mm(0.6)), amber);
            for (; next < layout.lines.size() && layout.lines[next].page == page; ++next) {
                const PlacedLine &placed = layout.lines[next];
                const QTextLine line = placed.block->layout->lineAt(placed.line);
                painter.setPen(placed.block->colour);
                // QTextLine::draw adds the line's own offset within its block, so subtracting
                // line.y() puts the line's top at the placed position.
                line.draw(&painter, QPointF(0, placed.top - line.y()));
            }
        }
        if (!painter.end())
            return false;
    }
    // Reached only after the painter has ended and the writer has gone out of scope, so the buffer
    // holds a finished PDF.
    return SafeWrite::writeFile(pdfPath, pdf);
}
