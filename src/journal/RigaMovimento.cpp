#include "journal/RigaMovimento.h"

#include "common/ListLines.h"
#include "common/TextHelpers.h"

namespace {

using ListLines::column;

QString line(const QString &reason, const QString &dueDate, const QString &payer,
             const QString &beneficiary, const QString &signedAmount) {
    QString out;
    out.reserve(160);
    out += column(reason, 40);
    out += QLatin1String("  Scad. ");
    out += column(dueDate, 10);
    out += QLatin1String("  Da: ");
    out += column(payer, 30);
    out += QLatin1String("  A: ");
    out += column(beneficiary, 30);
    out += QLatin1String("  Importo: ");
    out += TrimProgram(signedAmount);
    return out;
}

} // namespace

QString RigaMovimento(const TSchedaMovimento &movimento) {
    return line(movimento.Causale, movimento.DataSca, movimento.Pagatore, movimento.Beneficiario,
                movimento.Totale);
}

QString RigaMovimento(QByteArrayView record) {
    const auto field = [record](MovementField::Id id) {
        return TSchedaMovimento::decodeField(record, id);
    };
    return line(field(MovementField::Causale), field(MovementField::DataSca),
                field(MovementField::Pagatore), field(MovementField::Beneficiario),
                field(MovementField::Totale));
}
