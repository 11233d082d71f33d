// Runs a fuzz target over files without fuzzing: each seed is fed once, as libFuzzer would feed it. Built with
// the normal compiler, so `make test` checks every seed without needing clang.
// Usage: <target> [FILE_OR_FOLDER...]   (without arguments, the seed folder it was built for and its kept corpus)
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char* argv[])
{
    QStringList roots;
    for (int i = 1; i < argc; ++i)
        roots << QFile::decodeName(argv[i]);
    if (roots.isEmpty())
        roots << QStringLiteral(TILEMATE_SEED_DIR) << QStringLiteral(TILEMATE_CORPUS_DIR);
    QStringList files;
    for (const QString& root : roots) {
        if (QFileInfo(root).isFile()) {
            files << root;
            continue;
        }
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "no seeds found\n");
        return 1;
    }
    files.sort();
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
    std::printf("%lld seeds passed\n", static_cast<long long>(files.size()));
    return 0;
}
