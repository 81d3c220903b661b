// The client of a core, as a new user meets it: the program starts on its
// local project with no device; the user adds the device that points at a
// core (a private mosquitto and tavodesk-testcore --demo), chooses it and gets
// the core's project; then imports an ETS group-address export into it
// through the wizard and finds the datapoints in the list and at the core.

#include "program.h"
#include "wheel.h"

#include <dbman/dbman.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>
#include <itemstore/itemstore.h>

#include <QApplication>
#include <QTcpSocket>
#include <QtTest>

using acceptance::Program;
using acceptance::Setup;

namespace {

constexpr int answerMs = 15000;
// Switching to the core: the network manager goes down, connects and receives the project.
constexpr int switchMs = 60000;

const QString deviceName = QStringLiteral("Testkern");
// The demo core's living room, the first room of its home page.
const QString livingRoom = QStringLiteral("1");
// The KNX driver of the demo project: bus "1" of its KNX driver.
const QString knxDriverKey = QStringLiteral("1");
// Where a panel's pairing service listens.
constexpr quint16 pairingPort = 7000;

// The group addresses of data/house.esf, the names the export gives them (the file is Latin-1:
// "Küchenlicht" tells whether it was read as such) and the types they end with: a switch's from
// the export, the one-byte and two-byte values' as the user picks them in the wizard (the
// percentage format of DPT 5, DPT 7 instead of the default DPT 9). Its short line is left out.
struct Imported
{
    QString address;
    QString name;
    QString type;
    QString typeFormat;
};
const QList<Imported> importedAddresses {
    { QStringLiteral("7/0/1"), QStringLiteral("Kellerlicht"), QStringLiteral("dtp_1"), QString() },
    { QStringLiteral("7/0/2"), QStringLiteral("Kellerlicht Helligkeit"), QStringLiteral("dtp_5"), QStringLiteral("010") },
    { QStringLiteral("7/0/3"), QStringLiteral("K\u00fcchenlicht"), QStringLiteral("dtp_1"), QString() },
    { QStringLiteral("7/1/1"), QStringLiteral("Dachtemperatur"), QStringLiteral("dtp_7"), QString() },
};

DeviceStore* devices() { return DbMan::getInstance()->device_store(); }

// The project's items by command address.
QMap<QString, database::persistent::objects::ps_object_item_t*> itemsByAddress()
{
    QMap<QString, database::persistent::objects::ps_object_item_t*> found;
    ItemStore* store = DbMan::getInstance()->item_store();
    if (!store)
        return found;
    const auto items = store->getObjects_list();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (it.value())
            found.insert(it.value()->getCommand(), it.value());
    }
    return found;
}

} // namespace

