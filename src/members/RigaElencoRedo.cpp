/*
 * Builds a member's fixed-column list line in two ways: line() pads decoded record fields into a
 * QString, and appendRigaElencoRedo writes Windows-1252 bytes straight from a record's bytes
 * through ListLines::LineWriter. The QByteArrayView overload runs the byte path and decodes the
 * result, so both QString forms come from the same column order.
 */
#include "members/RigaElencoRedo.h"

#include "common/Cp1252.h"
#include "common/ListLines.h"
#include "common/TextHelpers.h"

namespace {

using ListLines::column;

QString line(const QString &name, const QString &fiscalCode, const QString &expiry,
             const QString &phone, const QString &notes) {
    QString out;
    // The part before the notes is always 100 characters: 30 + 7 + 16 + 8 + 10 + 7 + 15 + 7,
    // counting the four labels.
    out.reserve(100 + notes.size());
    out += column(name, 30);
    out += QLatin1String("  C.F. ");
    out += column(fiscalCode, 16);
    out += QLatin1String("  Scad. ");
    out += column(expiry, 10);
    out += QLatin1String("  Tel. ");
    out += column(phone, 15);
    out += QLatin1String(" Note: ");
    // The notes close the line, so they are trimmed by trimProgram but neither padded nor cut, and
    // the line's length beyond 100 follows them.
    out += trimProgram(notes);
    return out;
}

} // namespace

QString RigaElencoRedo(const TSchedaSocio &socio) {
    return line(socio.CognomeNome, socio.CodFisc, socio.DataSca, socio.Recapito, socio.Note);
}

QString RigaElencoRedo(QByteArrayView record) {
    QByteArray bytes;
    appendRigaElencoRedo(bytes, record);
    return Cp1252::decode(bytes);
}

void appendRigaElencoRedo(QByteArray &out, QByteArrayView record) {
    ListLines::LineWriter line(out);
    // Each column is read from the record's bytes at the place that TSchedaSocio::field gives for
    // the id.
    const auto field = [](MemberField::Id id) { return TSchedaSocio::field(id); };
    line.column(record, field(MemberField::CognomeNome), 30);
    line.text("  C.F. ");
    line.column(record, field(MemberField::CodFisc), 16);
    line.text("  Scad. ");
    line.column(record, field(MemberField::DataSca), 10);
    line.text("  Tel. ");
    line.column(record, field(MemberField::Recapito), 15);
    line.text(" Note: ");
    line.trimmed(record, field(MemberField::Note));
}
