#pragma once

#include "results/cell_table.h"
#include "results/xlsx_values.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

// The rows of a worksheet's XML, fed a chunk at a time as the part is unpacked, so that a
// sheet of a million rows never has to sit in memory as XML.
class XlsxSheetParser {
  public:
    XlsxSheetParser(CellTable& table, const QStringList& sharedStrings,
                    const std::vector<xlsx_values::NumberKind>& styleKinds, bool date1904);

    // False when the XML is broken; error() says where.
    bool feed(QByteArrayView chunk);
    // After the last chunk: false when the document is incomplete.
    bool finish();
    QString error() const { return m_error; }

  private:
    void startElement();
    void endElement();
    void startRow();
    void startCell();
    void endCell();
    QString cellText() const;

    CellTable& m_table;
    const QStringList& m_shared;
    const std::vector<xlsx_values::NumberKind>& m_styleKinds;
    bool m_date1904;
    QXmlStreamReader m_reader;
    QString m_error;

    int m_rowColumns = 0; // cells already in the current row
    int m_column = 0;     // the current cell's column
    QString m_type;       // the current cell's "t"
    int m_style = 0;      // the current cell's "s"
    QString m_value;      // its <v>, or the text of its inline string
    bool m_capture = false;
    int m_phoneticDepth = 0; // inside <rPh>: reading aids, not part of the text
};

// "AB12" -> column 27 (0-based) and row 11 (0-based); -1 for a missing part.
struct CellReference {
    int row = -1;
    int column = -1;
};
CellReference parseCellReference(QStringView reference);
