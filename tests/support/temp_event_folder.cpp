/*
 * Backs each test with a temporary event folder. Construction throws when the folder cannot be
 * made, writeFile throws unless every byte is written, and readFile returns empty bytes for a
 * missing file. The list and configuration writers encode each line through the program's codec
 * and end it with CR LF.
 */
#include "support/temp_event_folder.h"

#include "platform/event_files.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

TempEventFolder::TempEventFolder() {
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary event folder");
}

void TempEventFolder::writeFile(const QString& relativeName, const QByteArray& bytes) const {
    const QString target = path(relativeName);
    // The parent folders are created first, so a name that includes subfolders can be written in
    // one call.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

QByteArray TempEventFolder::readFile(const QString& relativeName) const {
    QFile file(path(relativeName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TempEventFolder::exists(const QString& relativeName) const {
    return QFileInfo::exists(path(relativeName));
}

namespace {
QByteArray codePageLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += codec::fromUnicode(line) + "\r\n";
    return bytes;
}
} // namespace

void TempEventFolder::writeList(const QStringList& entries) const {
    writeFile(event_files::participantList(), codePageLines(entries));
}

void TempEventFolder::writeConfig(const QStringList& lines) const {
    writeFile(event_files::configuration(), codePageLines(lines));
}

// For example, stem "P" with count 3 gives P1, P2, P3, and a count of zero or less gives an empty
// list.
QStringList TempEventFolder::numbered(const QString& stem, int count) {
    QStringList entries;
    for (int i = 1; i <= count; ++i)
        entries << stem + QString::number(i);
    return entries;
}
