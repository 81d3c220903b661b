/*
 * Keeps a flat list of pointers to the core's notifications and answers the views from them. A
 * refill tags each listed object with its map key, type and time stamp, and the later steps lean
 * on these tags: the roles read them, a read request picks its signal and key by them, and the
 * message lookup uses the type to tell a system code from a user's name. Texts are looked up and
 * filled whenever they are read, so no translated text is stored. The model never deletes the
 * objects; they must stay alive until the next refill replaces the rows.
 */
#include "rtnotificationsmodel.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

using database::realtime::objects::rt_object_notify_t;

namespace {

// These two words are both the tag written on each object and the values the notification filter
// compares with its own literals, so a change here has to be made there too.
const char* const typeSystem = "system";
const char* const typeUser = "user";
// The format has no zone and no fraction of a second: the text is read as local time, and a text
// with anything more or less gives an invalid QDateTime.
const QString dateTimeFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");

// What the migration notice (6001) names: the version of this program and
// the product family it configures.
const QString applicationVersion = QStringLiteral("1.0.22");
const QString productFamily = QStringLiteral("KNX Quillon");

// Puts values into the text's place markers, the first value into the
// lowest-numbered marker and so on, as a chain of QString::arg calls would,
// but in one pass: the values come from the core, and one value holding "%2"
// must not be filled by the next. Surplus values are dropped, unfilled
// markers stay.
QString fillMarkers(const QString& text, const QStringList& values)
{
    // One or two digits, as many as there are: "%12" is marker 12, not marker 1 followed by a 2.
    static const QRegularExpression marker(QStringLiteral("%(\\d\\d?)"));
    QList<int> numbers;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const int number = it.next().captured(1).toInt();
        if (!numbers.contains(number))
            numbers.append(number);
    }
    if (numbers.isEmpty() || values.isEmpty())
        return text;
    // Values go by rank, not by the marker's own number: a text with %2 and %5 and the values a
    // and b gets a for %2 and b for %5. A marker that occurs twice was collected once, so both
    // places show the same value.
    std::sort(numbers.begin(), numbers.end());
    QHash<int, QString> valueOf;
    for (int i = 0; i < numbers.size() && i < values.size(); ++i)
        valueOf.insert(numbers.at(i), values.at(i));

    QString filled;
    int done = 0;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const auto value = valueOf.constFind(match.captured(1).toInt());
        // Because done stays where it is, the unfilled marker is copied as plain text with the
        // next piece or with the tail.
        if (value == valueOf.cend())
            continue;
        filled += text.midRef(done, match.capturedStart() - done);
        filled += *value;
        done = match.capturedEnd();
    }
    filled += text.midRef(done);
    return filled;
}

} // namespace

RtNotificationsModel::RtNotificationsModel(QObject* parent) : QAbstractListModel(parent) { }

RtNotificationsModel::RtNotificationsModel(
    const rt_notify_map& system, const rt_notify_map& user, QObject* parent)
    : QAbstractListModel(parent)
{
    setNotifications(system, user);
}

int RtNotificationsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QHash<int, QByteArray> RtNotificationsModel::roleNames() const
{
    return {
        { NAME, "name" },
        { TYPE, "type" },
        { VERBOSITY, "verbosity" },
        { PARAMS, "params" },
        { MESSAGE, "message" },
        { DATETIME, "datetime" },
        { DATETIMESTRING, "datetimestring" },
        { UNIXTIMESTAMP, "unixtimestamp" },
        { READ, "read" },
    };
}

QVariant RtNotificationsModel::data(const QModelIndex& index, int role) const
{
    // Besides the range, this checks that the index belongs to this model, so the row lookup below
    // cannot run past the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const rt_object_notify_t* notification = m_rows.at(index.row());
    switch (role) {
    case NAME:
        return notification->getName();
    case TYPE:
        return notification->property("type");
    case VERBOSITY:
        return notification->getVerbosity();
    case MESSAGE:
        return getLocalizedMessage(notification);
    case DATETIME:
        return QDateTime::fromString(notification->getDatetime(), dateTimeFormat);
    case DATETIMESTRING:
        return notification->getDatetime();
    case UNIXTIMESTAMP:
        return notification->property("unixtimestamp").toULongLong();
    case READ:
        return notification->getRead();
    default:
        // PARAMS included: views read the parameters from the object itself.
        return {};
    }
}

bool RtNotificationsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A view may hand back an index it kept from before the last refill,
    // which can point past the list now.
    if (role != READ || !index.isValid() || index.model() != this || index.row() >= m_rows.size())
        return false;
    requestRead(m_rows.at(index.row()), value.toBool());
    return true;
}

void RtNotificationsModel::setNotifications(const rt_notify_map& system, const rt_notify_map& user)
{
    // The objects are tagged inside the reset, so a view that reads again after its end finds the
    // tags in place. Indexes kept from before are no longer valid.
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(system.size() + user.size());
    const auto take = [this](const rt_notify_map& map, const char* type) {
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            // A list entry read from a null JSON value is no notification.
            if (!it.value())
                continue;
            // With the key on the object, a read request can later name the notification without
            // the map, in exactly the text the core used.
            it.value()->setProperty("key", it.key());
            it.value()->setProperty("type", QString::fromLatin1(type));
            // The stamp is the key read as a number; a key that is not a number gives 0 and so
            // sorts as the oldest.
            it.value()->setProperty("unixtimestamp", it.key().toULongLong());
            m_rows.append(it.value());
        }
    };
    // The order matters beyond this list: the filter keeps the source order for equal stamps, so a
    // system notification stands before a user one of the same time.
    take(system, typeSystem);
    take(user, typeUser);
    endResetModel();
}

