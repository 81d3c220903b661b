#include <storecore/storeregistration.h>
#include <storemodels/usermodel.h>
#include <userstore/userstore.h>

#include <database/utility/serializer.h>

#include <QAbstractItemModelTester>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_user_t;

// The user store: the permission rules and texts, the edit copy, the PIN
// lookups with their empty-hash rule, the PIN hash itself, and the demo
// project's users read and written back.
class TstUserStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }

    void forcedPermissions_data();
    void forcedPermissions();
    void filterPermissions_data();
    void filterPermissions();
    void permissionTexts_data();
    void permissionTexts();
    void permissionLists();
    void userTexts_data();
    void userTexts();
    void defaultPermissions();

    void pinLookups_data();
    void pinLookups();
    void validatePinInput_data();
    void validatePinInput();
    void isUserNameFree();
    void masterPassIsNeverAccepted();

    void hashPinKeepsTheStoredForm();
    void hashPinFollowsTheByteRules();
    void emptyHashPinNeverLogsIn();
    void setUserPin_data();
    void setUserPin();
    void hasPin();

    void editCopyIsIndependent();
    void editCopyBuiltOnDemandAndReleased();
    void editCopyReplacesWithoutReleasing();

    void createAndCopyLeaveTheMapAlone();
    void setInstanceReplacesOrAdds();
    void removeInstance_data();
    void removeInstance();

    void demoUsersReadAndWriteBack();
};

