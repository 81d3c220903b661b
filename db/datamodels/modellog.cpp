#include "modellog.h"

#include <logs/classlogs.h>

#include <QDebug>

namespace datamodels {
namespace detail {

void reportModelError(QtMsgType type, const char* operation, const QString& message)
{
    const QString function = QString::fromLatin1(operation);
    switch (type) {
    case QtCriticalMsg:
        qCritical().noquote() << message;
        break;
    default:
        qWarning().noquote() << function + QStringLiteral(": ") + message;
        break;
    }
    TLOGF(utility::logs::LOG_ERROR, function, message);
}

} // namespace detail
} // namespace datamodels
