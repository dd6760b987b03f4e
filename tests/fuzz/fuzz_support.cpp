/*
 * Gives fuzz targets a stop for broken properties, a cursor over input bytes, and one scratch
 * folder per process for file writes. Input's byte(), piece() and rest() advance one shared
 * position, so the order of calls decides which bytes each gets.
 */
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

void fail(const char* file, int line, const char* condition) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

Input::Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

std::uint8_t Input::byte() {
    return atEnd() ? 0 : m_data[m_position++];
}

QByteArray Input::piece(int maxLength) {
    // The next byte is taken modulo maxLength + 1: with maxLength 16, a byte of 40 asks for 40 %
    // 17 = 6 bytes.
    const std::size_t wanted = std::size_t(byte() % (maxLength + 1));
    // The inner min keeps the subtraction from wrapping; the length is clipped to the bytes left.
    const std::size_t length = std::min(wanted, m_size - std::min(m_position, m_size));
    QByteArray bytes(reinterpret_cast<const char*>(m_data + m_position), qsizetype(length));
    m_position += length;
    return bytes;
}

QByteArray Input::rest() {
    if (atEnd())
        return {};
    QByteArray bytes(reinterpret_cast<const char*>(m_data + m_position),
                     qsizetype(m_size - m_position));
    m_position = m_size;
    return bytes;
}

QString scratchFolder() {
    // The static initializer runs once; the unique_ptr destroys the QTemporaryDir at exit, which
    // removes the folder.
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        const QString shm = QStringLiteral("/dev/shm");
        const QString base = QDir(shm).exists() ? shm : QDir::tempPath();
        auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/sortilo-fuzz-XXXXXX"));
        if (!dir->isValid())
            fail(__FILE__, __LINE__, "scratch folder created");
        return dir;
    }();
    return folder->path();
}

void writeScratchFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(__FILE__, __LINE__, "scratch file written");
}

} // namespace fuzz
