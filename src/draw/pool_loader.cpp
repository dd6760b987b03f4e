#include "draw/pool_loader.h"

#include "draw/participant_pool.h"
#include "draw/prize_settings.h"

#include <cstring>

PoolFilter PoolFilter::fromSettings(const PrizeSettings& settings) {
    PoolFilter filter;
    filter.allowRepeats = settings.flag(PrizeSettings::Flag::AllowRepeats);
    for (int level = 1; level <= PrizeSettings::kLevels; ++level)
        for (int slot = 0; slot < 3; ++slot) {
            const QByteArray entry = settings.designated(level, slot);
            if (!entry.isEmpty())
                filter.designated.append(entry);
        }
    return filter;
}

bool PoolFilter::accepts(const char* line, int length) const {
    if (length == 0)
        return false;
    if (allowRepeats)
        return true;
    for (const QByteArray& entry : designated)
        if (entry.size() == length && std::memcmp(entry.constData(), line, size_t(length)) == 0)
            return false;
    return true;
}

namespace {
// NUL and Ctrl-Z end a line just as LF does.
void turnStopBytesIntoLineBreaks(QByteArray& bytes) {
    const char* data = bytes.constData();
    const auto size = size_t(bytes.size());
    if (!std::memchr(data, '\0', size) && !std::memchr(data, '\x1a', size))
        return;
    char* p = bytes.data(); // detaches: only for such unusual files
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (p[i] == '\0' || p[i] == '\x1a')
            p[i] = '\n';
}

std::size_t countLineBreaks(const QByteArray& bytes) {
    std::size_t lines = 0;
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end) {
        const void* hit = std::memchr(p, '\n', size_t(end - p));
        if (!hit)
            break;
        ++lines;
        p = static_cast<const char*>(hit) + 1;
    }
    return lines;
}
} // namespace

PoolLoader::PoolLoader(ParticipantPool& pool, QByteArray fileBytes, PoolFilter filter)
    : m_pool(pool), m_filter(std::move(filter)) {
    m_bytes = listenc::toCodePage(std::move(fileBytes), &m_encoding);
    turnStopBytesIntoLineBreaks(m_bytes);
    m_pool.adoptBuffer(m_bytes, countLineBreaks(m_bytes) + 1);
}

bool PoolLoader::loadLines(qint64 maxLines) {
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    qint64 lines = 0;
    while (m_position < size && (maxLines < 0 || lines < maxLines)) {
        const char* start = data + m_position;
        const auto* lf =
            static_cast<const char*>(std::memchr(start, '\n', size_t(size - m_position)));
        const char* end = lf ? lf : data + size;
        const char* next = lf ? lf + 1 : data + size;
        if (end > start && end[-1] == '\r')
            --end;
        const int length = int(end - start);
        if (m_filter.accepts(start, length))
            m_pool.appendRange(m_position, length);
        m_position = next - data;
        ++lines;
    }
    return atEnd();
}

int PoolLoader::percentDone() const {
    if (m_bytes.isEmpty())
        return 100;
    return int(m_position * 100 / m_bytes.size());
}