namespace {

std::unique_ptr<UserStore> storeWith(const QList<std::tuple<QString, QString, int, QString>>& users)
{
    auto store = std::make_unique<UserStore>();
    ps_users_map map;
    for (const auto& [key, name, perm, pin] : users)
        map.insert(key, new ps_object_user_t(name, perm, pin, store.get()));
    store->setObjects_list(map);
    return store;
}

// The family of the examples: administrator, anonymous user, two members.
std::unique_ptr<UserStore> family()
{
    return storeWith({ { "99", "admin", -1, UserStore::hashPin("58013") }, { "0", "user", 63, "" },
        { "1", "Anna", 63, UserStore::hashPin("1111") }, { "2", "Lena", 3, UserStore::hashPin("2222") } });
}

QJsonObject demoUsers()
{
    QFile file(QStringLiteral(":/conf/demo/0/database_persistent.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("users").toObject();
}

QStringList rowKeys(const UserModel* model)
{
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->data(model->index(row), UserModel::ROLE_KEY).toString();
    return keys;
}

// Spec form of reading a digest as text, written out byte by byte: up to the
// first zero byte, a leading byte-order mark dropped, every byte that does not
// begin a complete, valid, shortest-form sequence one U+FFFD.
QString readAsUtf8Text(QByteArray bytes)
{
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString text;
    const auto byte = [&bytes](int i) { return uchar(bytes.at(i)); };
    for (int i = 0; i < bytes.size();) {
        const uchar lead = byte(i);
        if (lead < 0x80) {
            text += QChar(lead);
            ++i;
            continue;
        }
        int length = 0;
        uint code = 0;
        uint least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07, least = 0x10000;
        }
        bool valid = length > 0 && i + length <= bytes.size();
        for (int k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        valid = valid && code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!valid) {
            text += QChar(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        text += QString::fromUcs4(&code, 1);
        i += length;
    }
    return text;
}

QString specHash(const QString& pin)
{
    const QByteArray digest = QCryptographicHash::hash(pin.toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(readAsUtf8Text(digest).toUtf8().toBase64());
}

} // namespace

void TstUserStore::forcedPermissions_data()
{
    QTest::addColumn<int>("permission");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("forced");
    // The Part's own cases.
    QTest::newRow("schedules force control") << 2 << 4 << true;
    QTest::newRow("schedules do not force view") << 1 << 4 << false;
    QTest::newRow("presence simulation forces view") << 1 << 16 << true;
    QTest::newRow("administration forces user prefs") << 32 << 0x8000 << true;
    QTest::newRow("administration is never forced") << 0x8000 << -1 << false;
    QTest::newRow("negative never forced") << -1 << -1 << false;
    // The rest of the rule.
    QTest::newRow("sequences force control") << 2 << 8 << true;
    QTest::newRow("administration forces control") << 2 << 0x8000 << true;
    QTest::newRow("control forces view") << 1 << 2 << true;
    QTest::newRow("view alone forces nothing") << 2 << 1 << false;
    QTest::newRow("user prefs force no view") << 1 << 32 << false;
    QTest::newRow("administration forces view") << 1 << 0x8000 << true;
    QTest::newRow("schedules by administration") << 4 << 0x8000 << true;
    QTest::newRow("sequences by administration") << 8 << 0x8000 << true;
    QTest::newRow("presence by administration") << 16 << 0x8000 << true;
    QTest::newRow("schedules without administration") << 4 << 0x7FFF << false;
    QTest::newRow("none is never forced") << 0 << -1 << false;
    QTest::newRow("3 is no permission") << 3 << -1 << false;
    QTest::newRow("64 is above the bits") << 64 << -1 << false;
    QTest::newRow("nothing held") << 1 << 0 << false;
    QTest::newRow("everything held") << 2 << -1 << true;
}

void TstUserStore::forcedPermissions()
{
    QFETCH(int, permission);
    QFETCH(int, flags);
    QFETCH(bool, forced);
    UserStore store;
    QCOMPARE(store.isPermissionForced(permission, flags), forced);
}

void TstUserStore::filterPermissions_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QVariantList>("list");
    QTest::addColumn<QVariantMap>("filtered");
    QTest::newRow("view and user prefs") << QVariantMap { { "0", 63 }, { "5", 3 } } << QVariantList { 1, 32 }
                                         << QVariantMap { { "0", 33 }, { "5", 1 } };
    QTest::newRow("empty list clears all") << QVariantMap { { "0", 63 }, { "5", 3 } } << QVariantList()
                                           << QVariantMap { { "0", 0 }, { "5", 0 } };
    QTest::newRow("administrator keeps the mask")
        << QVariantMap { { "99", -1 } } << QVariantList { 1, 2, 4, 8, 16, 32, 0x8000 }
        << QVariantMap { { "99", 0x803F } };
    QTest::newRow("texts read as ints")
        << QVariantMap { { "1", "7" } } << QVariantList { "2", 4 } << QVariantMap { { "1", 6 } };
    QTest::newRow("empty map") << QVariantMap() << QVariantList { 1 } << QVariantMap();
}

void TstUserStore::filterPermissions()
{
    QFETCH(QVariantMap, map);
    QFETCH(QVariantList, list);
    QFETCH(QVariantMap, filtered);
    UserStore store;
    const QVariantMap result = store.filterPermissions(map, list);
    QCOMPARE(result, filtered);
    for (const QVariant& value : result)
        QCOMPARE(value.userType(), int(QMetaType::Int));
}

void TstUserStore::permissionTexts_data()
{
    QTest::addColumn<int>("permission");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("roomDescription");
    QTest::newRow("0") << 0 << "No permissions"
                       << "No permission required at all"
                       << "No permission required at all";
    QTest::newRow("1") << 1 << "View"
                       << "View elements"
                       << "View elements";
    QTest::newRow("2") << 2 << "Control"
                       << "Operate on elements"
                       << "Operate central functions";
    QTest::newRow("4") << 4 << "Schedules"
                       << "Manage schedules"
                       << "Manage schedules";
    QTest::newRow("8") << 8 << "Sequences"
                       << "Manage sequences"
                       << "Manage sequences";
    QTest::newRow("16") << 16 << "Presence simulation"
                        << "Access presence simulation"
                        << "Access presence simulation";
    QTest::newRow("32") << 32 << "User preferences"
                        << "Access user preferences"
                        << "Access user preferences";
    QTest::newRow("0x8000") << 0x8000 << "Administration"
                            << "Access Administration"
                            << "Access Administration";
    QTest::newRow("3") << 3 << "Unknown"
                       << ""
                       << "";
    QTest::newRow("-1") << -1 << "Unknown"
                        << ""
                        << "";
}

void TstUserStore::permissionTexts()
{
    QFETCH(int, permission);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, roomDescription);
    UserStore store;
    QCOMPARE(store.getLocalizedPermissionName(permission), name);
    QCOMPARE(store.getLocalizedRoomPermissionName(permission), name);
    QCOMPARE(store.getLocalizedPermissionDescription(permission), description);
    QCOMPARE(store.getLocalizedRoomPermissionDescription(permission), roomDescription);
}

void TstUserStore::permissionLists()
{
    UserStore store;
    QCOMPARE(store.getPermissionsEnums(false), (QVariantList { 1, 2, 4, 8, 16, 32 }));
    QCOMPARE(store.getPermissionsEnums(true), (QVariantList { 1, 2, 4, 8, 16, 32, 32768 }));
    QCOMPARE(store.getRoomPermissionsEnums(false), (QVariantList { 1, 2, 32 }));
    QCOMPARE(store.getRoomPermissionsEnums(true), (QVariantList { 1, 2, 32, 32768 }));
    QVERIFY(UserStore::hasPermission(63, 33));
    QVERIFY(!UserStore::hasPermission(3, 4));
    QVERIFY(UserStore::hasPermission(-1, 0x8000));
}

void TstUserStore::userTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("administrator, whatever its name") << "99"
                                                      << "Administrator"
                                                      << "System user with full permissions";
    QTest::newRow("anonymous") << "0"
                               << "User"
                               << "Default user, active when no user logged in";
    QTest::newRow("member") << "1"
                            << "Anna"
                            << "";
    QTest::newRow("absent") << "7"
                            << "Unknown user"
                            << "";
    QTest::newRow("no key") << ""
                            << "Unknown user"
                            << "";
}

void TstUserStore::userTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, description);
    auto store = family();
    QCOMPARE(store->getLocalizedUserName(key), name);
    QCOMPARE(store->getLocalizedUserDescription(key), description);
    QCOMPARE(store->getDefaultName(), QString("New user"));
    QVERIFY(!store->getObjects_list().contains("7"));
}

