/*
 * Shows the current draw's winners in a list, and every result in a four-column table rebuilt by
 * results_table::build from the results log's text. The first cell of each result row carries the
 * level, the entry and whether a forfeit can be recorded, in three item roles. The forfeit button
 * reads them from the selected row and emits forfeitRequested. The button's enabled state follows
 * the selection and is checked again after each rebuild, since the row under the selection may now
 * hold another result.
 */
#include "console/ui/results_panel.h"

#include "platform/text_codec.h"
#include "results/results_table.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Where a result row keeps what a forfeit needs.
constexpr int kLevelRole = Qt::UserRole;
// Distinct roles above Qt::UserRole, so the three values stored on the same item never overwrite
// each other.
constexpr int kEntryRole = Qt::UserRole + 1;
constexpr int kForfeitableRole = Qt::UserRole + 2;

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Selectable so a row can be picked for a forfeit, but never editable.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

ResultsPanel::ResultsPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("本次中奖")));
    m_current = new QListWidget(this);
    m_current->setObjectName(QStringLiteral("consoleCurrentWinners"));
    m_current->setFocusPolicy(Qt::NoFocus);
    m_current->setMaximumHeight(110);
    layout->addWidget(m_current);

    layout->addWidget(new QLabel(QStringLiteral("全部结果")));
    m_results = new QTableWidget(0, 4, this);
    m_results->setObjectName(QStringLiteral("consoleResults"));
    m_results->setHorizontalHeaderLabels({QStringLiteral("奖项"), QStringLiteral("序号"),
                                          QStringLiteral("中奖者"), QStringLiteral("状态")});
    m_results->verticalHeader()->hide();
    m_results->verticalHeader()->setDefaultSectionSize(24);
    m_results->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setSelectionMode(QAbstractItemView::SingleSelection);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_results, 1);

    m_forfeit = new QPushButton(QStringLiteral("所选中奖者放弃领奖…"), this);
    m_forfeit->setObjectName(QStringLiteral("consoleForfeit"));
    m_forfeit->setEnabled(false);
    layout->addWidget(m_forfeit);

    connect(m_results, &QTableWidget::itemSelectionChanged, this,
            &ResultsPanel::updateForfeitButton);
    connect(m_forfeit, &QPushButton::clicked, this, [this] {
        const QTableWidgetItem* first = selectedResult();
        // The role is checked again at click time, so a click acts only on a row that can still be
        // forfeited.
        if (first && first->data(kForfeitableRole).toBool())
            emit forfeitRequested(first->data(kLevelRole).toByteArray(),
                                  first->data(kEntryRole).toByteArray());
    });
}

void ResultsPanel::showCurrentWinners(const QList<QByteArray>& entries) {
    m_current->clear();
    for (const QByteArray& entry : entries)
        m_current->addItem(codec::toUnicode(entry));
}

void ResultsPanel::showResults(const QByteArray& resultsText) {
    // The whole table is rebuilt from the full text on every call.
    const results_table::Table table = results_table::build(resultsText, nullptr);
    // The current row is read before the rebuild; it decides below whether to scroll.
    const int selected = m_results->currentRow();
    m_results->setRowCount(int(table.rows.size()));
    for (int i = 0; i < int(table.rows.size()); ++i) {
        const results_table::Row& row = table.rows[i];
        // Only the first entry of a row is kept; a row with none gives an empty byte array.
        const QByteArray entry = row.entry.value(0);
        auto* level = cell(codec::toUnicode(row.level));
        level->setData(kLevelRole, row.level);
        level->setData(kEntryRole, entry);
        // A row with no level, or one already forfeited, cannot be forfeited, so the button stays
        // disabled for it.
        level->setData(kForfeitableRole, !row.level.isEmpty() && !row.forfeited);
        m_results->setItem(i, 0, level);
        // A number of 0 is left blank.
        m_results->setItem(i, 1, cell(row.number ? QString::number(row.number) : QString()));
        m_results->setItem(i, 2, cell(codec::toUnicode(entry)));
        m_results->setItem(i, 3, cell(row.forfeited ? QStringLiteral("放弃领奖") : QString()));
    }
    // With no current row, or one past the new end, the table jumps to the newest results at the
    // bottom; otherwise it is not scrolled.
    if (selected < 0 || selected >= m_results->rowCount())
        m_results->scrollToBottom();
    updateForfeitButton();
}

const QTableWidgetItem* ResultsPanel::selectedResult() const {
    const QList<QTableWidgetItem*> selected = m_results->selectedItems();
    // Whichever cell of the row is selected, the item from column 0 is returned, since that is
    // where the roles are stored.
    return selected.isEmpty() ? nullptr : m_results->item(selected.first()->row(), 0);
}

void ResultsPanel::updateForfeitButton() {
    const QTableWidgetItem* first = selectedResult();
    m_forfeit->setEnabled(first && first->data(kForfeitableRole).toBool());
}
