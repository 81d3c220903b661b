#include "deferreddelete.h"

namespace datamodels {
namespace {

class DeferredBatch : public QObject
{
public:
    explicit DeferredBatch(QList<QPointer<QObject>> objects)
        : m_objects(std::move(objects))
    {
    }
    ~DeferredBatch() override
    {
        for (const QPointer<QObject>& object : qAsConst(m_objects))
            delete object.data();
    }

private:
    QList<QPointer<QObject>> m_objects;
};

} // namespace

void deleteAllLater(QList<QPointer<QObject>> objects)
{
    if (objects.isEmpty())
        return;
    (new DeferredBatch(std::move(objects)))->deleteLater();
}

} // namespace datamodels
