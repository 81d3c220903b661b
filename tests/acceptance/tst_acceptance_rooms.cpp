// The designer's workflows in the whole program, as a user meets them: the
// program started as main starts it, driven through its own windows, in the
// set-up that TAVODESK_ACCEPTANCE_SETUP names (demo mode, the offline local
// project, or the client of a core). Each workflow is checked where a user
// sees it and where it lasts; any Qt or QML warning of the run fails it.

#include "program.h"

#include <appcore/startup.h>

#include <database/persistent/objects/elements/ps_object_element.h>
#include <dbman/dbman.h>
#include <elementstore/elementstore.h>

#include <QApplication>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;
using Element = database::persistent::objects::ps_object_element_t;

namespace {

QString topicsOf(const QStringList& lines)
{
    QStringList topics;
    for (const QString& line : lines)
        topics << line.left(line.indexOf(QLatin1Char(' '))) + QStringLiteral(" ") + line.mid(line.indexOf(QLatin1Char(' ')) + 1).left(80);
    return topics.join(QLatin1Char('\n'));
}

constexpr int answerMs = 12000;

// The key of the element of that name, or empty.
QString elementNamed(const QString& name)
{
    ElementStore* store = DbMan::getInstance()->element_store();
    if (!store)
        return QString();
    const auto elements = store->getObjects_list();
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        if (it.value() && it.value()->getName() == name)
            return it.key();
    }
    return QString();
}

QJsonObject savedElement(const QJsonObject& project, const QString& key)
{
    return project.value("elements").toObject().value("objects_list").toObject().value(key).toObject();
}

} // namespace

class TestAcceptance : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptance(Program& program)
        : Suite(program)
    {
    }

private slots:
    void startsQuietly() { }

    // Home "+", a name, a picture, save: the room's tile is on the home page and the room is in the
    // project; renamed in its editor; deleted from its tile's menu.
    void roomAddRenameDelete()
    {
        QVERIFY(m_program.openSettingsAsAdmin());
        QVERIFY(m_program.closeSettings());
        QVERIFY(m_program.click(QStringLiteral("mainAdminAddButton")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.settingsShown(), answerMs);
        m_program.waitStill(m_program.prefWindow());
        QVERIFY(m_program.fillField(QStringLiteral("roomDetailName"), QStringLiteral("B\u00fcro Test")));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QString key;
        QTRY_VERIFY_WITH_TIMEOUT(!(key = elementNamed(QStringLiteral("B\u00fcro Test"))).isEmpty(), answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QTRY_VERIFY_WITH_TIMEOUT(DbMan::getInstance()->element_store()->getRoomsList().contains(key), answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.tileOf(key), answerMs);
        checkLasting(key, QStringLiteral("B\u00fcro Test"));

        // A room's menu: settings, copy, delete. Its settings: the same editor, the name replaced.
        QVERIFY(m_program.closeSettings());
        QVERIFY(m_program.openTileMenu(key));
        QVERIFY(m_program.click(QStringLiteral("contextMenuEntry0")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.settingsShown(), answerMs);
        m_program.waitStill(m_program.prefWindow());
        QVERIFY(m_program.fillField(QStringLiteral("roomDetailName"), QStringLiteral("Werkstatt")));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QTRY_COMPARE_WITH_TIMEOUT(elementNamed(QStringLiteral("Werkstatt")), key, answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        checkLasting(key, QStringLiteral("Werkstatt"));

        QVERIFY(m_program.closeSettings());
        QVERIFY(m_program.openTileMenu(key));
        QVERIFY(m_program.click(QStringLiteral("contextMenuEntry2")));
        QTRY_VERIFY_WITH_TIMEOUT(elementNamed(QStringLiteral("Werkstatt")).isEmpty(), answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.tileOf(key), answerMs);
        checkLasting(key, QString());
    }

private:
    // The core's copy of the element after its last change: the name, or gone for an empty name.
    bool coreHolds(const QString& key, const QString& name) const
    {
        const QJsonValue status = m_program.coreStatus(QStringLiteral("persistent/elements/objects_list/") + key);
        if (name.isEmpty())
            return status.isNull();
        return status.toObject().value("name").toString() == name;
    }

    // Where the change lasts: the saved local project offline, the core's own copy in client mode.
    void checkLasting(const QString& key, const QString& name)
    {
        switch (m_program.setup()) {
        case Setup::Demo:
            return;
        case Setup::Offline:
            QTRY_COMPARE_WITH_TIMEOUT(savedElement(m_program.savedProject(), key).value("name").toString(), name, answerMs);
            return;
        case Setup::Client:
            // The core's own copy: its answer to a read of the element after the change.
            QTRY_VERIFY2_WITH_TIMEOUT(coreHolds(key, name), qPrintable(topicsOf(m_program.wire("status/"))), answerMs);
            return;
        }
    }

};

int main(int argc, char* argv[])
{
    return acceptance::runAcceptance<TestAcceptance>(argc, argv);
}

#include "tst_acceptance_rooms.moc"
