/*
 * Holds the editable prize settings: eight levels, each with name, quota, per-draw count and three
 * designated entries, plus indexed option texts and boolean flags. The constructor supplies the
 * defaults. Each setter writes only when the value differs and then emits changed(), so listeners
 * hear only of real edits. Levels are 1-based at the interface and 0-based in m_levels.
 */
#include "draw/prize_settings.h"

#include "platform/text_codec.h"

namespace {
// Default level names, turned into code-page bytes by codec::cp when an object is constructed.
const char* const kDesignedNames[PrizeSettings::kLevels] = {"特等奖", "一等奖", "二等奖", "三等奖",
                                                            "四等奖", "五等奖", "六等奖", "七等奖"};

bool validLevel(int level) {
    return level >= 1 && level <= PrizeSettings::kLevels;
}
} // namespace

PrizeSettings::PrizeSettings(QObject* parent) : QObject(parent) {
    for (int i = 0; i < kLevels; ++i) {
        m_levels[i].name = codec::cp(kDesignedNames[i]);
        // The quota is left empty, and per-draw starts at "1".
        m_levels[i].perDraw = "1";
    }
    m_options[int(Option::AutoStop)] = "0";
    m_options[int(Option::ScrollSpeed)] = "30";
    m_options[int(Option::PictureWidth)] = "270";
    m_options[int(Option::PictureHeight)] = "220";
    // These mask defaults hide bytes 4 to 7, as in "123****8901".
    m_options[int(Option::MaskLeft)] = "4";
    m_options[int(Option::MaskRight)] = "7";
    m_options[int(Option::MaskChars)] = "****";
}

QByteArray PrizeSettings::levelField(int level, LevelField field) const {
    if (!validLevel(level))
        return {};
    const Level& l = m_levels[level - 1];
    switch (field) {
    case LevelField::Name:
        return l.name;
    case LevelField::Quota:
        return l.quota;
    case LevelField::PerDraw:
        return l.perDraw;
    }
    // Reached only by a value outside the enum's three fields.
    return {};
}

void PrizeSettings::setLevelField(int level, LevelField field, const QByteArray& value) {
    if (!validLevel(level))
        return;
    Level& l = m_levels[level - 1];
    // Any field other than Name or Quota writes perDraw.
    QByteArray& target = field == LevelField::Name    ? l.name
                         : field == LevelField::Quota ? l.quota
                                                      : l.perDraw;
    if (target == value)
        return;
    target = value;
    emit changed();
}

int PrizeSettings::firstLevelNamed(const QByteArray& text) const {
    // Because empty text never matches, a level whose name was cleared cannot be found by name.
    if (text.isEmpty())
        return 0;
    for (int level = 1; level <= kLevels; ++level)
        if (m_levels[level - 1].name == text)
            return level;
    return 0;
}

QList<QByteArray> PrizeSettings::offeredNames() const {
    QList<QByteArray> names;
    // Levels with empty names are left out, and duplicate names are kept in level order.
    for (const Level& level : m_levels)
        if (!level.name.isEmpty())
            names.append(level.name);
    return names;
}

QByteArray PrizeSettings::designated(int level, int slot) const {
    // Slots run 0..2, and anything outside that range or the level range reads as empty.
    if (!validLevel(level) || slot < 0 || slot > 2)
        return {};
    return m_levels[level - 1].designated[slot];
}

void PrizeSettings::setDesignated(int level, int slot, const QByteArray& entry) {
    if (!validLevel(level) || slot < 0 || slot > 2)
        return;
    if (m_levels[level - 1].designated[slot] == entry)
        return;
    m_levels[level - 1].designated[slot] = entry;
    emit changed();
}

QByteArray PrizeSettings::option(Option option) const {
    return m_options[int(option)];
}

void PrizeSettings::setOption(Option option, const QByteArray& value) {
    // Equal values return early, so setting an option to its current text emits no signal.
    if (m_options[int(option)] == value)
        return;
    m_options[int(option)] = value;
    emit changed();
}

bool PrizeSettings::flag(Flag flag) const {
    return m_flags[int(flag)];
}

void PrizeSettings::setFlag(Flag flag, bool value) {
    if (m_flags[int(flag)] == value)
        return;
    m_flags[int(flag)] = value;
    emit changed();
}
