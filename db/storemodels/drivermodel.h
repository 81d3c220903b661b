#pragma once

#include "storecore/stores_global.h"

#include <QAbstractListModel>
#include <QVector>

class DriverModelElement;
class DriverStore;

// The driver overview as the driver pages list it: a plain row list of
// DriverModelElement entries, with no key bookkeeping of its own (a key is
// only what an entry says). The driver store refills it whole with clear and
// append; entries keep the Qt parent their creator gave them, and the model
// releases every entry it takes out with deleteLater, since a view may still
// hold one until the event loop runs.
class STORES_EXPORT DriverModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The names of roles 257 to 263 are the entries' property names, so set()
    // writes the entry's own property.
    enum Roles
    {
        ROLE_NAME = Qt::UserRole + 1, // 257
        ROLE_KEY,
        ROLE_TYPE,
        ROLE_DESCRIPTION, // 260
        ROLE_INTERFACE, // 261
        ROLE_ENABLED,
        ROLE_INFO,
        ROLE_INSTANCE, // 264
    };
    Q_ENUM(Roles)

    // The store is not kept; the model has no Qt parent of its own.
    explicit DriverModel(DriverStore* store = nullptr);
    // Leaves the entries to their Qt parents.
    ~DriverModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE DriverModel* createObject() const;
    // A null entry is not listed.
    Q_INVOKABLE void append(DriverModelElement* driver);
    // False, and nothing removed, for a row that does not exist.
    Q_INVOKABLE bool remove(int index);
    Q_INVOKABLE int count() const { return rowCount(); }
    // Null for a row that does not exist.
    Q_INVOKABLE DriverModelElement* get(int index) const;
    Q_INVOKABLE void set(int index, const QVariant& value, int role);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void updateDriver(int index);

private:
    bool hasRow(int row) const { return row >= 0 && row < m_entries.size(); }

    QVector<DriverModelElement*> m_entries;
};
