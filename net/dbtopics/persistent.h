#pragma once

// The core's persistent database channel with its request topic and its status topic.

#include <QString>

const QString DB_TOPIC_PERSISTENT = QStringLiteral("DB/persistent");
const QString DB_TOPIC_PERSISTENT_REQUEST = QStringLiteral("request/") + DB_TOPIC_PERSISTENT;
const QString DB_TOPIC_PERSISTENT_STATUS = QStringLiteral("status/") + DB_TOPIC_PERSISTENT;
