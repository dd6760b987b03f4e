/*
 * Builds the import dialog's widgets, fills them from the read table, and keeps the column list,
 * titles row, row marks and entry preview in step as the operator changes choices. The constructor
 * builds the layout, guesses the header tick and calls fillFromSource, which runs again whenever
 * another sheet is read. While m_filling is set, widget change signals leave the preview alone, so
 * a refill rebuilds it once at the end. choice() gathers the ticked columns in list order and the
 * checkbox states into the list_import::Choice the caller reads after acceptance.
 */
#include "participants/ui/list_import_dialog.h"

#include "spreadsheet/titles_row.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Words that title a column of a participant list, in the row found to hold the titles.
bool looksLikeTitles(const CellTable& table) {
    const int row = titles_row::find(table);
    static const QStringList words{"姓名", "名字", "名称", "电话", "手机",  "工号", "编号",
                                   "部门", "序号", "号码", "name", "phone", "id"};
    // Only the first 20 columns of the found row are looked at; a cell counts when its trimmed,
    // lower-cased text contains any word, so "员工姓名" matches through "姓名" and "Name" through
    // "name".
    for (int column = 0; column < std::min(table.columnCount(), 20); ++column) {
        const QString cell = table.cell(row, column).trimmed().toString().toLower();
        for (const QString& word : words) {
            if (cell.contains(word))
                return true;
        }
    }
    return false;
}

// The column an entry most likely starts from: the one titled as the names, else the first.
int nameColumn(const CellTable& table, int titlesRow) {
    // The titlesRow >= 0 test sits in the loop condition, so without a titles row the loop ends at
    // once and column 0 is returned; titles here are matched as they stand, without trimming.
    for (int column = 0; titlesRow >= 0 && column < table.columnCount(); ++column) {
        const QStringView title = table.cell(titlesRow, column);
        if (title.contains(u"姓名") || title.contains(u"名字"))
            return column;
    }
    return 0;
}

} // namespace

ListImportDialog::ListImportDialog(table_reader::Outcome read, const QString& fileName,
                                   SheetReader readSheet, QWidget* parent)
    : QDialog(parent), m_read(std::move(read)), m_readSheet(std::move(readSheet)) {
    setObjectName(QStringLiteral("listImportDialog"));
    setWindowTitle(QStringLiteral("导入参与名单 - %1").arg(fileName));
    buildLayout();
    // The header guess is set before fillFromSource so the titles row, the guessed name column and
    // the first preview already follow it.
    m_header->setChecked(looksLikeTitles(m_read.table));
    fillFromSource();
    resize(960, 640);
}

ListImportDialog::~ListImportDialog() = default;

