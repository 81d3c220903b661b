#include "prefmodel.h"

#include "deferreddelete.h"

#include "modellog.h"

#include <QDebug>
#include <QMetaProperty>
#include <QQmlEngine>

#include <algorithm>
#include <utility>

using datamodels::detail::reportModelError;

PrefModel::PrefModel(QObject* parent) : QAbstractListModel(parent) { }

PrefModel::~PrefModel()
{
    // Rows outlive the model when something else owns them; they must not call back into it.
    for (PrefModelElement* entry : qAsConst(m_entries))
        unlink(entry);
}

int PrefModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant PrefModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    PrefModelElement* entry = m_entries.at(index.row());
    switch (role) {
    case ROLE_TITLE:
        return entry->entryTitle();
    case ROLE_SUBTITLE:
        return entry->entrySubtitle();
    case ROLE_PERMISSION:
        return entry->permission();
    case ROLE_NAVI_TARGET:
        return entry->entryTarget();
    case ROLE_INPUT_PLACEHOLDER:
        return entry->entryInputPlaceholder();
    case ROLE_CONTROL_ARROW:
        return entry->entryEnableArrow();
    case ROLE_CONTROL_SWITCH:
        return entry->entryEnableSwitch();
    case ROLE_CONTROL_INPUT_FIELD:
        return entry->entryEnableInputField();
    case ROLE_CONTROL_ICON:
        return entry->entryEnableIcon();
    case ROLE_CONTROL_THUMBNAIL:
        return entry->entryEnableThumbnail();
    case ROLE_THUMBNAIL_PIC:
        return entry->entryThumbnailPic();
    case ROLE_ICON_PIC:
        return entry->entryIconPic();
    case ROLE_INPUT_TEXT:
        return entry->entryInputFieldText();
    case ROLE_SECTION:
        return entry->entrySection();
    case ROLE_SWITCH_CHECKED:
        return entry->entrySwitchChecked();
    case ROLE_DISABLED:
        return entry->entryDisabled();
    case ROLE_VISIBLE:
        return entry->entryVisible();
    case ROLE_CONTROL_SELECTION:
        return entry->entryEnableSelectionText();
    case ROLE_SELECTION_TEXT:
        return entry->entrySelectionText();
    case ROLE_CHECKED:
        return entry->entryChecked();
    case ROLE_TAG:
        return entry->entryTag();
    case ROLE_PROPERTY:
        return entry->entryProperty();
    case ROLE_INSTANCE:
        return QVariant::fromValue(entry);
    case ROLE_THUMBNAIL_FILLMODE:
        return entry->entryThumbnailFillMode();
    case ROLE_SELECTED:
        return entry->entrySelected();
    case ROLE_INPUT_TEXT_VLIDATOR:
        return entry->entryInputFieldTextValidator();
    case ROLE_ICON_FILLMODE:
        return entry->entryIconFillMode() != 0;
    case ROLE_NUMBER:
        return entry->entryNumber();
    case ROLE_CONTROL_EDIT:
        return entry->entryEnableEdit();
    case ROLE_DISABLE_CLICK_ACTION:
        return entry->entryDisableClickAction();
    default:
        // Delegates that name a role the rows do not have get an empty text. Qt's own typed roles
        // (decoration, font, size hint...) stay invalid: an empty text is no value of their type.
        if (role > Qt::DisplayRole && role < Qt::UserRole)
            return {};
        return QString();
    }
}

QHash<int, QByteArray> PrefModel::roleNames() const
{
    return {
        { ROLE_TITLE, "entryTitle" },
        { ROLE_SUBTITLE, "entrySubtitle" },
        { ROLE_PERMISSION, "entryPermission" },
        { ROLE_NAVI_TARGET, "entryTarget" },
        { ROLE_INPUT_PLACEHOLDER, "entryInputPlaceholder" },
        { ROLE_CONTROL_ARROW, "entryEnableArrow" },
        { ROLE_CONTROL_SWITCH, "entryEnableSwitch" },
        { ROLE_CONTROL_INPUT_FIELD, "entryEnableInputField" },
        { ROLE_CONTROL_ICON, "entryEnableIcon" },
        { ROLE_CONTROL_THUMBNAIL, "entryEnableThumbnail" },
        { ROLE_THUMBNAIL_PIC, "entryThumbnailPic" },
        { ROLE_ICON_PIC, "entryIconPic" },
        { ROLE_INPUT_TEXT, "entryInputFieldText" },
        { ROLE_SECTION, "entrySection" },
        { ROLE_SWITCH_CHECKED, "entrySwitchChecked" },
        { ROLE_DISABLED, "entryDisabled" },
        { ROLE_VISIBLE, "entryVisible" },
        { ROLE_CONTROL_SELECTION, "entryEnableSelectionText" },
        { ROLE_SELECTION_TEXT, "entrySelectionText" },
        { ROLE_CHECKED, "entryChecked" },
        { ROLE_TAG, "entryTag" },
        { ROLE_PROPERTY, "entryProperty" },
        { ROLE_INSTANCE, "entryInstance" },
        { ROLE_THUMBNAIL_FILLMODE, "entryThumbnailFillMode" },
        { ROLE_SELECTED, "entrySelected" },
        { ROLE_INPUT_TEXT_VLIDATOR, "entryInputFieldTextValidator" },
        { ROLE_ICON_FILLMODE, "entryIconFillMode" },
        { ROLE_NUMBER, "entryNumber" },
        { ROLE_CONTROL_EDIT, "entryEnableEdit" },
        { ROLE_DISABLE_CLICK_ACTION, "entryDisableClickAction" },
    };
}

