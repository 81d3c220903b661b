/*
 * Holds five values about a device, four texts and a list of rooms, behind properties that QML and
 * the meta-object system can read and write. Each setter simply assigns, without comparing or
 * checking. As no property has a NOTIFY signal, a QML binding isn't evaluated again after a write,
 * so a reader has to fetch the value anew.
 */
#pragma once

#include "storecore/stores_global.h"

#include <QObject>
#include <QString>
#include <QStringList>

// What the ETS project says about the selected device, kept per device in
// "device_info.json". Nothing shows it, so it announces no changes.
class STORES_EXPORT EtsInfo : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString location READ getLocation WRITE setLocation)
    Q_PROPERTY(QString address READ getAddress WRITE setAddress)
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(QString project READ getProject WRITE setProject)
    Q_PROPERTY(QStringList rooms READ getRooms WRITE setRooms)

public:
    // Being invokable, the constructor can also be reached through the meta-object
    // (QMetaObject::newInstance).
    Q_INVOKABLE explicit EtsInfo(QObject* parent = nullptr);

    QString getLocation() const { return m_location; }
    void setLocation(const QString& location) { m_location = location; }
    QString getAddress() const { return m_address; }
    void setAddress(const QString& address) { m_address = address; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString getProject() const { return m_project; }
    void setProject(const QString& project) { m_project = project; }
    QStringList getRooms() const { return m_rooms; }
    void setRooms(const QStringList& rooms) { m_rooms = rooms; }

private:
    QString m_location;
    QString m_address;
    QString m_name;
    QString m_project;
    QStringList m_rooms;
};
