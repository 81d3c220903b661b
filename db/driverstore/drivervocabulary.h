#pragma once

#include "datamodels/prefmodel.h"
#include "storecore/stores_global.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// What the program knows about drivers without holding any: the KNX datapoint types an item may
// carry (tags, names, sizes, DPT 5 scaling, the types each element function accepts) and the
// texts and address rules of the driver and item pages. DriverStore derives from it, so QML and
// the program reach all of it as DriverStore members; nothing here touches the project.
class STORES_EXPORT DriverVocabulary : public QObject
{
    Q_OBJECT
    // The type picker's rows; the titles follow the language on every read.
    Q_PROPERTY(PrefModel* knxDptSelectionModel READ knxDptSelectionModel NOTIFY knxDptSelectionModelChanged STORED false)

public:
    enum DriverTypes
    {
        DRIVER_TYPE_UNKNOWN = -1,
        DRIVER_TYPE_KNX = 0,
        DRIVER_TYPE_INTERNAL = 1,
        DRIVER_TYPE_BAOS = 2,
    };
    Q_ENUM(DriverTypes)

    enum InterfaceTypes
    {
        INTERFACE_TYPE_UNKNOWN = -1,
        INTERFACE_TYPE_USB = 0,
        INTERFACE_TYPE_IP_TUNNEL = 1,
        INTERFACE_TYPE_IP_ROUTER = 2,
        INTERFACE_TYPE_INTERNAL_TEMPERATURE = 3,
        INTERFACE_TYPE_INTERNAL_HUMIDITY = 4,
        INTERFACE_TYPE_INTERNAL_PROXIMITY = 5,
        INTERFACE_TYPE_INTERNAL_LUX = 6,
    };
    Q_ENUM(InterfaceTypes)

    enum DriverClockMode
    {
        DRIVER_CLOCK_MODE_SYNCH_TO_DRIVER = 0,
        DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER = 1,
    };
    Q_ENUM(DriverClockMode)

    // The values are stored in QML pages and the import rules; never renumber them. There is no
    // DPT 17 (scene number): scenes travel as DPT 18 or DPT 5.
    enum KnxDtpEnum
    {
        KNX_DPT_UNKNOWN = -1,
        KNX_DPT_1 = 0,
        KNX_DPT_2,
        KNX_DPT_3,
        KNX_DPT_4,
        KNX_DPT_5,
        KNX_DPT_6,
        KNX_DPT_7,
        KNX_DPT_8,
        KNX_DPT_9,
        KNX_DPT_10,
        KNX_DPT_11,
        KNX_DPT_11_KNX,
        KNX_DPT_11_YYYY,
        KNX_DPT_12,
        KNX_DPT_13,
        KNX_DPT_14,
        KNX_DPT_15,
        KNX_DPT_16,
        KNX_DPT_18,
        KNX_DPT_19,
        KNX_DPT_20,
        KNX_DPT_232,
    };
    Q_ENUM(KnxDtpEnum)

    explicit DriverVocabulary(QObject* parent = nullptr);

    // Datapoint types.

    // The tags the designer offers for choice, in picker order ("dtp_11_knx" and "dtp_11_yyyy"
    // are read from stored projects but never offered).
    static const QStringList& supportedKnxDptTags();

    Q_INVOKABLE QString getKnxDptTag(int type) const;
    // Case-sensitive; KNX_DPT_UNKNOWN for anything that is no tag.
    Q_INVOKABLE int getKnxDptEnum(const QString& type) const;
    // For "dtp_5" the subtype's name when typeformat is one we know; empty for an unknown tag.
    Q_INVOKABLE QString getLocalizedKnxDptName(const QString& type, const QString& typeformat) const;
    // The factor that turns a DPT 5 raw byte into the subtype's unit; empty where none applies.
    Q_INVOKABLE QString getInterpreterForDpt(
        int driver_type, const QString& type, const QString& typeformat) const;
    Q_INVOKABLE bool isTypeformatAvail(int driver_type, const QString& type) const;
    // The tags, joined by ",", that an item of the function may carry; the first is the one a new
    // item gets. Empty when the function prescribes no type.
    Q_INVOKABLE QString getElementFunctionDpts(const QString& functionKey, int driverTypeEnum) const;
    // Alternations of whole tags ("^dtp_7$|^dtp_8$|...") selecting the offered types of an ETS
    // datapoint of 1 to 4 bytes; callers may append further "|" alternatives.
    Q_INVOKABLE QString getRegExKnxDptsByte1() const;
    Q_INVOKABLE QString getRegExKnxDptsByte2() const;
    Q_INVOKABLE QString getRegExKnxDptsByte3() const;
    Q_INVOKABLE QString getRegExKnxDptsByte4() const;

    // Created on the first read with this object as parent, then refreshed in place: the same
    // model and rows on every read, so a page holding them never sees them replaced.
    PrefModel* knxDptSelectionModel();

    // Driver texts and address rules.

    Q_INVOKABLE QString getLocalizedInterfaceName(int driverTypeEnum, int interfaceTypeEnum) const;
    Q_INVOKABLE QString getLocalizedDriverName(int driverTypeEnum) const;
    Q_INVOKABLE QString resolveLocalizedDriverType(const QString& id_driver) const;
    // The text of one realtime status value (driver_info of a driver row), held as a string.
    Q_INVOKABLE QVariant getLocalizedDriverStatus(
        int driverTypeEnum, const QString& key, const QVariant& value) const;
    // A pattern for an input field's validator: the shapes an address may take while typing.
    Q_INVOKABLE QString getAddressInputFilter(int driver_type) const;
    Q_INVOKABLE QString getLocalizedAddressFormatHint(int driver_type) const;
    // The address as stored, or an empty text when it is refused. An empty KNX address (an item
    // without that object) stays empty.
    Q_INVOKABLE QString validateAddress(int driver_type, const QString& addr) const;
    Q_INVOKABLE QString getLocalizedEtsProgrammingMode(bool mode) const;
    Q_INVOKABLE QString getLocalizedDriverClockMode(int mode) const;

signals:
    void knxDptSelectionModelChanged(PrefModel* model);

protected:
    // The driver kind named by an item's id_driver ("drivers/driver_knx/bus/3"): a whole
    // "/"-separated part "driver_knx" gives DRIVER_TYPE_KNX, else "driver_baos" DRIVER_TYPE_BAOS,
    // else DRIVER_TYPE_UNKNOWN. DriverStore::resolveDriverType answers with it.
    static int driverTypeOfId(const QString& id_driver);

private:
    PrefModel* m_knxDptSelectionModel = nullptr;
};
