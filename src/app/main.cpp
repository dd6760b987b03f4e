#include "app/ui/app.h"
#include "platform/event_folder.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QString error;
    const auto folder = EventFolder::fromArguments(QApplication::arguments(),
                                                   QCoreApplication::applicationDirPath(), &error);
    if (!folder) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    App::prepareApplication();
    App sortilo(*folder);
    sortilo.start();
    return QApplication::exec();
}
