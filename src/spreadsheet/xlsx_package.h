#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// An .xlsx file opened as what it is, a zip package of XML parts: which sheets the workbook
// holds, in its order, and where its shared strings and styles are. Parts are found through
// the package's relationship files, as a spreadsheet program finds them.
class XlsxPackage {
  public:
    struct Sheet {
        QString name;
        QString part; // e.g. "xl/worksheets/sheet1.xml"
    };

    ~XlsxPackage();
    XlsxPackage(XlsxPackage&&) noexcept;

    // Nothing, with the reason in error, when the file is no zip package or holds no workbook.
    static std::unique_ptr<XlsxPackage> open(const QString& path, QString* error);

    const QList<Sheet>& sheets() const { return m_sheets; }
    QString sharedStringsPart() const { return m_sharedStrings; }
    QString stylesPart() const { return m_styles; }
    bool uses1904Dates() const { return m_date1904; }
    // The workbook asks to be recalculated when opened: its stored formula results are not
    // to be trusted (programs that write formulas without computing them set this).
    bool recalculatesOnLoad() const { return m_recalculate; }

    bool hasPart(const QString& part) const;
    // The part's unpacked size in bytes; 0 when unknown.
    qint64 partSize(const QString& part) const;
    // The whole part; an empty array with error set when it cannot be read.
    QByteArray readPart(const QString& part, QString* error) const;
    // The part a chunk at a time with the share of it done so far (0..1). The sink returns
    // false to stop; then the answer is false with error empty.
    using ChunkSink = std::function<bool(QByteArrayView chunk, double done)>;
    bool streamPart(const QString& part, const ChunkSink& sink, QString* error) const;

  private:
    struct Zip;
    explicit XlsxPackage(std::unique_ptr<Zip> zip);
    bool readWorkbook(QString* error);

    std::unique_ptr<Zip> m_zip;
    QList<Sheet> m_sheets;
    QString m_sharedStrings;
    QString m_styles;
    bool m_date1904 = false;
    bool m_recalculate = false;
};
