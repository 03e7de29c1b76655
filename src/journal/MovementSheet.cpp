/*
 * Builds the printable movement sheet. rows() turns a movement into twenty caption and value rows.
 * build() places a title bar, those rows on a shared grid, a dividing line and a footer on one
 * RecordSheet page, and returns it as a named ReportDocument. Positions are in millimetres, as the
 * grid's comment gives them.
 */
#include "journal/MovementSheet.h"

#include "journal/MovementRecord.h"

namespace {

// Fill colours of the title bar and the footer bar.
const QColor LightSteelBlue(0xB0, 0xC4, 0xDE);
const QColor Gold(0xFF, 0xD7, 0x00);

ReportFont arial(qreal points) {
    return ReportFont{QStringLiteral("Arial"), points, false, false};
}

// Twenty outlined rows 5 mm apart from 7 mm down, captions on the left of a dividing line
// at 42 mm and values on its right.
CaptionValueGrid rowGrid() {
    CaptionValueGrid grid;
    grid.firstTop = 7;
    grid.pitch = 5;
    // Each row box is 4.6 tall within a pitch of 5, which leaves 0.4 between boxes.
    grid.rowBox = QRectF(1, 0, 188, 4.6);
    grid.rowBorder = Qt::black;
    grid.captionCell = QRectF(2, 0.5, 37.8, 3.5);
    grid.valueCell = QRectF(44, 0.5, 144, 3.5);
    grid.captionFont = arial(7);
    grid.valueFont = arial(7);
    return grid;
}

} // namespace

namespace MovementSheet {

QList<CaptionValueGrid::Row> rows(const TSchedaMovimento &shown) {
    // Row::trimmed builds every row, so each value reaches the sheet trimmed.
    const auto row = &CaptionValueGrid::Row::trimmed;
    // A flag that is neither "Sì" nor "No" counts as unset, so such a record reads "Uscita" and
    // "No".
    const bool entry = MovementFlag::value(shown.Entrata).value_or(false);
    const bool settled = MovementFlag::value(shown.Saldato).value_or(false);
    return {
        row(u"Tipo movimento:", entry ? QStringLiteral("Entrata") : QStringLiteral("Uscita")),
        row(u"Data operazione:", shown.Data),
        row(u"Causale:", shown.Causale),
        row(u"Promemoria:", shown.Promemoria),
        row(u"Data scadenza:", shown.DataSca),
        row(u"Giorni preavviso:", shown.Preavviso),
        row(u"Importo in euro:", shown.Importo),
        row(u"Pagatore:", shown.Pagatore),
        row(u"Recapito:", shown.RecapitoPag),
        row(u"Codice fiscale:", shown.CodFisc),
        row(u"Partita IVA:", shown.PartitaIva),
        row(u"Tessera n.", shown.Tessera),
        row(u"E-mail:", shown.Email),
        row(u"Modalità pagamento:", shown.Pagamento),
        row(u"Beneficiario:", shown.Beneficiario),
        row(u"Recapito:", shown.RecapitoBen),
        row(u"CRO / Ricevuta n.", shown.Ricevuta),
        row(u"Tariffa applicata:", shown.Tariffa),
        row(u"Note:", shown.Note),
        row(u"Saldato:", MovementFlag::text(settled)),
    };
}

ReportDocument build(const TSchedaMovimento &shown, const QDateTime &moment) {
    RecordSheet sheet;
    sheet.box(QRectF(1, 1, 188, 5.8), QColor(), LightSteelBlue);
    sheet.memo(QRectF(2, 2, 185.8, 4.2), Title, arial(9), Qt::black, QColor(), Qt::AlignCenter);

    const CaptionValueGrid grid = rowGrid();
    grid.addTo(sheet, rows(shown));
    // The line at 42 falls between the caption cells, which end at 2 + 37.8 = 39.8, and the value
    // cells, which start at 44.
    sheet.verticalLine(42, 7, 99.6);

    // The footer bar repeats the title bar's shape at 109, with its text inset by 1 on each side
    // as in the title.
    sheet.box(QRectF(1, 109, 188, 5.8), QColor(), Gold);
    SheetFooter::add(sheet, QRectF(2, 110, 185.8, 4.2), moment, arial(8), Qt::black);
    // The document always holds this single page.
    return ReportDocument{ReportName, {sheet.page()}};
}

} // namespace MovementSheet
