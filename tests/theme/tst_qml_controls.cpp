#include <datamodels/datamodeltypes.h>
#include <theme/theme.h>
#include <theme/themetypes.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <QtQuickTest>

// What the control tests need of their surroundings: pictures of a given size that are not
// vector icons, and the program's catalogues.
class ControlFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Installs the program's catalogue of a language ("de_DE", "es_ES"), or none for an empty
    // name, for the controls made after the call.
    Q_INVOKABLE bool useCatalogue(const QString& language)
    {
        QCoreApplication::removeTranslator(&m_translator);
        bool loaded = true;
        if (!language.isEmpty()) {
            loaded = m_translator.load(QStringLiteral(":/localization/translations/app_%1.qm").arg(language));
            if (loaded)
                QCoreApplication::installTranslator(&m_translator);
        }
        return loaded;
    }

    // A PNG of that size, filled with one colour (the theme's blue unless named), written once
    // per size and colour.
    Q_INVOKABLE QUrl picture(int width, int height, const QString& colour = QStringLiteral("#598aa4"))
    {
        const QColor fill(colour);
        if (!m_dir.isValid() || width <= 0 || height <= 0 || !fill.isValid())
            return QUrl();
        const QString path = m_dir.filePath(
            QStringLiteral("picture_%1x%2_%3.png").arg(width).arg(height).arg(fill.name().mid(1)));
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(fill);
        if (!image.save(path, "PNG"))
            return QUrl();
        return QUrl::fromLocalFile(path);
    }

    // Logs a user in as the PIN check would; QML itself cannot set the user.
    Q_INVOKABLE bool setUserPermission(QObject* themeMan, const QString& user, int permission)
    {
        auto* theme = qobject_cast<Theme*>(themeMan);
        if (!theme)
            return false;
        theme->setCurrentUserPermission(user, permission);
        return true;
    }

private:
    QTranslator m_translator;
    QTemporaryDir m_dir;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        registerDataModelTypes();
        registerThemeTypes();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("controlFixtures", new ControlFixtures(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_controls, Setup)

#include "tst_qml_controls.moc"
