/*
 * Checks the project's own source layout by reading its files as text through source_tree and the
 * code map's table through dependency_table. Most checks come in pairs: one test runs a check over
 * the real tree, and another feeds hand-made lines to the same check to show that it catches what
 * it should. codeMapTable reads docs/architecture.md fresh for each test that needs it. The two
 * limits below drive the size tests.
 */
#include "dependency_table.h"
#include "source_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// How the code is laid out, checked on the source files themselves: logic stays free of widgets,
// subsystems include only what the code map's table allows, files and functions stay small, and
// features reach menu entries by name.
using source_tree::SourceFile;

namespace {

// Counted in pieces split on '\n': 400 lines that each end in a line end split into 401 pieces,
// hence the +1 in FilesStaySmall.
constexpr int kMaxFileLines = 400;
// functionsLongerThan counts from the opening line to the closing brace, both included.
constexpr int kMaxFunctionLines = 60;

// The size and menu checks cover src, tests and bench; the include checks look at src only.
QList<SourceFile> allFiles() {
    return source_tree::filesUnder(QStringLiteral("src")) +
           source_tree::filesUnder(QStringLiteral("tests")) +
           source_tree::filesUnder(QStringLiteral("bench"));
}

// A header of Qt's widget library, by name (<QWidget>, <QtWidgets/QMenu>).
bool isWidgetHeader(const QString& include) {
    // Quoted includes are project headers and never count.
    if (!include.startsWith(u'<'))
        return false;
    // Drops both brackets, assuming the name ends in '>' as includesOf writes it:
    // "<QtWidgets/QMenu>" gives "QtWidgets/QMenu".
    const QString name = include.mid(1, include.size() - 2);
    if (name.startsWith(QStringLiteral("QtWidgets")))
        return true;
    // Otherwise the name counts as a widget header when a file of that name exists in the folder
    // named by SORTILO_QT_WIDGETS_DIR, so "<QMenu>" is found without a list of class names.
    return QFileInfo::exists(QStringLiteral(SORTILO_QT_WIDGETS_DIR "/") + name);
}

dependency_table::Table codeMapTable() {
    QFile codeMap(QStringLiteral(SORTILO_SOURCE_DIR "/docs/architecture.md"));
    // An unreadable code map gives an empty table, which the tests' ASSERTs then report.
    if (!codeMap.open(QIODevice::ReadOnly))
        return {};
    return dependency_table::parse(QString::fromUtf8(codeMap.readAll()).split(u'\n'));
}

// Each direct subfolder of src is a subsystem; files lying directly in src do not appear here.
QStringList subsystemFolders() {
    return QDir(QStringLiteral(SORTILO_SOURCE_DIR "/src"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

TEST(CodeLayoutTest, TheWidgetHeadersAreKnown) {
    EXPECT_TRUE(isWidgetHeader(QStringLiteral("<QWidget>")));
    EXPECT_TRUE(isWidgetHeader(QStringLiteral("<QMenu>")));
    EXPECT_FALSE(isWidgetHeader(QStringLiteral("<QString>")));
    EXPECT_FALSE(isWidgetHeader(QStringLiteral("\"draw/draw_engine.h\"")));
}

// The ASSERT keeps the test from passing with nothing checked when src is not found; ui folders
// and main.cpp are left out through isLogicFile.
TEST(CodeLayoutTest, LogicFilesIncludeNoWidgetAndNoUiHeader) {
    const QList<SourceFile> files = source_tree::filesUnder(QStringLiteral("src"));
    ASSERT_FALSE(files.isEmpty());
    for (const SourceFile& file : files) {
        if (!source_tree::isLogicFile(file.path))
            continue;
        for (const QString& include : source_tree::includesOf(file)) {
            EXPECT_FALSE(isWidgetHeader(include))
                << file.path.toStdString() << " includes " << include.toStdString();
            // Also catches a logic file that includes another subsystem's ui header, such as
            // "draw/ui/x.h".
            EXPECT_FALSE(include.contains(QStringLiteral("/ui/")))
                << file.path.toStdString() << " includes " << include.toStdString();
        }
    }
}

TEST(CodeLayoutTest, EveryIncludeBetweenSubsystemsIsAllowedByTheCodeMap) {
    const dependency_table::Table table = codeMapTable();
    // Stops early with one clear failure when the section was not found, since an empty table
    // would flag every include between subsystems.
    ASSERT_TRUE(table.contains(QStringLiteral("platform")));
    const QStringList forbidden =
        dependency_table::forbiddenIncludes(source_tree::filesUnder(QStringLiteral("src")), table);
    EXPECT_TRUE(forbidden.isEmpty()) << "not in docs/architecture.md's table:\n"
                                     << forbidden.join(u'\n').toStdString();
}

TEST(CodeLayoutTest, TheAllowedIncludesHaveNoCycle) {
    const dependency_table::Table table = codeMapTable();
    ASSERT_FALSE(table.isEmpty());
    // Compared as std::string so that a found cycle is printed in full.
    EXPECT_EQ(dependency_table::cycleIn(table).toStdString(), "");
}

TEST(CodeLayoutTest, EverySubsystemFolderHasARowAndEveryRowAFolder) {
    const dependency_table::Table table = codeMapTable();
    const QStringList folders = subsystemFolders();
    ASSERT_FALSE(folders.isEmpty());
    for (const QString& folder : folders)
        EXPECT_TRUE(table.contains(folder)) << folder.toStdString() << " has no row";
    // Every name a row allows must itself have a row, so a misspelt name in the table fails here.
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        // A row waits for its folder only while the code map says it is to come.
        EXPECT_NE(folders.contains(it.key()), it.value().toCome) << it.key().toStdString();
        for (const QString& allowed : it.value().allowed)
            EXPECT_TRUE(table.contains(allowed))
                << it.key().toStdString() << " -> " << allowed.toStdString();
    }
}

// The first line belongs to the table of subsystems and only marks remote as to come; the row
// under "## Names" is ignored because that heading ends the section; "—" gives platform a row with
// nothing allowed.
TEST(CodeLayoutTest, TheTableCheckFindsWhatTheTableDoesNotAllow) {
    const QStringList codeMap{QStringLiteral("| `src/remote/` | To come: the phone. |"),
                              QStringLiteral("## Allowed includes"),
                              QStringLiteral("| Subsystem | May include |"),
                              QStringLiteral("|---|---|"),
                              QStringLiteral("| `draw` | `config`, `platform` |"),
                              QStringLiteral("| `remote` | `draw`, `platform` |"),
                              QStringLiteral("| `config` | `platform` |"),
                              QStringLiteral("| `platform` | — |"),
                              QStringLiteral("## Names"),
                              QStringLiteral("| `results` | `draw` |")};
    const dependency_table::Table table = dependency_table::parse(codeMap);
    // QMap keys come out sorted, hence this order.
    EXPECT_EQ(table.keys(), (QStringList{"config", "draw", "platform", "remote"}));
    EXPECT_TRUE(table.value(QStringLiteral("remote")).toCome);
    EXPECT_FALSE(table.value(QStringLiteral("draw")).toCome);

    // draw/engine.h is draw's own, config is allowed, <QString> is a library header, so only
    // results/log.h is flagged.
    const source_tree::SourceFile engine{
        QStringLiteral("src/draw/engine.cpp"),
        {QStringLiteral("#include \"draw/engine.h\""), QStringLiteral("#include \"config/keys.h\""),
         QStringLiteral("#include \"results/log.h\""), QStringLiteral("#include <QString>")}};
    // stray has no row, so even an include of platform is flagged.
    const source_tree::SourceFile stray{QStringLiteral("src/stray/a.cpp"),
                                        {QStringLiteral("#include \"platform/files.h\"")}};
    EXPECT_EQ(dependency_table::forbiddenIncludes({engine, stray}, table),
              (QStringList{"src/draw/engine.cpp -> results/log.h",
                           "src/stray/a.cpp -> platform/files.h"}));

    EXPECT_EQ(dependency_table::cycleIn(table).toStdString(), "");
    // Adding config -> draw closes a loop with draw -> config; the walk starts at "config", the
    // first key, so the cycle is reported from there.
    dependency_table::Table ring = table;
    ring[QStringLiteral("config")].allowed << QStringLiteral("draw");
    EXPECT_EQ(dependency_table::cycleIn(ring), QStringLiteral("config -> draw -> config"));
}

TEST(CodeLayoutTest, FilesStaySmall) {
    for (const SourceFile& file : allFiles()) {
        EXPECT_LE(file.lines.size(), kMaxFileLines + 1) // the text ends with a line end
            << file.path.toStdString();
    }
}

TEST(CodeLayoutTest, FunctionsStayShort) {
    for (const SourceFile& file : allFiles()) {
        const QStringList longOnes = source_tree::functionsLongerThan(file, kMaxFunctionLines);
        EXPECT_TRUE(longOnes.isEmpty()) << longOnes.join(u'\n').toStdString();
    }
}

TEST(CodeLayoutTest, TheLengthCheckSeesFunctions) {
    const SourceFile sample{QStringLiteral("sample.cpp"),
                            {QStringLiteral("namespace x {"), QStringLiteral("int f() {"),
                             QStringLiteral("    return 1;"), QStringLiteral("}"),
                             QStringLiteral("} // namespace x")}};
    EXPECT_EQ(source_tree::functionsLongerThan(sample, 3), QStringList());
    EXPECT_EQ(source_tree::functionsLongerThan(sample, 2),
              QStringList(QStringLiteral("sample.cpp:2 (3 lines)")));
}

TEST(CodeLayoutTest, MenuEntriesAreReachedByNameNotByText) {
    // Spelled in two pieces so that this file does not match itself.
    const QString lookupByText = QStringLiteral("menuAc") + QStringLiteral("tion(");
    const QString entryByText = QStringLiteral("find") + QStringLiteral("Entry(");
    // Every line counts, comments included.
    for (const SourceFile& file : allFiles()) {
        for (const QString& line : file.lines) {
            EXPECT_FALSE(line.contains(lookupByText) || line.contains(entryByText))
                << file.path.toStdString() << ": " << line.toStdString();
        }
    }
}
