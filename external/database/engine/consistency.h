#pragma once

#include "../database_global.h"

#include <QObject>
#include <QString>

namespace database {
namespace persistent {
class persistent_t;
}
namespace realtime {
class realtime_t;
}

namespace engine {

// Checks that the project's references hold: the items that elements and
// scenes name, the rooms of the page stack. It reports what it finds step by
// step and changes nothing; repairs are the program's.
class DATABASE_EXPORT persistent_consistency_t : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void run(const persistent::persistent_t& persistent);

signals:
    void onPersistentConsistencyStep(
        int _step, int _numberstep, const QString& _field, const QString& _message);
    // True when a run starts, false when it has ended: an export must not
    // read the project half-way through a check.
    void onPersistentConsistencyInRun(bool _running);
};

// Gives every item and scene of the project its place in the realtime
// database (an empty value, not executing), so that a live value or a scene
// state always has somewhere to go. Realtime entries the project does not
// know are reported, not removed: the project may be the one out of date.
class DATABASE_EXPORT realtime_consistency_t : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void run(const persistent::persistent_t& persistent, realtime::realtime_t& realtime);

signals:
    void onRealtimeConsistencyStep(
        int _step, int _numberstep, const QString& _field, const QString& _message);
};

} // namespace engine
} // namespace database
