/*
 * Opens an .xlsx file read-only with libzip and learns the workbook's layout from its XML parts.
 * The root relationships name the workbook part, the workbook's relationships map ids to the
 * shared strings, styles and sheet parts, and the workbook lists its sheets in order along with
 * two flags. All of this happens once inside open, through readWorkbook. Afterwards readPart and
 * streamPart unpack any named part on demand from the archive, which the Zip holder keeps open
 * until the package is destroyed.
 */
#include "spreadsheet/xlsx_package.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <zip.h>

struct XlsxPackage::Zip {
    zip_t* archive = nullptr;
    ~Zip() {
        if (archive)
            zip_discard(archive);
    }
};

namespace {

QString notAWorkbook() {
    return QStringLiteral("这个文件不是有效的 Excel 工作簿（.xlsx）。");
}

// A part named relative to the part that refers to it ("worksheets/sheet1.xml" from
// "xl/workbook.xml"), or from the package root when it starts with "/".
QString resolvePart(const QString& fromPart, const QString& target) {
    // Without a leading slash, the target starts from fromPart's folder: "xl/workbook.xml" gives
    // ["xl"], and "worksheets/sheet1.xml" then makes "xl/worksheets/sheet1.xml". With a leading
    // slash, or with an empty fromPart as for the root relationships, the list starts empty, so
    // "/xl/styles.xml" gives "xl/styles.xml".
    QStringList parts;
    if (!target.startsWith(u'/'))
        parts = fromPart.section(u'/', 0, -2, QString::SectionSkipEmpty)
                    .split(u'/', Qt::SkipEmptyParts);
    for (const QString& piece : target.split(u'/', Qt::SkipEmptyParts)) {
        if (piece == QLatin1String(".."))
            parts.removeLast();
        else if (piece != QLatin1String("."))
            parts.append(piece);
    }
    return parts.join(u'/');
}

// The relationships file of a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
QString relationshipsOf(const QString& part) {
    // A part at the root has no slash, so lastIndexOf gives -1, the left side is empty, and the
    // result is "_rels/name.rels".
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) +
           QStringLiteral(".rels");
}

struct Relationship {
    QString type; // the last word of the type URI: "officeDocument", "worksheet", ...
    QString part;
};

// Maps each Relationship's Id to its type and resolved part. External targets are skipped because
// they name no part inside the zip. A repeated Id keeps the last one read.
QHash<QString, Relationship> parseRelationships(const QByteArray& xml, const QString& fromPart) {
    QHash<QString, Relationship> byId;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (a.value(QLatin1String("TargetMode")) == u"External")
            continue;
        byId.insert(a.value(QLatin1String("Id")).toString(),
                    {a.value(QLatin1String("Type")).toString().section(u'/', -1),
                     resolvePart(fromPart, a.value(QLatin1String("Target")).toString())});
    }
    return byId;
}

// Sheet elements carry the relationship id as a namespaced attribute (r:id), and a plain id with
// no namespace is not taken. An empty view matches no relationship.
QStringView relationshipId(const QXmlStreamAttributes& attributes) {
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty())
            return attribute.value();
    }
    return {};
}

bool isTrue(QStringView value) {
    return value == u"1" || value == u"true";
}

} // namespace

XlsxPackage::XlsxPackage(std::unique_ptr<Zip> zip) : m_zip(std::move(zip)) {}
XlsxPackage::~XlsxPackage() = default;
XlsxPackage::XlsxPackage(XlsxPackage&&) noexcept = default;

// error must point to a string. libzip's missing-file, open and read failures report the path; any
// other open failure, such as a file that is not a zip, gives the not-a-workbook message.
std::unique_ptr<XlsxPackage> XlsxPackage::open(const QString& path, QString* error) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        *error = code == ZIP_ER_NOENT || code == ZIP_ER_OPEN || code == ZIP_ER_READ
                     ? QStringLiteral("无法读取文件：%1").arg(path)
                     : notAWorkbook();
        return nullptr;
    }
    auto zip = std::make_unique<Zip>();
    zip->archive = archive;
    std::unique_ptr<XlsxPackage> package(new XlsxPackage(std::move(zip)));
    if (!package->readWorkbook(error))
        return nullptr;
    return package;
}

