/*
 * Builds the fixed-column list line of a movement in two ways that must stay in step. line() works
 * from the decoded texts of a TSchedaMovimento. appendRigaMovimento works from the raw record
 * bytes, and the byte overload of RigaMovimento decodes its result from Windows-1252. A change of
 * column width or separator must be made in both.
 */
#include "journal/RigaMovimento.h"

#include "common/Cp1252.h"
#include "common/ListLines.h"
#include "common/TextHelpers.h"

namespace {

using ListLines::column;

QString line(const QString &reason, const QString &dueDate, const QString &payer,
             const QString &beneficiary, const QString &signedAmount) {
    QString out;
    out.reserve(160);
    // Widths and separators add up to 40 + 8 + 10 + 6 + 30 + 5 + 30 + 11 = 140 characters, so the
    // amount starts at character 141.
    out += column(reason, 40);
    out += QLatin1String("  Scad. ");
    out += column(dueDate, 10);
    out += QLatin1String("  Da: ");
    out += column(payer, 30);
    out += QLatin1String("  A: ");
    out += column(beneficiary, 30);
    out += QLatin1String("  Importo: ");
    // The amount closes the line and is only trimmed, so the line's length varies with it.
    out += trimProgram(signedAmount);
    return out;
}

} // namespace

QString RigaMovimento(const TSchedaMovimento &movimento) {
    return line(movimento.Causale, movimento.DataSca, movimento.Pagatore, movimento.Beneficiario,
                movimento.Totale);
}

QString RigaMovimento(QByteArrayView record) {
    QByteArray bytes;
    appendRigaMovimento(bytes, record);
    return Cp1252::decode(bytes);
}

void appendRigaMovimento(QByteArray &out, QByteArrayView record) {
    ListLines::LineWriter line(out);
    const auto field = [](MovementField::Id id) { return TSchedaMovimento::field(id); };
    line.column(record, field(MovementField::Causale), 40);
    line.text("  Scad. ");
    line.column(record, field(MovementField::DataSca), 10);
    line.text("  Da: ");
    line.column(record, field(MovementField::Pagatore), 30);
    line.text("  A: ");
    line.column(record, field(MovementField::Beneficiario), 30);
    line.text("  Importo: ");
    // Totale stands last here for the same reason, trimmed but neither padded nor cut.
    line.trimmed(record, field(MovementField::Totale));
}
