// Participant lists are edited by hand in any editor. Whatever the bytes, the load reaches the
// end of the file in any chunk size with a rising percentage; the pool holds exactly the
// non-empty lines of the file (after the encoding rule), in order; a code-page list is taken
// byte for byte; a list read as UTF-8 is valid UTF-8 and every entry is text of the file. The
// UTF-8 check agrees with a plain reading of RFC 3629.
#include "draw/participant_pool.h"
#include "draw/pool_loader.h"
#include "fuzz_support.h"
#include "platform/text_codec.h"
#include "platform/text_encoding.h"

#include <QStringDecoder>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// RFC 3629: the well-formed byte sequences of its table, nothing else.
bool referenceValidUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        int length = 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4;
        else
            return false;
        if (c == 0xE0)
            low = 0xA0;
        if (c == 0xED)
            high = 0x9F;
        if (c == 0xF0)
            low = 0x90;
        if (c == 0xF4)
            high = 0x8F;
        if (i + length > n || p[i + 1] < low || p[i + 1] > high)
            return false;
        for (int k = 2; k < length; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        i += length;
    }
    return true;
}

// The lines as the list rules define them: LF, NUL and Ctrl-Z end a line, a CR before the end
// of a line is dropped, empty lines and (without repeats) designated winners are no entries.
QList<QByteArray> referenceEntries(QByteArray text, const PoolFilter& filter) {
    text.replace('\0', '\n').replace('\x1a', '\n');
    QList<QByteArray> entries;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty() && (filter.allowRepeats || !filter.designated.contains(line)))
            entries.append(line);
    }
    return entries;
}

void checkEncodingRule(const QByteArray& file) {
    const bool valid = referenceValidUtf8(file);
    FUZZ_CHECK(text_encoding::isValidUtf8(file.constData(), file.size()) == valid);
    FUZZ_CHECK(!text_encoding::isChineseUtf8(file) || valid);
    if (text_encoding::detect(file) == text_encoding::Encoding::Utf8)
        FUZZ_CHECK(referenceValidUtf8(file.startsWith(kBom) ? file.mid(3) : file));
}

// Each entry of a list read as UTF-8 is text of the file, found in order.
void checkEntriesAreFileText(const ParticipantPool& pool, const QByteArray& file) {
    const QString text = QString::fromUtf8(file.startsWith(kBom) ? file.mid(3) : file);
    qsizetype from = 0;
    for (int i = 0; i < pool.count(); ++i) {
        const QString entry = codec::toUnicode(pool.entryAt(i));
        const qsizetype at = text.indexOf(entry, from);
        FUZZ_CHECK(at >= 0);
        from = at + entry.size();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::uint8_t options = input.byte();
    const int linesPerStep = 1 + input.byte();
    const QByteArray file = input.rest();

    PoolFilter filter;
    filter.allowRepeats = options & 1;
    if (options & 2) // the first line is a designated winner
        filter.designated.append(file.left(file.indexOf('\n')));
    const auto origin =
        options & 4 ? PoolLoader::Origin::OwnFile : PoolLoader::Origin::ParticipantList;

    ParticipantPool pool;
    PoolLoader loader(pool, file, filter, origin);
    int percent = loader.percentDone();
    while (!loader.loadLines(linesPerStep)) {
        FUZZ_CHECK(loader.percentDone() >= percent && loader.percentDone() < 100);
        percent = loader.percentDone();
    }
    FUZZ_CHECK(loader.atEnd() && loader.percentDone() == 100);

    checkEncodingRule(file);
    const bool readAsUtf8 = loader.encoding() == text_encoding::Encoding::Utf8;
    FUZZ_CHECK(!readAsUtf8 || origin == PoolLoader::Origin::ParticipantList);
    const QByteArray codePage = readAsUtf8 ? text_encoding::toCodePage(file) : file;
    const QList<QByteArray> expected = referenceEntries(codePage, filter);
    FUZZ_CHECK(pool.count() == expected.size());
    for (int i = 0; i < pool.count(); ++i)
        FUZZ_CHECK(pool.entryAt(i) == expected[i]);
    if (readAsUtf8)
        checkEntriesAreFileText(pool, file);
    FUZZ_CHECK(qsizetype(pool.slotCount()) == expected.size());
    return 0;
}
