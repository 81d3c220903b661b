import QtQuick 2.15
import QtTest 1.15
import Core.CoreDatabase 1.0
import Core.Models 1.0

// The driver store as the driver and item pages reach it: enumerations by type name,
// invokables on an instance.
TestCase {
    name: "DriverStore"

    DriverStore {
        id: store
    }

    Component {
        id: rowComponent
        DriverModelElement {}
    }

    function test_enumerations() {
        compare(DriverStore.KNX_DPT_5, 4)
        compare(store.getKnxDptTag(DriverStore.KNX_DPT_5), "dtp_5")
        compare(DriverStore.DRIVER_TYPE_BAOS, 2)
        compare(DriverStore.INTERFACE_TYPE_IP_TUNNEL, 1)
        compare(DriverStore.DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER, 1)
        compare(DriverModel.ROLE_DESCRIPTION, 260)
        compare(DriverModel.ROLE_INTERFACE, 261)
    }

    function test_storeFromQml() {
        compare(store.driver_knx_enabled, false)
        compare(store.driver_baos_enabled, true)
        compare(store.driverclock, null)
        compare(store.getDriverId(DriverStore.DRIVER_TYPE_BAOS, "1"), "drivers/driver_baos/bus/1")
        compare(store.getInterfaceKeyword(DriverStore.DRIVER_TYPE_KNX, DriverStore.INTERFACE_TYPE_IP_TUNNEL),
                "TUNNELING")
        compare(store.getEnabledDriverCount(DriverStore.DRIVER_TYPE_KNX), 0)
        compare(store.modelknx.count(), 0)
        compare(store.getNextDriverKnxId(), "1")
        const driver = store.createDriverKnx()
        verify(driver !== null)
        compare(driver.enabled, true)
        compare(store.modelknx.count(), 0)
        compare(store.getDriverKnxByKey("1"), null)
        compare(store.createDriverKnxFrom(null), null)
        store.updateModel()
        compare(store.model.count(), 0)
    }

    DriverModel {
        id: localModel
    }

    SignalSpy {
        id: infoChanges
        signalName: "driver_infoChanged"
    }

    function test_overviewRowFromQml() {
        // The model takes the row into program ownership, so the row belongs to the test case.
        const row = rowComponent.createObject(this, { driver_key: "3", driver_enabled: true })
        infoChanges.target = row
        row.driver_info = { "interfaceId": 1 }
        compare(infoChanges.count, 1)
        compare(row.driver_info.interfaceId, 1)
        localModel.append(row)
        compare(localModel.count(), 1)
        compare(localModel.get(0).driver_key, "3")
        compare(localModel.remove(4), false)
    }
}
