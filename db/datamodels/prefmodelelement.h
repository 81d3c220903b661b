#pragma once

#include "datamodels_global.h"
#include "qmlproperty.h"

#include <QObject>
#include <QString>
#include <QVarLengthArray>

class PrefModel;

// One row of a settings list: what the page template shows for it (title, controls, icon...) and
// the action signals by which the view reports what the user did with the row.
class DATAMODELS_EXPORT PrefModelElement : public QObject
{
    Q_OBJECT

    TAVO_PROPERTY(QString, entryTitle, setEntryTitle)
    TAVO_PROPERTY(QString, entrySubtitle, setEntrySubtitle)
    // Name of the page that the row opens.
    TAVO_PROPERTY(QString, entryTarget, setEntryTarget)
    // Permission bits the current user must hold to see the row.
    TAVO_PROPERTY(int, permission, setPermission)
    TAVO_PROPERTY(QString, entryInputPlaceholder, setEntryInputPlaceholder)
    TAVO_PROPERTY(bool, entryEnableArrow, setEntryEnableArrow)
    TAVO_PROPERTY(bool, entryEnableSwitch, setEntryEnableSwitch)
    TAVO_PROPERTY(bool, entryEnableInputField, setEntryEnableInputField)
    TAVO_PROPERTY(bool, entryEnableIcon, setEntryEnableIcon)
    TAVO_PROPERTY(bool, entryEnableThumbnail, setEntryEnableThumbnail)
    TAVO_PROPERTY(QString, entryThumbnailPic, setEntryThumbnailPic)
    TAVO_PROPERTY(int, entryThumbnailFillMode, setEntryThumbnailFillMode)
    TAVO_PROPERTY(QString, entryIconPic, setEntryIconPic)
    TAVO_PROPERTY(int, entryIconFillMode, setEntryIconFillMode)
    TAVO_PROPERTY(QString, entryInputFieldText, setEntryInputFieldText)
    TAVO_PROPERTY(QString, entryInputFieldTextValidator, setEntryInputFieldTextValidator)
    // Section name; the page template does not show it.
    TAVO_PROPERTY(QString, entrySection, setEntrySection)
    TAVO_PROPERTY(bool, entrySwitchChecked, setEntrySwitchChecked)
    TAVO_PROPERTY(bool, entryDisabled, setEntryDisabled)
    // A filter hides rows whose value is false.
    TAVO_PROPERTY(bool, entryVisible, setEntryVisible)
    TAVO_PROPERTY(bool, entryEnableSelectionText, setEntryEnableSelectionText)
    TAVO_PROPERTY(QString, entrySelectionText, setEntrySelectionText)
    // Free tag by which pages tell rows apart.
    TAVO_PROPERTY(QString, entryTag, setEntryTag)
    TAVO_PROPERTY(QString, entryProperty, setEntryProperty)
    TAVO_PROPERTY(bool, entryChecked, setEntryChecked)
    TAVO_PROPERTY(bool, entrySelected, setEntrySelected)
    // Free number for the page; -1 when unused.
    TAVO_PROPERTY(int, entryNumber, setEntryNumber)
    TAVO_PROPERTY(bool, entryEnableEdit, setEntryEnableEdit)
    TAVO_PROPERTY(bool, entryDisableClickAction, setEntryDisableClickAction)

public:
    explicit PrefModelElement(QObject* parent = nullptr);
    // Leaves every list that holds it.
    ~PrefModelElement() override;

    // The view calls these when the user acts on the row; pages handle the matching signals.
    Q_INVOKABLE void emitActionSwitch(bool value) { emit actionSwitch(value); }
    Q_INVOKABLE void emitActionEntryClicked() { emit actionEntryClicked(); }
    Q_INVOKABLE void emitActionEditClicked() { emit actionEditClicked(); }
    Q_INVOKABLE void emitActionDeleteClicked() { emit actionDeleteClicked(); }
    Q_INVOKABLE void emitActionTextinputChanged(const QString& value) { emit actionTextinputChanged(value); }
    Q_INVOKABLE void emitActionThumbnailClicked() { emit actionThumbnailClicked(); }

signals:
    void actionSwitch(bool value);
    void actionEntryClicked();
    void actionEditClicked();
    void actionDeleteClicked();
    void actionTextinputChanged(const QString& value);
    void actionThumbnailClicked();

private:
    friend class PrefModel;
    // The lists that hold the row: told of its end directly, which costs a
    // list of thousands of rows far less than a connection per row.
    QVarLengthArray<PrefModel*, 1> m_models;
};
