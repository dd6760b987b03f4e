#include "platform/ui/font_colour_dialog.h"

#include "platform/ui/colorref.h"
#include "platform/ui/font_choice.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

FontColourDialog::FontColourDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("字体"));
    setWindowModality(Qt::ApplicationModal);

    m_fonts = new QFontDialog(this);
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
    const QColor chosen = QColorDialog::getColor(m_colour, this, QStringLiteral("颜色"));
    if (chosen.isValid())
        setColour(chosen);
}

void FontColourDialog::setChoice(const FontChoice& current) {
    m_fonts->setCurrentFont(fontWithChoice(QFont(), current));
    setColour(colourFromColorref(current.colour));
}

FontChoice FontColourDialog::choice() const {
    const QFont font = m_fonts->currentFont();
    const int points = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
    return fontChoiceOf(font, points, m_colour);
}
