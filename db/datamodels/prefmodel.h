#pragma once

#include "datamodels_global.h"
#include "prefmodelelement.h"

#include <QAbstractListModel>
#include <QList>
#include <QQmlListProperty>
#include <QSet>
#include <QVariant>
#include <QVector>

// The generic settings list: the rows of a settings page, the theme's option lists, context menus
// and other short lists that program code or a QML page fills with PrefModelElement rows.
//
// The model does not own its rows' QObject lifetime (program code parents them to the model, QML
// pages own the rows they declare), but it releases with deleteLater every row it removes, and it
// hands rows to QML with C++ ownership so that the QML engine never collects a listed row.
class DATAMODELS_EXPORT PrefModel : public QAbstractListModel
{
    Q_OBJECT
    // Lets a page declare its rows inline: `list: [ PrefModelElement { ... }, ... ]`.
    Q_PROPERTY(QQmlListProperty<PrefModelElement> list READ list NOTIFY listChanged)

public:
    // Row roles as QML delegates read them. The ids follow this order, not the order of the
    // row's properties.
    enum Roles
    {
        ROLE_TITLE = Qt::UserRole + 1, // entryTitle
        ROLE_SUBTITLE, // entrySubtitle
        ROLE_PERMISSION, // entryPermission: the row's `permission`
        ROLE_NAVI_TARGET, // entryTarget
        ROLE_INPUT_PLACEHOLDER, // entryInputPlaceholder
        ROLE_CONTROL_ARROW, // entryEnableArrow
        ROLE_CONTROL_SWITCH, // entryEnableSwitch
        ROLE_CONTROL_INPUT_FIELD, // entryEnableInputField
        ROLE_CONTROL_ICON, // entryEnableIcon
        ROLE_CONTROL_THUMBNAIL, // entryEnableThumbnail
        ROLE_THUMBNAIL_PIC, // entryThumbnailPic
        ROLE_ICON_PIC, // entryIconPic
        ROLE_INPUT_TEXT, // entryInputFieldText
        ROLE_SECTION, // entrySection
        ROLE_SWITCH_CHECKED, // entrySwitchChecked
        ROLE_DISABLED, // entryDisabled
        ROLE_VISIBLE, // entryVisible
        ROLE_CONTROL_SELECTION, // entryEnableSelectionText
        ROLE_SELECTION_TEXT, // entrySelectionText
        ROLE_CHECKED, // entryChecked
        ROLE_TAG, // entryTag
        ROLE_PROPERTY, // entryProperty
        ROLE_INSTANCE, // entryInstance: the row object itself
        ROLE_THUMBNAIL_FILLMODE, // entryThumbnailFillMode
        ROLE_SELECTED, // entrySelected
        ROLE_INPUT_TEXT_VLIDATOR, // entryInputFieldTextValidator (spelled as the QML pages know it)
        ROLE_ICON_FILLMODE, // entryIconFillMode, as a flag: true when the fill mode is not 0
        ROLE_NUMBER, // entryNumber
        ROLE_CONTROL_EDIT, // entryEnableEdit
        ROLE_DISABLE_CLICK_ACTION, // entryDisableClickAction
    };
    Q_ENUM(Roles)

    explicit PrefModel(QObject* parent = nullptr);
    ~PrefModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    QQmlListProperty<PrefModelElement> list();

    // A new row with its initial values and no parent; the model does not take it.
    Q_INVOKABLE PrefModelElement* createObject() const;
    Q_INVOKABLE void append(PrefModelElement* listElement);
    // As append for each row, announced as one insertion: a long list filled
    // from C++ costs one round of the views' bookkeeping, not one per row.
    void appendRows(const QVector<PrefModelElement*>& listElements);
    Q_INVOKABLE bool removeAt(int index);
    Q_INVOKABLE bool remove(PrefModelElement* listElement);
    Q_INVOKABLE int count() const { return rowCount(); }
    Q_INVOKABLE PrefModelElement* get(int index) const;
    // Announces the row as changed when the entry is listed already, else appends it.
    Q_INVOKABLE void insert(PrefModelElement* listElement);
    Q_INVOKABLE void set(int index, const QVariant& value, int role);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void updateData();
    // The first row whose properties named by the roles read as the keyword texts, or -1.
    Q_INVOKABLE int getIndexbyRole(const QVariantList& roleEnums, const QVariantList& keyword) const;
    Q_INVOKABLE PrefModelElement* getInstanceByProperty(const QString& property, const QVariant& value) const;
    Q_INVOKABLE int getIndexByInstance(PrefModelElement* instance) const;

signals:
    void listChanged();

private:
    friend class PrefModelElement;

    // Checks and links a row about to be appended after the rows pending.
    bool admit(
        PrefModelElement* listElement, const char* operation, const QVector<PrefModelElement*>& pending);
    bool writeRole(int row, const QVariant& value, int role, const char* operation);
    bool isRow(int index) const { return index >= 0 && index < m_entries.size(); }
    void release(PrefModelElement* entry);
    void forget(const PrefModelElement* entry);
    void unlink(PrefModelElement* entry);

    static void listAppend(QQmlListProperty<PrefModelElement>* list, PrefModelElement* entry);
    static int listCount(QQmlListProperty<PrefModelElement>* list);
    static PrefModelElement* listAt(QQmlListProperty<PrefModelElement>* list, int index);
    static void listClear(QQmlListProperty<PrefModelElement>* list);

    QList<PrefModelElement*> m_entries;
    // The same entries as a set, so that appending many rows stays linear.
    QSet<const PrefModelElement*> m_members;
};
