/*
 * Moves the project database between JSON and its tree of section objects, and passes change
 * requests for three sections on to base::requestPart. Reading builds a complete second tree first
 * and only then hands its sections over, so a refused JSON leaves this object untouched. In both
 * directions a serializer exception ends here, as a log line and the optional error text.
 */
#include "ps_data.h"

#include "../base/registration.h"
#include "../base/request.h"
#include "../utility/serializer.h"

#include <logs/classlogs.h>

#include <QMetaProperty>

#include <memory>

namespace database {
namespace persistent {

ps_data_t::ps_data_t(QObject* parent) : base::topicbase_t(parent) { }

bool ps_data_t::readJson(const QJsonObject& json, QString* error)
{
    std::unique_ptr<ps_data_t> read;
    try {
        read.reset(utility::serializer().deserialize<ps_data_t*>(json));
    } catch (const QJsonSerializerException& exception) {
        TLOGF(::utility::logs::LOG_WARNING, QStringLiteral("readJson"),
            QStringLiteral("Project database refused: %1").arg(exception.message()));
        if (error)
            *error = exception.message();
        return false;
    }
    // Every property of this class is a section; each moves over whole.
    const QMetaObject& meta = staticMetaObject;
    // Starting at propertyOffset skips the properties inherited from the base classes, such as
    // QObject's objectName, which are not sections.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QVariant section = property.read(read.get());
        // Has to happen before read is destroyed at the return: a QObject deletes its children, so
        // a section still parented to the temporary would go with it.
        section.value<QObject*>()->setParent(this);
        property.write(this, section);
    }
    return true;
}

QJsonObject ps_data_t::toJson(QString* error) const
{
    try {
        return utility::serializer().serializeObject(QVariant::fromValue(const_cast<ps_data_t*>(this)));
    } catch (const QJsonSerializerException& exception) {
        TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("toJson"),
            QStringLiteral("Project database not written: %1").arg(exception.message()));
        if (error)
            *error = exception.message();
        return QJsonObject();
    }
}

namespace {
void registerTypes()
{
    base::registerObjectType<ps_data_t>("ps_data_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ps_data_t::requestSetGeneral(dbs::ps_general_t* general)
{
    return base::requestPart(this, QStringLiteral("general"), general);
}

bool ps_data_t::requestSetSmartButton(dbs::ps_smartbutton_t* smartbutton)
{
    return base::requestPart(this, QStringLiteral("smartbutton"), smartbutton);
}

bool ps_data_t::requestSetPresenceSimulation(dbs::ps_presencesimulation_t* settings)
{
    return base::requestPart(this, QStringLiteral("presencesimulation"), settings);
}

} // namespace persistent
} // namespace database
