/*
 * Decides which rows of a source model a view gets to see, in one of two ways chosen by the filter
 * mode. The preference mode tests a visibility flag, then one role against the base class's
 * expression, then optionally the class of the object. The other way tests a map from role names
 * to expressions, combined by AND or OR. Roles are looked up by name in the source model for every
 * row tested. Some changes to the map only store it, and the rows follow when update() is called.
 */
#include "datamodelfilter.h"

#include <QDebug>
#include <QRegExp>
#include <QRegularExpression>
#include <QStringList>

#include <exception>

namespace {

const QByteArray kVisibleRole = QByteArrayLiteral("entryVisible");
// A settings row's permission bits, tested as text so that one expression can require bits.
const QByteArray kPermissionRole = QByteArrayLiteral("entryPermission");
constexpr int kPermissionDigits = 16;

// Pads to a fixed width so that a bit always has the same place in the text: 5 becomes
// "0000000000000101". The places match the bits for values from 0 to 65535.
QString permissionText(const QVariant& value)
{
    return QString::number(value.toInt(), 2).rightJustified(kPermissionDigits, QLatin1Char('0'), true);
}

// The text that the multi-role filter tests for a value. In the AND combination a list of texts
// is also written out as "{a,b}" behind the value's own text, so that an expression can ask
// whether a list holds anything at all ("\{.+\}$").
QString multiRoleText(const QVariant& value, bool withList)
{
    QString text = value.toString();
    // A plain string converts to a string list as well; without the type test "abc" would become
    // "abc{abc}". A list of a and b has no text of its own and gives "{a,b}".
    if (withList && value.canConvert<QStringList>() && value.userType() != QMetaType::QString) {
        const QStringList items = value.toStringList();
        if (!items.isEmpty())
            text += QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return text;
}

// The parts are alternatives, so "a,b" matches a text with either one. Since every comma splits,
// an expression cannot contain one, as in "x{1,2}". Parts that are a single space are dropped, and
// if nothing is left, "." accepts any text that is not empty.
QStringList expressionsOf(const QVariant& value)
{
    QStringList expressions = value.toString().split(QLatin1Char(','));
    expressions.removeAll(QStringLiteral(" "));
    if (expressions.isEmpty())
        expressions.append(QStringLiteral("."));
    return expressions;
}

} // namespace

DataModelFilter::DataModelFilter(QObject* parent) : QSortFilterProxyModel(parent) { }

void DataModelFilter::setFilterRole(const QByteArray& value)
{
    if (m_filterRole == value)
        return;
    m_filterRole = value;
    invalidateFilter();
    emit filterRoleChanged();
}

void DataModelFilter::setFilterValue(const QVariant& value)
{
    if (m_filterValue == value)
        return;
    m_filterValue = value;
    invalidateFilter();
    emit filterValueChanged();
}

void DataModelFilter::setFilterItemClass(const QString& value)
{
    if (m_filterItemClass == value)
        return;
    m_filterItemClass = value;
    invalidateFilter();
    emit filterItemClassChanged(m_filterItemClass);
}

void DataModelFilter::setFilterMode(int value)
{
    if (m_filterMode == value)
        return;
    m_filterMode = value;
    // Sorts again as well, where the setters above only filter again.
    invalidate();
    emit filterModeChanged();
}

void DataModelFilter::setFilterMultiRoles(const QVariantMap& value)
{
    if (m_filterMultiRoles == value)
        return;
    // The rows stay as they are until update() or another refiltering call, and the same holds for
    // the AND/OR switch below.
    m_filterMultiRoles = value;
    emit filterMultiRolesChanged();
}

void DataModelFilter::setFilterMultiRolesAndOr(bool value)
{
    if (m_filterMultiRolesAndOr == value)
        return;
    m_filterMultiRolesAndOr = value;
    emit filterMultiRolesAndOrChanged(m_filterMultiRolesAndOr);
}

void DataModelFilter::update()
{
    invalidate();
}

void DataModelFilter::insertFilter(const QString& role, const QString& expression)
{
    // Replaces the expression of an equal key and does not filter, so several entries can be put
    // in before one update(). Removing and clearing filter at once.
    m_filterMultiRoles.insert(role, expression);
}

void DataModelFilter::removeFilter(const QString& role)
{
    // The key must be the whole text used on insertion: an entry for "a/b" is not found under "a".
    m_filterMultiRoles.remove(role);
    invalidateFilter();
}

void DataModelFilter::clearFilter()
{
    m_filterMultiRoles.clear();
    invalidateFilter();
}

void DataModelFilter::sortColumn(int column)
{
    sort(column, Qt::AscendingOrder);
}

// Takes the column first, unlike QModelIndex functions. The result is the row in this filtered and
// sorted model, or -1 when there is no source, the row does not exist or it is filtered out.
int DataModelFilter::mapRowIndexFromSource(int column, int row) const
{
    if (!sourceModel())
        return -1;
    const QModelIndex mapped = mapFromSource(sourceModel()->index(row, column));
    return mapped.isValid() ? mapped.row() : -1;
}

bool DataModelFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    try {
        const QModelIndex sourceIndex = sourceModel()->index(sourceRow, 0, sourceParent);
        // Any other mode value ends up in the multi-role test.
        if (m_filterMode == FILTER_MODEL_PREFMODEL)
            return acceptsPrefModelRow(sourceIndex);
        return acceptsMultiRoleRow(sourceIndex);
    } catch (const std::exception& error) {
        qCritical().noquote() << "Filter error*********************************" << error.what();
    } catch (...) {
        qCritical().noquote() << "Filter error*********************************";
    }
    // A row whose test threw stays visible.
    return true;
}

