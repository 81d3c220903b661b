import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.CoreDatabase 1.0

// The strip the user swipes through. The page objects belong to the
// application object (appcore.swipepages); this view only shows the subset
// that is visible, in the same order, and never destroys a page the
// application object still holds.
SwipeView {
    id: _mainSwipeView
    objectName: "_mainSwipeView"

    // Show room pages also while their pageVisibility is false (an
    // administrator at the desktop sees hidden rooms).
    property bool showHidden: false

    visible: true
    currentIndex: 0
    clip: true

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.margins: ThemeMan.renderingMargins

    function swipeDisable(disabled) {
        interactive = !disabled
    }

    function getPageCount() {
        return contentChildren.length
    }

    function _shown(position, page) {
        if (position === 0)
            return appcore.pluginspageVisible
        if (position === 1)
            return appcore.favoritesVisible
        if (position === 2)
            return appcore.homepageVisible
        if (showHidden)
            return true
        return page.pageVisibility === undefined || page.pageVisibility === true
    }

    function _indexOf(item) {
        for (var i = 0; i < count; ++i) {
            if (itemAt(i) === item)
                return i
        }
        return -1
    }

    function updateContent() {
        var pages = appcore.swipepages
        var wanted = []
        for (var p = 0; p < pages.length; ++p) {
            if (pages[p] && _shown(p, pages[p]))
                wanted.push(pages[p])
        }
        for (var w = 0; w < wanted.length; ++w) {
            if (w < count && itemAt(w) === wanted[w])
                continue
            var at = _indexOf(wanted[w])
            if (at >= 0)
                moveItem(at, w)
            else if (w < count)
                insertItem(w, wanted[w])
            else
                addItem(wanted[w])
        }
        while (count > wanted.length) {
            var last = count - 1
            var item = itemAt(last)
            if (pages.indexOf(item) >= 0)
                takeItem(last)
            else
                removeItem(item)
        }
        if (count > 0 && currentIndex >= count)
            currentIndex = count - 1
    }

    function _checkShowHidden() {
        if (appcore.adminOnPanel || appcore.adminOnSmartDevice)
            showHidden = false
        else
            showHidden = (ThemeMan.cur_perm & CoreUser.USER_PERMISSION_ADMIN_PREF) === CoreUser.USER_PERMISSION_ADMIN_PREF
    }

    // A strip made after the user logged in starts from that user's rights.
    Component.onCompleted: _checkShowHidden()

    // Outside a layout the strip fills its parent itself.
    onParentChanged: {
        if (parent && parent.layoutDirection === undefined) {
            anchors.fill = parent
            anchors.margins = ThemeMan.renderingMargins
        }
    }

    onCurrentIndexChanged: {
        if (currentItem && currentItem.pageTitle !== undefined)
            ThemeMan.mainHeaderTitle = currentItem.pageTitle
        appcore.checkMainAdminAddButton()
        appcore.onMainSwipeViewCurrentIndexChanged(currentIndex)
    }

    Connections {
        target: ThemeMan
        function onCur_permChangedDelayed() {
            _mainSwipeView._checkShowHidden()
            _mainSwipeView.updateContent()
        }
    }
}
