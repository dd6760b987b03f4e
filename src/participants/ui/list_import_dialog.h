#pragma once

#include "participants/list_import.h"
#include "spreadsheet/table_reader.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The import dialog: the first rows of the file as a table; the columns that make an entry
// (one or more, ticked and put in order); whether a row holds the column titles and which
// (found below a merged title and notes, or chosen); the sheet of a workbook; whether hidden
// rows are skipped; whether repeated entries are kept. The entries the choice gives show
// at once as the operator changes it.
class ListImportDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kPreviewRows = 100;

    // readSheet reads another sheet of the workbook (nothing when cancelled or failed).
    using SheetReader = std::function<std::optional<table_reader::Outcome>(int sheet)>;
    ListImportDialog(table_reader::Outcome read, const QString& fileName, SheetReader readSheet,
                     QWidget* parent = nullptr);
    ~ListImportDialog() override;

    list_import::Choice choice() const;
    const table_reader::Outcome& source() const { return m_read; }

  private:
    void buildLayout();
    QWidget* buildChoices();
    void fillFromSource();
    void fillSourceTable();
    void fillColumnList(const QList<int>& checked);
    void refreshColumnTitles();
    void refreshPreview();
    void moveCurrentColumn(int step);
    void chooseSheet(int index);
    QWidget* buildTitlesRow(QWidget* parent);
    void fillTitlesRow();
    int titlesRow() const; // 0-based; -1 without one
    void markRows();

    table_reader::Outcome m_read;
    SheetReader m_readSheet;
    QComboBox* m_sheet = nullptr;
    QCheckBox* m_header = nullptr;
    QCheckBox* m_unique = nullptr;
    QSpinBox* m_titlesRow = nullptr;
    QCheckBox* m_skipHidden = nullptr;
    QListWidget* m_columns = nullptr;
    QTableWidget* m_table = nullptr;
    QListWidget* m_preview = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_previewTitle = nullptr;
    QPushButton* m_import = nullptr;
    bool m_filling = false;
};
