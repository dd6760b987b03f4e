#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <array>

// The live prize settings: the eight levels and the draw options, as the operator typed them
// (code-page text). The settings panel edits this model directly and the draw reads it
// whenever it needs a value, so an edit takes effect in the draw before it is saved.
class PrizeSettings : public QObject {
    Q_OBJECT
  public:
    static constexpr int kLevels = 8;

    enum class LevelField { Name, Quota, PerDraw };
    enum class Option {
        AutoStop,      // seconds, "0" = stop by hand
        ScrollSpeed,   // milliseconds between two rolling refreshes
        PictureWidth,  // prize picture box
        PictureHeight, //
        MaskLeft,      // first masked byte position
        MaskRight,     // last masked byte position
        MaskChars      // replacement text
    };
    enum class Flag {
        AllowRepeats,
        DisableEffects,
        HideButtons,
        RowMode,
        MaskEnabled,
        MusicOn // the background tune plays while the entries roll (on until switched off)
    };

    explicit PrizeSettings(QObject* parent = nullptr);

    // level is 1..8.
    QByteArray levelField(int level, LevelField field) const;
    void setLevelField(int level, LevelField field, const QByteArray& value);
    QByteArray name(int level) const { return levelField(level, LevelField::Name); }
    QByteArray quota(int level) const { return levelField(level, LevelField::Quota); }
    QByteArray perDraw(int level) const { return levelField(level, LevelField::PerDraw); }

    // The level (1..8) whose name equals text, the first in level order; 0 for none. An empty
    // text names no level.
    int firstLevelNamed(const QByteArray& text) const;
    // The names of the levels that exist for the draw (non-empty names), in level order.
    QList<QByteArray> offeredNames() const;

    // Designated winners: slot 0 is the level's last winner, 1 the second to last, 2 the third
    // to last. Empty means none.
    QByteArray designated(int level, int slot) const;
    void setDesignated(int level, int slot, const QByteArray& entry);

    QByteArray option(Option option) const;
    void setOption(Option option, const QByteArray& value);

    bool flag(Flag flag) const;
    void setFlag(Flag flag, bool value);

  signals:
    // Emitted after any value changed, so views can follow the model.
    void changed();

  private:
    struct Level {
        QByteArray name;
        QByteArray quota;
        QByteArray perDraw;
        std::array<QByteArray, 3> designated;
    };
    std::array<Level, kLevels> m_levels;
    std::array<QByteArray, 7> m_options;
    std::array<bool, 6> m_flags{false, false, false, false, false, true};
};
