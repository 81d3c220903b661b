/*
 * Supplies the name, icon key and description of connectivity states from one constant table whose
 * row number is the status value. The getters accept any integer and go through textsOf, which
 * sends unknown values to the first row. The list side reuses them by passing the row number as
 * the status, so the rows describe the possible states and do not depend on the current one. Texts
 * are translated at each call, not when the table is built.
 */
#include "connectivitymodel.h"

#include <QCoreApplication>

namespace {

// A source text with its disambiguation comment, as QT_TRANSLATE_NOOP3 gives it.
struct Text
{
    // The two strings together are the lookup key of a translation, so editing either one detaches
    // the existing translations.
    const char* source;
    const char* comment;
};

// A row of kStatusTexts, found by position alone. A new state needs its row at the index of its
// enum value; with fewer rows than CONNECTIVITY_STATUS_COUNT, textsOf would read past the end of
// the table, since it checks against the enum and not the table's size.
struct StatusTexts
{
    const char* icon;
    Text name;
    Text description;
};

// Indexed by ConnectivityStatusEnum; the texts are translated when asked for.
const StatusTexts kStatusTexts[] = {
    { "_ico_connection_unknown",
        QT_TRANSLATE_NOOP3("ConnectivityModel", "UNKNOWN", "Connectivity status name: unknown status"),
        QT_TRANSLATE_NOOP3(
            "ConnectivityModel", "Unknown status", "Connectivity status description: unknown status") },
    { "_ico_connection_offline",
        QT_TRANSLATE_NOOP3("ConnectivityModel", "OFFLINE", "Connectivity status name: offline status"),
        QT_TRANSLATE_NOOP3("ConnectivityModel", "Not possible to establish a connection to the device",
            "Connectivity status description: offline status") },
    { "_ico_connection_offline_prog",
        QT_TRANSLATE_NOOP3("ConnectivityModel", "OFFLINE PROGRAMMING",
            "Connectivity status name: offline programming status"),
        QT_TRANSLATE_NOOP3("ConnectivityModel",
            "Not connecting to the device, changes are stored in local database and can be "
            "synchronized to the device later",
            "Connectivity status description: offline programming status") },
    { "_ico_connection_error",
        QT_TRANSLATE_NOOP3("ConnectivityModel", "ERROR", "Connectivity status name: error status"),
        QT_TRANSLATE_NOOP3("ConnectivityModel", "Error on trying to connect to device",
            "Connectivity status description: error status") },
    { "_ico_connection_trying",
        QT_TRANSLATE_NOOP3(
            "ConnectivityModel", "TRYING TO CONNECT", "Connectivity statusname: trying to connect status"),
        QT_TRANSLATE_NOOP3("ConnectivityModel", "Trying to connect to device",
            "Connectivity status description: trying to connect status") },
    { "_ico_connection_waitserver",
        QT_TRANSLATE_NOOP3("ConnectivityModel", "WAIT FOR CORE SERVICES",
            "Connectivity status name: wait for core services status"),
        QT_TRANSLATE_NOOP3("ConnectivityModel", "Connected to device, waiting for core services",
            "Connectivity status description: wait for core services status") },
    { "_ico_connection_local",
        QT_TRANSLATE_NOOP3(
            "ConnectivityModel", "CONNECTED LOCALLY", "Connectivity status name: local connected status"),
        QT_TRANSLATE_NOOP3("ConnectivityModel", "Connected to device through local network",
            "Connectivity status description: local connected status") },
    { "_ico_connection_offline_demo",
        QT_TRANSLATE_NOOP3("ConnectivityModel", "DEMO MODE", "Connectivity status name: demo status"),
        QT_TRANSLATE_NOOP3("ConnectivityModel",
            "Demo project is shown, App can be used as usual, but changes won't be saved permanently",
            "Connectivity status description: demo status") },
    { "_ico_connection_cloud",
        QT_TRANSLATE_NOOP3(
            "ConnectivityModel", "CONNECTED OVER CLOUD", "Connectivity status name: cloud connected status"),
        QT_TRANSLATE_NOOP3("ConnectivityModel", "Connected to device through cloud",
            "Connectivity status description: cloud connected status") },
    { "_ico_connection_localwithcloud",
        QT_TRANSLATE_NOOP3("ConnectivityModel", "CONNECTED TO THE CLOUD",
            "Connectivity status name: product connected to cloud status"),
        QT_TRANSLATE_NOOP3("ConnectivityModel", "%1 connected to the cloud",
            "Connectivity status description: product connected to cloud status") },
    // Same icon as a plain local connection: the panel is reachable, only its cloud link is down.
    { "_ico_connection_local",
        QT_TRANSLATE_NOOP3("ConnectivityModel", "NOT CONNECTED TO THE CLOUD",
            "Connectivity status name: product not connected to cloud status"),
        QT_TRANSLATE_NOOP3("ConnectivityModel", "%1 not connected to the cloud",
            "Connectivity status description: product not connected to cloud status") },
};

// The product family's name is a brand and is never translated.
const QString kProductFamily = QStringLiteral("KNX Quillon");

// States with a list row: 0 to 7.
constexpr int kListedStates = ConnectivityModel::CONNECTIVITY_STATUS_DEMO_MODE + 1;

// The reference points into the static table and stays valid for the whole run. For example, 9
// gives the tenth row, while -1 and 11 give the row of the unknown state.
const StatusTexts& textsOf(int status)
{
    // 0 fails the lower bound too, but the fallback index is that same row.
    const bool known = status >= ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE
        && status < ConnectivityModel::CONNECTIVITY_STATUS_COUNT;
    return kStatusTexts[known ? status : ConnectivityModel::CONNECTIVITY_STATUS_UNKNOWN];
}

QString translated(const Text& text)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP3 entries; with another name the
    // lookup finds nothing and the English source text comes back.
    return QCoreApplication::translate("ConnectivityModel", text.source, text.comment);
}

} // namespace

