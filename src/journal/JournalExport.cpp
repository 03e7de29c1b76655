/*
 * Describes the journal export once and derives both the on-screen grid and the spreadsheet file
 * from that description. The Fields table gives each exported record field its heading, grid
 * width, editability and file width. gridColumns puts a record-number column and the movement-type
 * column in front of the table's fields. layout numbers the file's columns from 1 for the type and
 * leaves out the number. fill reads the year archive and adds each row's cells in the table's
 * order, so every column list follows the same order.
 */
#include "journal/JournalExport.h"

#include "common/ListLines.h"
#include "journal/JournalArchive.h"
#include "journal/MovementRecord.h"

namespace {

// One exported field. gridWidth and fileWidth size the same column in the grid and in the
// spreadsheet, and editable lets the grid cell be changed.
struct ExportedField {
    MovementField::Id field;
    const char16_t *heading;
    int gridWidth;
    bool editable;
    int fileWidth;
};

// The type column's heading and width, shared by grid column 1 and file column 1.
const char16_t *const TypeHeading = u"Tipo movimento";
constexpr int TypeWidth = 150;

// Grid columns 2 to 20, in order, after the movement type. The exit flag, the unsigned
// amount and the attachments are left out: the signed amount says all of it.
constexpr ExportedField Fields[] = {
    {MovementField::Data, u"Data operazione", 150, false, 180},
    {MovementField::Causale, u"Causale", 300, false, 300},
    {MovementField::Promemoria, u"Promemoria", 300, false, 300},
    {MovementField::DataSca, u"Data scadenza", 150, false, 180},
    {MovementField::Preavviso, u"Giorni preavviso", 120, false, 150},
    {MovementField::Totale, u"Importo in euro", 150, false, 150},
    {MovementField::Pagatore, u"Pagatore", 250, false, 250},
    {MovementField::RecapitoPag, u"Recapito", 250, false, 250},
    {MovementField::CodFisc, u"Codice fiscale", 200, false, 200},
    {MovementField::PartitaIva, u"Partita IVA", 180, false, 180},
    {MovementField::Tessera, u"Tessera n.", 200, false, 200},
    {MovementField::Email, u"E-mail", 200, false, 250},
    {MovementField::Pagamento, u"Modalità pagamento", 250, false, 250},
    {MovementField::Beneficiario, u"Beneficiario", 250, false, 250},
    {MovementField::RecapitoBen, u"Recapito", 250, false, 250},
    {MovementField::Ricevuta, u"CRO o Ricevuta n.", 250, false, 250},
    {MovementField::Note, u"Note", 300, true, 300},
    {MovementField::Tariffa, u"Tariffa applicata", 250, false, 250},
    {MovementField::Saldato, u"Saldato", 100, true, 120},
};

// The signed amount is the one amount.
constexpr bool isAmount(MovementField::Id field) {
    return field == MovementField::Totale;
}

} // namespace

namespace JournalExport {

QList<TextGridModel::Column> gridColumns() {
    // Column 0, the record number, exists only in the grid, and layout does not export it.
    QList<TextGridModel::Column> columns{{QStringLiteral("N."), 60, false},
                                         {QString::fromUtf16(TypeHeading), TypeWidth, false}};
    for (const ExportedField &field : Fields)
        columns.append({QString::fromUtf16(field.heading), field.gridWidth, field.editable,
                        isAmount(field.field)});
    return columns;
}

SpreadsheetFile::Layout layout() {
    SpreadsheetFile::Layout file{QStringLiteral("Movimenti.xls"),
                                 QStringLiteral("Riepilogo annuale movimenti"),
                                 {{1, QString::fromUtf16(TypeHeading), TypeWidth}}};
    // The number column is 0 and the type is 1, so the first field is column 2 and the nineteenth
    // is column 20.
    int gridColumn = 2;
    // The file marks Data and DataSca as dates and Totale as an amount. The grid marks only the
    // amount.
    for (const ExportedField &field : Fields)
        file.columns.append(
            {gridColumn++, QString::fromUtf16(field.heading), field.fileWidth,
             isAmount(field.field),
             field.field == MovementField::Data || field.field == MovementField::DataSca});
    return file;
}

QString movementType(const QString &entrata) {
    // An empty optional stands for a flag that is neither value, and it gives an empty type cell.
    const std::optional<bool> entry = MovementFlag::value(entrata);
    if (!entry)
        return {};
    return *entry ? QStringLiteral("Entrata") : QStringLiteral("Uscita");
}

// Compares exact bytes. The caller passes trimmed bytes, so padding does not matter, but any other
// spelling or case gives no type. The returned views point at string literals and so outlive the
// call.
QByteArrayView movementType(QByteArrayView entrata) {
    // "Sì" and "No" in Windows-1252.
    if (entrata == QByteArrayView("S\xEC"))
        return "Entrata";
    if (entrata == QByteArrayView("No"))
        return "Uscita";
    return {};
}

bool fill(TextGridModel &grid, const QString &archivePath) {
    // Both callbacks capture archivePath by reference. Each call opens and closes the archive on
    // its own.
    const TextGridModel::Archive archive{
        [&archivePath] { return JournalArchive::count(archivePath); },
        [&archivePath](const TextGridModel::RecordVisitor &visit) {
            JournalArchive::forEach(archivePath, visit);
        }};
    // The field specs are looked up once per fill rather than once per record. The row callback
    // captures them by reference, which holds because they live until fillFromArchive returns.
    std::array<FieldSpec, std::size(Fields)> specs{};
    for (size_t i = 0; i < specs.size(); ++i)
        specs[i] = TSchedaMovimento::field(Fields[i].field);
    const FieldSpec entrata = TSchedaMovimento::field(MovementField::Entrata);
    // Each cell is the field's trimmed bytes, taken from the record as they are.
    return grid.fillFromArchive(
        archive, [&specs, entrata](QByteArrayView record, TextGridModel::RowCells &cells) {
            // Cells are added in column order: the type first, then each field in the order of
            // Fields. No cell for the record number is added here.
            cells.add(movementType(ListLines::trimmedField(record, entrata)));
            for (const FieldSpec &field : specs)
                cells.add(ListLines::trimmedField(record, field));
        });
}

} // namespace JournalExport
