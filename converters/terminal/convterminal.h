#pragma once

#include "converters_global.h"
#include "terminalrecords.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Turns a terminal project export (projects, floors, rooms, functions and
// their group addresses) into a persistent project database: one item per
// group address, one element per function it recognises, one room element
// per room, the page stack and a KNX bus driver. convert() asks for a
// project and for floors through progress() before it builds anything.
//
// This program reads no terminal export files: every converter starts in
// the error CONV_TERMINAL_ERR_NOT_SUPPORTED and convert() only reports it.
class CONVERTERS_EXPORT ConvTerminal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int errorCode READ errorCode)
    Q_PROPERTY(QString errorMsg READ errorMsg)

public:
    enum CONV_TERMINAL_ERR_ENUM
    {
        CONV_TERMINAL_ERR_NOERROR = 0,
        CONV_TERMINAL_ERR_INCOMPATIBLE_VERSION = 1000,
        CONV_TERMINAL_ERR_NOT_SUPPORTED = 1001,
        CONV_TERMINAL_ERR_CONVERSION_FAILED_EMPTY_DB = 1002
    };
    Q_ENUM(CONV_TERMINAL_ERR_ENUM)

    enum CONV_TERMINAL_PROGRESS_ENUM
    {
        CONV_TERMINAL_PROGRESS_IDLE = 0,
        CONV_TERMINAL_PROGRESS_PROJECT_SELECTION = 1,
        CONV_TERMINAL_PROGRESS_FLOOR_SELECTION = 2,
        CONV_TERMINAL_PROGRESS_PROCESSING = 4,
        CONV_TERMINAL_PROGRESS_DONE = 5,
        CONV_TERMINAL_PROGRESS_ABORT = 6,
        CONV_TERMINAL_PROGRESS_DONE_CONF_DRIVER_HINT = 7,
        CONV_TERMINAL_PROGRESS_CONVERSION_FAILED = 8
    };
    Q_ENUM(CONV_TERMINAL_PROGRESS_ENUM)

    // file is not read (see the class comment).
    explicit ConvTerminal(QObject* parent = nullptr, QString file = QString());
    ~ConvTerminal() override;

    int errorCode() const { return m_errorCode; }
    QString errorMsg() const { return m_errorMsg; }

    Q_INVOKABLE int getProjectIndex() const { return m_projectIndex; }
    Q_INVOKABLE void setProjectIndex(int index) { m_projectIndex = index; }
    Q_INVOKABLE QList<int> getFloorSel() const { return m_floorSel; }
    Q_INVOKABLE void setFloorSel(QList<int> indexes) { m_floorSel = indexes; }
    // One step: progress(1) or progress(2) when a project or floors must be
    // chosen first, progress(5) with new converted data, progress(8) while
    // the converter holds an error.
    Q_INVOKABLE void convert();
    Q_INVOKABLE QJsonObject getConvertedData() const { return m_convertedData; }
    Q_INVOKABLE QString getLocalizedErrorMsg(int err_code) const;
    Q_INVOKABLE QString getLocalizedProcessMsg(int step) const;
    Q_INVOKABLE QStringList getFloors() const { return m_floors; }
    Q_INVOKABLE QStringList getProjects() const { return m_projects; }

    // For tests only, never for the views: takes export as the input and
    // clears the error, which is the only way to reach the conversion.
    void loadExportForTesting(const QJsonObject& exportJson);

signals:
    void progress(int step);

private:
    struct Build;

    QStringList m_projectsPath;
    QStringList m_floorsPath;
    QStringList m_roomsPath;
    QStringList m_functionsPath;
    QStringList m_groupAddressesPath;
    QJsonObject m_input;
    QJsonObject m_convertedData;
    int m_errorCode = CONV_TERMINAL_ERR_NOT_SUPPORTED;
    QString m_errorMsg;
    QString m_file; // fills "%1" of the file errors; nothing sets it
    QStringList m_floors;
    QStringList m_projects;
    int m_projectIndex = -1;
    QList<int> m_floorSel;
};
