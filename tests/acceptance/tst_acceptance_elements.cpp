// Elements of every family in the whole program: added on a room page through
// the room's "+" and the element editor, renamed in the editor its tile's menu
// opens, and deleted from that menu; each seen on the room page and where it
// lasts (the saved local project offline).

#include "program.h"

#include <appcore/startup.h>
#include <database/persistent/objects/elements/ps_object_element.h>
#include <dbman/dbman.h>
#include <elementstore/elementstore.h>

#include <QApplication>
#include <QDir>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;
using Element = database::persistent::objects::ps_object_element_t;

namespace {

constexpr int answerMs = 12000;
const QString kitchen = QStringLiteral("2");

QString elementNamed(const QString& name)
{
    ElementStore* store = DbMan::getInstance()->element_store();
    const auto elements = store ? store->getObjects_list() : decltype(store->getObjects_list()) {};
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        if (it.value() && it.value()->getName() == name)
            return it.key();
    }
    return QString();
}

} // namespace

class TestAcceptanceElements : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceElements(Program& program)
        : Suite(program)
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(startProgram(), qPrintable(m_program.error()));
        QVERIFY(m_program.openSettingsAsAdmin());
        QVERIFY(m_program.closeSettings());
        // The offline project starts empty: the elements go into a room of its own.
        if (!DbMan::getInstance()->element_store()->getRoomsList().contains(kitchen)) {
            QVERIFY(m_program.click(QStringLiteral("mainAdminAddButton")));
            QTRY_VERIFY_WITH_TIMEOUT(m_program.settingsShown(), answerMs);
            m_program.settle(500);
            m_program.type(QStringLiteral("Kitchen"));
            QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
            QTRY_VERIFY_WITH_TIMEOUT(!(m_room = elementNamed(QStringLiteral("Kitchen"))).isEmpty(), answerMs);
            QVERIFY(m_program.closeSettings());
        } else {
            m_room = kitchen;
        }
    }

    void cleanupTestCase()
    {
        stopProgram();
    }

    void cleanup()
    {
        endTest();
    }

    void addRenameDelete_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("switch") << int(Element::ELEMENT_TYPE_ONOFF);
        QTest::newRow("dimmer") << int(Element::ELEMENT_TYPE_DIMMER);
        QTest::newRow("RGB") << int(Element::ELEMENT_TYPE_RGB);
        QTest::newRow("shutter") << int(Element::ELEMENT_TYPE_SHUTTER_UPDOWN);
        QTest::newRow("venetian blind") << int(Element::ELEMENT_TYPE_RAFFSTORE);
        QTest::newRow("thermostat") << int(Element::ELEMENT_TYPE_THERMOSTAT);
        QTest::newRow("music") << int(Element::ELEMENT_TYPE_MUSIC);
        QTest::newRow("custom slider") << int(Element::ELEMENT_TYPE_CUSTOM_SLIDER);
        QTest::newRow("scene") << int(Element::ELEMENT_TYPE_SCENARIO);
    }

    void addRenameDelete()
    {
        QFETCH(int, type);
        const QString name = QStringLiteral("Test %1").arg(QTest::currentDataTag());
        const QString renamed = name + QStringLiteral(" 2");

        m_program.app()->gotoRoom(m_room);
        m_program.settle(600);
        QVERIFY(m_program.click(QStringLiteral("mainAdminAddButton")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.settingsShown(), answerMs);
        m_program.waitStill(m_program.prefWindow());
        QQuickItem* editor = m_program.currentPage();
        QVERIFY(editor);
        // The editor focuses its name field once it has slid in; on a busy machine that comes late.
        QVERIFY(QMetaObject::invokeMethod(editor, "_focusName"));
        m_program.settle(200);
        m_program.type(name);
        // The type list's choice, as its row hands it to the editor.
        QVERIFY(QMetaObject::invokeMethod(editor, "didSelectionElementType", Q_ARG(QVariant, type), Q_ARG(QVariant, QString())));
        m_program.settle(300);
        // A custom slider needs its range, typed on its parameter page.
        if (type == Element::ELEMENT_TYPE_CUSTOM_SLIDER) {
            editor->setProperty("_element_custom_slider_min_value", QStringLiteral("0"));
            editor->setProperty("_element_custom_slider_max_value", QStringLiteral("100"));
            editor->setProperty("_element_custom_slider_tick_step", QStringLiteral("10"));
            editor->setProperty("_element_custom_slider_value_step", QStringLiteral("1"));
        }
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QString key;
        QTRY_VERIFY_WITH_TIMEOUT(!(key = elementNamed(name)).isEmpty(), answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));
        QCOMPARE(DbMan::getInstance()->element_store()->getElementByKey(key)->getTypeIndex(), type);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.closeSettings(), answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.tileOf(key), answerMs);
        checkLasting(key, name);

        // Renamed in the editor that its tile's menu opens.
        QVERIFY(m_program.openTileMenu(key));
        QVERIFY(m_program.click(QStringLiteral("contextMenuEntry0")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.settingsShown(), answerMs);
        m_program.settle(500);
        editor = m_program.currentPage();
        QVERIFY(QMetaObject::invokeMethod(editor, "_focusName"));
        m_program.settle(200);
        m_program.key(Qt::Key_End);
        m_program.type(QStringLiteral(" 2"));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QTRY_COMPARE_WITH_TIMEOUT(elementNamed(renamed), key, answerMs);
        checkLasting(key, renamed);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.closeSettings(), answerMs);

        // Deleted from its tile's menu: settings, link, copy, delete.
        QVERIFY(m_program.openTileMenu(key));
        QVERIFY(m_program.click(QStringLiteral("contextMenuEntry3")));
        QTRY_VERIFY_WITH_TIMEOUT(elementNamed(renamed).isEmpty(), answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.tileOf(key), answerMs);
        checkLasting(key, QString());
    }

private:
    void checkLasting(const QString& key, const QString& name)
    {
        if (m_program.setup() != Setup::Offline)
            return;
        QTRY_COMPARE_WITH_TIMEOUT(m_program.savedProject()
                                      .value("elements")
                                      .toObject()
                                      .value("objects_list")
                                      .toObject()
                                      .value(key)
                                      .toObject()
                                      .value("name")
                                      .toString(),
            name, answerMs);
    }

    QString m_room;
};

int main(int argc, char* argv[])
{
    return acceptance::runAcceptance<TestAcceptanceElements>(argc, argv);
}

#include "tst_acceptance_elements.moc"
