import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0

Item {
    property alias flickable: page
    readonly property bool scrollShots: false

    GalleryPage {
        id: page
        anchors.fill: parent
    }

    // The program shows it over the whole window.
    Control_Disclaimer {
        parent: Overlay.overlay
        title: "Software update"
        message: "A new version of the panel software is ready. Read what changed before you install it: "
                 + "settings and projects are kept, and the panel restarts once."
        url: "https://example.org/tavodesk/release-notes"
        checked: true
        Component.onCompleted: open()
    }
}
