#include "storetestsupport.h"

#include <guifuncstore/etsinfo.h>
#include <guifuncstore/favorites.h>
#include <guifuncstore/guifuncstore.h>
#include <storecore/storeregistration.h>

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The GUI functions of the project and the two small per-device holders
// beside them: favourites and the ETS information.
class TstGuiFuncStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }

    void demoStorageReadsAndWritesBack();
    void createdAndLookedUpObjectsLeaveTheMapAlone();
    void textsByFunction_data();
    void textsByFunction();

    void favoritesFileAndList();
    void favoritesTitleAndPage();
    void etsInfoFile();
};

namespace {

// Answers every lookup with the message's identity, so that a test sees the
// context and comment a text was asked for under.
class IdentityTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* comment, int) const override
    {
        return QStringLiteral("%1|%2|%3").arg(context, source, comment);
    }
    bool isEmpty() const override { return false; }
};

// Written as its own class, as the database manager writes it (no "@class").
template <class T> QJsonObject toJson(T* object)
{
    return database::utility::serializer().serializeObject(QVariant::fromValue(object));
}

QJsonObject jsonOf(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

void TstGuiFuncStore::demoStorageReadsAndWritesBack()
{
    const QJsonObject section = demoDatabase().value("storage").toObject().value("objects_list").toObject();
    QVERIFY(section.contains("guifunction"));
    std::unique_ptr<GuiFuncStore> store(storeFromSection<GuiFuncStore>(section));
    QVERIFY(store);

    const map_guifunc functions = store->getGuifunction();
    QCOMPARE(functions.keys(), QStringList({ "1", "2" }));
    const GuiFunc* outdoor = functions.value("1");
    QCOMPARE(outdoor->getName(), QString("visu_temp_out"));
    QCOMPARE(outdoor->getId(), QString("69"));
    QCOMPARE(outdoor->getType(), QString("@item"));
    QVERIFY(outdoor->getEnabled());
    QCOMPARE(functions.value("2")->getName(), QString("visu_temp_in"));
    for (GuiFunc* function : functions)
        QCOMPARE(function->parent(), store.get());

    QCOMPARE(toJson(store.get()), section);

    // The same map again is no change; another object under a key is.
    QSignalSpy changed(store.get(), &GuiFuncStore::guifunctionChanged);
    store->setGuifunction(functions);
    QCOMPARE(changed.count(), 0);
    map_guifunc edited = functions;
    edited.insert("2", store->createGuiFunc());
    store->setGuifunction(edited);
    QCOMPARE(changed.count(), 1);
}

void TstGuiFuncStore::createdAndLookedUpObjectsLeaveTheMapAlone()
{
    GuiFuncStore store;
    GuiFunc* created = store.createGuiFunc();
    QCOMPARE(created->parent(), &store);
    QCOMPARE(QQmlEngine::objectOwnership(created), QQmlEngine::CppOwnership);
    QVERIFY(!created->getEnabled());
    QVERIFY(created->getId().isEmpty() && created->getName().isEmpty() && created->getType().isEmpty());
    QVERIFY(store.getGuifunction().isEmpty());

    QCOMPARE(store.getInstanceByKey("1"), nullptr);
    QVERIFY(store.getGuifunction().isEmpty());
    store.setGuifunction({ { "1", created } });
    QCOMPARE(store.getInstanceByKey("1"), created);

    QVariantMap first = store.createMapGuiFunc();
    QVERIFY(first.isEmpty());
    first.insert("1", QVariant::fromValue(created));
    QVERIFY(store.createMapGuiFunc().isEmpty());
}

void TstGuiFuncStore::textsByFunction_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("outdoor") << 1 << "visu_temp_out"
                             << "GuiFuncStore|Outdoor temperature|Gui function: Outdoor temperature"
                             << "GuiFuncStore|STATUSBAR|Gui function: BAOS Prefix for Outdoor temperature";
    QTest::newRow("indoor") << 2 << "visu_temp_in"
                            << "GuiFuncStore|Indoor temperature|Gui function: Indoor temperature"
                            << "GuiFuncStore|STATUSBAR|Gui function: BAOS Prefix for Intdoor temperature";
    QTest::newRow("none") << 0 << "visu_unknown_func"
                          << "Unknown"
                          << "";
    QTest::newRow("next") << 3 << "visu_unknown_func"
                          << "Unknown"
                          << "";
    QTest::newRow("negative") << -1 << "visu_unknown_func"
                              << "Unknown"
                              << "";
}

