#pragma once

#include "common/RecordCodec.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The 28 fields of a movement record in their order in the record.
namespace MovementField {
enum Id : int {
    Entrata,
    Uscita,
    Data,
    Causale,
    Promemoria,
    DataSca,
    Preavviso,
    Importo,
    Totale,
    Pagatore,
    RecapitoPag,
    CodFisc,
    PartitaIva,
    Tessera,
    Email,
    Pagamento,
    Beneficiario,
    RecapitoBen,
    Ricevuta,
    Note,
    Tariffa,
    Saldato,
    File01,
    File02,
    File03,
    Desc01,
    Desc02,
    Desc03,
    Count
};
} // namespace MovementField

// One movement of a yearly journal archive: 28 text fields in a record of 3414 bytes. The
// flags Entrata, Uscita and Saldato hold "Sì" or "No"; Importo is the unsigned amount and
// Totale the same amount with the movement's sign, which is what every reader sums.
struct TSchedaMovimento {
    static constexpr int RecordSize = 3414;

    QString Entrata;
    QString Uscita;
    QString Data;
    QString Causale;
    QString Promemoria;
    QString DataSca;
    QString Preavviso;
    QString Importo;
    QString Totale;
    QString Pagatore;
    QString RecapitoPag;
    QString CodFisc;
    QString PartitaIva;
    QString Tessera;
    QString Email;
    QString Pagamento;
    QString Beneficiario;
    QString RecapitoBen;
    QString Ricevuta;
    QString Note;
    QString Tariffa;
    QString Saldato;
    QString File01;
    QString File02;
    QString File03;
    QString Desc01;
    QString Desc02;
    QString Desc03;

    // Offset and width of every field, in the order of MovementField.
    static const std::array<FieldSpec, MovementField::Count> &fieldTable();
    static FieldSpec field(MovementField::Id id) { return fieldTable()[id]; }

    // The text member that holds a field.
    QString &text(MovementField::Id id);
    const QString &text(MovementField::Id id) const;

    // The record as written: each field trimmed, in Windows-1252, cut to its width, with
    // zero bytes after its text.
    QByteArray encode() const;
    // A record as read: every field decoded and trimmed. A short byte string reads as if
    // padded with zero bytes.
    static TSchedaMovimento decode(const QByteArray &record);
    // One field of a record, decoded and trimmed, for lists that need only a few fields.
    static QString decodeField(QByteArrayView record, MovementField::Id id);

    bool operator==(const TSchedaMovimento &other) const = default;
};

// The two values of the flag fields Entrata, Uscita and Saldato.
namespace MovementFlag {

inline const QString Si = QStringLiteral("S\u00EC");
inline const QString No = QStringLiteral("No");

// "Sì" when set, else "No".
QString text(bool set);
// The stored flag, trimmed: true for "Sì", false for "No", nothing for any other text.
std::optional<bool> value(const QString &stored);

} // namespace MovementFlag

// The signed amount Totale, built from the side of the movement and its amount text.
namespace MovementAmount {

// "+" followed by the trimmed amount for an entry, "-" followed by it for an exit.
QString signedText(bool entry, const QString &amount);
// True when the signed text of this amount fits the Totale field whole. A longer one
// would be cut there and read back as another value, so the form refuses to save it.
bool fitsSignedField(const QString &amount);

} // namespace MovementAmount
