import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Controls 1.0

// The library as a whole: every control loads by name from the module, shows outside texts as
// typed, and follows the theme unless the caller chose a colour.
TestCase {
    id: testCase
    name: "ControlsLibrary"
    width: 600
    height: 400
    visible: true
    when: windowShown

    readonly property string folder: "qrc:/qt-project.org/imports/Core/Controls/"

    function initTestCase() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function cleanup() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function test_everyControlLoads_data() {
        return ["Control_Text", "Control_Label", "Control_Icon", "Control_CheckBox", "Control_TextField",
                "Control_TextArea", "Control_LblBordered", "Control_Button", "Control_BtnDialog", "Control_BtnDel",
                "Control_AddPref", "Control_NavBtn", "Control_SimpleSwitch", "Control_Searchbox", "Control_ComboBox",
                "Control_TableSector", "Control_Switch", "Control_Slider", "Control_UpDown", "Control_BtnGeneric",
                "Control_RgbBox", "Control_Tumbler", "Control_Picker", "Control_DatePicker", "Control_TimePicker",
                "Control_TimeOffsetPicker", "Control_DateFromUntilPicker", "Control_DateTumbler", "Control_Dialog",
                "Control_Disclaimer", "Control_ContextMenu", "Control_PinInputBtn", "Control_PinInputBox",
                "Control_TableCell", "PrefStack_Template"].map(function(name) { return { tag: name, name: name } })
    }

    function test_everyControlLoads(data) {
        var component = Qt.createComponent(folder + data.name + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var control = createTemporaryObject(component, testCase)
        verify(control, data.name)
    }

    Component {
        id: textComponent
        Control_Text {
        }
    }

    Component {
        id: labelComponent
        Control_Label {
        }
    }

    Component {
        id: borderedComponent
        Control_LblBordered {
        }
    }

    Component {
        id: cellComponent
        Control_TableCell {
            width: 400
            subtitle: "x"
            selectionControl: true
        }
    }

    Component {
        id: sectorComponent
        Control_TableSector {
        }
    }

    Component {
        id: tumblerComponent
        Control_Tumbler {
        }
    }

    Component {
        id: sliderComponent
        Control_Slider {
        }
    }

    Component {
        id: searchComponent
        Control_Searchbox {
        }
    }

    Component {
        id: keyComponent
        Control_PinInputBtn {
            size: 40
        }
    }

    // Names from a project (rooms, elements, users) must never render as markup.
    function test_outsideTextShownAsTyped_data() {
        var markup = "<b>Kitchen</b> <img src='x'> &amp;"
        return [
            { tag: "text", component: textComponent, property: "text", child: "" },
            { tag: "label", component: labelComponent, property: "text", child: "" },
            { tag: "bordered label", component: borderedComponent, property: "text", child: "label" },
            { tag: "cell title", component: cellComponent, property: "title", child: "cellTitle" },
            { tag: "cell subtitle", component: cellComponent, property: "subtitle", child: "cellSubtitle" },
            { tag: "cell selection", component: cellComponent, property: "selectionText", child: "cellSelection" },
            { tag: "section title", component: sectorComponent, property: "title", child: "title" },
            { tag: "tumbler entry", component: tumblerComponent, property: "model", value: [markup], child: "tumblerEntry" },
        ].map(function(row) {
            row.value = row.value || markup
            row.expected = markup
            return row
        })
    }

    function test_outsideTextShownAsTyped(data) {
        var properties = {}
        properties[data.property] = data.value
        var control = createTemporaryObject(data.component, testCase, properties)
        var shown = data.child === "" ? control : findChild(control, data.child)
        verify(shown, data.child)
        compare(shown.textFormat, Text.PlainText)
        compare(shown.text, data.expected)
    }

    function test_callerMayOptInToMarkup() {
        var cell = createTemporaryObject(cellComponent, testCase, { textFormat: Text.StyledText, title: "<b>Fixed</b>" })
        compare(findChild(cell, "cellTitle").textFormat, Text.StyledText)
    }

    // A default that names a theme value follows a theme switch; a colour the caller chose stays.
    function test_themeDefaultsFollowTheSwitch_data() {
        return [
            { tag: "bordered label background", component: borderedComponent, property: "backgroundColor",
              light: "#fefefe", dark: "#293133" },
            { tag: "slider button", component: sliderComponent, property: "sliderBtnColor",
              light: "#000000", dark: "#ffffff" },
            { tag: "search box text", component: searchComponent, property: "textColor",
              light: "#808080", dark: "#d7d7d7" },
            { tag: "PIN key", component: keyComponent, property: "color", light: "#ffffff", dark: "#293133" },
        ]
    }

    function test_themeDefaultsFollowTheSwitch(data) {
        var themed = createTemporaryObject(data.component, testCase)
        var chosen = {}
        chosen[data.property] = "#ff0000"
        var own = createTemporaryObject(data.component, testCase, chosen)
        verify(Qt.colorEqual(themed[data.property], data.light), themed[data.property])
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_DARK)
        verify(Qt.colorEqual(themed[data.property], data.dark), themed[data.property])
        verify(Qt.colorEqual(own[data.property], "#ff0000"))
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        verify(Qt.colorEqual(themed[data.property], data.light))
    }

    Component {
        id: dialogComponent
        Control_Dialog {
            standardButtons: Dialog.Yes
        }
    }

    // The controls' texts come from the program's catalogues, in the context of their file.
    function test_textsFollowTheLanguage_data() {
        return [
            { tag: "German", language: "de_DE", edit: "BEARBEITEN", yes: "Ja", search: "Suchen...", month: "März" },
            { tag: "Spanish", language: "es_ES", edit: "EDITAR", yes: "Sí", search: "Buscar...", month: "Marzo" },
            { tag: "English", language: "", edit: "EDIT", yes: "Yes", search: "Search...", month: "March" },
        ]
    }

    function test_textsFollowTheLanguage(data) {
        verify(controlFixtures.useCatalogue(data.language))
        var cell = createTemporaryObject(cellComponent, testCase)
        var dialog = createTemporaryObject(dialogComponent, testCase)
        var search = createTemporaryObject(searchComponent, testCase)
        var dates = createTemporaryObject(Qt.createComponent(folder + "Control_DatePicker.qml"), testCase,
                                          { yearVisible: false, day: 1, month: 3 })
        compare(cell.editButtonLabel, data.edit)
        compare(findChild(dialog.footer, "dlgBtnYes").text, data.yes)
        compare(search.placeholderText, data.search)
        compare(dates.text, "1. " + data.month)
        controlFixtures.useCatalogue("")
    }

    // The preference window as the program offers it to its pages.
    QtObject {
        id: prefWindow

        property string title: ""

        function setTitle(text) {
            title = text
        }
    }

    Component {
        id: prefPageComponent
        PrefStack_Template {
        }
    }

    function test_prefPageTitleAndStack() {
        var page = createTemporaryObject(prefPageComponent, testCase)
        var pushed = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "pushed" })
        var popped = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "popped" })
        page.push()
        page.preftitle = "Design"
        compare(prefWindow.title, "Design")
        page.visible = false
        page.preftitle = "Hidden"
        compare(prefWindow.title, "Design")
        page.pop()
        compare(pushed.count, 1)
        compare(popped.count, 1)
        verify(Qt.colorEqual(page.color, ThemeMan.colorPrefMainBkg))
    }

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
