#pragma once

#include <QCache>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QVector>

class QPainter;

// The winners' entries set as a table and painted fast. An entry's fields (the parts between
// spaces: number, name, ticket) are laid out glyph by glyph, every digit in the width of the
// widest digit, so that numbers line up from one entry to the next. Painting draws ready-made
// pictures of the glyphs (the text over its shadow) instead of rasterising text at every paint:
// the entries change 33 times a second while they roll.
namespace entry_glyphs {

struct Glyph {
    int font = 0;      // index into the Shaper's fonts
    quint32 index = 0; // glyph in that font
    QPointF pen;       // from the field's start on the baseline
};

struct Field {
    QVector<Glyph> glyphs;
    qreal width = 0;
};

struct Entry {
    QVector<Field> fields;
};

// Turns entries into glyphs in one font. Glyphs the font lacks come from the faces Qt falls
// back to, as plain text would.
class Shaper {
  public:
    explicit Shaper(const QFont& font);

    Entry shape(const QString& text);
    const QRawFont& rawFont(int index) const { return m_fonts[index]; }
    // Tells the fonts of all shapers apart (face, size, weight, style).
    quint32 fontKey(int index) const { return m_fontKeys[index]; }
    const QFont& font() const { return m_font; }
    qreal ascent() const { return m_ascent; }
    qreal descent() const { return m_descent; }
    // The space between two fields of an entry.
    qreal fieldGap() const { return m_fieldGap; }

  private:
    bool shapeDirect(const QString& text, Field& field) const;
    void shapeWithFallback(const QString& text, Field& field);
    int fontIndex(const QRawFont& font);

    QFont m_font;
    QVector<QRawFont> m_fonts; // the first is the font's own face
    QVector<quint32> m_fontKeys;
    qreal m_digitWidth = 0;
    qreal m_ascent = 0;
    qreal m_descent = 0;
    qreal m_fieldGap = 0;
};

// Where each field starts when entries are set as a table: after the widest of the fields
// before it, with the gap between.
struct Columns {
    QVector<qreal> starts;
    qreal width = 0; // of the widest entry so set
};
Columns tableColumns(const QVector<Entry>& entries, qreal fieldGap);
// How far an entry set in these columns reaches.
qreal entryWidth(const Entry& entry, const Columns& columns);

// Ready-made glyph pictures in one colour with their shadow, at the screen's pixel density.
class GlyphPainter {
  public:
    GlyphPainter();
    // A change of colour, shadow or density starts afresh.
    void setLook(const QColor& colour, bool shadow, int shadowOffset, qreal devicePixelRatio);
    // A glyph of one of the shaper's fonts with its pen at pen (the widget's coordinates).
    void draw(QPainter& painter, const QRawFont& font, quint32 fontKey, quint32 glyph,
              const QPointF& pen);
    // Where draw() would paint the glyph.
    QRectF inkRect(const QRawFont& font, quint32 fontKey, quint32 glyph, const QPointF& pen);
    void clear() { m_sprites.clear(); }

  private:
    struct Sprite {
        QImage image;
        QPointF offset; // from the pen to the picture's top left
    };
    const Sprite* sprite(const QRawFont& font, quint32 fontKey, quint32 glyph);
    QPointF placed(const Sprite& sprite, const QPointF& pen) const;

    static constexpr int kPad = 2;
    QCache<quint64, Sprite> m_sprites;
    QColor m_colour;
    bool m_shadow = true;
    int m_shadowOffset = 1;
    qreal m_dpr = 1;
};

} // namespace entry_glyphs
