#pragma once

#include "storecore/stores_global.h"

#include <database/presencesimulation/objects/psi_object_presencesimulation_hour.h>

#include <QAbstractListModel>
#include <QStringList>
#include <QVector>

class PresSimModel;

// The actions the presence simulation recorded in one hour, one row per
// item value, with a readable text naming the element, its function and the
// action. PresSimModel loads it; views only read it.
class STORES_EXPORT PresSimActionModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        ROLE_MINUTE = Qt::UserRole + 1, // 257
        ROLE_ACTION_ID, // 258, the item key
        ROLE_ACTION_VALUE, // 259, the recorded value
        ROLE_ELEMENT_FUNCTION, // 260, always empty
        ROLE_ELEMENT_ID, // 261
        ROLE_ELEMENT_VALUE, // 262, "<element> - <function>: <action>"
    };
    Q_ENUM(Roles)

    // model is the presence-simulation model that loads this one; it is not
    // made the Qt parent.
    explicit PresSimActionModel(PresSimModel* model = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows are the recorded data's; nothing is written through them.
    Q_INVOKABLE void set(int index, const QVariant& value, int role);

    // Rows of the hour's minutes, minutes and items each in their map's
    // (text) order: minute "30" before "5".
    void load(const psi_minutes_map& minutes);
    void clear();

private:
    // (minute key, item key, recorded value)
    QVector<QStringList> m_rows;
};
