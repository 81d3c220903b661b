#pragma once

#include "keymapmodel.h"
#include "storecore/storepattern.h"

#include <QDebug>
#include <QHash>

// What the KNX and BAOS bus driver models share: the same six roles over a
// store's map of bus drivers, and the departures from the key-map shape
// common to both. A bus driver that leaves through remove() stays with its
// Qt parent (the store) instead of being released: a page may hold it, and
// only a replaced or cleared driver is deleted later. The two models differ
// in the messages they write and where they write them from (reportFailure).
template <class T> class DriverBusModel : public KeyMapModel<T>
{
public:
    enum BusRoles
    {
        BUS_ROLE_ENABLED = Qt::UserRole + 1, // 257
        BUS_ROLE_LOOP,
        BUS_ROLE_TYPE,
        BUS_ROLE_ADDRESS,
        BUS_ROLE_KEY, // 261
        BUS_ROLE_INSTANCE,
    };

    // None of the role names is a property of the bus drivers: set() and
    // setData() leave a dynamic property of that name on the driver.
    QHash<int, QByteArray> roleNames() const override
    {
        return {
            { BUS_ROLE_ENABLED, "driver_enabled" },
            { BUS_ROLE_LOOP, "driver_loop" },
            { BUS_ROLE_TYPE, "driver_type" },
            { BUS_ROLE_ADDRESS, "driver_address" },
            { BUS_ROLE_KEY, "driver_key" },
            { BUS_ROLE_INSTANCE, "driver_instance" },
        };
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        using Check = QAbstractItemModel::CheckIndexOption;
        if (!this->checkIndex(index, Check::IndexIsValid | Check::ParentIsInvalid))
            return {};
        T* driver = this->instanceAt(index.row());
        if (!driver)
            return {};
        switch (role) {
        case BUS_ROLE_ENABLED:
            return driver->getEnabled();
        case BUS_ROLE_LOOP:
            return driver->getInit_loop_interval();
        case BUS_ROLE_TYPE:
            return driver->getType();
        case BUS_ROLE_ADDRESS:
            return driver->getParams() ? driver->getParams()->getAddress() : QString();
        case BUS_ROLE_KEY:
            return this->keyAt(index.row());
        case BUS_ROLE_INSTANCE:
            return QVariant::fromValue(driver);
        default:
            // Unknown roles read as an empty text; Qt's typed item roles (size hint,
            // font, colours) stay empty values, since a text is no size or font.
            return role == Qt::DisplayRole || role >= Qt::UserRole ? QVariant(QString()) : QVariant();
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        const QByteArray name = roleNames().value(role);
        if (name.isEmpty()) {
            qCritical().noquote() << QStringLiteral("No role available for index %1").arg(role);
            return false;
        }
        const QString key = this->keyAt(index.row());
        T* driver = this->instanceByKey(key);
        if (!driver || !index.isValid()) {
            qCritical().noquote() << QStringLiteral("No driver %1 object available for key %2")
                                         .arg(QLatin1String(kindName()), key);
            return false;
        }
        driver->setProperty(name.constData(), value);
        emit this->dataChanged(index, index, { role });
        return true;
    }

    // The key of a new driver; consumed by the call.
    using KeyMapModelBase::getNextId;

    // Appends under key, or under the next free key when key is empty; the
    // key used, or an empty text for a null driver, which is not listed.
    QString append(T* driver, const QString& key)
    {
        if (!driver)
            return QString();
        return this->appendObject(driver, key);
    }

    // The replace step of setDriver: driver takes the key's map entry, a
    // different old driver is released later, and the key's row reports that
    // every role changed.
    void updateData(T* driver, const QString& key)
    {
        T* old = this->instanceByKey(key);
        this->mapInsert(key, driver);
        if (old && old != driver)
            stores::releaseLater(old);
        if (!this->announceKeyChanged(key))
            reportFailure(Failure::KeyNotListed, key);
    }

protected:
    enum class Failure
    {
        // setDriver without a driver
        InvalidDriver,
        // the key is in the map but has no row
        KeyNotListed,
    };

    explicit DriverBusModel() : KeyMapModel<T>(nullptr) { }

    // "knx" or "baos", as the messages name the model.
    virtual const char* kindName() const = 0;
    // Writes the logging-library line of a refusal, from the model's own
    // source file.
    virtual void reportFailure(Failure failure, const QString& key) const = 0;

    // Puts driver under key: a replacement when the key holds a driver, else a
    // new row at the end. Without a driver nothing changes: an empty map entry
    // would be a row every reader must guard against.
    void putDriver(const QString& key, T* driver)
    {
        if (T* old = this->instanceByKey(key)) {
            stores::keepFromQml(old);
            if (!driver) {
                reportFailure(Failure::InvalidDriver, key);
                return;
            }
            updateData(driver, key);
            return;
        }
        if (!driver) {
            reportFailure(Failure::InvalidDriver, key);
            return;
        }
        append(driver, key);
    }

    // Removes the row and its map entry and frees its key; the driver itself
    // stays alive with its Qt parent.
    bool removeKeepingDriver(int index)
    {
        m_keptKey = this->keyAt(index);
        m_keeping = true;
        const bool removed = this->removeAt(index);
        m_keeping = false;
        m_keptKey.clear();
        return removed;
    }

    void setByDriverRole(int index, const QVariant& value, int role)
    {
        const QByteArray name = roleNames().value(role);
        if (name.isEmpty()) {
            qCritical().noquote() << QStringLiteral("No role available for index %1").arg(role);
            return;
        }
        T* driver = this->instanceAt(index);
        if (!driver) {
            qCritical().noquote() << QStringLiteral(
                "Cannot set driver property, since no driver available for key %1")
                                         .arg(this->keyAt(index));
            return;
        }
        driver->setProperty(name.constData(), value);
        emit this->dataChanged(this->index(index), this->index(index), { role });
    }

    // The base class releases whatever object it finds for a removed key;
    // while removeKeepingDriver runs, the removed key shows none, so the
    // driver is not released. Every other key reads as usual, so views and
    // checks looking at the neighbouring rows see no difference.
    QObject* mapObject(const QString& key) const override
    {
        if (m_keeping && key == m_keptKey)
            return nullptr;
        return KeyMapModel<T>::mapObject(key);
    }

private:
    QString m_keptKey;
    bool m_keeping = false;
};