bool PrefModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return false;
    return writeRole(index.row(), value, role, "PrefModel::setData");
}

QQmlListProperty<PrefModelElement> PrefModel::list()
{
    return QQmlListProperty<PrefModelElement>(this, nullptr, &PrefModel::listAppend, &PrefModel::listCount,
        &PrefModel::listAt, &PrefModel::listClear);
}

PrefModelElement* PrefModel::createObject() const
{
    return new PrefModelElement();
}

bool PrefModel::admit(
    PrefModelElement* listElement, const char* operation, const QVector<PrefModelElement*>& pending)
{
    if (!listElement) {
        reportModelError(QtWarningMsg, operation, QStringLiteral("no entry given, nothing appended"));
        return false;
    }
    // A second row holding the same entry would dangle once the first row releases it.
    if (m_members.contains(listElement)) {
        const int listed = m_entries.indexOf(listElement);
        reportModelError(QtWarningMsg, operation,
            QStringLiteral("entry is listed already in row %1, not appended again")
                .arg(listed >= 0 ? listed : m_entries.size() + pending.indexOf(listElement)));
        return false;
    }
    QQmlEngine::setObjectOwnership(listElement, QQmlEngine::CppOwnership);
    // An entry destroyed by its owner (a QML page, a parent) leaves the list instead of dangling in it.
    listElement->m_models.append(this);
    m_members.insert(listElement);
    return true;
}

void PrefModel::append(PrefModelElement* listElement)
{
    if (!admit(listElement, "PrefModel::append", {}))
        return;
    const int row = m_entries.size();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(listElement);
    endInsertRows();
}

void PrefModel::appendRows(const QVector<PrefModelElement*>& listElements)
{
    QVector<PrefModelElement*> admitted;
    admitted.reserve(listElements.size());
    for (PrefModelElement* entry : listElements) {
        if (admit(entry, "PrefModel::appendRows", admitted))
            admitted.append(entry);
    }
    if (admitted.isEmpty())
        return;
    const int first = m_entries.size();
    beginInsertRows(QModelIndex(), first, first + admitted.size() - 1);
    for (PrefModelElement* entry : qAsConst(admitted))
        m_entries.append(entry);
    endInsertRows();
}

bool PrefModel::removeAt(int index)
{
    if (!isRow(index)) {
        reportModelError(QtWarningMsg, "PrefModel::removeAt",
            QStringLiteral("row %1 does not exist (%2 rows)").arg(index).arg(m_entries.size()));
        return false;
    }
    qInfo().noquote() << QStringLiteral("REMOVE AT: ") + QString::number(index);
    beginRemoveRows(QModelIndex(), index, index);
    PrefModelElement* entry = m_entries.takeAt(index);
    m_members.remove(entry);
    release(entry);
    endRemoveRows();
    return true;
}

bool PrefModel::remove(PrefModelElement* listElement)
{
    const int row = getIndexByInstance(listElement);
    return row >= 0 && removeAt(row);
}

PrefModelElement* PrefModel::get(int index) const
{
    if (!isRow(index)) {
        reportModelError(QtWarningMsg, "PrefModel::get",
            QStringLiteral("row %1 does not exist (%2 rows)").arg(index).arg(m_entries.size()));
        return nullptr;
    }
    return m_entries.at(index);
}

void PrefModel::insert(PrefModelElement* listElement)
{
    const int row = getIndexByInstance(listElement);
    if (row < 0) {
        append(listElement);
        return;
    }
    emit dataChanged(index(row), index(row), {});
}