class TestAcceptanceClientConfig : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceClientConfig(Program& program)
        : Suite(program)
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_program.setup() == Setup::Offline, "this area starts on the local project, with no device");
        QVERIFY2(m_program.startBrokerAndCore(), qPrintable(m_program.error()));
        QVERIFY2(startProgram(), qPrintable(m_program.error()));
        QCOMPARE(m_program.app()->netManMode(), int(NetMan::NET_MAN_MODE_OFFLINE));
    }

    // Settings > Devices > add: the address and name of the core's panel, made the default
    // device. Not paired yet, it is refused when chosen, and the program stays where it is.
    void addDevice()
    {
        QVERIFY(openDevices());
        QVERIFY(m_program.click(QStringLiteral("prefAddButton")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigDeviceDetail"), answerMs);
        m_program.waitStill(m_program.currentPage());
        QVERIFY(typeInto(QStringLiteral("device_address"), m_program.broker()->host()));
        QVERIFY(typeInto(QStringLiteral("device_name"), deviceName));
        QQuickItem* defaultRow = rowOnPage(QStringLiteral("device_default"));
        QVERIFY(defaultRow);
        QVERIFY(m_program.click(m_program.findIn(defaultRow, QStringLiteral("cellSwitch"))));
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));

        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigDevices"), answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(!(m_deviceKey = deviceKey()).isEmpty(), answerMs);
        Device* device = devices()->getInstanceByKey(m_deviceKey);
        QCOMPARE(device->getIpaddress(), m_program.broker()->host());
        QCOMPARE(devices()->getDefault_device(), m_deviceKey);
        QVERIFY(!device->getPaired());

        QVERIFY(clickRow(m_deviceKey));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogShown(), answerMs);
        QVERIFY2(m_program.dialogText().contains(QLatin1String("Device not paired!")), qPrintable(m_program.dialogText()));
        QVERIFY(m_program.answerDialog());
        QVERIFY2(devices()->getCurrentKey() != m_deviceKey, qPrintable(devices()->getCurrentKey()));
        QCOMPARE(m_program.app()->netManMode(), int(NetMan::NET_MAN_MODE_OFFLINE));
    }

    // The device's editor > Pair device: the code goes to the address, where no panel answers
    // (the test core has no pairing service). The user learns it and can go on; the device
    // stays unpaired.
    void pairingWithNoPanelAnswering()
    {
        QVERIFY2(!m_deviceKey.isEmpty(), "needs the device");
        QTcpSocket probe;
        probe.connectToHost(m_program.broker()->host(), pairingPort);
        if (probe.waitForConnected(1000))
            QSKIP("something listens on the pairing port of the loopback address");

        QVERIFY(openDevices());
        QQuickItem* row = rowOnPage(m_deviceKey);
        QVERIFY(row);
        // The edit button behind the row, bared by sliding the row to the left.
        m_program.swipeLeft(row);
        QVERIFY(m_program.click(m_program.findIn(row, QStringLiteral("editButton"))));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigDeviceDetail"), answerMs);
        m_program.waitStill(m_program.currentPage());
        QVERIFY(clickRow(QStringLiteral("device_pair")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.find(QStringLiteral("appPinLock")), answerMs);
        QVERIFY(m_program.enterPin(QStringLiteral("123456")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.dialogShown(), answerMs);
        QVERIFY2(m_program.dialogText().contains(QLatin1String("Connection refused")), qPrintable(m_program.dialogText()));
        QVERIFY(m_program.answerDialog());
        // The code entry does not wait for an answer that cannot come.
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.find(QStringLiteral("appPinLock")), answerMs);
        QVERIFY(m_program.showingPage("prefStackConfigDeviceDetail"));
        QVERIFY(!devices()->getInstanceByKey(m_deviceKey)->getPaired());
        // Pairing again starts on an empty pad, not after the digits already sent.
        QVERIFY(clickRow(QStringLiteral("device_pair")));
        QQuickItem* pad = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((pad = m_program.find(QStringLiteral("appPinLockBox"))) != nullptr, answerMs);
        QCOMPARE(pad->property("pinCode").toString(), QString());
        m_program.key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.find(QStringLiteral("appPinLock")), answerMs);
        QVERIFY(!devices()->getInstanceByKey(m_deviceKey)->getPaired());
        // The failed request and the error dialog are logged, and only they.
        for (const QString& line : m_warnings.take())
            QVERIFY2(line.contains(QLatin1String("Connection refused")) || line.contains(QLatin1String("ConnectionRefusedError")),
                qPrintable(line));
    }

    // Once paired, the device is chosen: the program switches to the core and shows its rooms.
    void switchToPairedDevice()
    {
        QVERIFY2(!m_deviceKey.isEmpty(), "needs the device");
        m_program.closeSettings();
        // The pairing's result: the test core has no pairing service (see Program::writePairingFile).
        QVERIFY(m_program.writePairingFile(devices()->getInstanceByKey(m_deviceKey)->getIndex()));
        // The list reads the pairing files again each time it shows.
        QVERIFY(openDevices());
        QTRY_VERIFY_WITH_TIMEOUT(m_program.findIn(rowOnPage(m_deviceKey), QStringLiteral("deviceTag_paired")), answerMs);

        QVERIFY(clickRow(m_deviceKey));
        QTRY_COMPARE_WITH_TIMEOUT(devices()->getCurrentKey(), m_deviceKey, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_program.app()->netManMode(), int(NetMan::NET_MAN_MODE_CLIENT), switchMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.app()->appGuiStatus() == NetMan::APP_GUI_STATUS_READY
                && !m_program.window()->property("loadingScreenVisible").toBool(),
            switchMs);
        QVERIFY(m_program.closeSettings());
        QTRY_VERIFY_WITH_TIMEOUT(m_program.tileOf(livingRoom), answerMs);
        QVERIFY(!m_program.core()->linesStartingWith(QStringLiteral("ready")).isEmpty());
        closeNotifications();
    }

    // Configuration > Datapoints > ETS-Import: the export file and the KNX driver, Next through
    // the tasks and the datapoint types; the group addresses become datapoints of the core's
    // project, in the datapoint list, and the core keeps them.
    void importEtsExport()
    {
        QVERIFY2(m_program.app()->netManMode() == NetMan::NET_MAN_MODE_CLIENT, "needs the switch to the core");
        const int itemsBefore = itemsByAddress().size();
        for (const Imported& address : importedAddresses)
            QVERIFY2(!itemsByAddress().contains(address.address), qPrintable(address.address));
        closeNotifications();

        QVERIFY(m_program.openSettingsAsAdmin());
        QVERIFY(m_program.openSettingsMain());
        QVERIFY(openPage(QStringLiteral("Configuration"), "prefStackConfigMain"));
        QVERIFY(openPage(QStringLiteral("Datapoints"), "prefStackConfigDatapoints"));
        QVERIFY(openPage(QStringLiteral("datapoint_ets_import"), "prefStackConfigDatapointEtsImport"));

        const QString file = QStringLiteral(ACCEPTANCE_DATA "/house.esf");
        QVERIFY(chooseFile(QStringLiteral("Select ETS OPC-Export file"), file));
        QTRY_COMPARE_WITH_TIMEOUT(rowOnPage(QStringLiteral("Select ETS OPC-Export file"))->property("subtitle").toString(),
            file, answerMs);

        QVERIFY(clickRow(QStringLiteral("driver_selection")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigDriverSelection"), answerMs);
        QVERIFY(clickRow(knxDriverKey));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigDatapointEtsImport"), answerMs);
        QVERIFY(rowOnPage(QStringLiteral("driver_selection"))->property("selectionText").toString()
            != QLatin1String("Choose driver"));

        // Next: the tasks page; Next again runs the import up to the datapoint types.
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigDatapointEtsImportS1"), answerMs);
        QQuickItem* tasks = m_program.currentPage();
        m_program.waitStill(tasks);
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QTRY_VERIFY_WITH_TIMEOUT(m_program.showingPage("prefStackConfigDatapointEtsImportS2"), answerMs);
        m_program.waitStill(m_program.currentPage());
        // The imported sizes without a type (one and two bytes) are offered beside the project's
        // own datapoints of those sizes; a switch has its type already.
        QVERIFY(!scrollTo(QStringLiteral("Kellerlicht")));
        // A type without formats is chosen at once; DPT 5 goes on to its formats.
        QCOMPARE(pickType(QStringLiteral("Dachtemperatur"), QStringLiteral("dtp_7"), QString()), QString());
        QCOMPARE(pickType(QStringLiteral("Kellerlicht Helligkeit"), QStringLiteral("dtp_5"), QStringLiteral("010")), QString());
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));

        QTRY_COMPARE_WITH_TIMEOUT(tasks->property("_status").toInt(), 9, answerMs);
        QVERIFY2(!m_program.dialogShown(), qPrintable(m_program.dialogText()));

        // The core's answer is what the program now holds.
        QTRY_COMPARE_WITH_TIMEOUT(itemsByAddress().size(), itemsBefore + importedAddresses.size(), answerMs);
        const auto items = itemsByAddress();
        for (const Imported& address : importedAddresses) {
            auto* item = items.value(address.address);
            QVERIFY2(item, qPrintable(address.address));
            QCOMPARE(item->getName(), address.name);
            QCOMPARE(item->getId_driver(), QStringLiteral("drivers/driver_knx/bus/") + knxDriverKey);
            QCOMPARE(item->getType(), address.type);
            if (!address.typeFormat.isEmpty())
                QCOMPARE(item->getTypeformat(), address.typeFormat);
        }
        const QString statusSent = m_program.wire(QStringLiteral("status/DB/persistent/items")).join(QLatin1Char('\n'));
        for (const Imported& address : importedAddresses)
            QVERIFY2(statusSent.contains(address.name), qPrintable(address.name));

        // Save closes the wizard and the settings; in them again, the datapoint list shows the
        // new datapoints.
        QVERIFY(m_program.click(QStringLiteral("prefToolArea")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_program.settingsShown(), answerMs);
        QVERIFY(m_program.openSettingsAsAdmin());
        QVERIFY(m_program.openSettingsMain());
        QVERIFY(openPage(QStringLiteral("Configuration"), "prefStackConfigMain"));
        QVERIFY(openPage(QStringLiteral("Datapoints"), "prefStackConfigDatapoints"));
        QVERIFY(openPage(QStringLiteral("datapoint_list"), "prefStackConfigVisuItems"));
        // The list is long: the user searches for each name.
        for (const Imported& address : importedAddresses) {
            QQuickItem* search = m_program.waitFor(QStringLiteral("itemSearch"));
            QQuickItem* field = search ? m_program.findIn(search, QStringLiteral("searchInput")) : nullptr;
            QVERIFY2(m_program.typeOver(field, address.name), qPrintable(field ? field->property("text").toString() : QString()));
            QTRY_VERIFY2_WITH_TIMEOUT(rowOnPage(address.name), qPrintable(address.name), answerMs);
        }
    }

private:
    // Settings as the administrator, the first list, Devices.
    bool openDevices()
    {
        if (!m_program.openSettingsAsAdmin() || !m_program.openSettingsMain())
            return false;
        return openPage(QStringLiteral("main_devices"), "prefStackConfigDevices");
    }

    // The row that opens a page, tapped once: the login's PIN lock, still fading out, lets the tap
    // through to the page behind it.
    bool openPage(const QString& row, const char* pageProperty)
    {
        if (!clickRow(row) || !QTest::qWaitFor([&] { return m_program.showingPage(pageProperty); }, answerMs))
            return false;
        m_program.waitStill(m_program.currentPage());
        return true;
    }

    // A row of the current page by its tag or title: rows of the page below (a type list under
    // the type choice) may carry the same tag.
    QQuickItem* rowOnPage(const QString& tagOrTitle) const
    {
        QQuickItem* page = m_program.currentPage();
        if (!page)
            return m_program.row(tagOrTitle);
        return m_program.findWhere(
            [&](QQuickItem* item) {
                if (!item->property("tcIndex").isValid()
                    || (item->property("tag").toString() != tagOrTitle && item->property("title").toString() != tagOrTitle))
                    return false;
                for (QQuickItem* up = item; up; up = up->parentItem()) {
                    if (!up->isVisible() || up->opacity() <= 0.0)
                        return false;
                }
                return true;
            },
            page);
    }

    // A row of the current page, clicked once the page has slid in.
    bool clickRow(const QString& tagOrTitle)
    {
        QQuickItem* row = nullptr;
        if (!QTest::qWaitFor([&] { return (row = rowOnPage(tagOrTitle)) != nullptr; }, answerMs))
            return false;
        m_program.waitStill(row);
        if (!m_program.click(row))
            return false;
        m_program.settle(600);
        return true;
    }

    bool typeInto(const QString& tag, const QString& text)
    {
        QQuickItem* row = rowOnPage(tag);
        return m_program.typeOver(row ? m_program.findIn(row, QStringLiteral("cellInputField")) : nullptr, text);
    }

    QString deviceKey() const
    {
        const auto all = devices()->getDevices();
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            if (it.value() && it.value()->getName() == deviceName)
                return it.key();
        }
        return QString();
    }


    // The core's project brings its bus driver's notices (no KNX bus here), which open the
    // notifications over the home page a moment after the switch; the user closes them.
    void closeNotifications()
    {
        m_program.settle(1500);
        m_program.closeNotifications();
    }

    // On the datapoint-type list: the item's row, its type and, for a type with formats, the
    // format; back on the list, the row shows the choice. Empty, or the step that failed.
    QString pickType(const QString& itemName, const QString& type, const QString& format)
    {
        QQuickItem* row = scrollTo(itemName);
        if (!row || !m_program.click(row))
            return QStringLiteral("no row ") + itemName;
        if (!QTest::qWaitFor([this] { return m_program.showingPage("prefStackConfigDatapointEtsImportS3"); }, answerMs))
            return QStringLiteral("no type choice");
        m_program.waitStill(m_program.currentPage());
        if (!openPage(type, format.isEmpty() ? "prefStackConfigDatapointEtsImportS2"
                                             : "prefStackConfigVisuItemDetailTypeformatSelection"))
            return QStringLiteral("type ") + type + QStringLiteral(" not taken; on ")
                + (m_program.currentPage() ? m_program.currentPage()->objectName() : QString());
        if (!format.isEmpty() && !openPage(format, "prefStackConfigDatapointEtsImportS2"))
            return QStringLiteral("format ") + format + QStringLiteral(" not taken");
        row = scrollTo(itemName);
        if (!row || row->property("tag").toString() != type)
            return QStringLiteral("the row holds ") + (row ? row->property("tag").toString() : QStringLiteral("nothing"));
        return QString();
    }

    // The current page's list rolled with the mouse wheel up to its top, then down notch by notch
    // until the row with that title shows whole; null when the list ends without it.
    QQuickItem* scrollTo(const QString& title)
    {
        QQuickItem* page = m_program.currentPage();
        QQuickItem* list = page ? page->property("mainList").value<QQuickItem*>() : nullptr;
        if (!list)
            return nullptr;
        for (int notch = 0; notch < 60 && !list->property("atYBeginning").toBool(); ++notch)
            rollWheel(list, 120);
        for (int notch = 0; notch < 60; ++notch) {
            if (QQuickItem* row = rowOnPage(title)) {
                const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
                if (shown.contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height()))))
                    return row;
            }
            if (list->property("atYEnd").toBool())
                return nullptr;
            rollWheel(list, -120);
        }
        return nullptr;
    }

    // One notch, and the list at rest after it.
    void rollWheel(QQuickItem* list, int angle)
    {
        acceptance::wheel(m_program.window(), list, angle);
        m_program.settle(100);
        (void)QTest::qWaitFor([list] { return !list->property("moving").toBool(); }, 3000);
    }

    // The row opens the platform's file dialog; the user picks the file and it closes.
    bool chooseFile(const QString& row, const QString& file)
    {
        if (!clickRow(row) || !Program::answerFileDialog(file))
            return false;
        // The keys go to the program's window again, as when the platform's dialog closes.
        m_program.window()->requestActivate();
        m_program.settle(300);
        return !Program::shownFileDialog();
    }

    QString m_deviceKey;
};

int main(int argc, char* argv[]) { return acceptance::runAcceptance<TestAcceptanceClientConfig>(argc, argv); }

#include "tst_acceptance_client_config.moc"
