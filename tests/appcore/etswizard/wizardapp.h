#pragma once

// The application object as the ETS wizard's pages use it, with the real
// import behind its ETS members, over a real database manager on the small
// project of the import's tests and a stand-in core. Shared by the wizard's
// tests and its screenshot tool.

#include "etsfixture.h"

#include "../../support/standinwindow.h"

#include <appcore/appcore.h>
#include <datamodels/prefmodel.h>
#include <dbman/dbman.h>
#include <etsimport/etsimport.h>

#include <theme/theme.h>

#include <QJsonDocument>
#include <QMetaObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>

// What the pages use of the application object: the real import itself, whose
// signals carry the names the application object's do, under the
// application object's member names, and the dialogs recorded so that a test
// can answer them.
class WizardApp : public EtsImport
{
    Q_OBJECT
    Q_PROPERTY(PrefModel* etsImportSetDptModel READ etsImportSetDptModel CONSTANT)
    Q_PROPERTY(QVariantList dialogs READ dialogs NOTIFY dialogsChanged)
    Q_PROPERTY(QVariantList fileDialogs READ fileDialogs NOTIFY fileDialogsChanged)
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
    Q_PROPERTY(bool isBrandDevice READ isFalse CONSTANT)
    Q_PROPERTY(bool isBrandClient READ isFalse CONSTANT)

public:
    WizardApp(DbMan* db, QObject* parent)
        : EtsImport(db, [this] { return &m_rows; }, parent)
        , m_db(db)
    {
        connect(db, &DbMan::etsImportDone, this, &EtsImport::onDbManDone);
        connect(this, &EtsImport::errorDialog, this, [this](const QString& text, const QString& description) {
            dlgBox(text, description, 0, AppCore::MSG_BUTTONS_OK, 0, false);
        });
        reset();
    }

    PrefModel* etsImportSetDptModel() { return &m_rows; }
    QVariantList dialogs() const { return m_dialogs; }
    QVariantList fileDialogs() const { return m_fileDialogs; }
    QStringList calls() const { return m_calls; }
    bool isFalse() const { return false; }

    Q_INVOKABLE void etsImportStart(QVariantMap conf) { record("start"), start(conf); }
    Q_INVOKABLE void etsImportApplyUpdates() { record("applyUpdates"), applyUpdates(); }
    Q_INVOKABLE void etsImportApplyRules() { record("applyRules"), applyRules(); }
    Q_INVOKABLE void etsImportFinalize() { record("finalize"), finalize(); }
    Q_INVOKABLE void etsImportAbort() { record("abort"), abort(); }
    Q_INVOKABLE QStringList etsImportSkippedLines() { return skippedTexts(); }

    Q_INVOKABLE void dlgBox(QString text, QString description, int levelEnum, int buttons, int tag,
        bool native_dlg, QObject* callback = nullptr)
    {
        m_callback = callback;
        m_dialogs.append(QVariantMap { { "text", text }, { "description", description }, { "level", levelEnum },
            { "buttons", buttons }, { "tag", tag }, { "nativeDialog", native_dlg },
            { "withCallback", callback != nullptr } });
        emit dialogsChanged();
    }
    Q_INVOKABLE void fileDialog(bool mode, QString title, QString suffix, QString default_name, QString folder,
        QStringList filters, QString tag, QString dir = QString())
    {
        m_fileDialogs.append(QVariantMap { { "save", mode }, { "title", title }, { "suffix", suffix },
            { "defaultName", default_name }, { "folder", folder }, { "filters", filters }, { "tag", tag },
            { "dir", dir } });
        emit fileDialogsChanged();
    }
    Q_INVOKABLE QString getStandardLocation(int typeEnum)
    {
        return typeEnum == AppCore::DocumentsLocation ? QStringLiteral("/documents") : QString();
    }

    // --- For the tests

    // The user's answer to the last dialog with a callback.
    Q_INVOKABLE bool answerDialog(bool result)
    {
        if (!m_callback || m_dialogs.isEmpty())
            return false;
        const int tag = m_dialogs.last().toMap().value("tag").toInt();
        return QMetaObject::invokeMethod(
            m_callback, "dlgCallback", Q_ARG(QVariant, tag), Q_ARG(QVariant, result));
    }
    Q_INVOKABLE void answerFileDialog(const QString& tag, const QString& file) { emit mainFileDialogAccepted(tag, file); }
    Q_INVOKABLE QString fixture(const QString& name) const { return QStringLiteral(WIZARD_TEST_DATA "/") + name; }
    // A core that answers only when released.
    Q_INVOKABLE void holdCore() { m_core->hold(); }
    Q_INVOKABLE void releaseCore() { m_core->release(); }
    Q_INVOKABLE void setWatchdog(int ms) { setFinalizeTimeout(ms); }
    Q_INVOKABLE bool importActive() const { return isActive(); }
    // The item store as "key|name|command|type|typeformat", in key order.
    Q_INVOKABLE QStringList storedItems() const
    {
        QStringList rows;
        const QJsonObject json = etstest::storeJson(m_db);
        for (auto it = json.begin(); it != json.end(); ++it) {
            const QJsonObject item = it.value().toObject();
            rows << QStringList { it.key(), item["name"].toString(), item["command"].toString(),
                item["type"].toString(), item["typeformat"].toString() }
                        .join('|');
        }
        return rows;
    }
    Q_INVOKABLE QString storeJson() const
    {
        return QString::fromUtf8(QJsonDocument(etstest::storeJson(m_db)).toJson(QJsonDocument::Compact));
    }
    DbMan* database() const { return m_db; }

    // A fresh project (the small store of the import's tests), import and records.
    Q_INVOKABLE void reset()
    {
        if (isActive())
            abort();
        clearData();
        delete m_core;
        m_db->createDatabase(etstest::project(etstest::smallStore()));
        m_core = new etstest::Core(m_db, etstest::smallStore(), etstest::Core::Merging);
        setFinalizeTimeout(60000);
        setEventInterval(5);
        m_db->setEtsimportconf(QVariantMap());
        m_dialogs.clear();
        m_fileDialogs.clear();
        m_calls.clear();
        m_callback = nullptr;
        emit dialogsChanged();
        emit fileDialogsChanged();
        emit callsChanged();
    }

signals:
    void dialogsChanged();
    void fileDialogsChanged();
    void callsChanged();
    void mainFileDialogAccepted(QString tag, QString file);

private:
    void record(const char* call)
    {
        m_calls << QString::fromLatin1(call);
        emit callsChanged();
    }

    DbMan* m_db;
    etstest::Core* m_core = nullptr;
    PrefModel m_rows;
    QVariantList m_dialogs;
    QVariantList m_fileDialogs;
    QStringList m_calls;
    QPointer<QObject> m_callback;
};

struct WizardSetup
{
    WizardApp* app;
    QObject* prefWindow;
};

// Makes the application object and the database manager, sets them as the
// program's context objects (the administrator logged in, theme 0) and
// creates the stand-in preference window with the pages.
inline WizardSetup installWizard(QQmlEngine* engine)
{
    // Its constructor registers the QML types the pages use.
    auto* app = new WizardApp(new DbMan(engine), engine);
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("appcore"), app);
    context->setContextProperty(QStringLiteral("dbman"), app->database());
    testsupport::adminTheme(*engine);
    return { app, testsupport::installStandInWindow(engine, QStringLiteral(WIZARD_WINDOW)) };
}
