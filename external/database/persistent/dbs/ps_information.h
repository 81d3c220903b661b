#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QString>

namespace database {
namespace persistent {
namespace dbs {

// The "information" section: how to reach the installer of the panel; the
// core keeps it and the program only passes it on.
class DATABASE_EXPORT ps_information_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, address, Address)
    DB_PROPERTY(QString, company, Company)
    DB_PROPERTY(QString, email, Email)
    DB_PROPERTY(QString, image, Image)
    DB_PROPERTY(QString, phone, Phone)
    DB_PROPERTY(QString, site, Site)
    DB_PROPERTY(QString, support, Support)

public:
    Q_INVOKABLE explicit ps_information_t(QObject* parent = nullptr);
};

} // namespace dbs
} // namespace persistent
} // namespace database
