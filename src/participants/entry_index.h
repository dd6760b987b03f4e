#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// The first occurrence of each entry met so far, for finding repeats among a million entries
// without a string of their own for each: an open-addressing table of hashes pointing at the
// entries' places in one text. Entries are compared with tabs read as spaces, because that is
// how the columns of a row are joined into the entry.
class EntryIndex {
  public:
    // The text the entries live in; expected is how many entries there will be at most.
    EntryIndex(const QString& text, qsizetype expected);

    // The entry at text[offset, offset + length): the row of an equal entry met before, or 0
    // when it is new (it is then recorded with row).
    int firstRowOf(qsizetype offset, qsizetype length, int row);

  private:
    struct Slot {
        quint64 hash = 0;
        qsizetype offset = -1; // -1: empty
        qsizetype length = 0;
        int row = 0;
    };
    bool equal(const Slot& slot, qsizetype offset, qsizetype length) const;

    const QString& m_text;
    std::vector<Slot> m_slots;
    size_t m_mask = 0;
};
