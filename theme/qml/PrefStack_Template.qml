import QtQuick 2.15
import Core.Theme 1.0

// The base of every preference page. The preference window calls push() and pop() as it shows
// and leaves the page; a page's title goes to the window's header while the page is shown.
Rectangle {
    id: page

    property string preftitle: ""

    signal popped()
    signal pushed()
    signal updateLanguage()

    function pop() {
        popped()
    }

    function push() {
        pushed()
    }

    function _showTitle() {
        if (typeof prefWindow !== "undefined" && prefWindow && typeof prefWindow.setTitle === "function")
            prefWindow.setTitle(preftitle)
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: ThemeMan.colorPrefMainBkg

    onPreftitleChanged: if (visible) _showTitle()
}
