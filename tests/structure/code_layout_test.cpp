#include "source_tree.h"

#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

// How the code is laid out, checked on the source files themselves: logic stays free of widgets,
// subsystems depend one way, files and functions stay small, and features reach menu entries by
// name.
using source_tree::SourceFile;

namespace {

constexpr int kMaxFileLines = 400;
constexpr int kMaxFunctionLines = 60;

QList<SourceFile> allFiles() {
    return source_tree::filesUnder(QStringLiteral("src")) +
           source_tree::filesUnder(QStringLiteral("tests")) +
           source_tree::filesUnder(QStringLiteral("bench"));
}

// A header of Qt's widget library, by name (<QWidget>, <QtWidgets/QMenu>).
bool isWidgetHeader(const QString& include) {
    if (!include.startsWith(u'<'))
        return false;
    const QString name = include.mid(1, include.size() - 2);
    if (name.startsWith(QStringLiteral("QtWidgets")))
        return true;
    return QFileInfo::exists(QStringLiteral(SORTILO_QT_WIDGETS_DIR "/") + name);
}

// Which subsystem includes which, with one including file as the example for each pair.
QMap<QPair<QString, QString>, QString> subsystemIncludes() {
    QMap<QPair<QString, QString>, QString> edges;
    for (const SourceFile& file : source_tree::filesUnder(QStringLiteral("src"))) {
        const QString from = source_tree::subsystemOf(file.path);
        for (const QString& include : source_tree::includesOf(file)) {
            if (include.startsWith(u'<') || !include.contains(u'/'))
                continue;
            const QString to = include.section(u'/', 0, 0);
            if (to != from)
                edges.insert({from, to}, file.path + QStringLiteral(" -> ") + include);
        }
    }
    return edges;
}

} // namespace

TEST(CodeLayoutTest, TheWidgetHeadersAreKnown) {
    EXPECT_TRUE(isWidgetHeader(QStringLiteral("<QWidget>")));
    EXPECT_TRUE(isWidgetHeader(QStringLiteral("<QMenu>")));
    EXPECT_FALSE(isWidgetHeader(QStringLiteral("<QString>")));
    EXPECT_FALSE(isWidgetHeader(QStringLiteral("\"draw/draw_engine.h\"")));
}

TEST(CodeLayoutTest, LogicFilesIncludeNoWidgetAndNoUiHeader) {
    const QList<SourceFile> files = source_tree::filesUnder(QStringLiteral("src"));
    ASSERT_FALSE(files.isEmpty());
    for (const SourceFile& file : files) {
        if (!source_tree::isLogicFile(file.path))
            continue;
        for (const QString& include : source_tree::includesOf(file)) {
            EXPECT_FALSE(isWidgetHeader(include))
                << file.path.toStdString() << " includes " << include.toStdString();
            EXPECT_FALSE(include.contains(QStringLiteral("/ui/")))
                << file.path.toStdString() << " includes " << include.toStdString();
        }
    }
}

TEST(CodeLayoutTest, NoTwoSubsystemsIncludeEachOther) {
    const auto edges = subsystemIncludes();
    ASSERT_FALSE(edges.isEmpty());
    for (auto it = edges.cbegin(); it != edges.cend(); ++it) {
        const QPair<QString, QString> back{it.key().second, it.key().first};
        EXPECT_FALSE(edges.contains(back))
            << it.value().toStdString() << " and " << edges.value(back).toStdString();
    }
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
    for (const SourceFile& file : allFiles()) {
        for (const QString& line : file.lines) {
            EXPECT_FALSE(line.contains(lookupByText) || line.contains(entryByText))
                << file.path.toStdString() << ": " << line.toStdString();
        }
    }
}
