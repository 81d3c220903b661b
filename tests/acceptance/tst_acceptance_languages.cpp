// Languages in the whole program, as a user meets them: German and Spanish chosen on the
// language page and English again, the pages showing their texts in the chosen language,
// and the connection window fitting the window. Any Qt or QML warning of the run fails it.

#include "program.h"

#include <appcore/startup.h>
#include <cloudstore/userpref.h>
#include <dbman/dbman.h>

#include <QApplication>
#include <QJSValue>
#include <QtTest>

#include <cmath>

using acceptance::Program;

namespace {

// The smallest text that can still be read on a tile.
constexpr int readablePixels = 9;

} // namespace

class TestAcceptanceLanguages : public acceptance::Suite
{
    Q_OBJECT

public:
    explicit TestAcceptanceLanguages(Program& program)
        : Suite(program)
    {
    }

private slots:
    // German chosen on the language page: the pages speak German, the titles are the pages' own.
    void german()
    {
        QVERIFY(chooseLanguage(QStringLiteral("de_DE")));

        // The export page's rows.
        QVERIFY(openConfiguration());
        QVERIFY(m_program.click(m_program.row(QStringLiteral("Export/Import"))));
        QTRY_VERIFY(m_program.row(QStringLiteral("save_export_file")));
        QCOMPARE(m_program.row(QStringLiteral("save_export_file"))->property("subtitle").toString(), QStringLiteral("Konfiguration exportieren"));
        QCOMPARE(m_program.row(QStringLiteral("reset_database"))->property("title").toString(), QStringLiteral("Zur\u00fccksetzen"));

        // The room picture chooser of a new room (home "+", Background, Picture): its header in
        // German, its title the room editor's.
        QVERIFY(m_program.closeSettings());
        QVERIFY(m_program.click(QStringLiteral("mainAdminAddButton")));
        QVERIFY(m_program.openRow(QStringLiteral("roomDetailPic")));
        QVERIFY(m_program.openRow(QStringLiteral("roomBkgPicture")));
        QVERIFY(m_program.showingPage("prefStackConfigVisuRoomDetailPicSelection"));
        QCOMPARE(headerOf(m_program.currentPage()), QStringLiteral("Bild"));
        QCOMPARE(title(), QStringLiteral("Raum hinzuf\u00fcgen"));
    }

    // Spanish: the switch of an on/off tile keeps its words readable.
    void spanish()
    {
        QVERIFY(chooseLanguage(QStringLiteral("es_ES")));
        QVERIFY(m_program.closeSettings());
        QQuickItem* word = m_program.find(QStringLiteral("knobWord"));
        if (!word)
            QSKIP("no switch tile on the first page of this project");
        QVERIFY(!word->property("text").toString().isEmpty());
        const int pixels = word->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt();
        QVERIFY2(pixels >= readablePixels, qPrintable(QStringLiteral("%1 at %2 px in a knob of %3x%4").arg(word->property("text").toString()).arg(pixels).arg(word->parentItem()->width()).arg(word->parentItem()->height())));
        QVERIFY(word->property("truncated").toBool() == false);
    }

    // English again: the texts are the source texts.
    void englishAgain()
    {
        QVERIFY(chooseLanguage(QStringLiteral("en_EN")));
        QVERIFY(openConfiguration());
        QVERIFY(m_program.click(m_program.row(QStringLiteral("Export/Import"))));
        QTRY_VERIFY(m_program.row(QStringLiteral("save_export_file")));
        QCOMPARE(m_program.row(QStringLiteral("save_export_file"))->property("subtitle").toString(), QStringLiteral("Export configuration"));
    }

    // A language that comes from elsewhere (a core sends the user's preference) while the settings
    // are closed on their first page: opened again, the title bar speaks it as the page does.
    void titleFollowsTheLanguage()
    {
        QVERIFY(m_program.openSettingsAsAdmin() && m_program.openSettingsMain());
        QCOMPARE(title(), QStringLiteral("Settings"));
        QVERIFY(m_program.closeSettings());
        UserPref* pref = DbMan::getInstance()->user_pref();
        pref->setProperty("language", QStringLiteral("de_DE"));
        m_program.app()->setLanguage();
        m_program.settle(500);
        QVERIFY(m_program.openSettingsAsAdmin());
        QTRY_COMPARE(title(), QStringLiteral("Einstellungen"));
        pref->setProperty("language", QStringLiteral("en_EN"));
        m_program.app()->setLanguage();
        QTRY_COMPARE(title(), QStringLiteral("Settings"));
    }

