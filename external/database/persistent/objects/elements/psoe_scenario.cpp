/*
 * Plays and learns KNX scenes by sending the scene number, and mirrors the recording of a sequence
 * button. The clock m_recording doubles as the recording flag: it is valid exactly while a
 * recording runs, and synch_smartbutton_status alone starts and invalidates it. A time limit
 * therefore takes hold only when it is set after the recording has begun.
 */
#include "psoe_scenario.h"

#include "../../../base/registration.h"

#include <logs/classlogs.h>

#include <QTimer>

#include <limits>

namespace database {
namespace persistent {
namespace objects {

psoe_scenario::psoe_scenario(QObject* parent) : ps_object_element_t(parent) { }

int psoe_scenario::getKnxSceneNumber() const
{
    bool ok = false;
    const int number = getKnx_nr().trimmed().toInt(&ok, 10);
    return ok && number >= 0 && number < knxSceneCount ? number : -1;
}

int psoe_scenario::getSmartbutton_elapsed_time() const
{
    return m_recording.isValid() ? int(m_recording.elapsed() / 1000) : 0;
}

void psoe_scenario::setSmartbuttonTimeout(int seconds)
{
    if (seconds <= 0 || !m_recording.isValid()) {
        if (m_recordingLimit)
            m_recordingLimit->stop();
        return;
    }
    if (!m_recordingLimit) {
        m_recordingLimit = new QTimer(this);
        m_recordingLimit->setSingleShot(true);
        connect(m_recordingLimit, &QTimer::timeout, this,
            [this] { synch_smartbutton_status(SCENARIO_SMARTBUTTON_STATUS_STOP); });
    }
    // The limit counts from the start of the recording, not from this call: 60 seconds set 10
    // seconds in leaves 50000 ms. A limit already passed becomes 0 and fires once control returns
    // to the event loop.
    const qint64 remaining = qint64(seconds) * 1000 - m_recording.elapsed();
    m_recordingLimit->start(int(qBound<qint64>(0, remaining, std::numeric_limits<int>::max())));
}

void psoe_scenario::synch_smartbutton_status(int status)
{
    if (status != SCENARIO_SMARTBUTTON_STATUS_STOP) {
        // A repeated record status keeps the running clock, so the elapsed time does not start
        // over.
        if (!m_recording.isValid())
            m_recording.start();
        setSmartbutton_status(SCENARIO_SMARTBUTTON_STATUS_RECORD);
        return;
    }
    m_recording.invalidate();
    if (m_recordingLimit)
        m_recordingLimit->stop();
    setSmartbutton_status(SCENARIO_SMARTBUTTON_STATUS_STOP);
}

void psoe_scenario::cmd_playpause(bool play)
{
    if (play)
        sendKnxScene(0);
}

void psoe_scenario::cmd_learn()
{
    sendKnxScene(knxLearnBit);
}

bool psoe_scenario::sendKnxScene(int offset)
{
    const int number = getKnxSceneNumber();
    if (number < 0) {
        TLOGF(::utility::logs::LOG_WARNING, QStringLiteral("sendKnxScene"),
            QStringLiteral("Scene element %1 has no KNX scene number (\"%2\"); command dropped")
                .arg(getId(), getKnx_nr()));
        return false;
    }
    // With knx_nr "5", playing sends "5" and learning sends "133", which is 5 plus 128.
    return sendFunction(QStringLiteral("knxscenario"), QString::number(number + offset));
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_scenario>("psoe_scenario");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
