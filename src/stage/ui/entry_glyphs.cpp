/*
 * Turns entry texts into placed glyphs and paints them from per-glyph images. Shaper splits a text
 * into fields at spaces, tabs and ideographic spaces, and shapes each field either with its own
 * font's glyphs or, when that font lacks a character, through QTextLayout with fallback fonts;
 * every glyph records the index of its font in Shaper's font list. tableColumns lines up the
 * fields of many entries in columns as wide as their widest field, and entryWidth measures one
 * entry under those columns. GlyphPainter draws each glyph once, with an optional shadow, into a
 * cached image keyed by font key and glyph index, then copies that image at whole device pixels.
 */
#include "stage/ui/entry_glyphs.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace entry_glyphs {
namespace {

bool isFieldSpace(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x3000);
}

// Runs of separators never yield empty fields: "  Li  Wei " gives "Li" and "Wei", and a text of
// only separators gives none.
QStringList fieldsOf(const QString& text) {
    QStringList fields;
    QString current;
    for (const QChar c : text) {
        if (isFieldSpace(c)) {
            if (!current.isEmpty())
                fields << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        fields << current;
    return fields;
}

// Built from family, style, size in 1/64 pixel, weight and slant; it becomes the high half of
// GlyphPainter's sprite key.
quint32 keyOf(const QRawFont& font) {
    return quint32(qHash(font.familyName()) ^ qHash(font.styleName()) ^
                   qHash(qRound(font.pixelSize() * 64)) ^ (quint32(font.weight()) << 20) ^
                   (quint32(font.style()) << 28));
}

} // namespace

Shaper::Shaper(const QFont& font) : m_font(font) {
    // Registered first, the given font is index 0, which shapeDirect and the metrics below rely
    // on.
    fontIndex(QRawFont::fromFont(font));
    const QRawFont& own = m_fonts.first();
    m_ascent = own.ascent();
    m_descent = own.descent();
    const QList<quint32> digits = own.glyphIndexesForString(QStringLiteral("0123456789"));
    for (const QPointF& advance : own.advancesForGlyphIndexes(digits))
        m_digitWidth = std::max(m_digitWidth, advance.x());
    // Gap between fields: 0.4 of the pixel size, 20 for a 50-pixel font.
    m_fieldGap = std::round(own.pixelSize() * 0.4);
}

// Each distinct font is stored once; m_fontKeys stays parallel to m_fonts.
int Shaper::fontIndex(const QRawFont& font) {
    const auto found = std::find(m_fonts.begin(), m_fonts.end(), font);
    if (found != m_fonts.end())
        return int(found - m_fonts.begin());
    m_fonts << font;
    m_fontKeys << keyOf(font);
    return int(m_fonts.size() - 1);
}

Entry Shaper::shape(const QString& text) {
    Entry entry;
    for (const QString& piece : fieldsOf(text)) {
        Field field;
        if (!shapeDirect(piece, field))
            shapeWithFallback(piece, field);
        entry.fields << field;
    }
    return entry;
}

// The font's own glyphs, one per character: digits take the width of the widest digit and sit
// in its middle.
bool Shaper::shapeDirect(const QString& text, Field& field) const {
    const QRawFont& own = m_fonts.first();
    const QList<quint32> glyphs = own.glyphIndexesForString(text);
    // A surrogate pair gives one glyph for two characters, and glyph 0 marks a missing one; either
    // case goes to the fallback.
    if (glyphs.size() != text.size() || glyphs.contains(0u))
        return false; // surrogates, or characters the face lacks
    const QList<QPointF> advances = own.advancesForGlyphIndexes(glyphs);
    qreal x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const bool digit = text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
        // With a widest digit of 30 and a '1' of 20, the '1' sits 5 in and the next glyph starts
        // 30 on.
        const qreal advance = digit ? m_digitWidth : advances[i].x();
        const qreal inset = digit ? (m_digitWidth - advances[i].x()) / 2 : 0;
        field.glyphs.append({0, glyphs[i], QPointF(x + inset, 0)});
        x += advance;
    }
    field.width = x;
    return true;
}

// Text the face cannot show alone is laid out as a label would lay it out.
void Shaper::shapeWithFallback(const QString& text, Field& field) {
    QTextLayout layout(text, m_font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough that the field never wraps.
    line.setLineWidth(1e6); // one line, however long
    layout.endLayout();
    const qreal baseline = line.ascent();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Fallback fonts join the font list here so their glyphs can refer to them by index.
        const int font = fontIndex(run.rawFont());
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            field.glyphs.append(
                {font, glyphs[i], QPointF(positions[i].x(), positions[i].y() - baseline)});
    }
    field.width = line.naturalTextWidth();
}

