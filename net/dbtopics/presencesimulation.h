#pragma once

// The core's presencesimulation database channel with its request topic and its status topic.

#include <QString>

const QString DB_TOPIC_PRESENCESIMULATION = QStringLiteral("DB/presencesimulation");
const QString DB_TOPIC_PRESENCESIMULATION_REQUEST = QStringLiteral("request/") + DB_TOPIC_PRESENCESIMULATION;
const QString DB_TOPIC_PRESENCESIMULATION_STATUS = QStringLiteral("status/") + DB_TOPIC_PRESENCESIMULATION;
