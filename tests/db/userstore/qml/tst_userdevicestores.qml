import QtQuick 2.15
import QtTest 1.15
import Core.CoreDatabase 1.0
import Core.Models 1.0

// The user and device stores as the pages reach them: enumerations by name,
// stores made in QML, and what the PIN lookups give there.
TestCase {
    name: "UserDeviceStores"

    UserStore {
        id: users
    }

    DeviceStore {
        id: devices
    }

    SignalSpy {
        id: keySpy
        target: devices
        signalName: "currentKeyChanged"
    }

    function test_deviceEnums() {
        compare(Device.DEVICE_FLAG_LOCAL_MODE, 1)
        compare(Device.DEVICE_FLAG_OFFLINE_PROG, 2)
        compare(Device.DEVICE_FLAG_PENDING_OFFLINE_CHANGES, 4)
        compare(Device.DEVICE_TYPE_UNKNOWN, -1)
        compare(Device.DEVICE_TYPE_PAVONIS, 0)
    }

    function test_modelRoles() {
        compare(UserModel.ROLE_KEY, 261)
        compare(UserModel.ROLE_INSTANCE, 262)
        compare(DeviceModel.ROLE_KEY, 258)
        compare(DeviceModel.ROLE_CONNECTION_MODE, 269)
        compare(DeviceModel.ROLE_INSTANCE, 270)
    }

    function test_userStoreFromQml() {
        compare(users.model.count(), 0)
        compare(users.getNextId(), "1")
        verify(users.isPermissionForced(2, 4))
        verify(!users.isPermissionForced(1, 4))
        compare(users.getPermissionsEnums(false).length, 6)
        compare(users.getRoomPermissionsEnums(true), [1, 2, 32, 32768])
        compare(users.getUserKeyByHash(""), "")
        verify(!users.isPinFree(""))
        verify(!users.isPanelMasterPass("1234"))
        verify(!users.masterlogin)
        compare(users.getLocalizedUserName("99"), "Administrator")
        // The hash function is for C++ only.
        compare(typeof users.hashPin, "undefined")
        const user = users.createInstance()
        verify(user !== null)
        compare(users.model.count(), 0)
    }

    function test_deviceStoreFromQml() {
        const device = devices.createDevice()
        verify(device.getFlag(Device.DEVICE_FLAG_LOCAL_MODE))
        verify(!device.getFlag(Device.DEVICE_FLAG_OFFLINE_PROG))
        compare(device.type, Device.DEVICE_TYPE_UNKNOWN)
        compare(device.getLocalizedDeviceTypeName(Device.DEVICE_TYPE_PAVONIS), "Pavonis")
        compare(devices.getLocalizedConnectionMode(device.getFlag(Device.DEVICE_FLAG_LOCAL_MODE)), "Local")
        compare(devices.currentKey, "")
        keySpy.clear()
        devices.currentKey = "1"
        devices.currentKey = "1"
        compare(keySpy.count, 2)
        compare(devices.currentDevice, null)
        // The folder check is for C++ only.
        compare(typeof devices.deviceFolder, "undefined")
    }
}
