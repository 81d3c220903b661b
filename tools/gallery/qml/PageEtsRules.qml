import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0

// The ETS import rule list, one row slid open, and the rule editor on an existing and on a new
// rule, over a rule model of four rules.
Item {
    id: root

    property alias flickable: page
    // The pages are shown once the rules are in, as the preference window shows them.
    property bool ready: false

    QtObject {
        id: databaseStandIn

        property EtsImportRuleModel etsirmodel: EtsImportRuleModel {
        }

        function getLocalizedEtsImportRuleType(type) {
            return type === EtsImportRule.RULE_TYPE_AUTOLINK_FEEDBACK ? "Link status feedback" : "Unknown"
        }
    }

    QtObject {
        id: windowStandIn

        property int navBarToolBtnType: 0
        property bool visibleToolBtnAdd: false

        signal addItem()

        function setTitle(title) {
        }
        function prefStackPopWizard() {
        }
    }

    Component.onCompleted: {
        var rules = [
            { name: "Switching with status", cmd: "SW, Schalten", fb: "RM, Status" },
            { name: "blinds position", cmd: "Position", fb: "Position RM" },
            { name: "Dimming value with a rather long name that needs two lines", cmd: "Wert", fb: "Wert RM" },
            { name: "Heating setpoint", cmd: "Sollwert", fb: "" }
        ]
        for (var i = 0; i < rules.length; ++i) {
            var rule = databaseStandIn.etsirmodel.createObject()
            rule.name = rules[i].name
            rule.cmd_keyword = rules[i].cmd
            rule.fb_keyword = rules[i].fb
            databaseStandIn.etsirmodel.append(rule)
        }
        ready = true
        slideOpen.start()
    }

    // Shows the edit and delete buttons behind one row.
    Timer {
        id: slideOpen
        interval: 100
        onTriggered: {
            rulesPage.mainList.currentIndex = 1
            var cell = rulesPage.mainList.currentItem
            if (cell)
                cell._slideTo(-cell._buttonsWidth)
        }
    }

    GalleryPage {
        id: page
        anchors.fill: parent

        GalleryCard {
            title: "ETS import rules, one row open"
            pref: true

            PrefStack_Config_Datapoint_Ets_Import_Rules {
                id: rulesPage
                width: parent.width
                height: 400
                visible: root.ready
                database: databaseStandIn
                application: null
                prefStack: windowStandIn
            }
        }

        GalleryCard {
            title: "ETS import rule editor"
            pref: true

            PrefStack_Config_Datapoint_Ets_Import_Rule_Detail {
                width: parent.width
                height: 460
                _index: 0
                visible: root.ready
                database: databaseStandIn
                application: null
                prefStack: windowStandIn
            }
        }

        GalleryCard {
            title: "ETS import rule editor, new rule"
            pref: true

            PrefStack_Config_Datapoint_Ets_Import_Rule_Detail {
                width: parent.width
                height: 460
                _index: -1
                visible: root.ready
                database: databaseStandIn
                application: null
                prefStack: windowStandIn
            }
        }
    }
}
