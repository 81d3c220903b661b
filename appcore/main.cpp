#include <appcore/appcore.h>

#include <QApplication>

int main(int argc, char* argv[])
{
    // The application object lives as long as the process: QML and the
    // worker threads may still reach it while the process ends.
    auto* app = new AppCore;
    const int result = app->exec(argc, argv);
    delete QCoreApplication::instance();
    return result;
}
