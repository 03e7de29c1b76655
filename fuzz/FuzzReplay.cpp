// Without libFuzzer: every input of the seed corpus, then a bounded number of inputs made
// by mutating them at random from a fixed seed, so that each run tries the same inputs.
// Usage: fuzz_<target> <corpus folder> [mutations]
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

constexpr qsizetype MaxInput = 8192;

void run(const QByteArray &input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()),
                           size_t(input.size()));
}

// Bytes that the parsers treat specially.
const QByteArray special = QByteArrayLiteral("\0\x01\x20\x7f\x80\x81\x9d\xec\xff,./-+eE09[]=;\r\n");

QByteArray mutate(QByteArray input, const QList<QByteArray> &corpus, QRandomGenerator &random) {
    const int changes = 1 + int(random.bounded(4));
    for (int change = 0; change < changes; ++change) {
        const qsizetype at = input.isEmpty() ? 0 : qsizetype(random.bounded(int(input.size())));
        switch (random.bounded(7)) {
        case 0: // flip a bit
            if (!input.isEmpty())
                input[at] = char(input[at] ^ (1 << random.bounded(8)));
            break;
        case 1: // any byte
            if (!input.isEmpty())
                input[at] = char(random.bounded(256));
            break;
        case 2: // a special byte
            input.insert(at, special.at(random.bounded(int(special.size()))));
            break;
        case 3: // drop a stretch
            input.remove(at, 1 + random.bounded(16));
            break;
        case 4: // repeat a stretch
            input.insert(at, input.mid(at, 1 + random.bounded(32)));
            break;
        case 5: // cut short
            input.truncate(at);
            break;
        default: // a piece of another input
            if (!corpus.isEmpty()) {
                const QByteArray &other = corpus.at(random.bounded(int(corpus.size())));
                const qsizetype from = other.isEmpty() ? 0 : random.bounded(int(other.size()));
                input.insert(at, other.mid(from, 1 + random.bounded(64)));
            }
            break;
        }
    }
    return input.left(MaxInput);
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder> [mutations]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const long mutations = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 20000;
    QList<QByteArray> corpus;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            return 2;
        }
        corpus << file.readAll();
    }
    if (corpus.isEmpty()) {
        std::fprintf(stderr, "no seed inputs in %s\n", argv[1]);
        return 2;
    }
    for (const QByteArray &input : corpus)
        run(input);
    QRandomGenerator random(20261212);
    for (long i = 0; i < mutations; ++i)
        run(mutate(corpus.at(random.bounded(int(corpus.size()))), corpus, random));
    std::printf("%lld seed inputs and %ld mutated inputs ran without a fault\n",
                static_cast<long long>(corpus.size()), mutations);
    return 0;
}
