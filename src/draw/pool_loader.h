#pragma once

#include "platform/text_encoding.h"

#include <QByteArray>
#include <QList>

class ParticipantPool;
class PrizeSettings;

// Which lines of a list become entries. Empty lines never do; when repeats are not allowed,
// neither does a line equal to any designated winner (that person can only win in the place
// reserved for them).
struct PoolFilter {
    bool allowRepeats = false;
    QList<QByteArray> designated; // the non-empty designated winners of all levels

    static PoolFilter fromSettings(const PrizeSettings& settings);
    bool accepts(const char* line, int length) const;
};

// Fills a pool from the bytes of a list file, a chunk of lines at a time so that a please-wait
// window stays painted while a million lines load. Line rules: a line ends at LF, a CR right
// before it (or at the very end of the file) is dropped, the last line needs no terminator,
// blanks are kept, equal lines are separate entries. A NUL or Ctrl-Z byte also ends its line:
// the byte is dropped and the text after it starts a new line, so the load always reaches
// the end of the file. A participant list found to be UTF-8 is converted to the code page
// first; a file the program wrote itself (the saved progress) is always in the code page and
// is taken as it is, never guessed.
class PoolLoader {
  public:
    enum class Origin { ParticipantList, OwnFile };

    // Empties the pool and makes it take over the (converted) bytes.
    PoolLoader(ParticipantPool& pool, QByteArray fileBytes, PoolFilter filter,
               Origin origin = Origin::ParticipantList);

    // Reads up to maxLines further lines. Returns true when the whole file has been read.
    bool loadLines(qint64 maxLines);
    void loadAll() { loadLines(-1); }

    bool atEnd() const { return m_position >= m_bytes.size(); }
    int percentDone() const;
    text_encoding::Encoding encoding() const { return m_encoding; }

  private:
    ParticipantPool& m_pool;
    QByteArray m_bytes; // shares the pool's buffer
    PoolFilter m_filter;
    qsizetype m_position = 0;
    text_encoding::Encoding m_encoding = text_encoding::Encoding::CodePage;
};