void TstUserStore::defaultPermissions()
{
    auto store = family();
    QCOMPARE(
        store->getDefaultPermissions(), (QVariantMap { { "99", -1 }, { "0", 63 }, { "1", 63 }, { "2", 3 } }));
}

void TstUserStore::pinLookups_data()
{
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("free");
    QTest::newRow("empty hash matches nobody") << ""
                                               << "" << false;
    QTest::newRow("administrator") << UserStore::hashPin("58013") << "99" << false;
    QTest::newRow("member") << UserStore::hashPin("1111") << "1" << false;
    QTest::newRow("unused PIN") << UserStore::hashPin("4711") << "" << true;
    QTest::newRow("the PIN, not its hash") << "1111"
                                           << "" << true;
    QTest::newRow("case matters") << UserStore::hashPin("1111").toLower() << "" << true;
}

void TstUserStore::pinLookups()
{
    QFETCH(QString, hash);
    QFETCH(QString, key);
    QFETCH(bool, free);
    auto store = family();
    QCOMPARE(store->getUserKeyByHash(hash), key);
    QCOMPARE(store->isPinFree(hash), free);

    // A stored empty hash matches nothing either: a member without PIN.
    store->getInstanceByKey("2")->setPin(QString());
    QCOMPARE(store->getUserKeyByHash(QString()), QString());
    QCOMPARE(store->getUserKeyByHash(""), QString());
}

void TstUserStore::validatePinInput_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<bool>("valid");
    QTest::newRow("equal") << "4711"
                           << "4711" << true;
    QTest::newRow("last digit") << "4711"
                                << "4712" << false;
    QTest::newRow("length") << "4711"
                            << "47110" << false;
    QTest::newRow("one empty") << "4711"
                               << "" << false;
}

void TstUserStore::validatePinInput()
{
    QFETCH(QString, code);
    QFETCH(QString, repeated);
    QFETCH(bool, valid);
    UserStore store;
    QCOMPARE(store.validatePinInput(code, repeated), valid);
}

void TstUserStore::isUserNameFree()
{
    auto store = family();
    QVERIFY(!store->isUserNameFree("Anna"));
    QVERIFY(store->isUserNameFree("anna"));
    QVERIFY(store->isUserNameFree("Markus"));
    QVERIFY(!store->isUserNameFree("admin"));
}

