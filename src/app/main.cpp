#include "platform/event_folder.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString error;
    const auto folder =
        EventFolder::fromArguments(app.arguments(), QCoreApplication::applicationDirPath(), &error);
    if (!folder) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    QLabel placeholder(QStringLiteral("SortiloVer4.8"));
    placeholder.show();
    return app.exec();
}
