import QtQuick 2.15
import Core.Theme 1.0

// The PIN pad of the application lock and of protected elements. It only collects digits; its
// user checks the code and reports the verdict with pinMatch().
Rectangle {
    id: control

    property string title: ""
    property real btnSize: 0
    property int pinInputMode: ThemeMan.PIN_INPUT_ANYLENGTH
    property int pinInputLength: 0
    property string pinCodeMatch: ""
    property string pinCode: ""
    // For the box's users; the box does not hash.
    property bool calcInputSha1Hash: true
    property string _labelCancel: qsTr("CANCEL", "PIN input box CANCEL button label")
    property string _labelOk: qsTr("OK", "PIN input box OK button label")
    property string _labelDelete: qsTr("DELETE", "PIN input box DELETE button label")

    property int _count: 0
    property bool _inputEnabled: true
    property real _markOpacity: 1
    property real _shakeX: 0
    readonly property bool _fixedLength: pinInputMode === ThemeMan.PIN_INPUT_FIXEDLENGTH
    // The key size: the caller's, else the lock overlay's where the box sits in it, else the theme's.
    readonly property real _keySize: btnSize > 0 ? btnSize
                                   : (typeof appPinLock !== "undefined" && appPinLock && appPinLock.btnSize > 0
                                      ? appPinLock.btnSize : ThemeMan.btnSize)
    readonly property real _keySpacing: _keySize * 0.25

    // The code matched and the confirmation plays: the pad takes nothing more.
    readonly property bool confirming: matchAnimation.running

    signal abortPinInput()
    signal donePinInput(bool match, string pin, int authlevel)
    signal inputDone(string code)
    signal matchAnimationDone()
    signal mismatchAnimationDone()

    function pinMatch(value) {
        matchAnimation.stop()
        mismatchAnimation.stop()
        if (value) {
            matchAnimation.start()
        } else {
            disableInput()
            mismatchAnimation.start()
        }
    }

    function pinBtnClicked(value) {
        var digit = String(value)
        if (!/^[0-9]$/.test(digit)) {
            console.warn("Control_PinInputBox: ignoring a key that is not one digit")
            return
        }
        if (!_inputEnabled)
            return
        if (_fixedLength && _count >= pinInputLength)
            return
        pinCode += digit
        ++_count
        if (_fixedLength && _count === pinInputLength)
            inputDone(pinCode)
    }

    function resetPinInput() {
        pinCode = ""
        _count = 0
        _markOpacity = 1
    }

    function aboutToAbort() {
        resetPinInput()
        abortPinInput()
    }

    function disableInput() {
        _inputEnabled = false
    }

    function enableInput() {
        _inputEnabled = true
    }

    function confirmCodeExt() {
        if (!_fixedLength)
            inputDone(pinCode)
    }

    function cancelPinDigit() {
        if (_count <= 0)
            return
        pinCode = pinCode.slice(0, -1)
        --_count
    }

    function abortExt() {
        aboutToAbort()
    }

    color: "transparent"
    implicitWidth: keypad.width + 40
    implicitHeight: layout.implicitHeight + 40

    onVisibleChanged: {
        if (visible) {
            enableInput()
            resetPinInput()
        }
    }

    SequentialAnimation {
        id: matchAnimation
        NumberAnimation { target: control; property: "_markOpacity"; to: 0; duration: 450 }
        NumberAnimation { target: control; property: "_markOpacity"; to: 1; duration: 450 }
        onFinished: {
            control.disableInput()
            control.matchAnimationDone()
        }
    }

    SequentialAnimation {
        id: mismatchAnimation
        NumberAnimation { target: control; property: "_shakeX"; to: -20; duration: 100 }
        SequentialAnimation {
            loops: 5
            NumberAnimation { target: control; property: "_shakeX"; to: 20; duration: 100 }
            NumberAnimation { target: control; property: "_shakeX"; to: -20; duration: 100 }
        }
        NumberAnimation { target: control; property: "_shakeX"; to: 0; duration: 400 }
        onFinished: {
            control.resetPinInput()
            control.enableInput()
            control.mismatchAnimationDone()
        }
    }

    Column {
        id: layout
        anchors.centerIn: parent
        spacing: control._keySpacing

        Control_Text {
            objectName: "pinTitle"
            width: Math.max(keypad.width, control.width - 40)
            height: Math.min(implicitHeight, control._keySize * 0.9)
            visible: control.title !== ""
            text: control.title
            color: ThemeMan.colorPinLockTitle
            font.family: ThemeMan.fontPinLockTitle.family
            font.pixelSize: Math.max(12, control._keySize * 0.35)
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        // Column places only vertically; the marks and keys centre themselves under the title.
        Item {
            x: (layout.width - width) / 2
            width: keypad.width
            height: Math.max(16, control._keySize * 0.25)

            Row {
                id: marks
                objectName: "pinMarks"
                x: (parent.width - width) / 2 + control._shakeX
                height: parent.height
                spacing: height * 0.6

                Repeater {
                    model: control._fixedLength ? Math.max(0, control.pinInputLength) : control._count

                    Rectangle {
                        readonly property bool filled: index < control._count
                        width: parent.height
                        height: width
                        radius: width / 2
                        border.width: 2
                        border.color: ThemeMan.colorPinLockInputChar
                        color: filled ? ThemeMan.colorPinLockInputChar : "transparent"
                        opacity: filled ? control._markOpacity : 1
                    }
                }
            }
        }

        Grid {
            id: keypad
            objectName: "pinKeypad"
            x: (layout.width - width) / 2
            columns: 3
            spacing: control._keySpacing

            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]

                Control_PinInputBtn {
                    objectName: "pinKey" + modelData
                    size: control._keySize
                    label: modelData
                    enabled: control._inputEnabled
                    onBtnClicked: control.pinBtnClicked(modelData)
                }
            }

            Control_PinInputBtn {
                objectName: "pinKeyCancel"
                size: control._keySize
                type: ThemeMan.BUTTON_TYPE_CANCEL
                label: control._count > 0 ? control._labelDelete : control._labelCancel
                enabled: control._inputEnabled
                onBtnClicked: control._count > 0 ? control.cancelPinDigit() : control.aboutToAbort()
            }

            Control_PinInputBtn {
                objectName: "pinKey0"
                size: control._keySize
                label: "0"
                enabled: control._inputEnabled
                onBtnClicked: control.pinBtnClicked("0")
            }

            Control_PinInputBtn {
                objectName: "pinKeyOk"
                size: control._keySize
                type: ThemeMan.BUTTON_TYPE_OK
                label: control._labelOk
                visible: !control._fixedLength
                enabled: control._inputEnabled
                onBtnClicked: control.confirmCodeExt()
            }
        }
    }
}
