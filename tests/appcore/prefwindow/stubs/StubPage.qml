import QtQuick 2.15

// A settings page as the window sees it: every hook of the page protocol, counted.
Rectangle {
    property string preftitle: objectName
    property int pushes: 0
    property int pops: 0
    property int saves: 0
    property int nexts: 0
    property int inits: 0
    property var element: "unset"
    property string itemKey: ""
    property string _driver_key: ""
    property string _device_key: ""
    property string _user_key: ""
    property var _index: -1
    // The title the push hook gives the page, as an editor names what it opened; "" keeps it.
    property string titleOnPush: ""

    function push() {
        ++pushes
        if (titleOnPush !== "")
            preftitle = titleOnPush
    }
    function pop() { ++pops }
    function aboutToSave() { ++saves }
    function aboutToNext() { ++nexts }
    function init() { ++inits }
    function setElement(value) { element = value }
}
