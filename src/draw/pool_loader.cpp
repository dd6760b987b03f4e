#include "draw/pool_loader.h"

#include "draw/participant_pool.h"
#include "draw/prize_settings.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
struct ByteSurvey {
    std::size_t lineFeeds = 0;
    bool stopBytes = false; // NUL or Ctrl-Z somewhere
};

// One pass over the list: how many LF bytes (to size the pool once) and whether any NUL or
// Ctrl-Z needs turning into a line break.
ByteSurvey survey(const QByteArray& bytes) {
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    ByteSurvey result;
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    const __m128i ctrlZ = _mm_set1_epi8('\x1a');
    __m128i stops = _mm_setzero_si128();
    while (end - p >= 16) {
        // Per-byte counters (each match subtracts -1) for at most 255 chunks, then summed.
        __m128i counts = _mm_setzero_si128();
        for (int i = 0; i < 255 && end - p >= 16; ++i, p += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(chunk, lineFeed));
            stops = _mm_or_si128(
                stops, _mm_or_si128(_mm_cmpeq_epi8(chunk, nul), _mm_cmpeq_epi8(chunk, ctrlZ)));
        }
        const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
        result.lineFeeds += std::size_t(_mm_cvtsi128_si32(sums)) +
                            std::size_t(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    }
    result.stopBytes = _mm_movemask_epi8(stops) != 0;
#endif
    for (; p < end; ++p) {
        result.lineFeeds += *p == '\n';
        result.stopBytes = result.stopBytes || *p == '\0' || *p == '\x1a';
    }
    return result;
}

// NUL and Ctrl-Z end a line just as LF does.
void turnStopBytesIntoLineBreaks(QByteArray& bytes) {
    char* p = bytes.data(); // detaches: only for such unusual files
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (p[i] == '\0' || p[i] == '\x1a')
            p[i] = '\n';
}

// The next LF at or after p, or end. Lines are short (a name, a number), so a library memchr
// call per line costs more than the search itself: compare sixteen bytes at a time inline.
inline const char* findLineFeed(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineFeed));
        if (mask != 0)
            return p + __builtin_ctz(unsigned(mask));
        p += 16;
    }
#endif
    while (p < end && *p != '\n')
        ++p;
    return p;
}
} // namespace

PoolLoader::PoolLoader(ParticipantPool& pool, QByteArray fileBytes, PoolFilter filter,
                       Origin origin)
    : m_pool(pool), m_filter(std::move(filter)) {
    if (origin == Origin::OwnFile)
        m_bytes = std::move(fileBytes);
    else
        m_bytes = text_encoding::toCodePage(std::move(fileBytes), &m_encoding);
    const ByteSurvey bytes = survey(m_bytes);
    if (bytes.stopBytes)
        turnStopBytesIntoLineBreaks(m_bytes);
    m_pool.adoptBuffer(m_bytes, bytes.lineFeeds + 1);
}

bool PoolLoader::loadLines(qint64 maxLines) {
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    qint64 lines = 0;
    while (m_position < size && (maxLines < 0 || lines < maxLines)) {
        const char* start = data + m_position;
        const char* end = findLineFeed(start, data + size);
        const char* next = end < data + size ? end + 1 : end;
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
