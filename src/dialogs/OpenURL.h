#pragma once

#include <QString>

// Hands a file, a mail link or a web link to the desktop's opener, which starts the
// application that the user has chosen for it. Nothing is reported back.
class TMisc {
public:
    // word: a text enclosed in double quotes (file paths, mail links) or a bare web link.
    // What lies inside the quotes reaches the opener as one argument, unchanged; no shell
    // is involved, so no character of it is ever interpreted.
    static void Open(const QString &word);

    // The argument that Open gives the opener for this word.
    static QString targetOf(const QString &word);

    // Tests only: the program started in place of the desktop's opener; empty restores it.
    static void setOpenerProgram(const QString &program);
    static QString openerProgram();
};
