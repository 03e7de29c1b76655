/*
 * Reads and rewrites the INI text that holds the enciphered password. parse turns the raw bytes
 * into a list of sections and entries, and write turns that list back into bytes with CRLF line
 * ends. valueIn and withValue look up or replace section Accesso, key Valore, working on that
 * list. readValue and writeValue add the file access: readStore reports whether the file exists
 * and throws StoreError when it cannot be read, and writeValue writes only to a file that is
 * already there, through SafeWrite.
 */
#include "access/PasswordStore.h"

#include "common/ProgramFolder.h"
#include "common/SafeWrite.h"
#include "common/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>

namespace {

const QString sectionName = QStringLiteral("Accesso");
const QString keyName = QStringLiteral("Valore");
const QByteArray lineEnd = "\r\n";

struct Entry {
    QString key;
    QString value;
    // For a key=value line raw is empty; for a kept line with no "=" key and value are empty.
    QString raw; // a line without "=", kept as it stood
};

struct Section {
    QString name;
    QList<Entry> entries;
};

bool sameName(const QString &a, const QString &b) {
    return compareAZ(a, b) == 0;
}

// Latin-1 keeps every byte of the file as it is, whatever encoding its other lines use.
QList<Section> parse(const QByteArray &store) {
    QList<Section> sections;
    const QList<QByteArray> lines = store.split('\n');
    for (const QByteArray &rawLine : lines) {
        // The text is split on '\n' alone, so each line is trimmed through trimProgram before it
        // is tested.
        const QString line = trimProgram(QString::fromLatin1(rawLine));
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        // Such a line opens a section even when it repeats an earlier name, so a file can hold two
        // Accesso sections.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections.append({trimProgram(line.mid(1, line.size() - 2)), {}});
            continue;
        }
        if (sections.isEmpty())
            continue; // keys before any section belong to none and are not kept
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line with "=" but no key, such as "=x", gives an entry with an empty key and an empty
        // raw field; write gives it back as "=x".
        if (equals < 0)
            sections.last().entries.append({QString(), QString(), line});
        else
            sections.last().entries.append(
                {trimProgram(line.left(equals)), trimProgram(line.mid(equals + 1)), QString()});
    }
    return sections;
}

QByteArray write(const QList<Section> &sections) {
    QByteArray out;
    for (const Section &section : sections) {
        out += '[' + section.name.toLatin1() + ']' + lineEnd;
        for (const Entry &entry : section.entries) {
            // Only a raw line is written without "="; every other entry is written as key=value.
            if (entry.key.isEmpty() && !entry.raw.isEmpty())
                out += entry.raw.toLatin1() + lineEnd;
            else
                out += entry.key.toLatin1() + '=' + entry.value.toLatin1() + lineEnd;
        }
    }
    return out;
}

QByteArray readStore(bool *exists) {
    const QString file = PasswordStore::path();
    *exists = QFileInfo::exists(file);
    if (!*exists)
        return {};
    QFile store(file);
    if (!store.open(QIODevice::ReadOnly))
        throw PasswordStore::StoreError("password store unreadable");
    const QByteArray data = store.readAll();
    if (store.error() != QFileDevice::NoError)
        throw PasswordStore::StoreError("password store unreadable");
    return data;
}

} // namespace

namespace PasswordStore {

QString path() {
    return ProgramFolder::file(QStringLiteral("unins000.dll"));
}

QString valueIn(const QByteArray &store) {
    // Only the first section named Accesso is searched: if it has no Valore key, the result is
    // empty even when a later Accesso section holds one.
    for (const Section &section : parse(store)) {
        if (!sameName(section.name, sectionName))
            continue;
        for (const Entry &entry : section.entries)
            if (!entry.key.isEmpty() && sameName(entry.key, keyName))
                return entry.value;
        return QString();
    }
    return QString();
}

QByteArray withValue(const QByteArray &store, const QString &value) {
    QList<Section> sections = parse(store);
    // find_if picks the first matching section and entry, the same ones that valueIn reads, so a
    // value set here is the one read back.
    auto section = std::find_if(sections.begin(), sections.end(),
                                [](const Section &s) { return sameName(s.name, sectionName); });
    if (section == sections.end()) {
        sections.append({sectionName, {}});
        // The iterator is taken again after append, since append may move the list's elements.
        section = sections.end() - 1;
    }
    auto entry = std::find_if(section->entries.begin(), section->entries.end(), [](const Entry &e) {
        return !e.key.isEmpty() && sameName(e.key, keyName);
    });
    if (entry == section->entries.end())
        section->entries.append({keyName, value, QString()});
    else
        *entry = {keyName, value, QString()};
    return write(sections);
}

QString readValue() {
    bool exists = false;
    const QByteArray store = readStore(&exists);
    // A missing file gives an empty value; Desencripta turns that into an empty password.
    return exists ? valueIn(store) : QString();
}

void writeValue(const QString &value) {
    bool exists = false;
    const QByteArray store = readStore(&exists);
    // The file is never created here: a missing store is an error, and nothing is written.
    if (!exists)
        throw StoreError("password store missing");
    if (!SafeWrite::writeFile(path(), withValue(store, value)))
        throw StoreError("password store not writable");
}

} // namespace PasswordStore
