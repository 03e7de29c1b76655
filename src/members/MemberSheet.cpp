/*
 * Builds the member sheet on one RecordSheet page, in millimetres. The page holds the header
 * picture, title and rule, then the photo in the design with photo, then the 18 caption-value rows
 * from a grid whose start and pitch depend on the design. The design without photo adds the notes
 * box, and both designs end with a rule and the footer. Start and pitch are chosen so that the
 * rows of either design end above what follows them.
 */
#include "members/MemberSheet.h"

#include "common/TextHelpers.h"
#include "common/artwork/Artwork.h"
#include "members/MemberRecord.h"

namespace {

const QColor DarkOrange(0xFF, 0x8C, 0x00);
const QColor Teal(0x00, 0x80, 0x80);

ReportFont arial(qreal points) {
    return ReportFont{QStringLiteral("Arial"), points, false, false};
}

CaptionValueGrid gridFor(MemberSheet::Design design) {
    CaptionValueGrid grid;
    const bool photo = design == MemberSheet::Design::WithPhoto;
    // With the photo above, the rows start lower and stand closer together.
    grid.firstTop = photo ? 104 : 24;
    // With the photo, the 18th row starts at 104 + 17 × 9 = 257 and ends at 263, above the rule at
    // 265. Without the photo it starts at 24 + 17 × 10 = 194 and ends at 200, above the notes box
    // at 204.
    grid.pitch = photo ? 9 : 10;
    grid.captionCell = QRectF(3, 0, 52, 6);
    grid.valueCell = QRectF(60, 0, 128, 6);
    grid.captionFont = arial(9);
    grid.valueFont = arial(10);
    grid.captionColour = Qt::white;
    grid.captionFill = Teal;
    return grid;
}

// The photo at no more than 600 dots an inch of its box on the paper: a phone's photo of a
// hundred million pixels would otherwise make a sheet of some 60 MB for the printer, and be
// decoded whole to make it.
QImage forPrinting(const Photo &photo, const QRectF &box) {
    // Millimetres times 600/25.4 gives dots. The 183 by 79 box allows at most 4323 by 1866 pixels,
    // and atMost keeps the photo's proportions within that.
    return photo.atMost((box.size() * 600 / 25.4).toSize());
}

} // namespace

namespace MemberSheet {

QList<CaptionValueGrid::Row> rows(const TSchedaSocio &shown) {
    // Every value is trimmed through Row::trimmed except the fee, which is built by hand so that
    // the euro sign can come before the trimmed amount.
    const auto row = &CaptionValueGrid::Row::trimmed;
    return {
        row(u"Cognome e nome:", shown.CognomeNome),
        row(u"Tessera n.", shown.Tessera),
        {QStringLiteral("Quota associativa:"), QStringLiteral("€ ") + trimProgram(shown.Quota)},
        row(u"Luogo di nascita:", shown.LuogoNasc),
        row(u"Data di nascita:", shown.DataNasc),
        row(u"Codice fiscale:", shown.CodFisc),
        row(u"Partita IVA:", shown.PartitaIva),
        row(u"Indirizzo di residenza:", shown.Indirizzo),
        row(u"Città:", shown.Citta),
        row(u"Provincia:", shown.Prov),
        row(u"CAP:", shown.Cap),
        row(u"Qualifiche:", shown.Qualifiche),
        row(u"Incarico ricoperto:", shown.Incarico),
        row(u"IBAN:", shown.Iban),
        row(u"Note:", shown.Note),
        row(u"Scadenza abbonamento:", shown.DataSca),
        row(u"Recapito telefonico:", shown.Recapito),
        row(u"E-mail:", shown.Email),
    };
}

ReportDocument build(Design design, const TSchedaSocio &shown, const Photo &photo,
                     const QDateTime &moment) {
    RecordSheet sheet;
    sheet.picture(QRectF(3, 3, 17, 13), Artwork::draw(QStringLiteral("schedaana/imgCartella")));
    sheet.memo(QRectF(23, 3, 165, 9), Title, arial(16), Qt::white, DarkOrange, Qt::AlignCenter);
    sheet.horizontalLine(23, 16, 165);

    // Only this design decodes the photo, at the resolution its box needs on paper.
    if (design == Design::WithPhoto) {
        const QRectF box(4, 21, 183, 79);
        sheet.picture(box, forPrinting(photo, box));
    }
    gridFor(design).addTo(sheet, rows(shown));
    if (design == Design::WithoutPhoto) {
        sheet.box(QRectF(3, 204, 185, 57), Qt::black);
        sheet.memo(QRectF(4, 205, 34, 4), NotesCaption, arial(6));
    }

    sheet.horizontalLine(3, 265, 185);
    SheetFooter::add(sheet, QRectF(3, 269, 185, 6), moment, arial(10), Qt::white, DarkOrange);
    return ReportDocument{ReportName, {sheet.page()}};
}

} // namespace MemberSheet
