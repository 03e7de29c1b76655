/*
 * Describes the members export from one table of 18 fields. The grid's columns, the spreadsheet
 * layout and the grid fill all walk Fields in the same order. After the record-number column 0,
 * grid column k is Fields[k-1], and the file takes its columns by those grid numbers. An entry
 * added, removed or moved in Fields therefore changes all three together.
 */
#include "members/MemberExport.h"

#include "common/ListLines.h"
#include "members/MemberArchive.h"
#include "members/MemberRecord.h"

namespace {

// One exported field: the record field it shows, its heading in both the grid and the file, its
// grid width, whether the grid lets it be edited, and its column width in the file.
struct ExportedField {
    MemberField::Id field;
    const char16_t *heading;
    int gridWidth;
    bool editable;
    int fileWidth;
};

// Grid columns 1 to 18, in order.
constexpr ExportedField Fields[] = {
    {MemberField::CognomeNome, u"Cognome e nome", 250, false, 250},
    {MemberField::Tessera, u"Tessera n.", 180, false, 200},
    {MemberField::Quota, u"Quota associativa", 150, true, 200},
    {MemberField::LuogoNasc, u"Luogo di nascita", 250, false, 250},
    {MemberField::DataNasc, u"Data di nascita", 180, true, 200},
    {MemberField::CodFisc, u"Codice fiscale", 180, true, 200},
    {MemberField::PartitaIva, u"Partita IVA", 150, false, 180},
    {MemberField::Indirizzo, u"Indirizzo di residenza", 250, false, 250},
    {MemberField::Citta, u"Città", 250, false, 250},
    {MemberField::Prov, u"Prov.", 100, false, 150},
    {MemberField::Cap, u"CAP", 120, true, 150},
    {MemberField::Qualifiche, u"Qualifiche", 300, false, 300},
    {MemberField::Incarico, u"Incarico ricoperto", 250, false, 250},
    {MemberField::Iban, u"IBAN", 200, true, 250},
    {MemberField::Note, u"Note", 350, false, 400},
    {MemberField::DataSca, u"Scadenza abbonamento", 150, true, 200},
    {MemberField::Recapito, u"Recapito telefonico", 180, false, 200},
    {MemberField::Email, u"E-mail", 250, true, 250},
};

// The fee is the one amount.
constexpr bool isAmount(MemberField::Id field) {
    return field == MemberField::Quota;
}

} // namespace

namespace MemberExport {

QList<TextGridModel::Column> gridColumns() {
    // Column 0 is the record number and is not editable, so the fields take columns 1 to 18. Quota
    // is the only column marked as an amount.
    QList<TextGridModel::Column> columns{{QStringLiteral("N."), 60, false}};
    for (const ExportedField &field : Fields)
        columns.append({QString::fromUtf16(field.heading), field.gridWidth, field.editable,
                        isAmount(field.field)});
    return columns;
}

SpreadsheetFile::Layout layout() {
    SpreadsheetFile::Layout file{QStringLiteral("Redo.xls"), QStringLiteral("Riepilogo Redo"), {}};
    // Numbering starts at 1 because grid column 0, the record number, is left out of the file. The
    // birth and expiry dates are the only columns flagged as dates.
    int gridColumn = 1;
    for (const ExportedField &field : Fields)
        file.columns.append(
            {gridColumn++, QString::fromUtf16(field.heading), field.fileWidth,
             isAmount(field.field),
             field.field == MemberField::DataNasc || field.field == MemberField::DataSca});
    return file;
}

bool fill(TextGridModel &grid) {
    // The field specs are looked up once before the fill, not for each record. The row filler
    // captures them by reference and runs once per record inside fillFromArchive, adding cells in
    // the same order as the grid's columns.
    std::array<FieldSpec, std::size(Fields)> specs{};
    for (size_t i = 0; i < specs.size(); ++i)
        specs[i] = TSchedaSocio::field(Fields[i].field);
    // Each cell is the field's trimmed bytes, taken from the record as they are.
    return grid.fillFromArchive({&MemberArchive::count, &MemberArchive::forEach},
                                [&specs](QByteArrayView record, TextGridModel::RowCells &cells) {
                                    for (const FieldSpec &field : specs)
                                        cells.add(ListLines::trimmedField(record, field));
                                });
}

} // namespace MemberExport
