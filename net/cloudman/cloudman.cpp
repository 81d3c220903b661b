#include "cloudman.h"

CloudMan::CloudMan(QObject* parent)
    : QObject(parent)
{
}

CloudMan::~CloudMan() = default;

void CloudMan::getCloudToken(QString, QString, QString, QString)
{
    emit processCloudTokenFailed(INVALID_TOKENREQUEST);
}
