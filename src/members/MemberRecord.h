#pragma once

#include "common/RecordCodec.h"

#include <QByteArray>
#include <QString>

#include <array>

// The 25 fields of a member record in their order in the record.
namespace MemberField {
enum Id : int {
    CognomeNome,
    Tessera,
    Quota,
    LuogoNasc,
    DataNasc,
    CodFisc,
    PartitaIva,
    Indirizzo,
    Citta,
    Prov,
    Cap,
    Qualifiche,
    Incarico,
    Iban,
    Note,
    DataSca,
    Preavviso,
    Recapito,
    Email,
    File01,
    File02,
    File03,
    Desc01,
    Desc02,
    Desc03,
    Count
};
} // namespace MemberField

// One member of the members archive "Redo.pro": 25 text fields in a record of 2666 bytes.
struct TSchedaSocio {
    static constexpr int RecordSize = 2666;

    QString CognomeNome;
    QString Tessera;
    QString Quota;
    QString LuogoNasc;
    QString DataNasc;
    QString CodFisc;
    QString PartitaIva;
    QString Indirizzo;
    QString Citta;
    QString Prov;
    QString Cap;
    QString Qualifiche;
    QString Incarico;
    QString Iban;
    QString Note;
    QString DataSca;
    QString Preavviso;
    QString Recapito;
    QString Email;
    QString File01;
    QString File02;
    QString File03;
    QString Desc01;
    QString Desc02;
    QString Desc03;

    // Offset and width of every field, in the order of MemberField.
    static const std::array<FieldSpec, MemberField::Count> &fieldTable();
    static FieldSpec field(MemberField::Id id) { return fieldTable()[id]; }

    // The text member that holds a field.
    QString &text(MemberField::Id id);
    const QString &text(MemberField::Id id) const;

    // The record as written: each field trimmed, in Windows-1252, cut to its width, with
    // zero bytes after its text.
    QByteArray encode() const;
    // A record as read: every field decoded and trimmed. A short byte string reads as if
    // padded with zero bytes.
    static TSchedaSocio decode(const QByteArray &record);
    // One field of a record, decoded and trimmed, for lists that need only a few fields.
    static QString decodeField(QByteArrayView record, MemberField::Id id);

    bool operator==(const TSchedaSocio &other) const = default;
};
