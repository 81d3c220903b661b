#pragma once

#include "storecore/stores_global.h"

#include <database/base/properties.h>
#include <database/persistent/objects/ps_object_user.h>

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

class UserModel;

// The panel users of the project, by key ("99" the administrator, "0" the
// anonymous user active while nobody is logged in), with the user model, an
// edit copy of all users for the permission matrix, and the vocabulary of
// users and permissions the views show. The database manager fills it from
// the "users" section and applies the core's changes through setInstance and
// removeInstance; the store sends nothing.
//
// PINs are kept only as hashes (hashPin). An empty hash stands for "no PIN":
// it is never free and never matches a user.
class STORES_EXPORT UserStore : public QObject
{
    Q_OBJECT

    DB_PROPERTY(ps_users_map, objects_list, Objects_list)
    Q_PROPERTY(UserModel* model READ getModel NOTIFY modelChanged STORED false)
    // Whether the current login used the panel's master pass: always false
    // in this program (nothing sets it).
    DB_STATUS(bool, masterlogin, Masterlogin)

public:
    // The permission bits, as the data-model library's user class names them.
    enum Permission
    {
        PERMISSION_NONE = database::persistent::objects::ps_object_user_t::USER_PERMISSION_NONE,
        PERMISSION_VIEW = database::persistent::objects::ps_object_user_t::USER_PERMISSION_VIEW,
        PERMISSION_OPERATION = database::persistent::objects::ps_object_user_t::USER_PERMISSION_OPERATION,
        PERMISSION_SCHEDULES = database::persistent::objects::ps_object_user_t::USER_PERMISSION_SCHEDULES,
        PERMISSION_SCENARY = database::persistent::objects::ps_object_user_t::USER_PERMISSION_SCENARY,
        PERMISSION_PRESENCE_SIMULATION
        = database::persistent::objects::ps_object_user_t::USER_PERMISSION_PRESENCE_SIMULATION,
        PERMISSION_USER_PREF = database::persistent::objects::ps_object_user_t::USER_PERMISSION_USER_PREF,
        PERMISSION_ADMIN_PREF = database::persistent::objects::ps_object_user_t::USER_PERMISSION_ADMIN_PREF,
    };

    // What setUserPin did with a typed PIN.
    enum PinResult
    {
        PIN_SET = 0, // the PIN's hash is now the edit object's
        PIN_UNUSABLE, // no PIN, or one whose hash comes out empty: another PIN must be chosen
        PIN_IN_USE, // another user logs in with this PIN
        PIN_NO_USER, // no edit object was given
    };
    Q_ENUM(PinResult)

    Q_INVOKABLE explicit UserStore(QObject* parent = nullptr);
    ~UserStore() override;

    UserModel* getModel() const { return m_model; }

    // --- users
    // Removes the model row whose key is exactly key; nothing for another key.
    Q_INVOKABLE void removeInstance(const QString& key);
    // The user under key, or null; owned by the program.
    Q_INVOKABLE database::persistent::objects::ps_object_user_t* getInstanceByKey(const QString& key) const;
    Q_INVOKABLE void removeByModelIndex(int index);
    Q_INVOKABLE void updateInstanceAt(int index);
    // The key a new user gets, consumed by the call.
    Q_INVOKABLE QString getNextId();
    // A new empty user, child of the store, not in the map.
    Q_INVOKABLE database::persistent::objects::ps_object_user_t* createInstance();
    // A new user with every property of origin's class copied, not in the map.
    Q_INVOKABLE database::persistent::objects::ps_object_user_t* createInstanceFrom(
        database::persistent::objects::ps_object_user_t* origin);
    // Copies the properties the user class itself declares (not its bases').
    Q_INVOKABLE void copyProperties(database::persistent::objects::ps_object_user_t* origin,
        database::persistent::objects::ps_object_user_t* target);
    Q_INVOKABLE QString getDefaultName() const;
    Q_INVOKABLE QString getLocalizedUserName(const QString& key) const;
    Q_INVOKABLE QString getLocalizedUserDescription(const QString& key) const;
    // No user has exactly this name (case-sensitive).
    Q_INVOKABLE bool isUserNameFree(const QString& name) const;
    // The two entries are the same text.
    Q_INVOKABLE bool validatePinInput(const QString& code, const QString& repeated_code) const;
    // No user has this PIN hash; an empty hash is never free.
    Q_INVOKABLE bool isPinFree(const QString& hash) const;
    // The key of the first user (map order) whose PIN hash is hash; "" when
    // none, and always "" for an empty hash.
    Q_INVOKABLE QString getUserKeyByHash(const QString& hash) const;
    // The user editor's PIN: hashes pin and sets the hash on the edit object
    // user, unless the hash is empty or another user of the map has it. The
    // hash user already holds counts as free for it, so a user may keep its
    // PIN. The views hand over the digits and never see a hash.
    Q_INVOKABLE UserStore::PinResult setUserPin(
        database::persistent::objects::ps_object_user_t* user, const QString& pin) const;
    // Whether user has a PIN (a non-empty hash); false for null.
    Q_INVOKABLE bool hasPin(database::persistent::objects::ps_object_user_t* user) const;

