#include <appcore/appcore.h>
#include <appcore/outsidefiles.h>
#include <appcore/winutils.h>

#include <QApplication>

int main(int argc, char* argv[])
{
    // Files named on the command line: this start imports them, or a second
    // start hands them to the running instance (read before Qt takes its own
    // options out of argv).
    const QStringList files = OutsideFiles::fromArguments(argc, argv);
    WinUtils::setHandOverFiles(files);

    // The application object lives as long as the process: QML and the
    // worker threads may still reach it while the process ends.
    auto* app = new AppCore;
    auto* outside = new OutsideFiles(*app, files);
    WinUtils::setFileReceiver([outside](const QString& file) { outside->handOver({ file }); });
    const int result = app->exec(argc, argv);
    delete QCoreApplication::instance();
    return result;
}
