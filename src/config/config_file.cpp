/*
 * Reads and writes single keys of the configuration file with no state but its path. Each call
 * reads the whole file, decodes it to a code-page image, splits it into lines and locates the
 * section and key. A write then edits the line list and replaces the whole file in the encoding it
 * was read in. The ConfigKey forms only convert UTF-8 names to the code page and call the raw
 * forms.
 */
#include "config/config_file.h"

#include "config/config_encoding.h"
#include "config/ini_text.h"
#include "platform/conversions.h"
#include "platform/event_files.h"
#include "platform/files.h"
#include "platform/text_codec.h"

namespace {
const QByteArray kCrLf("\r\n");
}

ConfigFile::ConfigFile(const QString& path) : m_path(path) {}

QByteArray ConfigFile::read(const ConfigKey& key, const QByteArray& fallback) const {
    return read(codec::cp(key.section), codec::cp(key.name), fallback);
}

bool ConfigFile::write(const ConfigKey& key, const QByteArray& value, QString* error) {
    return write(codec::cp(key.section), codec::cp(key.name), value, error);
}

QByteArray ConfigFile::read(const QByteArray& section, const QByteArray& key,
                            const QByteArray& fallback) const {
    // Empty section or key names return an empty value, not the fallback.
    if (section.isEmpty() || key.isEmpty())
        return {};
    const ini::FileImage image = ini::decodeFile(files::readFileBytes(m_path));
    const QList<ini::Line> lines = ini::splitLines(image.text);
    const ini::Location where = ini::locate(lines, section, key);
    if (where.keyLine < 0)
        return fallback;
    QByteArray name;
    QByteArray value;
    ini::keyValue(lines[where.keyLine].content, &name, &value);
    // The value is unquoted first, then cut to at most kReadCap bytes without splitting a
    // character.
    return codec::leftWholeCharacters(ini::unquoted(value), kReadCap);
}

bool ConfigFile::write(const QByteArray& section, const QByteArray& key, const QByteArray& value,
                       QString* error) {
    if (section.isEmpty() || key.isEmpty())
        return false;
    const ini::FileImage image = ini::decodeFile(files::readFileBytes(m_path));
    QList<ini::Line> lines = ini::splitLines(image.text);
    const ini::Location where = ini::locate(lines, section, key);
    // Three cases: the key exists and its value is replaced; the section exists and a new line is
    // inserted after its last content line; otherwise a new section and key are appended.
    if (where.keyLine >= 0) {
        // Keep the key as spelled in the file; only the value changes.
        QByteArray name;
        QByteArray oldValue;
        ini::keyValue(lines[where.keyLine].content, &name, &oldValue);
        lines[where.keyLine].content = name + '=' + value;
    } else if (where.sectionLine >= 0) {
        ini::Line& previous = lines[where.lastContentLine];
        // Writing fbt=B into a file ending in "[zbt]\r\nzbt=A" with no final line break gives
        // "zbt=A\r\nfbt=B\r\n", so the new key never joins the old line.
        if (previous.ending.isEmpty())
            previous.ending = kCrLf;
        lines.insert(where.lastContentLine + 1, {key + '=' + value, kCrLf});
    } else {
        if (!lines.isEmpty() && lines.last().ending.isEmpty())
            lines.last().ending = kCrLf;
        lines.append({'[' + section + ']', kCrLf});
        lines.append({key + '=' + value, kCrLf});
    }
    return files::writeFileBytes(m_path, ini::encodeFile(ini::joinLines(lines), image.encoding),
                                 error);
}

int ConfigFile::readInt(const ConfigKey& key) const {
    return conversions::textToInt(read(key));
}

bool ConfigFile::readBool(const ConfigKey& key) const {
    // Only the exact code-page bytes of "真" count as true; a missing key, "假" or any other text
    // gives false.
    return read(key) == codec::cp("真");
}

bool ConfigFile::writeInt(const ConfigKey& key, int value) {
    return write(key, conversions::numberToText(value));
}

bool ConfigFile::writeBool(const ConfigKey& key, bool value) {
    return write(key, conversions::boolToText(value));
}

void ConfigFile::setHidden() const {
    // Linux has no hidden attribute (a leading dot would rename the file), so there is
    // nothing to do here.
}
