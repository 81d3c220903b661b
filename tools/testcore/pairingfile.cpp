#include "pairingfile.h"

#include "testcoreoptions.h"

#include <brokercfg/brokercfg.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace testcore {

namespace {

const QString CONF_FOLDER = QStringLiteral("conf");
const QString PAIRING_FILE = QStringLiteral("comunication.json");

// The device's folder, as the program finds it: a real folder directly in the
// configuration folder, never a link that leads elsewhere. Made when missing.
QString deviceFolder(const QString& dataFolder, const QString& key, QString* error)
{
    const QString conf = QDir(dataFolder).filePath(CONF_FOLDER);
    if (!QDir().mkpath(conf)) {
        *error = QStringLiteral("cannot make the folder %1").arg(conf);
        return QString();
    }
    const QString canonicalConf = QFileInfo(conf).canonicalFilePath();
    const QString folder = QDir(canonicalConf).filePath(key);
    if (QFileInfo(folder).isSymLink() || (QFileInfo::exists(folder) && !QFileInfo(folder).isDir())) {
        *error = QStringLiteral("%1 is no folder of its own").arg(folder);
        return QString();
    }
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make the folder %1").arg(folder);
        return QString();
    }
    if (QFileInfo(folder).canonicalFilePath() != folder) {
        *error = QStringLiteral("%1 leads outside %2").arg(folder, canonicalConf);
        return QString();
    }
    return folder;
}

} // namespace

QString defaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Velko/Tavodesk"));
}

bool isDeviceKey(const QString& key)
{
    // Not \d: digits of other scripts name no folder of the program.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    return digits.match(key).hasMatch();
}

QString writePairingFile(const options_t& options, QString* error)
{
    if (!isDeviceKey(options.pairKey)) {
        *error = QStringLiteral("the device key \"%1\" is not decimal digits").arg(options.pairKey);
        return QString();
    }
    const QString folder = deviceFolder(options.dataFolder, options.pairKey, error);
    if (folder.isEmpty())
        return QString();

    // The core's own connection, as the client needs it: the same broker,
    // installation and credentials. The program reaches the broker at the
    // address of the device; the host here says where that was.
    QJsonObject config = options.brokerConfig();
    QJsonObject security = config.value(QStringLiteral("security")).toObject();
    if (!options.caFile.isEmpty()) {
        // A relative path would be looked up in the device's folder.
        security.insert(QStringLiteral("ca_file"), QFileInfo(options.caFile).absoluteFilePath());
        config.insert(QStringLiteral("security"), security);
    }
    comunication::config::brokercfg pairing;
    QString reason;
    if (!pairing.deserialize(config, &reason)) {
        *error = QStringLiteral("cannot build the pairing: ") + reason;
        return QString();
    }
    const QString path = QDir(folder).filePath(PAIRING_FILE);
    // The file is replaced, never written through a link to somewhere else.
    if (QFileInfo(path).isSymLink()) {
        *error = QStringLiteral("%1 is a link; it is left as it is").arg(path);
        return QString();
    }
    if (!pairing.writeToFile(path, &reason)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, reason);
        return QString();
    }
    return path;
}

} // namespace testcore