void RtNotificationsModel::markAllRead()
{
    // Sends one signal for each row rather than one for the whole list, so fifty rows mean fifty
    // requests.
    for (const rt_object_notify_t* notification : qAsConst(m_rows))
        requestRead(notification, true);
}

// Chooses the signal by the type tag, because keys are only looked up within one of the two maps.
// An object without a known tag sends nothing.
void RtNotificationsModel::requestRead(const rt_object_notify_t* notification, bool read)
{
    const QString type = notification->property("type").toString();
    const QString key = notification->property("key").toString();
    if (type == QLatin1String(typeSystem))
        emit rtSystemNotificationSetRead(key, read);
    else if (type == QLatin1String(typeUser))
        emit rtUserNotificationSetRead(key, read);
}

// Being static, this also works for an object that is in no list, but without the "system" tag it
// shows the message as raised, even if the name is a known code.
QString RtNotificationsModel::getLocalizedMessage(const rt_object_notify_t* notification)
{
    if (!notification)
        return QString();
    QString text = notification->getMessage();
    QStringList values;
    // Only the core's own notifications carry a code in their name; a user
    // notification's name is the definition's and never selects a text.
    if (notification->property("type").toString() == QLatin1String(typeSystem)) {
        // A name that is not a number gives 0, which has no text of its own, so the raised message
        // stays.
        const int code = notification->getName().toInt();
        const QString known = systemText(code);
        if (!known.isNull()) {
            text = known;
            // The two fixed values go in front of the notification's arguments and take %1 and %2,
            // which moves the arguments to %3 and %4. With the arguments 3 and 4 the notice names
            // version 1.0.22, reads "(3->4)" and ends with the KNX Quillon configuration tool.
            if (code == 6001)
                values << applicationVersion << productFamily;
        }
    }
    values += notification->getArgs();
    return fillMarkers(text, values);
}

// Each text stands as a literal inside its own tr call, since the translation tools collect
// literals only. The second argument is part of the lookup key: changing even one letter of it
// loses the existing translation. It also lets codes with the same English text, such as 1017 and
// 4001, be translated separately.
QString RtNotificationsModel::systemText(int code)
{
    switch (code) {
    case 1001:
        return tr(
            "KNX Interface with address %1 of type %2 not available. Please check your driver configuration.",
            "Error code 1001: Driver KNX interface with address not found description");
    case 1002:
        return tr("KNX datapoint %1 not found", "Error code 1002: KNX datapoint not found description");
    case 1003:
        return tr("KNX bus not connected: %1", "Error code 1003: KNX bus disconnected description");
    case 1004:
        return tr("KNX driver access port terminated",
            "Error code 1004: KNX driver access port terminated description");
    case 1005:
        return tr("Invalid KNX address configured in driver: %1",
            "Error code 1005: Invalid KNX address description");
    case 1006:
        return tr("KNX interface opening error with %1 address",
            "Error code 1006: KNX Interface opening error description");
    case 1007:
        return tr("No KNX interface found", "Error code 1007: No KNX interface found description");
    case 1016:
        return tr("Unable to write to the bus %1", "Error code 1016: Unable to write to the bus description");
    case 1017:
        // The core's arguments must come in marker order: 5 and 4 read "version 5 higher than
        // supported version 4". With only one argument, "%2" stays visible.
        return tr("Database major version %1 higher than supported version %2, please update application",
            "Error code 1017: Database major version higher than suported version description");
    case 1018:
        return tr(
            "Unable to load configuration", "Error code 1018: unable to load configuration description");
    case 1019:
        return tr("Database migration error, unable to load configuration",
            "Error code 1019: database migration error description");
    case 1020:
        return tr("Write KNX parameter memory successful",
            "Error code 1020: Write KNX user parameters succesful description");
    case 1021:
        return tr("Write KNX parameter memory failed! Please try again",
            "Error code 1021: Write KNX user parameters failed description");
    case 4001:
        return tr("Database major version %1 higher than supported version %2, please update application",
            "Error code 4001: Database major version higher than suported version description");
    case 4002:
        return tr(
            "Unable to load configuration", "Error code 4002: unable to load configuration description");
    case 4003:
        return tr("Database migration error, unable to load configuration",
            "Error code 4003: database migration error description");
    case 5001:
        return tr("Loop detected in rule %1", "Error code 5001: Rule loop detected description");
    case 6001:
        // The markers do not stand in numeric order here; only their numbers decide which value
        // they get, so a translation may move them freely but must keep the numbers.
        return tr("With this version \"%1\" the data structure has changed (%3->%4).\n The data has been "
                  "converted. "
                  "Please update your %2 configuration tool",
            "Info code 6001: database migration done description (on panel only)");
    case 8001:
        return tr("Loop detected in sequence %1", "Error code 8001: Sequence loop detected description");
    default:
        // Null, not merely empty, is what tells the caller that the code has no text.
        return QString();
    }
}
