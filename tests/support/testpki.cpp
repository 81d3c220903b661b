#include "testpki.h"

#include <QFile>
#include <QProcess>

namespace {

const char* const opensslConfig = R"(
[ req ]
distinguished_name = dn
prompt = no
[ dn ]
CN = unused
[ authority ]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
[ ca ]
default_ca = test_ca
[ test_ca ]
database = index.txt
new_certs_dir = .
serial = serial.txt
default_md = sha256
policy = any_name
unique_subject = no
email_in_dn = no
[ any_name ]
commonName = supplied
)";

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool TestPki::create(QString* error)
{
    if (!dir_.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    if (!writeFile(path("pki.cnf"), opensslConfig) || !writeFile(path("index.txt"), {})
        || !writeFile(path("serial.txt"), "1000\n")) {
        *error = QStringLiteral("cannot write the openssl set-up");
        return false;
    }
    const QString loopback = QStringLiteral("IP:127.0.0.1,DNS:localhost");
    const QStringList current = { "-days", "2" };
    const bool made = makeAuthority("ca", "Nimbrel Test CA", error)
        && makeAuthority("stranger", "Stranger Test CA", error)
        && makeServer(fileName(Identity::Loopback), "ca", loopback, current, error)
        && makeServer(fileName(Identity::OtherHost), "ca", "DNS:cloud.example.org", current, error)
        && makeServer(fileName(Identity::Expired), "ca", loopback,
            { "-startdate", "200101000000Z", "-enddate", "210101000000Z" }, error)
        && makeServer(fileName(Identity::NotYetValid), "ca", loopback,
            { "-startdate", "400101000000Z", "-enddate", "410101000000Z" }, error)
        && makeServer(fileName(Identity::UnknownCa), "stranger", loopback, current, error)
        && makeServer(
            fileName(Identity::Serial), "ca", "DNS:panel.example.org", current, error, panelSerial());
    if (!made)
        return false;
    caPem_ = readFile(path("ca.crt"));
    for (Identity identity : { Identity::Loopback, Identity::OtherHost, Identity::Expired,
             Identity::NotYetValid, Identity::UnknownCa, Identity::Serial }) {
        if (certificate(identity).isNull() || key(identity).isNull()) {
            *error = QStringLiteral("Qt cannot read ") + fileName(identity);
            return false;
        }
    }
    return true;
}

QSslCertificate TestPki::certificate(Identity identity) const
{
    return QSslCertificate(readFile(path(fileName(identity) + ".crt")), QSsl::Pem);
}

QSslKey TestPki::key(Identity identity) const
{
    return QSslKey(readFile(path(fileName(identity) + ".key")), QSsl::Ec, QSsl::Pem);
}

QString TestPki::fileName(Identity identity)
{
    switch (identity) {
    case Identity::Loopback:
        return QStringLiteral("loopback");
    case Identity::OtherHost:
        return QStringLiteral("otherhost");
    case Identity::Expired:
        return QStringLiteral("expired");
    case Identity::NotYetValid:
        return QStringLiteral("notyetvalid");
    case Identity::UnknownCa:
        return QStringLiteral("unknownca");
    case Identity::Serial:
        return QStringLiteral("serial");
    }
    return {};
}

bool TestPki::run(const QStringList& arguments, QString* error) const
{
    QProcess openssl;
    openssl.setWorkingDirectory(dir_.path());
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        *error = QStringLiteral("openssl ") + arguments.join(' ') + QStringLiteral(": ")
            + QString::fromLocal8Bit(openssl.readAll()) + openssl.errorString();
        return false;
    }
    return true;
}

bool TestPki::makeAuthority(const QString& name, const QString& commonName, QString* error) const
{
    return run({ "req", "-config", "pki.cnf", "-x509", "-newkey", "ec", "-pkeyopt",
                   "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", name + ".key", "-out", name + ".crt",
                   "-days", "2", "-subj", "/CN=" + commonName, "-extensions", "authority" },
        error);
}

bool TestPki::makeServer(const QString& name, const QString& authority, const QString& subjectAltName,
    const QStringList& validity, QString* error, const QString& commonName) const
{
    const QByteArray extensions = "basicConstraints = CA:FALSE\n"
                                  "keyUsage = critical,digitalSignature\n"
                                  "extendedKeyUsage = serverAuth\n"
                                  "subjectAltName = "
        + subjectAltName.toLatin1() + "\n";
    if (!writeFile(path(name + ".ext"), extensions)) {
        *error = QStringLiteral("cannot write ") + name + QStringLiteral(".ext");
        return false;
    }
    return run({ "req", "-config", "pki.cnf", "-new", "-newkey", "ec", "-pkeyopt",
                   "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", name + ".key", "-out", name + ".csr",
                   "-subj", "/CN=" + (commonName.isEmpty() ? name : commonName) },
               error)
        && run(QStringList { "ca", "-config", "pki.cnf", "-batch", "-notext", "-cert", authority + ".crt",
                   "-keyfile", authority + ".key", "-in", name + ".csr", "-out", name + ".crt", "-extfile",
                   name + ".ext" }
                + validity,
            error);
}
