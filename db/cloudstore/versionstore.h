#pragma once

#include "storecore/stores_global.h"

#include <QObject>
#include <QString>

// One version triple. Kept as text, as the files write it; compare the
// fields as numbers.
class STORES_EXPORT VersionInfo : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString major READ getMajor WRITE setMajor)
    Q_PROPERTY(QString minor READ getMinor WRITE setMinor)
    Q_PROPERTY(QString revision READ getRevision WRITE setRevision)

public:
    Q_INVOKABLE explicit VersionInfo(QObject* parent = nullptr);

    QString getMajor() const { return m_major; }
    void setMajor(const QString& major) { m_major = major; }
    QString getMinor() const { return m_minor; }
    void setMinor(const QString& minor) { m_minor = minor; }
    QString getRevision() const { return m_revision; }
    void setRevision(const QString& revision) { m_revision = revision; }

private:
    QString m_major;
    QString m_minor;
    QString m_revision;
};

// The versions of "version.json", and the version section of a whole-project
// export. Each triple is always there: a file that lacks one, or holds null
// for it, reads as an empty triple, so callers never meet a null.
class STORES_EXPORT VersionStore : public QObject
{
    Q_OBJECT

    Q_PROPERTY(VersionInfo* dca READ getDca WRITE setDca)
    Q_PROPERTY(VersionInfo* configurator READ getConfigurator WRITE setConfigurator)
    Q_PROPERTY(VersionInfo* device READ getDevice WRITE setDevice)

public:
    Q_INVOKABLE explicit VersionStore(QObject* parent = nullptr);

    VersionInfo* getDca() const { return m_dca; }
    void setDca(VersionInfo* dca) { replace(m_dca, dca); }
    VersionInfo* getConfigurator() const { return m_configurator; }
    void setConfigurator(VersionInfo* configurator) { replace(m_configurator, configurator); }
    VersionInfo* getDevice() const { return m_device; }
    void setDevice(VersionInfo* device) { replace(m_device, device); }

private:
    // The new triple becomes a child; a replaced own triple is released late,
    // since a view may still hold it.
    void replace(VersionInfo*& slot, VersionInfo* value);

    VersionInfo* m_dca;
    VersionInfo* m_configurator;
    VersionInfo* m_device;
};
