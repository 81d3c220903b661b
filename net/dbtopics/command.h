#pragma once

// The core's command database channel with its request topic; commands have no status of their own.

#include <QString>

const QString DB_TOPIC_COMMAND = QStringLiteral("DB/command");
const QString DB_TOPIC_COMMAND_REQUEST = QStringLiteral("request/") + DB_TOPIC_COMMAND;