void TstUserStore::masterPassIsNeverAccepted()
{
    UserStore store;
    QSignalSpy spy(&store, &UserStore::masterloginChanged);
    QVERIFY(!store.getMasterlogin());
    for (const QString pass : { "", "0000", "58013", "master" })
        QVERIFY(!store.isPanelMasterPass(pass));
    QCOMPARE(spy.count(), 0); // false stays false
    store.setMasterlogin(true);
    QVERIFY(!store.isPanelMasterPass("1234"));
    QVERIFY(!store.getMasterlogin());
    QCOMPARE(spy.count(), 2);
}

void TstUserStore::hashPinKeepsTheStoredForm()
{
    // The demo project's administrator PIN, hashed by the program that wrote it.
    QCOMPARE(
        UserStore::hashPin("58013"), QString("77+9Uu+/ve+/ve+/vV3vv70UxJvvv73vv71+77+977+9Bu+/vWcW77+9"));
    const QString hash = UserStore::hashPin("1234");
    QVERIFY(!hash.isEmpty());
    QCOMPARE(UserStore::hashPin("1234"), hash); // no salt
    QVERIFY(UserStore::hashPin("1235") != hash);
}

void TstUserStore::hashPinFollowsTheByteRules()
{
    // Every four-digit PIN and a run of longer ones: Qt's reading of the
    // digest against the rule written out.
    QStringList pins;
    for (int n = 0; n < 10000; ++n)
        pins << QString::number(n).rightJustified(4, '0');
    for (int n = 0; n < 5000; ++n)
        pins << QString::number(100000 + n * 7919);
    pins << QString() << QString::fromUtf8("\u00fc\u00df\u20ac");
    int truncated = 0;
    for (const QString& pin : pins) {
        const QString hash = UserStore::hashPin(pin);
        QCOMPARE(hash, specHash(pin));
        if (QCryptographicHash::hash(pin.toUtf8(), QCryptographicHash::Sha1).contains('\0'))
            ++truncated;
    }
    QVERIFY(truncated > 100); // digests with a zero byte were among them
}

void TstUserStore::emptyHashPinNeverLogsIn()
{
    // The digest of "0025" starts with a zero byte: its hash is empty, and it
    // must not log in as the anonymous user, whose stored hash is empty too.
    QVERIFY(QCryptographicHash::hash("0025", QCryptographicHash::Sha1).startsWith('\0'));
    QCOMPARE(UserStore::hashPin("0025"), QString());
    auto store = family();
    QCOMPARE(store->getUserKeyByHash(UserStore::hashPin("0025")), QString());
    QVERIFY(!store->isPinFree(UserStore::hashPin("0025")));
}

void TstUserStore::setUserPin_data()
{
    QTest::addColumn<QString>("editing"); // the stored user the edit object copies; "" for a new one
    QTest::addColumn<QString>("pin");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("pinAfter"); // the PIN whose hash the edit object then holds; "" for none
    QTest::newRow("new user, free PIN") << ""
                                        << "4711" << int(UserStore::PIN_SET) << "4711";
    QTest::newRow("new user, a member's PIN") << ""
                                              << "1111" << int(UserStore::PIN_IN_USE) << "";
    QTest::newRow("new user, the administrator's PIN") << ""
                                                       << "58013" << int(UserStore::PIN_IN_USE) << "";
    QTest::newRow("own PIN kept") << "2"
                                  << "2222" << int(UserStore::PIN_SET) << "2222";
    QTest::newRow("own PIN changed") << "2"
                                     << "4711" << int(UserStore::PIN_SET) << "4711";
    QTest::newRow("another member's PIN") << "2"
                                          << "1111" << int(UserStore::PIN_IN_USE) << "2222";
    // The digest of "0025" starts with a zero byte: its hash is empty.
    QTest::newRow("empty hash") << "2"
                                << "0025" << int(UserStore::PIN_UNUSABLE) << "2222";
    QTest::newRow("empty hash, new user") << ""
                                          << "0025" << int(UserStore::PIN_UNUSABLE) << "";
    QTest::newRow("no PIN") << ""
                            << "" << int(UserStore::PIN_UNUSABLE) << "";
}

