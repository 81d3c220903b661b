import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// Who made the program and which build it is. The lines are filled each time the page shows, so
// the core's version appears once the core has told it.
PrefStack_Template {
    id: _about

    // The lines shown, each { text, link }: a link line holds markup of the page's own making.
    property var lines: []

    function _escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }

    function _link(href, text) {
        return "<a href=\"" + _escaped(href) + "\">" + _escaped(text) + "</a>"
    }

    function fill() {
        var name = appcore.getAppInfoAppname()
        var shown = [{ "text": appcore.getAppInfoCompany() + " " + name, "link": false },
                     { "text": qsTr("Version", "PrefStack_About: App Version") + " " + appcore.getAppInfoVersion(), "link": false }]
        if (appcore.isBrandDevice && appcore.version_core !== "")
            shown.push({ "text": "core " + appcore.version_core, "link": false })
        var build = appcore.getAppBuildInfo()
        for (var i = 0; i < build.length; ++i)
            shown.push({ "text": build[i], "link": false })
        shown.push({ "text": "\u00a9 " + appcore.getAppInfoCopyright(), "link": false })
        var web = appcore.getAppInfoWebsite()
        var webLink = appcore.getAppDeviceBrowserLinkEnabled() && !appcore.isBrandDevice
        shown.push({ "text": webLink ? _link("https://" + web, web) : web, "link": webLink })
        var mail = appcore.getAppInfoMail()
        var mailLink = appcore.getAppDeviceMailLinkEnabled() && !appcore.isBrandDevice
        shown.push({ "text": mailLink ? _link("mailto:" + mail, mail) : mail, "link": mailLink })
        shown.push({ "text": appcore.getAppInfoPhone(), "link": false })
        lines = shown
    }

    preftitle: qsTr("%1 - Info", "PrefStack_About: About title").arg(appcore.getAppInfoAppname())

    onVisibleChanged: if (visible) fill()

    Flickable {
        anchors.fill: parent
        anchors.margins: 20
        contentHeight: _lines.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {}

        Column {
            id: _lines
            objectName: "aboutLines"
            width: parent.width
            spacing: 8

            Repeater {
                model: _about.lines

                Control_Text {
                    width: _lines.width
                    text: modelData.text
                    textFormat: modelData.link ? Text.StyledText : Text.PlainText
                    wrapMode: Text.Wrap
                    color: ThemeMan.colorPrefTableCellTitle
                    font.family: ThemeMan.fontPrefTableCellTitle.family
                    font.pixelSize: ThemeMan.sizePrefTableCellTitle
                    font.bold: index === 0
                    linkColor: ThemeMan.colorPrefTableCellTitle
                    onLinkActivated: Qt.openUrlExternally(link)

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
            }
        }
    }
}