void TstGuiFuncStore::textsByFunction()
{
    QFETCH(int, function);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    GuiFuncStore store;
    QCOMPARE(store.getGuiFuncKey(function), key);

    IdentityTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString translatedName = store.getLocalizedGuiFuncName(function);
    const QString translatedPrefix = store.getLocalizedPrefix(function);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translatedName, name);
    QCOMPARE(translatedPrefix, prefix);
}

void TstGuiFuncStore::favoritesFileAndList()
{
    QFile demo(":/conf/demo/0/favorites.json");
    QVERIFY(demo.open(QIODevice::ReadOnly));
    const QJsonObject empty = QJsonDocument::fromJson(demo.readAll()).object();
    std::unique_ptr<Favorites> demoFavorites(storeFromSection<Favorites>(empty));
    QVERIFY(demoFavorites->getElement_list().isEmpty());
    QCOMPARE(toJson(demoFavorites.get()), jsonOf(R"({"element_list": []})"));

    const QJsonObject file = jsonOf(R"({"element_list": ["12", "3", "40"]})");
    std::unique_ptr<Favorites> favorites(storeFromSection<Favorites>(file));
    QCOMPARE(favorites->getElement_list(), QStringList({ "12", "3", "40" }));
    QCOMPARE(toJson(favorites.get()), file);

    QSignalSpy changed(favorites.get(), &Favorites::element_listChanged);
    QSignalSpy renamed(favorites.get(), &Favorites::nameChanged);
    favorites->setElement_list({ "12", "3", "40" });
    QCOMPARE(changed.count(), 0);
    favorites->setElement_list({ "3", "12", "40" }); // order is page order
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toStringList(), QStringList({ "3", "12", "40" }));
    QCOMPARE(renamed.count(), 0);
}

void TstGuiFuncStore::favoritesTitleAndPage()
{
    IdentityTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Favorites favorites;
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(favorites.getTitle(), QString("Favorites|Favorites|main gui favorite page title"));
    QCOMPARE(favorites.metaObject()->indexOfProperty("title"), -1);

    QCOMPARE(favorites.getPage(), nullptr);
    auto* page = new QObject;
    favorites.setPage(page);
    QCOMPARE(favorites.getPage(), page);
    delete page; // a page the shell tears down must not be handed out again
    QCOMPARE(favorites.getPage(), nullptr);
}

void TstGuiFuncStore::etsInfoFile()
{
    EtsInfo fresh;
    QCOMPARE(
        toJson(&fresh), jsonOf(R"({"location": "", "address": "", "name": "", "project": "", "rooms": []})"));

    const QJsonObject file = jsonOf(R"({"location": "Freiburg", "address": "1.1.20", "name": "Panel hall",
        "project": "Family house", "rooms": ["Kitchen", "Hall"]})");
    std::unique_ptr<EtsInfo> info(storeFromSection<EtsInfo>(file));
    QCOMPARE(info->getAddress(), QString("1.1.20"));
    QCOMPARE(info->getProject(), QString("Family house"));
    QCOMPARE(info->getRooms(), QStringList({ "Kitchen", "Hall" }));
    QCOMPARE(toJson(info.get()), file);
}

QTEST_GUILESS_MAIN(TstGuiFuncStore)

#include "tst_guifuncstore.moc"
