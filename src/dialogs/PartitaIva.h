#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The check digit of an Italian VAT number (partita IVA) and the provincial VAT office that
// issued it.

// True when text is 11 digits '0'-'9' and the 11th is the check digit of the first ten.
bool CheckPIVA(QStringView text);

// The count characters of text from position start (counted from 1), fewer when the text
// ends first; a start of 0 counts as 1.
QString MidStr(QStringView text, quint16 start, quint16 count);

// One issuing office: the three digits found in places 8 to 10 of the number, and the name
// that the verdict shows after "del Comune di ".
struct UfficioIva {
    QStringView codice;
    QStringView nome;
};

// The offices 001 to 102, then 120 and 121, which repeat the names of 101 and 102.
extern const std::array<UfficioIva, 104> UfficiIva;

// The office name for a three-digit code, compared exactly; empty when the code has no row.
QString nomeUfficioIva(QStringView codice);
