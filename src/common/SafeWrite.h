#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Replaces a file whole or not at all. The new content goes to a temporary file beside the
// target, which is written, checked for its full size and synced before it takes the old
// file's place in one rename. On any failure the old file stays as it was and the
// temporary file is removed; temporary files left by an earlier crash are removed the next
// time the same file is written. Temporary files carry a mark of the program's own in their
// name, and only those are ever removed. Two copies of the program writing the same file at
// once both succeed, and the later one's file stands.
namespace SafeWrite {

// Returns false, with the reason in *error when given, if the file could not be replaced.
bool writeFile(const QString &path, const QByteArray &data, QString *error = nullptr);

// The same for content made piece by piece, so that a large file is never whole in memory:
// produce fills a buffer and hands it to put with the length of its piece. A thread of the
// writer's own writes the piece and starts it on its way to the disk while produce goes
// on, so that little is left to wait for in the final sync; put gives back in the buffer's
// place one of the same size that is free to fill. put returns false once a piece could
// not be written; produce returns false to give up. The file is replaced only when produce
// returned true and every piece was written.
using PutPiece = std::function<bool(QByteArray &buffer, qsizetype length)>;
bool writeFile(const QString &path, const std::function<bool(const PutPiece &put)> &produce,
               QString *error = nullptr);

// For writers that can only write to a file name of their own (a printer printing to a
// PDF file): a temporary file beside the target that the writer fills, then commit().
class Pending {
public:
    explicit Pending(const QString &path);
    // Removes the temporary file unless it was committed.
    ~Pending();
    Pending(const Pending &) = delete;
    Pending &operator=(const Pending &) = delete;

    // The temporary file to write into; empty when it could not be created.
    QString temporaryPath() const { return m_temporary; }
    // Takes the written file in the target's place once it is synced and complete is true
    // of its content; false, leaving the old file, when it is not.
    bool commit(const std::function<bool(const QByteArray &content)> &complete);

private:
    QString m_path;
    QString m_temporary;
    int m_fd = -1; // open until the end: its lock keeps other copies' clean-up away
};

// The temporary files of a target: its name, ".tarvello-tmp-" and six letters or digits.
bool isTemporaryOf(const QString &fileName, const QString &targetName);

// Tests only: make every write fail (as a full disk or a read-only folder would).
void setFailWrites(bool fail);

} // namespace SafeWrite
