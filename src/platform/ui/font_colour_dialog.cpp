/*
 * Builds a font-and-colour dialog. Qt's font panel is embedded as a plain child widget, and a
 * swatch button opens the colour chooser. setChoice shows a stored choice on the installed face
 * that stands in for it. It also remembers both the offered choice and the panel's resulting font.
 * choice() compares against these two values, so a substituted face survives an unchanged confirm.
 * Call setChoice before exec when there is a current choice; without it, choice() always builds a
 * new FontChoice from the panel.
 */
#include "platform/ui/font_colour_dialog.h"

#include "platform/ui/colorref.h"
#include "platform/ui/font_choice.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The installed face and style that draw this font: the panel lists only installed faces, so
// a designed face such as 宋体 is found through the face that stands in for it.
QFont shownFont(const QFont& font) {
    // QFontInfo reports the face the font system actually matched, not the requested family.
    const QFontInfo shown(font);
    QFont result(shown.family());
    result.setStyleName(shown.styleName());
    // The requested point size is kept when set, otherwise the size QFontInfo resolved.
    result.setPointSize(font.pointSize() > 0 ? font.pointSize() : shown.pointSize());
    result.setUnderline(font.underline());
    result.setStrikeOut(font.strikeOut());
    return result;
}

} // namespace

FontColourDialog::FontColourDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("字体"));
    setWindowModality(Qt::ApplicationModal);

    m_fonts = new QFontDialog(this);
    // The Qt::Widget flag makes the font dialog a child widget placed in this layout instead of
    // its own window. Its own buttons are hidden in favour of the OK and Cancel below. The
    // embedding relies on the non-native panel.
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);

    m_swatch = new QPushButton(this);
    m_swatch->setObjectName(QStringLiteral("fontColourSwatch"));
    m_swatch->setIconSize(QSize(48, 16));
    connect(m_swatch, &QPushButton::clicked, this, &FontColourDialog::pickColour);

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("颜色："), this));
    colourRow->addWidget(m_swatch);
    colourRow->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
    // Draws the swatch for the default black, so the button shows a colour before setChoice.
    setColour(m_colour);
}

void FontColourDialog::setColour(const QColor& colour) {
    m_colour = colour;
    QPixmap sample(48, 16);
    sample.fill(colour);
    m_swatch->setIcon(QIcon(sample));
    m_swatch->setText(colour.name().toUpper());
}

void FontColourDialog::pickColour() {
    // An invalid colour means the chooser was cancelled; the current colour stays.
    const QColor chosen = QColorDialog::getColor(m_colour, this, QStringLiteral("颜色"));
    if (chosen.isValid())
        setColour(chosen);
}

void FontColourDialog::setChoice(const FontChoice& current) {
    // Starting from a default QFont means only the choice's face, size and styles shape what the
    // panel shows.
    m_fonts->setCurrentFont(shownFont(fontWithChoice(QFont(), current)));
    setColour(colourFromColorref(current.colour));
    m_offered = current;
    // Read back after setCurrentFont, because the panel may settle on a font that differs from the
    // one it was given.
    m_offeredPanel = m_fonts->currentFont();
}

FontChoice FontColourDialog::choice() const {
    const QFont font = m_fonts->currentFont();
    if (m_offered && font == m_offeredPanel && colorrefFromColour(m_colour) == m_offered->colour)
        return *m_offered;
    // Falls back to the rounded fractional size when the panel's font has no integer point size.
    const int points = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
    return fontChoiceOf(font, points, m_colour);
}
