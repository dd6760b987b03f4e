#pragma once

#include <QByteArray>
#include <functional>

class DrawRandom;
class ParticipantPool;

// The decoration shown while the entries roll: random entries (repeats possible), as many as
// the draw will pick. A block of 20 is always drawn first and reused for 20, 40 and 21..50
// entries; 1..19 entries are fresh draws; any other count (0, negative, above 50) shows one.
// The generator is not reseeded here: the caller reseeds once per refresh. An empty pool gives
// the empty text.
// display: how each entry is shown (the masking of the winners); as it is when empty.
using EntryDisplay = std::function<QByteArray(const QByteArray& entry)>;
QByteArray buildRollingText(const ParticipantPool& pool, DrawRandom& random, int perDrawCount,
                            const QByteArray& separator, const EntryDisplay& display = {});