bool DataModelFilter::filterAcceptsColumn(int, const QModelIndex&) const
{
    return true;
}

bool DataModelFilter::acceptsPrefModelRow(const QModelIndex& sourceIndex) const
{
    const QVariant visible = sourceModel()->data(sourceIndex, roleId(kVisibleRole));
    // Only a real boolean false hides the row. An unknown role name falls back to the display
    // role, whose text must not count as a flag.
    if (visible.isValid() && visible.userType() == QMetaType::Bool && !visible.toBool())
        return false;

    const QVariant value = sourceModel()->data(sourceIndex, roleId(m_filterRole));
    // A row without data for the role is shown, and the class test below is skipped as well.
    if (!value.isValid())
        return true;
    const QString text = m_filterRole == kPermissionRole ? permissionText(value) : value.toString();
    if (!matchesFilterExpression(text))
        return false;

    if (m_filterItemClass.isEmpty())
        return true;
    // Only an object can be of a class; any other value fails the class test.
    const QObject* object = value.value<QObject*>();
    // The name must match exactly, so an object of a derived class is rejected.
    return object && QString::fromLatin1(object->metaObject()->className()) == m_filterItemClass;
}

bool DataModelFilter::acceptsMultiRoleRow(const QModelIndex& sourceIndex) const
{
    if (m_filterMultiRoles.isEmpty())
        return true;
    // With OR the first matching entry accepts the row; with AND the first failing one rejects it.
    const bool anyEntry = m_filterMultiRolesAndOr;
    bool matched = false;
    for (auto entry = m_filterMultiRoles.cbegin(); entry != m_filterMultiRoles.cend(); ++entry) {
        // Roles joined by "/" are alternatives within one entry, in both combinations: "name/room"
        // matches if either role does.
        const QStringList roleNames = entry.key().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (roleNames.isEmpty()) {
            // A key without any role name counts as matched, so under OR it accepts every row.
            matched = true;
            if (anyEntry)
                return true;
            continue;
        }
        bool entryMatched = false;
        for (const QString& roleName : roleNames) {
            const QVariant value = sourceModel()->data(sourceIndex, roleId(roleName.toUtf8()));
            // If none of the entry's roles has data, the entry stays unmatched and AND rejects the
            // row.
            if (!value.isValid())
                continue;
            const QString text = multiRoleText(value, !anyEntry);
            for (const QString& expression : expressionsOf(entry.value())) {
                // Finds the expression anywhere in the text, ignoring case, so "ONT" matches
                // "Front". The break leaves only the expression loop; further roles are still read
                // but cannot undo the match.
                if (QRegExp(expression, Qt::CaseInsensitive).indexIn(text) >= 0) {
                    entryMatched = true;
                    break;
                }
            }
        }
        if (entryMatched) {
            matched = true;
            if (anyEntry)
                return true;
        } else if (!anyEntry) {
            return false;
        }
    }
    // Reached under AND once every entry has matched, and under OR only when none has.
    return matched;
}

int DataModelFilter::roleId(const QByteArray& name) const
{
    // Qt's display role (0) stands in for a name the source does not know.
    return sourceModel()->roleNames().key(name, 0);
}

bool DataModelFilter::matchesFilterExpression(const QString& text) const
{
    // Views set either form of the base class's expression; an empty one matches every text.
    const QRegularExpression regular = filterRegularExpression();
    // A regular expression with a pattern takes precedence over the older QRegExp form.
    if (!regular.pattern().isEmpty())
        return regular.match(text).hasMatch();
    return filterRegExp().indexIn(text) >= 0;
}
