#pragma once

#include "../topiclink_global.h"

#include <QMetaType>
#include <QString>

namespace comunication {
namespace utility {

// A received protocol topic split into its levels:
//     [bridge/]local/<installation>/<sender>/<destination>/<command...>
// Only topics of the configured installation parse; everything else is
// reported through ok/isValid() and keeps nothing but the text in getTopic().
//
// The installation id is process-wide: the engine sets it when it is built
// (setInstallationId) and every parse on any thread reads it.
class TOPICLINK_EXPORT topic_t
{
public:
    // An empty topic that parsed nothing.
    topic_t();
    // Parses topic; *ok (when given) tells whether it is a protocol topic of
    // the configured installation. An unknown topic is logged at Error.
    explicit topic_t(const QString& topic, bool* ok = nullptr);

    bool isValid() const { return valid; }
    QString getBridge() const { return bridge; }
    QString getScope() const { return scope; }
    QString getInstallation() const { return installation; }
    QString getSender() const { return sender; }
    QString getDestination() const { return destination; }
    // Everything after the destination level, "/" included.
    QString getCommand() const { return command; }
    // The whole text as received.
    QString getTopic() const { return topic; }

    // The command from its first level equal to `level` on ("status" gives
    // status/DB/persistent/DB for .../all/status/DB/persistent/DB); the whole
    // topic when no command level is `level`. Levels are compared whole, so a
    // sender such as server@statusbox never cuts the topic short.
    QString getTopicFrom(const QString& level) const;

    // Stores the installation id and rebuilds the pattern; the last call wins
    // for the whole process. Special characters in the id match literally.
    static void setInstallationId(const QString& id);
    static QString getInstallationId();
    // The QRegExp pattern (syntax RegExp, case-sensitive, whole text) in force.
    static QString getPattern();
    static int getMinLevels();
    static QString getPatternChars();

private:
    bool valid = false;
    QString bridge;
    QString scope;
    QString installation;
    QString sender;
    QString destination;
    QString command;
    QString topic;
};

} // namespace utility
} // namespace comunication

Q_DECLARE_METATYPE(comunication::utility::topic_t)