// Widths [100, 40] and [80, 60, 20] with gap 10: widest 100, 60, 20; starts 0, 110, 180; width
// 200.
Columns tableColumns(const QVector<Entry>& entries, qreal fieldGap) {
    QVector<qreal> widest;
    for (const Entry& entry : entries) {
        if (widest.size() < entry.fields.size())
            widest.resize(entry.fields.size(), 0);
        for (qsizetype k = 0; k < entry.fields.size(); ++k)
            widest[k] = std::max(widest[k], entry.fields[k].width);
    }
    Columns columns;
    qreal x = 0;
    for (const qreal width : widest) {
        columns.starts << x;
        x += width + fieldGap;
    }
    // No fields in any entry give width 0, not minus the gap.
    columns.width = widest.isEmpty() ? 0 : x - fieldGap;
    return columns;
}

qreal entryWidth(const Entry& entry, const Columns& columns) {
    if (entry.fields.isEmpty())
        return 0;
    const qsizetype last = entry.fields.size() - 1;
    // value() gives 0 when the columns were built for fewer fields than this entry has.
    return columns.starts.value(last) + entry.fields[last].width;
}

GlyphPainter::GlyphPainter() {
    // Costs are image sizes in bytes.
    m_sprites.setMaxCost(48 * 1024 * 1024); // bytes: a few thousand glyphs even on 4K
}

void GlyphPainter::setLook(const QColor& colour, bool shadow, int shadowOffset,
                           qreal devicePixelRatio) {
    if (colour == m_colour && shadow == m_shadow && shadowOffset == m_shadowOffset &&
        devicePixelRatio == m_dpr)
        return;
    m_colour = colour;
    m_shadow = shadow;
    m_shadowOffset = shadowOffset;
    m_dpr = devicePixelRatio;
    // Colour, shadow and pixel ratio are baked into every sprite, so any change discards them all.
    m_sprites.clear();
}

const GlyphPainter::Sprite* GlyphPainter::sprite(const QRawFont& font, quint32 fontKey,
                                                 quint32 glyph) {
    const quint64 key = (quint64(fontKey) << 32) | glyph;
    if (const Sprite* found = m_sprites.object(key))
        return found;
    // Padded on every side, and extended right and down by the shadow offset so the shadow fits.
    const QRectF box = font.boundingRect(glyph).adjusted(-kPad, -kPad, kPad + m_shadowOffset,
                                                         kPad + m_shadowOffset);
    auto* made = new Sprite;
    made->offset = box.topLeft();
    // Never empty, even for a glyph without ink such as a space.
    const QSize pixels(std::max(1, int(std::ceil(box.width() * m_dpr))),
                       std::max(1, int(std::ceil(box.height() * m_dpr))));
    made->image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    made->image.setDevicePixelRatio(m_dpr);
    made->image.fill(Qt::transparent);
    QPainter painter(&made->image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes({glyph});
    if (m_shadow) {
        // The shadow goes first, offset and half transparent, so the glyph is drawn over it.
        run.setPositions({-box.topLeft() + QPointF(m_shadowOffset, m_shadowOffset)});
        painter.setPen(QColor(0, 0, 0, 150));
        painter.drawGlyphRun(QPointF(), run);
    }
    run.setPositions({-box.topLeft()});
    painter.setPen(m_colour);
    painter.drawGlyphRun(QPointF(), run);
    painter.end();
    const qsizetype bytes = made->image.sizeInBytes();
    // Cost clamped to the maximum so that the cache accepts even an oversized sprite; the cache
    // owns it from here.
    m_sprites.insert(key, made, int(std::min<qsizetype>(bytes, m_sprites.maxCost())));
    return m_sprites.object(key);
}

// Whole device pixels: the picture is copied as it is, never resampled.
QPointF GlyphPainter::placed(const Sprite& sprite, const QPointF& pen) const {
    const QPointF at = pen + sprite.offset;
    // At pixel ratio 1.5, x = 10.5 becomes 15.75 device pixels, rounds to 16, and is placed at
    // 10.667.
    return {std::round(at.x() * m_dpr) / m_dpr, std::round(at.y() * m_dpr) / m_dpr};
}

void GlyphPainter::draw(QPainter& painter, const QRawFont& font, quint32 fontKey, quint32 glyph,
                        const QPointF& pen) {
    if (const Sprite* picture = sprite(font, fontKey, glyph))
        painter.drawImage(placed(*picture, pen), picture->image);
}

QRectF GlyphPainter::inkRect(const QRawFont& font, quint32 fontKey, quint32 glyph,
                             const QPointF& pen) {
    const Sprite* picture = sprite(font, fontKey, glyph);
    if (!picture)
        return {};
    // The image's device pixels divided by the ratio give its size in window units, padding
    // included.
    return QRectF(placed(*picture, pen), QSizeF(picture->image.size()) / m_dpr);
}

} // namespace entry_glyphs
