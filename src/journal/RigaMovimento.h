#pragma once

#include "journal/MovementRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The fixed-column line of a movement in the journal list windows: reason (40),
// "  Scad. ", due date (10), "  Da: ", payer (30), "  A: ", beneficiary (30),
// "  Importo: ", then the signed amount as stored, so that the amount always starts at
// character 141. Each field is trimmed, then padded with blanks or cut to its width; the
// amount is neither padded nor cut.
QString RigaMovimento(const TSchedaMovimento &movimento);
// The same line straight from a record's bytes, decoding only the five fields it shows.
QString RigaMovimento(QByteArrayView record);
// The same line's Windows-1252 bytes, appended to out straight from the record's bytes.
void appendRigaMovimento(QByteArray &out, QByteArrayView record);
