#pragma once

#include "datamodels_global.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace datamodels {

// Deletes the objects on the event loop's return, as deleteLater() would, but
// with one posted event for all of them: a list of thousands of rows released
// one deleteLater() each wakes the event loop thousands of times. An object
// deleted in between (by its parent, say) is skipped.
DATAMODELS_EXPORT void deleteAllLater(QList<QPointer<QObject>> objects);

template <typename Container> void deleteAllLater(const Container& objects)
{
    QList<QPointer<QObject>> guarded;
    guarded.reserve(int(objects.size()));
    for (auto* object : objects)
        guarded.append(object);
    deleteAllLater(std::move(guarded));
}

} // namespace datamodels
