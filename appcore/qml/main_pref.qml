import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// Stand-in for the preference window until its settings pages are built: the navigation bar, the
// page stack with one empty "Settings" page, and the members the root window and AppCore call.
Rectangle {
    id: prefWindow
    objectName: "prefWindow"

    property bool visibleToolBtnAdd: false
    property bool disableToolBtnAdd: false
    property int navBarToolBtnType: AppCore.PREF_NAVBAR_TOOLBTN_NONE
    property int navBarBackBtnType: AppCore.PREF_NAVBAR_BACKBTN_AUTO
    property int prefWizardMode: AppCore.PREF_MODE_STANDARD
    property var prefStackExitDepth: []

    signal addItem()
    signal searchBarInputChanged(string key)

    color: ThemeMan.colorPrefMainBkg

    function _exitDepth() {
        return prefStackExitDepth.length > 0 ? prefStackExitDepth[prefStackExitDepth.length - 1] : 1
    }

    function checkBackBtn() {
        switch (navBarBackBtnType) {
        case AppCore.PREF_NAVBAR_BACKBTN_CLOSE: backIcon.controlIconImage.source = ThemeMan.sourcePrefNavBarCancel; break
        case AppCore.PREF_NAVBAR_BACKBTN_BACK: backIcon.controlIconImage.source = ThemeMan.sourcePrefNavBarBack; break
        case AppCore.PREF_NAVBAR_BACKBTN_NONE: backIcon.controlIconImage.source = ""; break
        default:
            backIcon.controlIconImage.source = prefStack.depth > _exitDepth() ? ThemeMan.sourcePrefNavBarBack
                                                                              : ThemeMan.sourcePrefNavBarCancel
        }
    }

    function setTitle(strLabel) { titleText.text = strLabel }
    function getTitle() { return titleText.text }

    function disableToolbar(disable) {
        toolbarShield.visible = disable ? true : false
        navBar.opacity = disable ? 0.5 : 1
    }

    function showInitialPage() {
        if (prefStack.depth > 1)
            prefStack.pop(prefStack.get(0), StackView.Immediate)
        navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_AUTO
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
    }

    function resetWizardMode() {
        prefWizardMode = AppCore.PREF_MODE_STANDARD
    }

    // The pages are registered by name; the stand-in knows only its first page.
    function prefStackPush(name, immed) {
        var page = name === "PrefStack_Main" ? settingsPage : null
        if (!page) {
            console.error("Failed to push " + name + " on prestack, there is no id for this name!")
            return
        }
        var pushed = prefStack.push(page, {}, immed ? StackView.Immediate : StackView.Transition)
        if (pushed === null || pushed === undefined)
            console.error("Failed to push " + name + " on prestack, returned null pointer!")
        else if (typeof pushed.push === "function")
            pushed.push()
    }

    function prefStackCurrentIndex() {
        return prefStack.depth - 1
    }

    function prefStackPop(index, immed) {
        var operation = immed ? StackView.Immediate : StackView.Transition
        var popped
        if (index === null || index === undefined)
            popped = prefStack.pop(operation)
        else if (index >= 0 && index < prefStack.depth - 1)
            popped = prefStack.pop(prefStack.get(index), operation)
        if (popped && typeof popped.pop === "function")
            popped.pop()
    }

    function prefStackPopWizard() {
        appWindow.hidePrefs()
    }

    function abortClosePref(closepref) {
        var page = prefStack.currentItem
        var close = function () {
            if (page && typeof page.aboutToClose === "function")
                page.aboutToClose()
            else
                appWindow.hidePrefs()
        }
        if (closepref) {
            close()
            return
        }
        switch (navBarBackBtnType) {
        case AppCore.PREF_NAVBAR_BACKBTN_CLOSE:
            close()
            break
        case AppCore.PREF_NAVBAR_BACKBTN_BACK:
            if (page && typeof page.aboutToPop === "function")
                page.aboutToPop()
            else
                prefStackPop(null, false)
            break
        case AppCore.PREF_NAVBAR_BACKBTN_AUTO:
            if (prefStack.depth > _exitDepth()) {
                if (page && typeof page.aboutToPop === "function")
                    page.aboutToPop()
                else
                    prefStackPop(null, false)
            } else {
                close()
            }
            break
        default:
            break
        }
    }

    function _notYet(name) {
        console.warn("main_pref: " + name + " comes with the settings pages")
    }

    function showDeviceManagement() { _notYet("showDeviceManagement") }
    function showEtsImport() { _notYet("showEtsImport") }
    function adminWizardBaisc(type) { _notYet("adminWizardBaisc") }
    function adminWizardAdvanced(id_key) { _notYet("adminWizardAdvanced") }
    function adminWizardFunctions(id_key) { _notYet("adminWizardFunctions") }
    function adminWizardItem(id_key) { _notYet("adminWizardItem") }
    function adminWizardDriverKnx(id_key) { _notYet("adminWizardDriverKnx") }
    function adminWizardDevice(id_key) { _notYet("adminWizardDevice") }
    function adminWizardClient(id_key) { _notYet("adminWizardClient") }
    function adminWizardEtsImportRule(index) { _notYet("adminWizardEtsImportRule") }
    function adminWizardEtsImportProcess() { _notYet("adminWizardEtsImportProcess") }
    function adminWizardAstroclockPref() { _notYet("adminWizardAstroclockPref") }
    function adminWizardDateTimeSynchronization() { _notYet("adminWizardDateTimeSynchronization") }
    function adminWizardPluginsPresSim() { _notYet("adminWizardPluginsPresSim") }
    function adminWizardItemPresSim() { _notYet("adminWizardItemPresSim") }
    function adminWizardPluginsSmartbuttons() { _notYet("adminWizardPluginsSmartbuttons") }
    function adminWizardVisuDesign() { _notYet("adminWizardVisuDesign") }
    function adminWizardUser() { _notYet("adminWizardUser") }
    function adminWizardUserPermissions() { _notYet("adminWizardUserPermissions") }

    onNavBarBackBtnTypeChanged: checkBackBtn()

    Rectangle {
        id: navBar
        objectName: "prefNavBar"
        width: parent.width
        height: ThemeMan.heightPrefNavBar
        color: ThemeMan.colorPrefNavBarBkg

        Control_Icon {
            id: backIcon
            objectName: "prefBackButton"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height * 0.5
            height: width
            opacity: backArea.pressed ? 0.6 : 1

            MouseArea {
                id: backArea
                anchors.fill: parent
                anchors.margins: -10
                pressAndHoldInterval: 750
                onClicked: if (prefWindow.navBarBackBtnType !== AppCore.PREF_NAVBAR_BACKBTN_NONE) prefWindow.abortClosePref(false)
                onPressAndHold: prefWindow.showInitialPage()
            }
        }

        Control_Text {
            id: titleText
            objectName: "prefTitle"
            anchors.left: backIcon.right
            anchors.leftMargin: 15
            anchors.right: addButton.left
            anchors.rightMargin: 10
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: ThemeMan.colorPrefNavBarTitle
            font.family: ThemeMan.fontPrefNavBarTitle.family
            font.pixelSize: parent.height * 0.45

            MouseArea {
                anchors.fill: parent
                onDoubleClicked: {
                    ThemeMan.prefFullScreen = !ThemeMan.prefFullScreen
                    appWindow._showPrefs()
                }
            }
        }

        Control_AddPref {
            id: addButton
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height * 0.7
            height: width
            visible: prefWindow.visibleToolBtnAdd
            enabled: !prefWindow.disableToolBtnAdd
            onClicked: prefWindow.addItem()
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: ThemeMan.widthPrefNavBarDelimiter
            color: ThemeMan.colorPrefNavBarDelimiter
        }

        MouseArea {
            id: toolbarShield
            anchors.fill: parent
            visible: false
            acceptedButtons: Qt.AllButtons
        }
    }

    StackView {
        id: prefStack
        objectName: "prefStack"
        anchors.top: navBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true

        onCurrentItemChanged: {
            prefWindow.checkBackBtn()
            if (currentItem && currentItem.preftitle !== undefined)
                prefWindow.setTitle(currentItem.preftitle)
        }
    }

    Item {
        id: settingsPage
        objectName: "PrefStack_Main"
        visible: false

        property string preftitle: qsTr("Settings", "PrefStack_Main: Admin mode main settings page title")
    }

    Component.onCompleted: prefStackPush("PrefStack_Main", true)
}
