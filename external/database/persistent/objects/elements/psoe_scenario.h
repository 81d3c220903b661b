#pragma once

#include "ps_object_element.h"

#include <QElapsedTimer>

class QTimer;

namespace database {
namespace persistent {
namespace objects {

// A scene tile. A KNX scene (SCENARIO_FLAG_KNX_SCENARIO) plays the scene
// number knx_nr on its "knxscenario" item and learns it with the number plus
// 128. Any other scene is a sequence the core runs: the program triggers it
// by scenario_id, and the element only mirrors its running state and the
// recording of a sequence button (smart button) for it.
class DATABASE_EXPORT psoe_scenario : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_scenario")

    // The KNX scene number, zero-based, as decimal text.
    DB_PROPERTY(QString, knx_nr, Knx_nr)
    // Key of the sequence in the project's scenes.
    DB_PROPERTY(QString, scenario_id, Scenario_id)
    DB_STATUS(bool, status_playpause, Status_playpause)
    // A line about the scene that the program may show on the tile.
    DB_STATUS(QString, status_text, Status_text)
    DB_STATUS(int, smartbutton_status, Smartbutton_status)

public:
    enum SCENARIO_FLAG : unsigned
    {
        SCENARIO_FLAG_SMARTBUTTON_ENABLED = 0x10000000u,
        SCENARIO_FLAG_STOPPABLE = 0x20000000u,
        SCENARIO_FLAG_LEARN_ENABLED = 0x40000000u,
        SCENARIO_FLAG_KNX_SCENARIO = 0x80000000u,
    };
    Q_ENUM(SCENARIO_FLAG)

    enum SCENARIO_SMARTBUTTON_STATUS
    {
        SCENARIO_SMARTBUTTON_STATUS_STOP = 0,
        SCENARIO_SMARTBUTTON_STATUS_RECORD = 1,
    };
    Q_ENUM(SCENARIO_SMARTBUTTON_STATUS)

    // KNX scene numbers run from 0 to 63; learning adds this bit.
    static constexpr int knxSceneCount = 64;
    static constexpr int knxLearnBit = 0x80;

    Q_INVOKABLE explicit psoe_scenario(QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_SCENARIO; }

    // The scene number in knx_nr, or -1 when it holds none of 0 to 63.
    Q_INVOKABLE int getKnxSceneNumber() const;
    // Whole seconds since the sequence button began recording; 0 while stopped.
    Q_INVOKABLE int getSmartbutton_elapsed_time() const;
    // The recording's time limit. Should the core's stop not arrive, the
    // element stops by itself when the limit is over; 0 or less sets none.
    Q_INVOKABLE void setSmartbuttonTimeout(int seconds);

public slots:
    // Plays the KNX scene; a KNX scene cannot be stopped, so false sends nothing.
    void cmd_playpause(bool play);
    void cmd_learn();
    void synch_playpause(bool playing) { setStatus_playpause(playing); }
    // Any status other than 0 is recording.
    void synch_smartbutton_status(int status);

private:
    bool sendKnxScene(int offset);

    QElapsedTimer m_recording;
    // Made on first use, as a child so that it follows the element's thread.
    QTimer* m_recordingLimit = nullptr;
};

} // namespace objects
} // namespace persistent
} // namespace database
