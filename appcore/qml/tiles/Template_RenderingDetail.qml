import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The base of every detail and editor view. The program keeps one object
// per view for the whole run and rebinds it with attachElement; a view
// holds no element once it is popped.
Template_RenGen {
    id: _renderingDetail

    property int _addIconSize: 50
    property bool renderingStatusOnlyFlag: false
    property bool lockUiEnabled: false
    property var parameters: []
    readonly property int actionTagSettings: 5
    default property alias renderingDetailContent: _detailContent.data
    property alias header: _detailHeader
    property var _lockSource: null

    signal btnSettingsClicked()

    visible: false

    function attachElement(_element) {
        if (typeof _renderingDetail._disconnectEvents === "function")
            _renderingDetail._disconnectEvents()
        _disconnectLock()
        _renderingDetail.element = _element
        if (typeof _renderingDetail._connectEvents === "function")
            _renderingDetail._connectEvents()
        var el = _renderingDetail.element
        if (el) {
            el.status_lockUiChanged.connect(triggerLockElementUi)
            _lockSource = el
        }
        if (visible) {
            checkFavorite()
            checkGenericFlags()
        }
    }

    function detachElement() {
        if (typeof _renderingDetail._disconnectEvents === "function")
            _renderingDetail._disconnectEvents()
        _disconnectLock()
        _renderingDetail.element = null
    }

    function _disconnectLock() {
        if (_lockSource)
            _lockSource.status_lockUiChanged.disconnect(triggerLockElementUi)
        _lockSource = null
    }

    function _stackView() {
        var frame = appcore.getAppFrame()
        return frame ? frame.mainStackView : null
    }

    function popDetailView() {
        var stack = _stackView()
        if (stack)
            stack.pop()
        detachElement()
    }

    function checkFavorite() {
        try {
            if (_renderingDetail.element)
                _detailHeader.favorite = dbman.isFavorite(String(_renderingDetail.element.id))
        } catch (error) {
        }
    }

    function checkGenericFlags() {
        var el = _renderingDetail.element
        if (!el)
            return
        var internalScene = el.getTypeIndex() === Element.ELEMENT_TYPE_SCENARIO
                && !el.getFlag(Element_scenario.SCENARIO_FLAG_KNX_SCENARIO)
        _detailHeader.enableScenario = internalScene || el.getFlag(Element.ELEMENT_FLAG_ENABLE_SCENARIO)
        _detailHeader.enableSchedule = el.getFlag(Element.ELEMENT_FLAG_ENABLE_SCHEDULING)
        renderingStatusOnlyFlag = el.getFlag(Element.ELEMENT_FLAG_STATUSONLY)
        lockUiEnabled = el.getFlag(Element.ELEMENT_FLAG_ENABLE_LOCK_UI)
    }

    // A locked element must not stay operable through its open detail view.
    function triggerLockElementUi(value) {
        var el = _renderingDetail.element
        if (value || !el || !el.getFlag(Element.ELEMENT_FLAG_ENABLE_LOCK_UI))
            return
        detachElement()
        var stack = _stackView()
        if (!stack)
            return
        if (stack.currentItem && typeof stack.currentItem.closing === "function")
            stack.currentItem.closing()
        stack.pop()
    }

    function _headerAction(permission, tag) {
        var el = _renderingDetail.element
        if (el)
            authenticatedAction(el.auth, permission, tag, 0, 0, _detailHeader)
    }

    onVisibleChanged: {
        if (visible) {
            checkFavorite()
            checkGenericFlags()
        }
    }

    Component.onDestruction: detachElement()
    // However the view leaves the stack, it follows its element no more.
    StackView.onRemoved: detachElement()

    Rectangle {
        id: _detailBackground
        objectName: "detailBackground"
        width: (parent ? parent.width : 0) - 2 * ThemeMan.renderingMargins
        height: (parent ? parent.height : 0) - ThemeMan.renderingMargins
        anchors.centerIn: parent
        color: ThemeMan.colorRenderingBkg

        Template_RenderingDetailHeader {
            id: _detailHeader
            objectName: "detailHeader"
            anchors.top: parent.top
            renderingHeaderDetailTitle: _renderingDetail.renderingLabel

            readonly property int actionTagFav: 1
            readonly property int actionTagScen: 2
            readonly property int actionTagSched: 3

            onBackBtnClicked: {
                if (typeof _renderingDetail.aboutToPop === "function")
                    _renderingDetail.aboutToPop()
                else
                    _renderingDetail.popDetailView()
            }
            onSaveBtnClicked: {
                if (typeof _renderingDetail.aboutToSave === "function")
                    _renderingDetail.aboutToSave()
                else
                    _renderingDetail.popDetailView()
            }
            onSettingsBtnClicked: _renderingDetail.btnSettingsClicked()
            onFavoriteBtnClicked: _renderingDetail._headerAction(CoreUser.USER_PERMISSION_USER_PREF, actionTagFav)
            onScenarioBtnClicked: _renderingDetail._headerAction(CoreUser.USER_PERMISSION_SCENARY, actionTagScen)
            onSchedulerBtnClicked: _renderingDetail._headerAction(CoreUser.USER_PERMISSION_SCHEDULES, actionTagSched)

            function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
                var tag = parseInt(actionTag)
                var el = _renderingDetail.element
                if (tag !== actionTagFav && tag !== actionTagScen && tag !== actionTagSched) {
                    console.error("Detail view header: No action defined for authenticated action with tag: " + actionTag)
                    return
                }
                if (!match || !el)
                    return
                if (tag === actionTagFav) {
                    if (dbman.isFavorite(String(el.id))) {
                        appcore.favoritesRemove(el)
                        favorite = false
                    } else {
                        appcore.favoritesAdd(el)
                        favorite = true
                    }
                } else if (tag === actionTagScen) {
                    appcore.showScenarioEdtiorView(el, "Overview")
                } else {
                    appcore.showTimeScheduleView(el, "Overview")
                }
            }
        }

        Item {
            id: _detailContent
            objectName: "detailContent"
            anchors.top: _detailHeader.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }
}
