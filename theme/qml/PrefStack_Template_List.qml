import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Models 1.0

// The list page of the settings: one table cell per entry of `mainListModel`, seen through a
// filter that hides the entries the current user may not see. A page declares its entries and
// handles their action signals; a page that lists other data replaces the filter's source, mode
// or the list's delegate.
PrefStack_Template {
    id: listPage

    property PrefModel mainListModel: PrefModel {}
    readonly property string pref_permission_role: "entryPermission"
    // The title of the section header above the rows.
    property string headerTitle: ""
    // The label of the rows' edit buttons where a page gives them another meaning ("" keeps the cell's own).
    property string editButtonLabel: ""
    property alias mainList: list
    property alias mainListFilter: filter

    // Shows only the entries whose permission bits the current user holds all of.
    function updatePermissions() {
        filter.filterRole = pref_permission_role
        filter.filterRegExp = new RegExp(PermissionPattern.expression(ThemeMan.cur_perm))
    }

    // The entry of a shown row, read at the time of the action: the filter may have sorted or
    // re-filtered the rows since the cell was made.
    function entryAt(row) {
        if (row < 0 || row >= filter.rowCount())
            return null
        return filter.data(filter.index(row, 0), PrefModel.ROLE_INSTANCE) || null
    }

    function _refilterIfShown() {
        if (visible)
            updatePermissions()
    }

    // The list makes its rows once the page is first shown. The settings window incubates its
    // pages hidden and asynchronously; rows asked for then are incubated asynchronously too, and
    // a model change before they are done (the user logs in, the core's project replaces the local
    // copy) cancels them half made. Once the page is shown its rows are made at once.
    property bool _rowsWanted: false

    // A page made visible is filtered at once, so no row shows before the first filtering.
    Component.onCompleted: {
        updatePermissions()
        _rowsWanted = visible
    }
    onVisibleChanged: {
        if (visible)
            _rowsWanted = true
        _refilterIfShown()
    }

    DataModelFilter {
        id: filter
        sourceModel: listPage.mainListModel
    }

    Connections {
        target: ThemeMan
        function onCur_permChanged() {
            listPage._refilterIfShown()
        }
    }

    Connections {
        target: typeof appcore !== "undefined" ? appcore : null
        ignoreUnknownSignals: true
        function onAdminOnPanelChanged() {
            listPage._refilterIfShown()
        }
        function onAdminOnSmartDeviceChanged() {
            listPage._refilterIfShown()
        }
        function onIdeConfigModeChanged() {
            listPage._refilterIfShown()
        }
        function onLanguageChanged() {
            // The rows show what the entries held when they were last read: texts bound to a
            // translation are read again, also on pages not shown now.
            if (listPage.mainListModel)
                listPage.mainListModel.updateData()
            if (!listPage.visible)
                return
            if (list.model === filter)
                filter.update()
            else
                list.forceLayout()
        }
    }

    ListView {
        id: list
        objectName: "mainList"

        width: parent.width
        height: parent.height - ThemeMan.heightPrefTablePlaceholder
        model: listPage._rowsWanted ? filter : null
        // No rows are made ahead of the visible ones. The view would make them a piece at a time,
        // and a model change (a pop, a search) that tears down a half-made table cell crashes Qt.
        cacheBuffer: 0
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            active: true
        }

        header: Control_TableSector {
            width: list.width
            title: listPage.headerTitle
        }

        remove: Transition {
            NumberAnimation {
                property: "x"
                to: list.width
                duration: 200
            }
        }

        delegate: Control_TableCell {
            width: list.width
            tcIndex: index
            title: entryTitle
            subtitle: entrySubtitle
            leftIconControl: entryEnableIcon
            leftIconPic: entryIconPic
            leftIconFillMode: entryIconFillMode
            leftIconPicColor: ThemeMan.colorPrefTableCellTitle
            arrow: entryEnableArrow
            selectionControl: entryEnableSelectionText
            selectionText: entrySelectionText
            disabled: entryDisabled
            visible: entryVisible
            switchControl: entryEnableSwitch
            setSwitchChecked: entrySwitchChecked
            thumbnailPic: entryThumbnailPic
            thumbnailControl: entryEnableThumbnail
            thumbnailFillMode: entryThumbnailFillMode
            inputFieldPlaceholder: entryInputPlaceholder
            inputFieldControl: entryEnableInputField
            setInputFieldText: entryInputFieldText
            setInputFieldTextValidator: entryInputFieldTextValidator
            selected: entrySelected
            tag: entryTag
            editControl: entryEnableEdit
            disableClickAction: entryDisableClickAction

            Component.onCompleted: {
                if (listPage.editButtonLabel !== "")
                    editButtonLabel = Qt.binding(function () { return listPage.editButtonLabel })
            }

            onEntryClicked: {
                var entry = listPage.entryAt(index)
                if (entry)
                    entry.emitActionEntryClicked()
            }
            onSwitchChanged: {
                var entry = listPage.entryAt(index)
                if (entry)
                    entry.emitActionSwitch(switchStatus)
            }
            onInputFieldTextChanged: {
                var entry = listPage.entryAt(index)
                if (entry)
                    entry.emitActionTextinputChanged(inputText)
            }
            onEditClicked: {
                var entry = listPage.entryAt(index)
                if (entry)
                    entry.emitActionEditClicked()
            }
            onThumbnailClicked: {
                var entry = listPage.entryAt(index)
                if (entry)
                    entry.emitActionThumbnailClicked()
            }
        }
    }
}
