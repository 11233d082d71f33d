#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: one Qt application for the whole run (the image plugins need one), made before
// the first input; every input is handed to the code under test in memory.
namespace FuzzInput {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "tilemate-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // Qt's warnings about damaged input would be written for nearly every input, at a cost larger than the
    // input's own; what matters is what the code does with it.
    static const QtMessageHandler quiet = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                                                    const QString&) {});
    Q_UNUSED(quiet);
}

// The input's bytes, without a copy: valid for the one call of the target.
inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A broken promise of the code under test: the fuzzer reports it like a crash.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace FuzzInput
