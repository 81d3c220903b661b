/*
 * Lists driver entries as rows and passes reads and writes by role on to the entries. The vector
 * m_entries is the only state, and append, remove and clear change it between Qt's begin and end
 * calls so that views stay in step. Row numbers given by QML are checked with hasRow, while data
 * relies on checkIndex.
 */
#include "drivermodel.h"

#include "drivermodelelement.h"
#include "storecore/storepattern.h"

#include <QDebug>

DriverModel::DriverModel(DriverStore*) : QAbstractListModel(nullptr) { }

DriverModel::~DriverModel() = default;

int DriverModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QHash<int, QByteArray> DriverModel::roleNames() const
{
    return {
        { ROLE_NAME, "driver_name" },
        { ROLE_KEY, "driver_key" },
        { ROLE_TYPE, "driver_type" },
        { ROLE_DESCRIPTION, "driver_description" },
        { ROLE_INTERFACE, "driver_interface" },
        { ROLE_ENABLED, "driver_enabled" },
        { ROLE_INFO, "driver_info" },
        { ROLE_INSTANCE, "driver_instance" },
    };
}

QVariant DriverModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    DriverModelElement* entry = m_entries.at(index.row());
    if (!entry)
        return {};
    switch (role) {
    case ROLE_NAME:
        return entry->getDriver_name();
    case ROLE_KEY:
        return entry->getDriver_key();
    case ROLE_TYPE:
        return entry->getDriver_type();
    case ROLE_DESCRIPTION:
        return entry->getDriver_description();
    case ROLE_INTERFACE:
        return entry->getDriver_interface();
    case ROLE_ENABLED:
        return entry->getDriver_enabled();
    case ROLE_INFO:
        return entry->getDriver_info();
    case ROLE_INSTANCE:
        // Wrapping an object pointer in a variant needs the complete class, which is why
        // drivermodelelement.h is included here while the header only declares the name.
        return QVariant::fromValue(entry);
    default:
        // Unknown roles read as an empty text; Qt's typed item roles (size hint,
        // font, colours) stay empty values, since a text is no size or font.
        return role == Qt::DisplayRole || role >= Qt::UserRole ? QVariant(QString()) : QVariant();
    }
}

DriverModel* DriverModel::createObject() const
{
    return stores::keptFromQml(new DriverModel());
}

void DriverModel::append(DriverModelElement* driver)
{
    if (!driver)
        return;
    // The old size is the new row's number: with three entries the next one becomes row 3.
    const int row = m_entries.size();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(driver);
    endInsertRows();
}

bool DriverModel::remove(int index)
{
    if (!hasRow(index))
        return false;
    qInfo().noquote() << QStringLiteral("REMOVE AT: %1").arg(index);
    beginRemoveRows(QModelIndex(), index, index);
    // Has to come before removeAt, after which the same index would name the following entry or
    // none.
    stores::releaseLater(m_entries.at(index));
    m_entries.removeAt(index);
    endRemoveRows();
    return true;
}

DriverModelElement* DriverModel::get(int index) const
{
    return hasRow(index) ? stores::keptFromQml(m_entries.at(index)) : nullptr;
}

void DriverModel::set(int index, const QVariant& value, int role)
{
    // The name found for the role is the property written below: role 262 leads to
    // "driver_enabled".
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        qCritical().noquote() << QStringLiteral("No role available for index %1").arg(role);
        return;
    }
    if (!hasRow(index))
        return;
    m_entries.at(index)->setProperty(name.constData(), value);
    emit dataChanged(this->index(index), this->index(index), { role });
}

void DriverModel::clear()
{
    // With no entries the last row would be 0 - 1 = -1, a range that beginRemoveRows does not
    // accept.
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_entries.size() - 1);
    for (DriverModelElement* entry : qAsConst(m_entries))
        stores::releaseLater(entry);
    m_entries.clear();
    endRemoveRows();
}

void DriverModel::updateDriver(int index)
{
    if (!hasRow(index))
        return;
    // Reports all eight named roles, for an entry that was changed directly and not through set.
    emit dataChanged(this->index(index), this->index(index), roleNames().keys().toVector());
}
