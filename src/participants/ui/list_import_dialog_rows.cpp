#include "participants/ui/list_import_dialog.h"
#include "spreadsheet/titles_row.h"

#include <QBrush>
#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QSpinBox>
#include <QTableWidget>

// The rows of the dialog's source table: which one holds the column titles (found, or chosen
// by the organiser), the rows above it that give no entries, and the hidden rows.

QWidget* ListImportDialog::buildTitlesRow(QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    m_header = new QCheckBox(QStringLiteral("标题行：第"), line);
    m_header->setObjectName(QStringLiteral("headerCheck"));
    m_titlesRow = new QSpinBox(line);
    m_titlesRow->setObjectName(QStringLiteral("titlesRowChoice"));
    m_titlesRow->setMinimum(1);
    layout->addWidget(m_header);
    layout->addWidget(m_titlesRow);
    layout->addWidget(new QLabel(QStringLiteral("行（其上的行不导入）"), line));
    layout->addStretch(1);
    const auto changed = [this] {
        m_titlesRow->setEnabled(m_header->isChecked());
        if (m_filling)
            return;
        refreshColumnTitles();
        refreshPreview();
    };
    connect(m_header, &QCheckBox::toggled, this, changed);
    connect(m_titlesRow, &QSpinBox::valueChanged, this, changed);
    return line;
}

// The row found to hold the titles, within the rows the table shows.
void ListImportDialog::fillTitlesRow() {
    const bool filling = std::exchange(m_filling, true);
    const int rows = std::max(1, std::min(m_read.table.rowCount(), kPreviewRows));
    m_titlesRow->setMaximum(rows);
    m_titlesRow->setValue(std::clamp(titles_row::find(m_read.table) + 1, 1, rows));
    m_titlesRow->setEnabled(m_header->isChecked());
    m_filling = filling;
}

int ListImportDialog::titlesRow() const {
    return m_header->isChecked() ? m_titlesRow->value() - 1 : -1;
}

// The titles row in bold; the rows above it, and hidden rows when they are skipped, grey.
void ListImportDialog::markRows() {
    const int titles = titlesRow();
    const bool skipHidden = !m_skipHidden->isHidden() && m_skipHidden->isChecked();
    const QBrush grey = palette().brush(QPalette::Disabled, QPalette::Text);
    const QBrush normal = palette().brush(QPalette::Active, QPalette::Text);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const bool hidden = m_read.table.notes().isHidden(row);
        const bool left = row < titles || (hidden && skipHidden);
        for (int column = 0; column < m_table->columnCount(); ++column) {
            QTableWidgetItem* cell = m_table->item(row, column);
            if (!cell)
                continue;
            QFont font = cell->font();
            font.setBold(row == titles);
            font.setItalic(hidden);
            cell->setFont(font);
            cell->setForeground(left ? grey : normal);
        }
        if (!m_table->verticalHeaderItem(row))
            m_table->setVerticalHeaderItem(row, new QTableWidgetItem);
        m_table->verticalHeaderItem(row)->setText(hidden ? QStringLiteral("%1（隐藏）").arg(row + 1)
                                                         : QString::number(row + 1));
    }
}
