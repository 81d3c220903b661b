import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0

// One row of a settings page: title and subtitle, an optional left icon or colour swatch, text
// field, selection text, thumbnail, switch and arrow or check mark. A row with edit or delete
// buttons slides left to reveal them.
Rectangle {
    id: _cellRect

    // Texts
    property string title: ""
    property string subtitle: ""
    property string selectionText: ""
    property string tag: ""
    property string editButtonLabel: qsTr("EDIT", "Settings table cell edit button")
    property string delButtonLabel: qsTr("DELETE", "Settings table cell delete button ")
    // Markup in title, subtitle and selection text only for the caller's own fixed texts.
    property int textFormat: Text.PlainText

    // What is shown
    property bool arrow: false
    property bool switchControl: false
    property bool selectionControl: false
    property bool inputFieldControl: false
    property bool thumbnailControl: false
    property bool leftIconControl: false
    property bool deleteControl: false
    property bool editControl: false
    property bool tagsControl: false

    // State; destroying, enableTitleWrap, sector and tag serve the cell's users.
    property bool disabled: false
    property bool switchChecked: false
    property bool setSwitchChecked: false
    property bool selected: false
    property bool destroying: false
    property bool enableTitleWrap: false
    property bool disableClickAction: false
    property bool isHighLighted: false
    property bool showDelimiterTop: false
    property bool showDelimiterBottom: true
    property int tcIndex: 0
    property int sector: 0

    // Text field
    property string setInputFieldText: ""
    readonly property string getInputFieldText: field.text
    property string inputFieldPlaceholder: ""
    property int inputFiledFocusMode: 0
    property int inputFieldEchoMode: TextInput.Normal
    property string setInputFieldTextValidator: ""

    // Pictures; a fill mode of -1 is automatic.
    property string leftIconPic: ""
    property string thumbnailPic: ""
    property int leftIconFillMode: -1
    property int thumbnailFillMode: -1
    property size leftIconMaxSize: ThemeMan.palette.pref.table.cell.icon.size
    property size thumbnailMaxSize: ThemeMan.palette.pref.table.cell.icon.size
    property color leftIconPicColor: "#00000000"
    property color thumbnailColor: "#00000000"

    // Sizes
    property int selectionTextPixelSize: ThemeMan.sizePrefTableCellTitle
    property int titleTextSize: ThemeMan.sizePrefTableCellTitle
    property int subtitleTextSize: ThemeMan.sizePrefTableCellSubtitle
    property int inputfieldTextSize: ThemeMan.sizePrefInputfieldText
    property int delimiterWidth: ThemeMan.widthPrefTableCellBorder
    property int editBorderWidth: ThemeMan.widthPrefTableCellEditBorder
    property int deleteBorderWidth: ThemeMan.widthPrefTableCellDeleteBorder
    property int cellHeight: ThemeMan.heightPrefTableCell

    // Icons and fonts
    property string iconNext: ThemeMan.sourcePrefTableCellNext
    property string iconCheck: ThemeMan.sourcePrefTableCellCheck
    property string titleTextFamily: ThemeMan.fontPrefTableCellTitle.family
    property string subtitleTextFamily: ThemeMan.fontPrefTableCellSubtitle.family

    // Colours
    property color backgroundColor: ThemeMan.colorPrefTableCellBkg
    property color borderColor: ThemeMan.colorPrefTableCellBorder
    property color editBackgroundColor: ThemeMan.colorPrefTableCellEditBkg
    property color editBorderColor: ThemeMan.colorPrefTableCellBorder
    property color editTextColor: ThemeMan.colorPrefTableCellEditText
    property color deleteBackgroundColor: ThemeMan.colorPrefTableCellDeleteBkg
    property color deleteBorderColor: ThemeMan.colorPrefTableCellDeleteBorder
    property color deleteTextColor: ThemeMan.colorPrefTableCellDeleteText
    property color titleTextColor: ThemeMan.colorPrefTableCellTitle
    property color subtitleTextColor: titleTextColor
    property color inputfieldTextColor: titleTextColor
    property color inputfieldPlaceholderColor: Qt.rgba(titleTextColor.r, titleTextColor.g, titleTextColor.b, 0.4)
    property color inputfieldFocusColor: focusColor(titleTextColor)
    property color delimiterColor: ThemeMan.colorPrefDelimiter
    property color selectionBackgroundColor: Qt.darker(backgroundColor)
    property color selectionTextColor: Qt.darker(titleTextColor)
    property color switchGrooveBorderColor: ThemeMan.colorPrefSwitchGrooveBorder
    property color switchGrooveBackgroundOnColor: ThemeMan.colorPrefSwitchGrooveFillOn
    property color switchGrooveBackgroundOffColor: ThemeMan.colorPrefSwitchGrooveFillOff
    property color switchHandleBorderColor: switchGrooveBorderColor
    property color switchHandleBackgroundColor: ThemeMan.colorPrefSwitchHandle

    // Pressed colours
    property color backgroundHighlightedColor: Qt.darker(backgroundColor)
    property color editHiglihtedBackgroundColor: Qt.darker(editBackgroundColor)
    property color editTextHighlightedColor: Qt.darker(editTextColor)
    property color eidtHighlightedBorderColor: Qt.darker(editBorderColor)
    property color deleteBackgroundHighlightedColor: Qt.darker(deleteBackgroundColor)
    property color titleTextHighlightedColor: Qt.darker(titleTextColor)
    property color subtitleTextHighlightedColor: Qt.darker(subtitleTextColor)
    property color deleteBorderHighlightedColor: Qt.lighter(deleteBorderColor)
    property color deleteTextHighlightedColor: Qt.lighter(deleteTextColor)

    property alias tagDelegate: tagArea.children
    property alias topDelimiter: topLine
    property alias bottomDelimiter: bottomLine
    property alias inputField: field

    readonly property real _swipeDistance: 60
    readonly property bool _slid: slide.x < 0 && !slideAnimation.closing
    readonly property bool _subtitleShown: subtitle !== "" && !inputFieldControl
    property bool _focusColored: false
    readonly property var _regExp: _makeRegExp(setInputFieldTextValidator)
    property var _afterSlide: null
    readonly property real _buttonsWidth: (editControl ? editButton.width : 0) + (deleteControl ? deleteButton.width : 0)

    signal switchChanged(bool switchStatus)
    signal entryClicked(int entryIndex)
    signal swipeLeft()
    signal swipeRight()
    signal deleteClicked(int deleteIndex)
    signal editClicked(int editIndex)
    signal deleted(int deletedIndex)
    signal inputFieldTextChanged(string inputText)
    signal thumbnailClicked()

    // A focus colour that stands out from the colour it replaces: lighter for a light colour,
    // darker for a dark one.
    function focusColor(col) {
        var c = Qt.darker(col, 1.0)
        return (c.r + c.g + c.b) / 3 > 0.5 ? Qt.lighter(col, 1.5) : Qt.darker(col, 1.5)
    }

    function checkInputFiledFocusColor() {
        _focusColored = inputFiledFocusMode !== 0 && field.activeFocus
    }

    // Called by a right click or a press held for a second; pages that offer a long click
    // redefine it.
    function longClickAction() {
    }

    function _makeRegExp(pattern) {
        if (!pattern)
            return null
        try {
            return new RegExp(pattern)
        } catch (error) {
            console.warn("Control_TableCell: ignoring the invalid input pattern", JSON.stringify(pattern))
            return null
        }
    }

    function _slideTo(x, after) {
        slideAnimation.stop()
        _afterSlide = after || null
        slideAnimation.closing = x === 0
        slideAnimation.from = slide.x
        slideAnimation.to = x
        slideAnimation.start()
    }

    function _placeHandle() {
        if (!switchTouch.pressed)
            handle.x = switchChecked ? groove.width - handle.width : 0
    }

    // The handle is placed before the switch's action runs: the action may rebuild the list (the
    // configuration mode switch logs the user in or out) and take this cell with it.
    function _userSwitch(on) {
        var changed = on !== switchChecked
        if (changed)
            switchChecked = on
        _placeHandle()
        if (changed)
            switchChanged(on)
    }

    // A press-and-release is judged by its horizontal travel: beyond the swipe distance it is a
    // swipe, short of it a click, and exactly at it nothing.
    function _released(from, to) {
        var dx = to.x - from.x
        if (dx < -_swipeDistance) {
            swipeLeft()
            if ((editControl || deleteControl) && !_slid)
                _slideTo(-_buttonsWidth)
        } else if (dx > _swipeDistance) {
            swipeRight()
            if (_slid)
                _slideTo(0)
        } else if (Math.abs(dx) < _swipeDistance) {
            if (_slid || disabled || disableClickAction)
                return
            if (inputFieldControl && titleText.contains(titleText.mapFromItem(_cellRect, from.x, from.y)))
                field.forceActiveFocus()
            else
                entryClicked(tcIndex)
        }
    }

    width: parent ? parent.width : 300
    height: cellHeight + (tagsControl ? tagArea.childrenRect.height + 10 : 0)
    color: isHighLighted ? backgroundHighlightedColor : backgroundColor
    opacity: disabled ? 0.4 : 1
    clip: true

    Component.onCompleted: {
        if (setSwitchChecked)
            switchChecked = true
        _placeHandle()
    }
    Component.onDestruction: deleted(tcIndex)
    onSwitchCheckedChanged: _placeHandle()
    onSetSwitchCheckedChanged: switchChecked = setSwitchChecked
    onSetInputFieldTextChanged: field.text = setInputFieldText
    onInputFiledFocusModeChanged: checkInputFiledFocusColor()
    onVisibleChanged: {
        if (visible) {
            slideAnimation.stop()
            slide.x = 0
        }
    }

    // The buttons behind the row, revealed when it slides left.
    Row {
        anchors.right: parent.right
        height: _cellRect.cellHeight

        Rectangle {
            id: editButton
            objectName: "editButton"
            visible: _cellRect.editControl
            width: Math.max(100, editLabel.implicitWidth + 30)
            height: parent.height
            color: editTouch.pressed ? _cellRect.editHiglihtedBackgroundColor : _cellRect.editBackgroundColor
            border.width: _cellRect.editBorderWidth
            border.color: editTouch.pressed ? _cellRect.eidtHighlightedBorderColor : _cellRect.editBorderColor

            Control_Text {
                id: editLabel
                anchors.centerIn: parent
                text: _cellRect.editButtonLabel
                color: editTouch.pressed ? _cellRect.editTextHighlightedColor : _cellRect.editTextColor
                font.family: _cellRect.titleTextFamily
                font.pixelSize: _cellRect.titleTextSize
            }

            MouseArea {
                id: editTouch
                anchors.fill: parent
                enabled: _cellRect._slid
                onClicked: _cellRect._slideTo(0, function() { _cellRect.editClicked(_cellRect.tcIndex) })
            }
        }

        Rectangle {
            id: deleteButton
            objectName: "deleteButton"
            visible: _cellRect.deleteControl
            width: Math.max(100, deleteLabel.implicitWidth + 30)
            height: parent.height
            color: deleteTouch.pressed ? _cellRect.deleteBackgroundHighlightedColor : _cellRect.deleteBackgroundColor
            border.width: _cellRect.deleteBorderWidth
            border.color: deleteTouch.pressed ? _cellRect.deleteBorderHighlightedColor : _cellRect.deleteBorderColor

            Control_Text {
                id: deleteLabel
                anchors.centerIn: parent
                text: _cellRect.delButtonLabel
                color: deleteTouch.pressed ? _cellRect.deleteTextHighlightedColor : _cellRect.deleteTextColor
                font.family: _cellRect.titleTextFamily
                font.pixelSize: _cellRect.titleTextSize
            }

            MouseArea {
                id: deleteTouch
                anchors.fill: parent
                enabled: _cellRect._slid
                onClicked: _cellRect._slideTo(0, function() { _cellRect.deleteClicked(_cellRect.tcIndex) })
            }
        }
    }

    Rectangle {
        id: slide
        objectName: "cellSlide"
        width: parent.width
        height: parent.height
        color: _cellRect.color

        NumberAnimation {
            id: slideAnimation

            property bool closing: false

            target: slide
            property: "x"
            duration: 200
            easing.type: Easing.OutQuad
            onFinished: {
                var after = _cellRect._afterSlide
                _cellRect._afterSlide = null
                closing = false
                if (after)
                    after()
            }
        }

        MouseArea {
            id: touch

            property point pressPos
            property bool longDone: false

            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            pressAndHoldInterval: 1000

            function cellPoint(mouse) {
                return mapToItem(_cellRect, mouse.x, mouse.y)
            }

            function clear() {
                _cellRect.isHighLighted = false
                preventStealing = false
            }

            onPressed: {
                pressPos = cellPoint(mouse)
                longDone = false
                var active = !_cellRect.disabled && !_cellRect.disableClickAction
                if (mouse.button === Qt.RightButton) {
                    longDone = true
                    if (active)
                        _cellRect.longClickAction()
                    return
                }
                if (active)
                    _cellRect.isHighLighted = true
            }
            onPositionChanged: {
                var p = cellPoint(mouse)
                // A clearly horizontal swipe is ours, not the list's around the row.
                if (Math.abs(p.x - pressPos.x) > _cellRect._swipeDistance
                        && Math.abs(p.y - pressPos.y) < _cellRect._swipeDistance)
                    preventStealing = true
                if (Math.abs(p.x - pressPos.x) > 10)
                    _cellRect.isHighLighted = false
            }
            onPressAndHold: {
                if (longDone || _cellRect.disabled || _cellRect.disableClickAction)
                    return
                longDone = true
                _cellRect.isHighLighted = false
                _cellRect.longClickAction()
            }
            onReleased: {
                clear()
                if (mouse.button !== Qt.LeftButton || longDone)
                    return
                _cellRect._released(pressPos, cellPoint(mouse))
            }
            onExited: _cellRect.isHighLighted = false
            onCanceled: clear()
        }

        Rectangle {
            id: topLine
            objectName: "topDelimiter"
            visible: _cellRect.showDelimiterTop
            x: content.x + texts.x
            width: parent.width - x
            height: _cellRect.delimiterWidth
            color: _cellRect._focusColored ? _cellRect.inputfieldFocusColor : _cellRect.delimiterColor
        }

        RowLayout {
            id: content
            x: 15
            width: parent.width - x - 10
            height: _cellRect.cellHeight
            spacing: 10

            Item {
                id: leftIcon
                objectName: "leftIcon"

                readonly property bool isColor: _cellRect.leftIconPic.charAt(0) === "#"
                readonly property real side: Math.min(_cellRect.cellHeight - 10,
                                                      Math.max(_cellRect.leftIconMaxSize.width, _cellRect.leftIconMaxSize.height))

                visible: _cellRect.leftIconControl
                Layout.preferredWidth: Math.min(_cellRect.leftIconMaxSize.width, side)
                Layout.preferredHeight: Math.min(_cellRect.leftIconMaxSize.height, side)
                Layout.alignment: Qt.AlignVCenter

                Rectangle {
                    objectName: "leftIconSwatch"
                    anchors.fill: parent
                    visible: leftIcon.isColor
                    color: leftIcon.isColor ? _cellRect.leftIconPic : "transparent"
                    radius: 4
                    border.width: 1
                    border.color: _cellRect.delimiterColor
                }

                Control_Icon {
                    objectName: "leftIconPicture"
                    anchors.fill: parent
                    visible: !leftIcon.isColor && _cellRect.leftIconPic !== ""
                    controlIconImage.source: leftIcon.isColor ? "" : _cellRect.leftIconPic
                    controlIconFillMode: _cellRect.leftIconFillMode
                    controlIconColor: _cellRect.leftIconPicColor
                }
            }

            ColumnLayout {
                id: texts
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 0

                Control_Text {
                    id: titleText
                    objectName: "cellTitle"

                    readonly property bool wraps: !_cellRect._subtitleShown && !_cellRect.inputFieldControl

                    Layout.fillWidth: true
                    text: _cellRect.title
                    textFormat: _cellRect.textFormat
                    font.pixelSize: _cellRect.titleTextSize
                    font.family: _cellRect.titleTextFamily
                    color: _cellRect._focusColored ? _cellRect.inputfieldFocusColor
                                                   : (_cellRect.isHighLighted ? _cellRect.titleTextHighlightedColor
                                                                              : _cellRect.titleTextColor)
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: wraps ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
                    maximumLineCount: wraps ? 2 : 1
                    elide: Text.ElideRight
                }

                Control_Text {
                    objectName: "cellSubtitle"
                    visible: _cellRect._subtitleShown
                    Layout.fillWidth: true
                    Layout.bottomMargin: 5
                    text: _cellRect.subtitle
                    textFormat: _cellRect.textFormat
                    font.pixelSize: _cellRect.subtitleTextSize
                    font.family: _cellRect.subtitleTextFamily
                    color: _cellRect.isHighLighted ? _cellRect.subtitleTextHighlightedColor : _cellRect.subtitleTextColor
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }

                TextField {
                    id: field
                    objectName: "cellInputField"
                    visible: _cellRect.inputFieldControl
                    Layout.fillWidth: true
                    text: _cellRect.setInputFieldText
                    placeholderText: _cellRect.inputFieldPlaceholder
                    placeholderTextColor: _cellRect.inputfieldPlaceholderColor
                    echoMode: _cellRect.inputFieldEchoMode
                    font.pixelSize: _cellRect.inputfieldTextSize
                    font.family: _cellRect.titleTextFamily
                    color: _cellRect._focusColored ? _cellRect.inputfieldFocusColor : _cellRect.inputfieldTextColor
                    selectionColor: _cellRect.selectionBackgroundColor
                    selectedTextColor: _cellRect.selectionTextColor
                    selectByMouse: true
                    leftPadding: 0
                    topPadding: 2
                    bottomPadding: 2
                    validator: _cellRect._regExp ? patternValidator : null
                    EnterKey.type: Qt.EnterKeyNext
                    background: Item {
                    }

                    RegularExpressionValidator {
                        id: patternValidator
                        regularExpression: _cellRect._regExp ? _cellRect._regExp : /.*/
                    }

                    onTextEdited: _cellRect.inputFieldTextChanged(text)
                    onActiveFocusChanged: _cellRect.checkInputFiledFocusColor()
                    Keys.onReturnPressed: nextItemInFocusChain(true).forceActiveFocus()
                    Keys.onEnterPressed: nextItemInFocusChain(true).forceActiveFocus()
                }
            }

            Control_Text {
                objectName: "cellSelection"
                visible: _cellRect.selectionControl
                Layout.maximumWidth: _cellRect.width * 0.4
                Layout.preferredWidth: Math.min(implicitWidth, _cellRect.width * 0.4)
                Layout.fillHeight: true
                text: _cellRect.selectionText
                textFormat: _cellRect.textFormat
                color: _cellRect.isHighLighted ? _cellRect.titleTextHighlightedColor : _cellRect.titleTextColor
                font.family: _cellRect.subtitleTextFamily
                font.pixelSize: _cellRect.selectionTextPixelSize
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                elide: Text.ElideRight
            }

            Item {
                objectName: "thumbnail"
                visible: _cellRect.thumbnailControl
                Layout.preferredWidth: Math.min(_cellRect.thumbnailMaxSize.width * 1.5, _cellRect.cellHeight - 10)
                Layout.preferredHeight: Math.min(_cellRect.thumbnailMaxSize.height * 1.5, _cellRect.cellHeight - 10)

                Control_Icon {
                    anchors.fill: parent
                    controlIconImage.source: _cellRect.thumbnailPic
                    controlIconFillMode: _cellRect.thumbnailFillMode
                    controlIconColor: _cellRect.thumbnailColor
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: _cellRect.thumbnailClicked()
                }
            }

            Item {
                id: groove
                objectName: "cellSwitch"
                visible: _cellRect.switchControl
                Layout.preferredWidth: 50
                Layout.preferredHeight: 25
                Layout.leftMargin: 10
                Layout.rightMargin: 10

                onWidthChanged: _cellRect._placeHandle()

                Rectangle {
                    anchors.fill: parent
                    radius: 5
                    border.width: 2
                    border.color: _cellRect.switchGrooveBorderColor
                    color: _cellRect.switchChecked ? _cellRect.switchGrooveBackgroundOnColor
                                                   : _cellRect.switchGrooveBackgroundOffColor
                }

                Rectangle {
                    id: handle
                    objectName: "switchHandle"
                    width: 25
                    height: 25
                    radius: 5
                    border.width: 2
                    border.color: _cellRect.switchHandleBorderColor
                    color: _cellRect.switchHandleBackgroundColor

                    Behavior on x {
                        enabled: !switchTouch.drag.active
                        SmoothedAnimation { velocity: 200 }
                    }
                }

                MouseArea {
                    id: switchTouch

                    property bool dragged: false

                    anchors.fill: parent
                    anchors.margins: -8
                    enabled: !_cellRect.disabled
                    drag.target: handle
                    drag.axis: Drag.XAxis
                    drag.minimumX: 0
                    drag.maximumX: groove.width - handle.width

                    onPressed: dragged = false
                    onPositionChanged: if (drag.active) dragged = true
                    onReleased: {
                        var on = dragged ? handle.x + handle.width / 2 > groove.width / 2 : !_cellRect.switchChecked
                        _cellRect._userSwitch(on)
                    }
                    onCanceled: _cellRect._placeHandle()
                }
            }

            Control_Icon {
                id: rightIcon
                objectName: "rightIcon"

                readonly property string source: _cellRect.arrow ? _cellRect.iconNext
                                                                 : (_cellRect.selected ? _cellRect.iconCheck : "")

                visible: source !== ""
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                controlIconImage.source: source
            }
        }

        Item {
            id: tagArea
            objectName: "tagArea"
            visible: _cellRect.tagsControl
            x: content.x + texts.x
            y: _cellRect.cellHeight
            width: parent.width - x - 10
            height: childrenRect.height
        }

        Rectangle {
            id: bottomLine
            objectName: "bottomDelimiter"
            visible: _cellRect.showDelimiterBottom
            x: content.x + texts.x
            y: parent.height - height
            width: parent.width - x
            height: _cellRect.delimiterWidth
            color: _cellRect._focusColored ? _cellRect.inputfieldFocusColor : _cellRect.delimiterColor
        }
    }
}
