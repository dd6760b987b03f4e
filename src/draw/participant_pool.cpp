/*
 * Implements the pool over one byte buffer. Each slot keeps an offset and a length, and m_index
 * records which slots are alive and maps a rank among live slots to its slot. Entries arrive in
 * one of two ways: by copying through append(), or by adoptBuffer() followed by one appendRange()
 * per line. Removal only kills a slot, so slot numbers stay fixed and the bytes stay in place,
 * which is what the slot-based recovery methods rely on.
 */
#include "draw/participant_pool.h"

QString ParticipantPool::tooManyEntriesMessage() {
    return QStringLiteral("抽奖号码库里面的号码（或者名单）超过了1000000条，软件无法支持！");
}

void ParticipantPool::clear() {
    m_bytes.clear();
    m_offsets.clear();
    m_lengths.clear();
    m_index.clear();
}

QByteArray ParticipantPool::entryAt(int index) const {
    if (index < 0 || index >= count())
        return {};
    // The index counts live entries only. With slots 0, 1 and 2 where slot 1 is dead, index 1
    // reaches slot 2.
    const std::size_t slot = m_index.slotOfRank(std::size_t(index));
    return m_bytes.mid(m_offsets[slot], m_lengths[slot]);
}

QByteArray ParticipantPool::slotEntry(std::size_t slot) const {
    // The check is against all slots, not live ones, so a removed slot still returns its bytes.
    if (slot >= m_offsets.size())
        return {};
    return m_bytes.mid(m_offsets[slot], m_lengths[slot]);
}

bool ParticipantPool::removeAt(int index) {
    if (index < 0 || index >= count())
        return false;
    return m_index.kill(m_index.slotOfRank(std::size_t(index)));
}

void ParticipantPool::append(const QByteArray& entry) {
    // The offset is taken before appending, so the new range points at the copy just added to the
    // end.
    const qsizetype offset = m_bytes.size();
    m_bytes.append(entry);
    appendRange(offset, int(entry.size()));
}

QByteArray ParticipantPool::progressBytes() const {
    // The first pass sizes the output (length plus 2 for CR LF per live slot), so the second pass
    // never reallocates.
    qsizetype total = 0;
    for (std::size_t slot = 0; slot < m_offsets.size(); ++slot)
        if (m_index.isAlive(slot))
            total += m_lengths[slot] + 2;
    QByteArray out;
    out.reserve(total);
    for (std::size_t slot = 0; slot < m_offsets.size(); ++slot) {
        if (!m_index.isAlive(slot))
            continue;
        out.append(m_bytes.constData() + m_offsets[slot], m_lengths[slot]);
        out.append("\r\n", 2);
    }
    return out;
}

QByteArray ParticipantPool::allSlotBytes(qsizetype spareBytes) const {
    qsizetype total = 0;
    // Dead slots are counted too, since they are written as well.
    for (const int length : m_lengths)
        total += length + 2;
    QByteArray out;
    out.reserve(total + spareBytes);
    for (std::size_t slot = 0; slot < m_offsets.size(); ++slot) {
        out.append(m_bytes.constData() + m_offsets[slot], m_lengths[slot]);
        out.append("\r\n", 2);
    }
    return out;
}

std::vector<std::uint32_t> ParticipantPool::removedSlots() const {
    std::vector<std::uint32_t> removed;
    // The difference is the number of dead slots, so the vector is allocated exactly once.
    removed.reserve(m_offsets.size() - std::size_t(count()));
    for (std::size_t slot = 0; slot < m_offsets.size(); ++slot)
        if (!m_index.isAlive(slot))
            removed.push_back(std::uint32_t(slot));
    return removed;
}

void ParticipantPool::adoptBuffer(QByteArray bytes, std::size_t expectedEntries) {
    // Old ranges are dropped first because their offsets refer to the buffer being replaced.
    clear();
    m_bytes = std::move(bytes);
    m_offsets.reserve(expectedEntries);
    m_lengths.reserve(expectedEntries);
    m_index.reserve(expectedEntries);
}

void ParticipantPool::appendRange(qsizetype offset, int length) {
    // Nothing checks the range, so the caller must keep offset plus length inside the adopted
    // buffer.
    m_offsets.push_back(offset);
    m_lengths.push_back(length);
    m_index.append();
}