void PrefModel::set(int index, const QVariant& value, int role)
{
    if (!isRow(index)) {
        reportModelError(QtWarningMsg, "PrefModel::set",
            QStringLiteral("row %1 does not exist (%2 rows)").arg(index).arg(m_entries.size()));
        return;
    }
    writeRole(index, value, role, "PrefModel::set");
}

void PrefModel::clear()
{
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_entries.size() - 1);
    const QList<PrefModelElement*> entries = std::exchange(m_entries, {});
    m_members.clear();
    for (PrefModelElement* entry : entries)
        unlink(entry);
    datamodels::deleteAllLater(entries);
    endRemoveRows();
}

void PrefModel::updateData()
{
    if (m_entries.isEmpty())
        return;
    const QList<int> roles = roleNames().keys();
    emit dataChanged(index(0), index(m_entries.size() - 1), roles.toVector());
}

int PrefModel::getIndexbyRole(const QVariantList& roleEnums, const QVariantList& keyword) const
{
    if (roleEnums.size() != keyword.size()) {
        reportModelError(QtWarningMsg, "PrefModel::getIndexbyRole",
            QStringLiteral("%1 roles but %2 keywords; every role needs its keyword")
                .arg(roleEnums.size())
                .arg(keyword.size()));
        return -1;
    }
    const QHash<int, QByteArray> names = roleNames();
    QHash<QByteArray, QString> conditions;
    for (int i = 0; i < roleEnums.size(); ++i) {
        const QByteArray name = names.value(roleEnums.at(i).toInt());
        if (!name.isEmpty())
            conditions.insert(name, keyword.at(i).toString());
    }
    if (conditions.isEmpty())
        return -1;
    for (int row = 0; row < m_entries.size(); ++row) {
        const PrefModelElement* entry = m_entries.at(row);
        bool matches = true;
        for (auto it = conditions.cbegin(); matches && it != conditions.cend(); ++it) {
            const QVariant value = entry->property(it.key().constData());
            matches = value.isValid() && value.toString() == it.value();
        }
        if (matches)
            return row;
    }
    return -1;
}

PrefModelElement* PrefModel::getInstanceByProperty(const QString& property, const QVariant& value) const
{
    const QByteArray name = property.toUtf8();
    for (PrefModelElement* entry : m_entries) {
        const QVariant held = entry->property(name.constData());
        if (held.isValid() && held == value)
            return entry;
    }
    return nullptr;
}

int PrefModel::getIndexByInstance(PrefModelElement* instance) const
{
    return instance ? m_entries.indexOf(instance) : -1;
}

bool PrefModel::writeRole(int row, const QVariant& value, int role, const char* operation)
{
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        reportModelError(
            QtCriticalMsg, operation, QStringLiteral("No role available for index %1").arg(role));
        return false;
    }
    PrefModelElement* entry = m_entries.at(row);
    const bool declared = entry->metaObject()->indexOfProperty(name.constData()) >= 0;
    // A role that is no property of the row (entryPermission, entryInstance) becomes a dynamic
    // property, which setProperty() reports as false; only a declared one can truly fail.
    if (!entry->setProperty(name.constData(), value) && declared) {
        reportModelError(QtWarningMsg, operation,
            QStringLiteral("value %1 does not fit the property \"%2\" of row %3, row unchanged")
                .arg(value.toString(), QString::fromLatin1(name))
                .arg(row));
        return false;
    }
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, { role });
    return true;
}

void PrefModel::release(PrefModelElement* entry)
{
    unlink(entry);
    entry->deleteLater();
}

void PrefModel::unlink(PrefModelElement* entry)
{
    auto& models = entry->m_models;
    models.erase(std::remove(models.begin(), models.end(), this), models.end());
}

void PrefModel::forget(const PrefModelElement* entry)
{
    // Called by a row on its way out.
    if (!m_members.remove(entry))
        return;
    unlink(const_cast<PrefModelElement*>(entry));
    const int row = m_entries.indexOf(const_cast<PrefModelElement*>(entry));
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.removeAt(row);
    endRemoveRows();
}

void PrefModel::listAppend(QQmlListProperty<PrefModelElement>* list, PrefModelElement* entry)
{
    static_cast<PrefModel*>(list->object)->append(entry);
}

int PrefModel::listCount(QQmlListProperty<PrefModelElement>* list)
{
    return static_cast<PrefModel*>(list->object)->rowCount();
}

PrefModelElement* PrefModel::listAt(QQmlListProperty<PrefModelElement>* list, int index)
{
    const PrefModel* model = static_cast<PrefModel*>(list->object);
    return model->isRow(index) ? model->m_entries.at(index) : nullptr;
}

void PrefModel::listClear(QQmlListProperty<PrefModelElement>* list)
{
    static_cast<PrefModel*>(list->object)->clear();
}