void TstUserStore::setUserPin()
{
    QFETCH(QString, editing);
    QFETCH(QString, pin);
    QFETCH(int, result);
    QFETCH(QString, pinAfter);
    auto store = family();
    const QVariantMap before = store->getDefaultPermissions();
    QStringList storedPins;
    for (const ps_object_user_t* user : store->getObjects_list())
        storedPins << user->getPin();

    ps_object_user_t* edited = editing.isEmpty()
        ? store->createInstance()
        : store->createInstanceFrom(store->getInstanceByKey(editing));
    QCOMPARE(int(store->setUserPin(edited, pin)), result);
    QCOMPARE(edited->getPin(), pinAfter.isEmpty() ? QString() : UserStore::hashPin(pinAfter));
    QCOMPARE(store->hasPin(edited), !pinAfter.isEmpty());

    // Only the edit object changes: the stored users wait for the core.
    QStringList pinsAfter;
    for (const ps_object_user_t* user : store->getObjects_list())
        pinsAfter << user->getPin();
    QCOMPARE(pinsAfter, storedPins);
    QCOMPARE(store->getDefaultPermissions(), before);
    QCOMPARE(store->getObjects_list().size(), 4);
}

void TstUserStore::hasPin()
{
    auto store = family();
    QVERIFY(store->hasPin(store->getInstanceByKey("1")));
    QVERIFY(!store->hasPin(store->getInstanceByKey("0")));
    QVERIFY(!store->hasPin(store->createInstance()));
    QVERIFY(!store->hasPin(nullptr));
    QCOMPARE(store->setUserPin(nullptr, "4711"), UserStore::PIN_NO_USER);
}

void TstUserStore::editCopyIsIndependent()
{
    auto store = family();
    store->createUsersCopy();
    const ps_users_map copy = store->getUsersCopy();
    QCOMPARE(copy.keys(), store->getObjects_list().keys());
    for (const QString& key : copy.keys()) {
        const ps_object_user_t* original = store->getInstanceByKey(key);
        ps_object_user_t* edited = copy.value(key);
        QVERIFY(edited != original);
        QCOMPARE(edited->parent(), store.get());
        QCOMPARE(edited->getName(), original->getName());
        QCOMPARE(edited->getPerm(), original->getPerm());
        QCOMPARE(edited->getPin(), original->getPin());
    }
    ps_object_user_t* lena = store->getInstanceCopyByKey("2");
    lena->setPerm(0x803F);
    lena->setName("Lena B.");
    QCOMPARE(store->getInstanceByKey("2")->getPerm(), 3);
    QCOMPARE(store->getInstanceByKey("2")->getName(), QString("Lena"));
    QCOMPARE(store->getDefaultPermissions().value("2").toInt(), 3);
    QVERIFY(!store->getInstanceCopyByKey("7"));
}

void TstUserStore::editCopyBuiltOnDemandAndReleased()
{
    auto store = family();
    QVERIFY(store->getUsersCopy().isEmpty());
    store->removeUsersCopy(); // nothing to release
    QPointer<ps_object_user_t> copy = store->getInstanceCopyByKey("1"); // builds it
    QVERIFY(copy);
    QCOMPARE(store->getUsersCopy().size(), 4);
    QCOMPARE(copy->getName(), QString("Anna"));
    store->removeUsersCopy();
    QVERIFY(store->getUsersCopy().isEmpty());
    QVERIFY(copy); // released later
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!copy);
    QCOMPARE(store->getObjects_list().size(), 4);
}

void TstUserStore::editCopyReplacesWithoutReleasing()
{
    auto store = family();
    store->createUsersCopy();
    QPointer<ps_object_user_t> first = store->getUsersCopy().value("1");
    store->createUsersCopy();
    QVERIFY(store->getUsersCopy().value("1") != first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first); // still a child of the store
    QCOMPARE(first->parent(), store.get());
}