void ListImportDialog::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("importSummary"));
    layout->addWidget(m_summary);
    auto* middle = new QHBoxLayout;
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("sourceTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    middle->addWidget(m_table, 3);
    middle->addWidget(buildChoices(), 2);
    layout->addLayout(middle, 1);
    auto* buttons = new QDialogButtonBox(this);
    // The import button triggers accept(); refreshPreview enables it only while at least one
    // column is ticked and the preview holds an entry.
    m_import = buttons->addButton(QStringLiteral("导入…"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("importButton"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QWidget* ListImportDialog::buildChoices() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_sheet = new QComboBox(panel);
    m_sheet->setObjectName(QStringLiteral("sheetChoice"));
    m_sheet->addItems(m_read.sheetNames);
    m_sheet->setCurrentIndex(m_read.sheetIndex);
    // The sheet choice is shown only for workbooks; activated fires on the operator's choice only,
    // so chooseSheet resetting the index on failure does not call chooseSheet again.
    m_sheet->setVisible(m_read.format == table_reader::Format::Xlsx);
    connect(m_sheet, &QComboBox::activated, this, &ListImportDialog::chooseSheet);
    layout->addWidget(m_sheet);
    layout->addWidget(buildTitlesRow(panel));
    m_skipHidden = new QCheckBox(QStringLiteral("跳过隐藏的行"), panel);
    m_skipHidden->setObjectName(QStringLiteral("skipHiddenCheck"));
    // This handler has no m_filling guard of its own; when fillFromSource sets the tick, markRows
    // runs but refreshPreview returns at once.
    connect(m_skipHidden, &QCheckBox::toggled, this, [this] {
        markRows();
        refreshPreview();
    });
    layout->addWidget(m_skipHidden);
    layout->addWidget(
        new QLabel(QStringLiteral("组成条目的列（勾选，按顺序用空格连接）："), panel));
    m_columns = new QListWidget(panel);
    m_columns->setObjectName(QStringLiteral("columnList"));
    // Dragging changes the join order, which fires rowsMoved; itemChanged covers ticking and
    // unticking, and also text changes, which refreshColumnTitles shields with m_filling.
    m_columns->setDragDropMode(QAbstractItemView::InternalMove);
    connect(m_columns, &QListWidget::itemChanged, this, [this] { refreshPreview(); });
    connect(m_columns->model(), &QAbstractItemModel::rowsMoved, this, [this] { refreshPreview(); });
    layout->addWidget(m_columns, 1);
    auto* moves = new QHBoxLayout;
    // Up moves the current column one place toward the top (step -1), down one place toward the
    // bottom (step +1).
    for (const auto& [name, text, step] :
         {std::tuple{"columnUp", "上移", -1}, std::tuple{"columnDown", "下移", 1}}) {
        auto* button = new QPushButton(QString::fromUtf8(text), panel);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this,
                [this, step = step] { moveCurrentColumn(step); });
        moves->addWidget(button);
    }
    layout->addLayout(moves);
    m_unique = new QCheckBox(QStringLiteral("重复的条目只保留第一条"), panel);
    m_unique->setObjectName(QStringLiteral("uniqueCheck"));
    // A spreadsheet's repeated row is one person listed twice; a hand-made text list may
    // repeat a line on purpose (two tickets), so there repeats stay unless chosen otherwise.
    m_unique->setChecked(m_read.format != table_reader::Format::Text);
    layout->addWidget(m_unique);
    m_previewTitle = new QLabel(panel);
    layout->addWidget(m_previewTitle);
    m_preview = new QListWidget(panel);
    m_preview->setObjectName(QStringLiteral("entryPreview"));
    layout->addWidget(m_preview, 1);
    return panel;
}

void ListImportDialog::fillFromSource() {
    m_filling = true;
    const SheetNotes& notes = m_read.table.notes();
    QString summary = QStringLiteral("格式：%1　　共 %2 行、%3 列")
                          .arg(table_reader::describe(m_read))
                          .arg(m_read.table.rowCount())
                          .arg(m_read.table.columnCount());
    if (!notes.hiddenRows.empty())
        summary += QStringLiteral("　　隐藏的行：%1").arg(notes.hiddenRows.size());
    if (!notes.formulasWithoutResult.empty())
        summary += QStringLiteral("　　没有保存结果的公式：%1 个单元格")
                       .arg(notes.formulasWithoutResult.size());
    m_summary->setText(summary);
    // The hidden-rows tick shows only when the sheet has hidden rows and starts ticked when the
    // notes report rows filtered out; choice() and markRows ignore it while it is hidden.
    m_skipHidden->setVisible(!notes.hiddenRows.empty());
    m_skipHidden->setChecked(notes.anyFilteredOut());
    fillSourceTable();
    fillTitlesRow();
    // The titles row is filled first because nameColumn reads titlesRow(); the list then starts
    // with that one column ticked, e.g. index 2 when the titles row's third cell reads "姓名".
    fillColumnList({nameColumn(m_read.table, titlesRow())});
    m_filling = false;
    refreshColumnTitles();
    refreshPreview();
}

void ListImportDialog::fillSourceTable() {
    const CellTable& source = m_read.table;
    // Only the first kPreviewRows rows are put into the widget: a 5000-row file shows rows 1 to
    // 100 while the summary still counts 5000.
    const int rows = std::min(source.rowCount(), kPreviewRows);
    m_table->clear();
    m_table->setRowCount(rows);
    m_table->setColumnCount(source.columnCount());
    QStringList titles;
    for (int column = 0; column < source.columnCount(); ++column)
        titles << list_import::columnName(column);
    m_table->setHorizontalHeaderLabels(titles);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < source.columnCount(); ++column)
            m_table->setItem(row, column,
                             new QTableWidgetItem(source.cell(row, column).toString()));
    }
    m_table->resizeColumnsToContents();
}

void ListImportDialog::fillColumnList(const QList<int>& checked) {
    m_columns->clear();
    // At least one item is listed even for a table without columns, so setCurrentRow(0) always has
    // a row to select.
    for (int column = 0; column < std::max(m_read.table.columnCount(), 1); ++column) {
        auto* item = new QListWidgetItem(m_columns);
        // The source column index rides on the item, so it follows the item when it is dragged or
        // moved and choice() reads columns from it, not from list positions.
        item->setData(Qt::UserRole, column);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                       Qt::ItemIsDragEnabled);
        item->setCheckState(checked.contains(column) ? Qt::Checked : Qt::Unchecked);
    }
    m_columns->setCurrentRow(0);
}

