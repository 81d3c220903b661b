#pragma once

// The words that name the sections of the core's data and its bus drivers.
// Each including file holds its own copy (internal linkage); they are built
// before main and never written, so any thread may read them.

#include <QString>

const QString TOPIC_NAME_FORWARD_BRIDGE_LOCAL = QStringLiteral("forward-bridge/local");
const QString TOPIC_NAME_COMMAND = QStringLiteral("command");
const QString TOPIC_NAME_NOTIFICATION = QStringLiteral("notification");
const QString TOPIC_NAME_GENERAL = QStringLiteral("general");
const QString TOPIC_NAME_ASTRONOMICAL = QStringLiteral("astronomical");
const QString TOPIC_NAME_SYSTEM = QStringLiteral("system");
const QString TOPIC_NAME_ITEMS = QStringLiteral("items");
const QString TOPIC_NAME_ELEMENTS = QStringLiteral("elements");
const QString TOPIC_NAME_VERSIONS = QStringLiteral("versions");
const QString TOPIC_NAME_INFORMATION = QStringLiteral("information");
const QString TOPIC_NAME_SMARTBUTTON = QStringLiteral("smartbutton");
const QString TOPIC_NAME_STORAGE = QStringLiteral("storage");
const QString TOPIC_NAME_NOTIFY = QStringLiteral("notify");
const QString TOPIC_NAME_SCHEDULERS = QStringLiteral("schedulers");
const QString TOPIC_NAME_SCENARY = QStringLiteral("scenary");
const QString TOPIC_NAME_RULES = QStringLiteral("rules");
const QString TOPIC_NAME_DRIVERS = QStringLiteral("drivers");
const QString TOPIC_NAME_INSTALLATION = QStringLiteral("installation");
const QString TOPIC_NAME_CONNECTIONS = QStringLiteral("connections");
const QString TOPIC_NAME_USERS = QStringLiteral("users");
const QString TOPIC_NAME_PRESENCESIMULATION = QStringLiteral("presencesimulation");
// Composed from this file's own copy above, which is therefore defined first.
const QString TOPIC_NAME_DRIVER_INTERNAL = TOPIC_NAME_DRIVERS + QStringLiteral("/driver_internal");
const QString TOPIC_NAME_DRIVER_KNX = TOPIC_NAME_DRIVERS + QStringLiteral("/driver_knx");
const QString TOPIC_NAME_DRIVER_BAOS = TOPIC_NAME_DRIVERS + QStringLiteral("/driver_baos");
const QString TOPIC_NAME_DRIVER_CLOCK = TOPIC_NAME_DRIVERS + QStringLiteral("/driver_clock");
