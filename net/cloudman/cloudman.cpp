/*
 * Turns a login into an API token in two steps and ends a request with one signal: the token, or
 * an error code that tells which step failed. Both steps use the same Cloud object, so the token
 * is requested under the login just made.
 */
#include "cloudman.h"

#include <nimbrel/cloud.h>

#include <QDebug>
#include <QJsonObject>

#ifndef TAVODESK_CLOUD_URL
#error "TAVODESK_CLOUD_URL is set by the build"
#endif

CloudMan::CloudMan(QObject* parent) : QObject(parent), m_serviceUrl(defaultServiceUrl()) { }

CloudMan::~CloudMan() = default;

QString CloudMan::defaultServiceUrl()
{
    return QStringLiteral(TAVODESK_CLOUD_URL);
}

void CloudMan::getCloudToken(
    QString username, QString password, QString installationId, QString installationDescription)
{
    qInfo().noquote() << "Requesting a cloud API token for installation " + installationId;
    // A client of its own per request: no login of an earlier request carries over.
    Cloud cloud(username, password, m_serviceUrl, false, false, QStringLiteral("user"), m_caCertificates);
    // False covers a refused login as well as one that was not possible, so INVALID_CREDENTIALS
    // does not prove a wrong password.
    if (!cloud.userLogin(username, password)) {
        qWarning() << "Cloud login refused or not possible; no token requested";
        emit processCloudTokenFailed(INVALID_CREDENTIALS);
        return;
    }
    const QJsonObject result = cloud.generateAPIToken(QJsonObject {
        { QStringLiteral("installation_id"), installationId },
        { QStringLiteral("description"), installationDescription },
    });
    // A missing or non-text "api_token" reads as an empty string, so such an answer counts as a
    // failure.
    const QString token = result.value(QStringLiteral("api_token")).toString();
    if (token.isEmpty()) {
        qWarning() << "The cloud service issued no API token";
        emit processCloudTokenFailed(INVALID_TOKENREQUEST);
        return;
    }
    qInfo() << "The cloud service issued an API token";
    emit processCloudTokenSuccess(token);
}