    // --- permissions
    Q_INVOKABLE QString getLocalizedPermissionName(int permission_enum) const;
    Q_INVOKABLE QString getLocalizedRoomPermissionName(int permission_enum) const;
    Q_INVOKABLE QString getLocalizedPermissionDescription(int permission_enum) const;
    Q_INVOKABLE QString getLocalizedRoomPermissionDescription(int permission_enum) const;
    // 1, 2, 4, 8, 16, 32, then 0x8000 when showAdmin.
    Q_INVOKABLE QVariantList getPermissionsEnums(bool showAdmin) const;
    // 1, 2, 32, then 0x8000 when showAdmin.
    Q_INVOKABLE QVariantList getRoomPermissionsEnums(bool showAdmin) const;
    // Whether the bits present in permission_flags imply permission_enum.
    Q_INVOKABLE bool isPermissionForced(int permission_enum, int permission_flags) const;

    // --- the edit copy of the permission matrix
    // Copies every user (stored properties of its class and its direct base)
    // into the edit copy; a copy already there under a key is replaced.
    Q_INVOKABLE void createUsersCopy();
    // Releases every copy later and empties the edit copy.
    Q_INVOKABLE void removeUsersCopy();
    // The copy under key, building the edit copy first when it is empty; null
    // when the key has none.
    Q_INVOKABLE database::persistent::objects::ps_object_user_t* getInstanceCopyByKey(const QString& key);
    Q_INVOKABLE ps_users_map getUsersCopy() const { return m_usersCopy; }
    // Every user key to that user's permission bits.
    Q_INVOKABLE QVariantMap getDefaultPermissions() const;
    // map with every value ANDed with the OR of the ints of list.
    Q_INVOKABLE QVariantMap filterPermissions(const QVariantMap& map, const QVariantList& list) const;
    // No pass is accepted: clears masterlogin and answers false.
    Q_INVOKABLE bool isPanelMasterPass(const QString& pass);

    // --- for the database manager (not for QML)
    // A user the core reported under key, or a repair of "0" or "99": the
    // store becomes its parent and the model inserts it or replaces the
    // row's user (a different old one released later). Anything but a user
    // object is refused and logged.
    void setInstance(const QString& key, QObject* user);
    // Whether flags hold every bit of permission.
    static bool hasPermission(int flags, int permission) { return (flags & permission) == permission; }
    // The PIN hash every stored project and the core rely on: the SHA-1
    // digest of the PIN's UTF-8 bytes, read as UTF-8 text up to its first
    // zero byte (bad bytes become U+FFFD), that text's UTF-8 bytes in
    // standard Base64. A digest that starts with a zero byte gives an empty
    // hash: such a PIN can never be used.
    static QString hashPin(const QString& pin);

signals:
    // Declared for the views; the model is never replaced.
    void modelChanged(UserModel* model);

public slots:
    void onObjects_listChanged(const ps_users_map& map);

private:
    UserModel* m_model = nullptr;
    ps_users_map m_usersCopy;
};
