#pragma once

#include "dbman_global.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class DbMan;

// Small answers for the views that belong to no store: the PIN hash,
// favourite lookup, date arithmetic, localized weekday and rule-type names,
// the smart-button recording state, RGB conversions between the views and
// the project, the permission filter of the settings lists, flag arithmetic.
class DBMAN_EXPORT DbManUtilities : public QObject
{
    Q_OBJECT

public:
    explicit DbManUtilities(DbMan* owner);

    // The PIN hash every stored project relies on (see UserStore::hashPin);
    // empty for a PIN whose digest starts with a zero byte.
    static QString createStringHash(const QString& data);
    // False while no favourites have been read.
    bool isFavorite(const QString& key) const;
    static QDateTime dateTimeAddSeconds(int seconds, const QDateTime& iso_datetime);
    // 1 Monday to 7 Sunday; empty for any other day.
    static QString getLocalizedWeekday(int day);
    static QString getLocalizedEtsImportRuleType(int type);
    static QString getLocalizedSystemPrefix();
    // From the network manager's realtime smart button: not running and no
    // scene while it cannot answer.
    bool isSmartbuttonRecordingRunning() const;
    QString getSmartbuttonRecordingId() const;
    static QString rgb_convertTodbformat(const QString& rgb);
    static QString rgb_convertFromdbformat_to_HexString(const QString& rgb);
    static QStringList rgb_convertFromdbformat_to_DecList(const QString& rgb);
    // A pattern over 16-digit binary permission strings that matches those
    // with 1-digits only where permission (its low 16 bits) has them.
    static QString permissionToRegExString(int permission);
    static int setFlag(int field, int flag, bool value);
    static bool getFlag(int field, int flag);
    // Releases an object a view is done with. The manager and the objects it
    // exposes as properties are refused: the program still uses them.
    bool deletePointer(QObject* ptr);

private:
    DbMan* m_owner;
};
