// peizhi.a is edited by hand in any editor, in the code page or in UTF-8. Starting from any
// file, reads and writes of any keys run without fault, and a value written reads back as
// written, the file keeping its encoding. Names and values the profile functions cannot
// store (line breaks, "=" in a key, "]" in a section, blanks or quotes around a value, text
// the file's encoding cannot hold) are taken as they come but not checked for a read-back.
#include "config/config_encoding.h"
#include "config/config_file.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "platform/text_codec.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool hasOuterBlanks(const QByteArray& text) {
    return !text.isEmpty() && (isBlank(text.front()) || isBlank(text.back()));
}

bool storableName(const QByteArray& name, const char forbidden) {
    return !name.isEmpty() && !hasOuterBlanks(name) && !name.contains('\n') &&
           !name.contains('\r') && !name.contains(forbidden) && !name.startsWith('[') &&
           !name.startsWith(';') && !name.startsWith("\xEF\xBB\xBF");
}

bool storableValue(const QByteArray& value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return !hasOuterBlanks(value) && !quoted && !value.contains('\n') && !value.contains('\r') &&
           value.size() <= ConfigFile::kReadCap;
}

// Whether code-page text survives the way through Unicode that a UTF-8 file takes.
bool inUnicode(const QByteArray& text) {
    return codec::fromUnicode(codec::toUnicode(text)) == text;
}

void checkWrite(ConfigFile& config, const QByteArray& section, const QByteArray& key,
                const QByteArray& value) {
    const ini::FileEncoding before = ini::decodeFile(files::readFileBytes(config.path())).encoding;
    const bool written = config.write(section, key, value);
    FUZZ_CHECK(written == (!section.isEmpty() && !key.isEmpty()));
    const ini::FileEncoding after = ini::decodeFile(files::readFileBytes(config.path())).encoding;
    const bool checkable = storableName(section, ']') && storableName(key, '=') &&
                           storableValue(value) &&
                           (before == ini::FileEncoding::CodePage ||
                            (inUnicode(section) && inUnicode(key) && inUnicode(value)));
    // A code-page file whose new text happens to read as Chinese UTF-8 changes its reading.
    if (checkable && before == after)
        FUZZ_CHECK(config.read(section, key) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const QString path = fuzz::scratchFolder() + QStringLiteral("/peizhi.a");
    fuzz::writeScratchFile(path, input.piece(255) + input.piece(255));
    ConfigFile config(path);
    for (int step = 0; step < 8 && !input.atEnd(); ++step) {
        const std::uint8_t kind = input.byte();
        const QByteArray section = input.piece(12);
        const QByteArray key = input.piece(12);
        if (kind & 1) {
            checkWrite(config, section, key, input.piece(24));
        } else {
            const QByteArray value = config.read(section, key);
            FUZZ_CHECK(value.size() <= ConfigFile::kReadCap);
            FUZZ_CHECK(!value.contains('\n'));
        }
    }
    return 0;
}