// "列2：姓名" with a header row, "列2：郑伟" (the first value) without one.
void ListImportDialog::refreshColumnTitles() {
    // m_filling is forced on because each setText fires itemChanged; the previous value is
    // restored so this call also works inside fillFromSource.
    const bool filling = std::exchange(m_filling, true);
    // The probe asks columnTitles for one column at a time, with the current header tick and
    // titles row.
    list_import::Choice probe{{}, m_header->isChecked(), false, titlesRow()};
    for (int i = 0; i < m_columns->count(); ++i) {
        QListWidgetItem* item = m_columns->item(i);
        const int column = item->data(Qt::UserRole).toInt();
        probe.columns = {column};
        const QString title = list_import::columnTitles(m_read.table, probe).value(0);
        const QString sample = m_read.table.cell(0, column).trimmed().toString();
        // Without a header and with a non-empty first cell, the column name is followed by at most
        // 12 characters of that cell, e.g. "（13800001111…）".
        item->setText(
            m_header->isChecked() || sample.isEmpty()
                ? (title == list_import::columnName(column)
                       ? title
                       : QStringLiteral("%1：%2").arg(list_import::columnName(column), title))
                : QStringLiteral("%1（%2…）")
                      .arg(list_import::columnName(column), sample.left(12)));
    }
    // The header tick and titles row also decide which rows are bold or grey, so the marks are
    // redrawn with the titles.
    markRows();
    m_filling = filling;
}

void ListImportDialog::refreshPreview() {
    if (m_filling)
        return;
    const list_import::Choice current = choice();
    // The preview asks for at most kPreviewRows entries; with no column ticked it stays empty and
    // the import button is disabled.
    const QStringList entries =
        current.columns.isEmpty()
            ? QStringList()
            : list_import::previewEntries(m_read.table, current, kPreviewRows);
    m_preview->clear();
    m_preview->addItems(entries);
    m_previewTitle->setText(
        QStringLiteral("条目预览（%1）：")
            .arg(list_import::columnTitles(m_read.table, current).join(QStringLiteral(" + "))));
    m_import->setEnabled(!current.columns.isEmpty() && !entries.isEmpty());
}

void ListImportDialog::moveCurrentColumn(int step) {
    const int row = m_columns->currentRow();
    const int target = row + step;
    // Nothing happens without a current row or when the first item would move up or the last down.
    if (row < 0 || target < 0 || target >= m_columns->count())
        return;
    // takeItem and insertItem keep the item's tick and column index; they remove and insert rather
    // than move, so rowsMoved does not fire and the preview is refreshed here.
    QListWidgetItem* item = m_columns->takeItem(row);
    m_columns->insertItem(target, item);
    m_columns->setCurrentRow(target);
    refreshPreview();
}

void ListImportDialog::chooseSheet(int index) {
    // Choosing the sheet already shown, or having no reader, does nothing.
    if (index == m_read.sheetIndex || !m_readSheet)
        return;
    if (std::optional<table_reader::Outcome> read = m_readSheet(index)) {
        // The new sheet replaces the old outcome and everything is refilled, so column ticks and
        // order reset to the guessed name column.
        m_read = std::move(*read);
        m_header->setChecked(looksLikeTitles(m_read.table));
        fillFromSource();
    } else {
        // On cancel or failure the choice returns to the sheet still shown.
        m_sheet->setCurrentIndex(m_read.sheetIndex);
    }
}

list_import::Choice ListImportDialog::choice() const {
    list_import::Choice chosen;
    for (int i = 0; i < m_columns->count(); ++i) {
        const QListWidgetItem* item = m_columns->item(i);
        if (item->checkState() == Qt::Checked)
            chosen.columns.append(item->data(Qt::UserRole).toInt());
    }
    chosen.header = m_header->isChecked();
    chosen.titlesRow = titlesRow();
    // isHidden rather than isVisible, so the tick counts correctly before the dialog is shown.
    chosen.skipHidden = !m_skipHidden->isHidden() && m_skipHidden->isChecked();
    chosen.keepFirstOnly = m_unique->isChecked();
    return chosen;
}