ConnectivityModel::ConnectivityModel(QObject* parent) : QAbstractListModel(parent) { }

void ConnectivityModel::setStatus(int status)
{
    // No dataChanged is needed, as no row's content depends on m_status.
    m_status = status;
    emit statusChanged(m_status);
}

QString ConnectivityModel::getStatusIcon(int status) const
{
    // The icon keys in the table are plain ASCII, so Latin-1 reads them unchanged.
    return QString::fromLatin1(textsOf(status).icon);
}

QString ConnectivityModel::getLocalizedStatusDescription(int status) const
{
    const StatusTexts& texts = textsOf(status);
    // The product name is filled in after translation, so a translation may place "%1" wherever
    // its grammar needs it. The test keeps arg from being called on a text without a placeholder,
    // which Qt answers with a warning. Only states 9 and 10 have the placeholder in their source
    // text.
    QString description = translated(texts.description);
    if (description.contains(QLatin1String("%1")))
        description = description.arg(kProductFamily);
    return description;
}

QString ConnectivityModel::getLocalizedStatusName(int status) const
{
    const StatusTexts& texts = textsOf(status);
    return translated(texts.name);
}

int ConnectivityModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is one of its rows and has no children. The top level has 8
    // rows.
    return parent.isValid() ? 0 : kListedStates;
}

QVariant ConnectivityModel::data(const QModelIndex& index, int role) const
{
    // checkIndex by itself accepts an invalid index, hence the separate isValid test. Together
    // they leave only top-level rows 0 to 7 of this model.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case ROLE_NAME:
        // The row doubles as the status value: row 0 is the unknown state and row 7 the demo mode.
        return getLocalizedStatusName(index.row());
    case ROLE_ICON:
        return getStatusIcon(index.row());
    case ROLE_DESCRIPTION:
        return getLocalizedStatusDescription(index.row());
    // Standard roles such as Qt::DisplayRole end here, so a view has to ask for the three named
    // roles.
    default:
        return {};
    }
}

QHash<int, QByteArray> ConnectivityModel::roleNames() const
{
    // Replaces Qt's default names instead of adding to them. Delegates bind to these strings, so a
    // renamed entry breaks them without a compile error.
    return {
        { ROLE_NAME, "name" },
        { ROLE_ICON, "icon" },
        { ROLE_DESCRIPTION, "description" },
    };
}
