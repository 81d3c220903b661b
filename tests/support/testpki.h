#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

// A throw-away certificate authority made with the openssl command, with one
// server identity for every way a TLS peer can be wrong.
class TestPki
{
public:
    enum class Identity
    {
        Loopback, // for 127.0.0.1 and localhost, signed by the test CA
        OtherHost, // for another host name, signed by the test CA
        Expired,
        NotYetValid,
        UnknownCa, // for 127.0.0.1, signed by an authority nobody trusts
        Serial, // subject common name panelSerial(), for another host name, signed by the test CA
    };

    // The serial number a panel's certificate names as its subject.
    static QString panelSerial() { return QStringLiteral("TQ2024000123"); }

    // Makes every key and certificate; on failure returns false and says why.
    bool create(QString* error);

    QByteArray caPem() const { return caPem_; }
    QSslCertificate certificate(Identity identity) const;
    QSslKey key(Identity identity) const;

private:
    bool run(const QStringList& arguments, QString* error) const;
    bool makeAuthority(const QString& name, const QString& commonName, QString* error) const;
    bool makeServer(const QString& name, const QString& authority, const QString& subjectAltName,
        const QStringList& validity, QString* error, const QString& commonName = QString()) const;
    QString path(const QString& file) const { return dir_.filePath(file); }
    static QString fileName(Identity identity);

    QTemporaryDir dir_;
    QByteArray caPem_;
};
