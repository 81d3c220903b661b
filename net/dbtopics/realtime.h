#pragma once

// The core's realtime database channel with its request topic and its status topic.

#include <QString>

const QString DB_TOPIC_REALTIME = QStringLiteral("DB/realtime");
const QString DB_TOPIC_REALTIME_REQUEST = QStringLiteral("request/") + DB_TOPIC_REALTIME;
const QString DB_TOPIC_REALTIME_STATUS = QStringLiteral("status/") + DB_TOPIC_REALTIME;