bool XlsxPackage::hasPart(const QString& part) const {
    return zip_name_locate(m_zip->archive, part.toUtf8().constData(), 0) >= 0;
}

qint64 XlsxPackage::partSize(const QString& part) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_zip->archive, part.toUtf8().constData(), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        return 0;
    return qint64(stat.size);
}

// Collects every chunk through streamPart. The sink never stops, so error is set only when the
// part is missing or fails to unpack.
QByteArray XlsxPackage::readPart(const QString& part, QString* error) const {
    QByteArray all;
    streamPart(
        part,
        [&all](QByteArrayView chunk, double) {
            all.append(chunk);
            return true;
        },
        error);
    return all;
}

bool XlsxPackage::streamPart(const QString& part, const ChunkSink& sink, QString* error) const {
    const QByteArray name = part.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    zip_file_t* file = nullptr;
    // zip_stat runs first, so a missing part never reaches zip_fopen, and the stat supplies the
    // size that progress is measured against.
    if (zip_stat(m_zip->archive, name.constData(), 0, &stat) == 0)
        file = zip_fopen(m_zip->archive, name.constData(), 0);
    if (!file) {
        *error = QStringLiteral("Excel 工作簿已损坏：缺少或无法解压 %1。").arg(part);
        return false;
    }
    const double total = (stat.valid & ZIP_STAT_SIZE) && stat.size > 0 ? double(stat.size) : 0;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    double done = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0) {
            *error = QStringLiteral("Excel 工作簿已损坏：无法解压 %1。").arg(part);
            ok = false;
            break;
        }
        if (n == 0)
            break;
        done += double(n);
        // When the sink asks to stop, nothing is written to error; callers rely on this to tell a
        // stop from damage.
        if (!sink(QByteArrayView(buffer.constData(), n), total > 0 ? done / total : 0)) {
            ok = false;
            break;
        }
    }
    zip_fclose(file);
    return ok;
}

// error is set to the not-a-workbook message first, so every early false return carries it, and it
// is cleared only on success. readPart failures go to ignored: a missing relationships file just
// leaves the defaults, and an unreadable workbook part yields no sheets, so the call fails.
bool XlsxPackage::readWorkbook(QString* error) {
    *error = notAWorkbook();
    QString ignored;
    const auto root =
        parseRelationships(readPart(QStringLiteral("_rels/.rels"), &ignored), QString());
    // Used when the root relationships are missing or name no officeDocument; if several do, the
    // last one read wins.
    QString workbook = QStringLiteral("xl/workbook.xml");
    for (const Relationship& r : root) {
        if (r.type == QLatin1String("officeDocument"))
            workbook = r.part;
    }
    if (!hasPart(workbook))
        return false;
    const auto rels = parseRelationships(readPart(relationshipsOf(workbook), &ignored), workbook);
    for (const Relationship& r : rels) {
        if (r.type == QLatin1String("sharedStrings"))
            m_sharedStrings = r.part;
        else if (r.type == QLatin1String("styles"))
            m_styles = r.part;
    }
    // Elements are read in document order, so sheets keep the workbook's order. A sheet whose r:id
    // is not among the relationships gets an empty part.
    QXmlStreamReader reader(readPart(workbook, &ignored));
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == u"workbookPr")
            m_date1904 = isTrue(a.value(QLatin1String("date1904")));
        else if (reader.name() == u"calcPr")
            m_recalculate = isTrue(a.value(QLatin1String("fullCalcOnLoad")));
        else if (reader.name() == u"sheet")
            m_sheets.append({a.value(QLatin1String("name")).toString(),
                             rels.value(relationshipId(a).toString()).part});
    }
    if (reader.hasError() || m_sheets.isEmpty())
        return false;
    error->clear();
    return true;
}
