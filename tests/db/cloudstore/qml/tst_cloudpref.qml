import QtQuick 2.15
import QtTest 1.15
import Core.Elements 1.0
import Core.Stores 1.0

// The preference and cloud enumerations as the settings and cloud pages read them.
TestCase {
    name: "CloudPref"

    Component {
        id: prefComponent
        UserPref {}
    }

    Component {
        id: cloudComponent
        CloudStore {}
    }

    function test_autostartModes() {
        compare(UserPref.AUTOSTART_MODE_DISABLED, 0)
        compare(UserPref.AUTOSTART_MODE_ANDROID_FOREGROUND, 1)
        compare(UserPref.AUTOSTART_MODE_ANDROID_BACKGROUND, 2)
        const pref = createTemporaryObject(prefComponent, this)
        compare(pref.autostart, UserPref.AUTOSTART_MODE_DISABLED)
        compare(pref.language, "auto")
        compare(pref.getLocalizedAutostartType(UserPref.AUTOSTART_MODE_ANDROID_FOREGROUND), "Foreground")
        compare(pref.getLocalizedLogLevel(pref.log_level), "Info")
    }

    function test_cloudStatus() {
        const cloud = createTemporaryObject(cloudComponent, this)
        compare(cloud.status, CloudStore.NOT_CONNECTED)
        cloud.setStatus(CloudStore.CONNECTING)
        cloud.setToken("abc")
        compare(cloud.status, CloudStore.NOT_CONNECTED)
        cloud.setEnabled(true)
        compare(cloud.status, CloudStore.CONNECTION_SUCCESSFUL)
        compare(CloudStore.DISCONNECTING, 3)
        compare(CloudStore.INVALID_TOKENREQUEST, 1)
    }
}