    // The connection window fits the window and cuts no status off, on a wide and on a narrow one.
    void connectionWindowFits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("480x800") << QSize(480, 800);
    }

    void connectionWindowFits()
    {
        QFETCH(QSize, size);
        QQuickWindow* window = m_program.window();
        const QSize before = window->size();
        window->resize(size);
        m_program.settle(800);
        QVERIFY(m_program.click(QStringLiteral("connectivityIcon")));
        QQuickItem* box = nullptr;
        QTRY_VERIFY((box = m_program.find(QStringLiteral("infoboxConnectionGrid"))) != nullptr);
        m_program.settle(600);
        QQuickItem* popup = box;
        while (popup && !popup->inherits("QQuickPopupItem"))
            popup = popup->parentItem();
        QVERIFY(popup);
        const QRectF shown = popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height()));
        QVERIFY2(QRectF(0, 0, window->width(), window->height()).contains(shown),
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        // No status is cut off at the bottom: the grid shows whole rows, and says when more follow.
        const qreal rowHeight = box->property("cellHeight").toReal();
        QVERIFY(rowHeight > 0);
        QCOMPARE(std::fmod(box->height(), rowHeight), 0.0);
        if (box->property("contentHeight").toReal() > box->height()) {
            QQuickItem* scroll = m_program.findIn(popup, QStringLiteral("infoboxConnectionScroll"));
            QVERIFY2(scroll, "no scroll bar for the rows below");
        }
        m_program.key(Qt::Key_Escape);
        window->resize(before);
        m_program.settle(600);
    }

private:
    bool openConfiguration()
    {
        if (!m_program.openSettingsAsAdmin() || !m_program.openSettingsMain())
            return false;
        QQuickItem* row = m_program.row(QStringLiteral("main_config"));
        if (!row) {
            // Its title, in whichever language.
            row = m_program.findWhere([this](QQuickItem* item) {
                return item->property("tcIndex").toInt() >= 0 && item->property("tag").toString().isEmpty()
                    && item->property("subtitle").toString().contains(QStringLiteral("Tavodesk"));
            });
        }
        if (!m_program.click(row))
            return false;
        m_program.settle(500);
        return true;
    }

    // App, Language, the entry of that language: the page leaves once the language is loaded.
    bool chooseLanguage(const QString& tag)
    {
        if (!m_program.openSettingsAsAdmin() || !m_program.openSettingsMain())
            return false;
        if (!m_program.click(m_program.row(QStringLiteral("client_pref"))) && !m_program.click(m_program.row(QStringLiteral("App"))))
            return false;
        m_program.settle(500);
        if (!m_program.click(m_program.row(QStringLiteral("client_Lang_selection"))))
            return false;
        m_program.settle(500);
        if (!m_program.showingPage("prefStackClientLang") || !title().size())
            return false;
        if (!m_program.click(m_program.row(tag)))
            return false;
        m_program.settle(1000);
        return m_program.app()->appLang().startsWith(tag.left(2)) || (tag == QLatin1String("en_EN") && m_program.app()->appLang() == QLatin1String("en"));
    }

    // The title in the settings' bar, as the user reads it.
    QString title() const
    {
        QQuickItem* bar = m_program.find(QStringLiteral("prefTitle"));
        return bar ? bar->property("text").toString() : QString();
    }

    // The text of the section header above a list page's rows.
    QString headerOf(QQuickItem* page) const
    {
        QQuickItem* header = m_program.findIn(page, QStringLiteral("title"));
        return header ? header->property("text").toString() : QString();
    }

};

int main(int argc, char* argv[])
{
    return acceptance::runAcceptance<TestAcceptanceLanguages>(argc, argv);
}

#include "tst_acceptance_languages.moc"