void TstUserStore::createAndCopyLeaveTheMapAlone()
{
    auto store = family();
    ps_object_user_t* fresh = store->createInstance();
    QCOMPARE(fresh->parent(), store.get());
    QVERIFY(fresh->getName().isEmpty());
    QObject elsewhere;
    ps_object_user_t origin("Markus", 7, UserStore::hashPin("2468"), &elsewhere);
    origin.setObjectName("origin");
    ps_object_user_t* copy = store->createInstanceFrom(&origin);
    QCOMPARE(copy->getName(), QString("Markus"));
    QCOMPARE(copy->getPerm(), 7);
    QCOMPARE(copy->getPin(), origin.getPin());
    QCOMPARE(copy->parent(), store.get());
    QVERIFY(copy->objectName().isEmpty()); // a base class's property is not copied
    QCOMPARE(store->getObjects_list().size(), 4);
    QCOMPARE(store->getModel()->count(), 4);
}

void TstUserStore::setInstanceReplacesOrAdds()
{
    auto store = family();
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(store->getModel(), &QAbstractItemModel::dataChanged);
    QPointer<ps_object_user_t> anna = store->getInstanceByKey("1");

    store->setInstance("1", anna.data()); // the same user: the row's change report only
    QCOMPARE(changed.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(anna);

    auto* renamed = new ps_object_user_t("Anna K.", 63, anna->getPin());
    store->setInstance("1", renamed);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(renamed->parent(), store.get());
    QCOMPARE(store->getInstanceByKey("1"), renamed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!anna);

    store->setInstance("3", new ps_object_user_t("Markus", 63, UserStore::hashPin("2468")));
    QCOMPARE(rowKeys(store->getModel()), (QStringList { "99", "0", "1", "2", "3" }));

    QObject notAUser;
    store->setInstance("4", &notAUser); // refused, logged
    store->setInstance("4", nullptr); // refused, logged
    QCOMPARE(store->getModel()->count(), 5);
    QCOMPARE(notAUser.parent(), nullptr);
}

void TstUserStore::removeInstance_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("member among the special users")
        << QStringList { "99", "0", "9" } << "9" << QStringList { "99", "0" };
    QTest::newRow("1 is not 10") << QStringList { "10" } << "1" << QStringList { "10" };
    QTest::newRow("absent") << QStringList { "99", "0" } << "5" << QStringList { "99", "0" };
    QTest::newRow("administrator") << QStringList { "99", "0", "1" } << "99" << QStringList { "0", "1" };
}

void TstUserStore::removeInstance()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, removed);
    QFETCH(QStringList, rows);
    QList<std::tuple<QString, QString, int, QString>> users;
    for (const QString& key : keys)
        users.append({ key, "u" + key, 1, QString() });
    auto store = storeWith(users);
    QAbstractItemModelTester tester(
        store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QPointer<ps_object_user_t> gone = store->getInstanceByKey(removed);
    store->removeInstance(removed);
    QCOMPARE(rowKeys(store->getModel()), rows);
    QCOMPARE(store->getObjects_list().size(), rows.size());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!gone);
}

void TstUserStore::demoUsersReadAndWriteBack()
{
    const QJsonObject section = demoUsers();
    QVERIFY(!section.isEmpty());
    std::unique_ptr<UserStore> store(
        database::utility::serializer().deserialize<UserStore*>(section, nullptr));
    QVERIFY(store);
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(store->getObjects_list().size(), 5);
    QCOMPARE(rowKeys(store->getModel()), (QStringList { "99", "0", "1", "2", "3" }));
    for (ps_object_user_t* user : store->getObjects_list())
        QCOMPARE(user->parent(), store.get());
    QCOMPARE(store->getInstanceByKey("99")->getPin(), UserStore::hashPin("58013"));
    QCOMPARE(store->getUserKeyByHash(UserStore::hashPin("58013")), QString("99"));
    QCOMPARE(store->getUserKeyByHash(QString()), QString()); // user "0" has no PIN
    QCOMPARE(store->getLocalizedUserName("2"), QString("Markus"));
    QCOMPARE(store->getModel()->data(store->getModel()->index(0), UserModel::ROLE_PERMISSION_BINARY_STRING),
        QVariant("-1"));
    QCOMPARE(store->getNextId(), QString("4"));

    // Written back, the section is what was read.
    QCOMPARE(database::utility::serializer().serialize(store.get()).toObject(), section);
}

QTEST_GUILESS_MAIN(TstUserStore)

#include "tst_userstore.moc"
