/*
 * Open hands its word to a program started detached: xdg-open unless setOpenerProgram stored
 * another name in a function-local static, which lasts until an empty name restores the default.
 */
#include "dialogs/OpenURL.h"

#include <QProcess>

namespace {
QString &openerOverride() {
    static QString program;
    return program;
}
} // namespace

QString TMisc::targetOf(const QString &word) {
    const QChar quote = QLatin1Char('"');
    // Only a word both starting and ending with a double quote loses them: "\"/tmp/a b.pdf\""
    // gives /tmp/a b.pdf, "\"\"" gives an empty text, and a lone quote (size 1) is returned
    // unchanged.
    if (word.size() >= 2 && word.startsWith(quote) && word.endsWith(quote))
        return word.mid(1, word.size() - 2);
    return word;
}

void TMisc::Open(const QString &word) {
    // Started directly, never through a shell; whether it succeeds is not reported.
    QProcess::startDetached(openerProgram(), {targetOf(word)});
}

void TMisc::setOpenerProgram(const QString &program) {
    openerOverride() = program;
}

QString TMisc::openerProgram() {
    return openerOverride().isEmpty() ? QStringLiteral("xdg-open") : openerOverride();
}
