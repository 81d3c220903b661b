#include "pairman.h"

PairMan::PairMan(QObject* parent)
    : QObject(parent)
{
}

PairMan::~PairMan() = default;

void PairMan::generatePairCode(QString)
{
    emit processPairingFailed(PAIRING_ERROR_FAILED_REQUEST_CODE);
}

void PairMan::abortPairing() { }

void PairMan::setConfirmationCodeMaxTries(int tries)
{
    if (tries > 0)
        m_maxTries = tries;
}

void PairMan::sendPairingCode(QString, QString, QString)
{
    emit processPairingCodeResponse(false, {});
}

void PairMan::removeUser(QString name)
{
    emit processError(tr("The user %1 could not be removed.").arg(name), PAIRING_ERROR_FAILED_DELETE_USER);
}
