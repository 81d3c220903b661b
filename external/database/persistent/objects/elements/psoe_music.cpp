/*
 * Translates between a player's commands and the text values of its functions. Commands leave
 * through sendFunction, while incoming values reach applyFunctionValue and end in the status
 * setters. Both directions apply the same inversion flag, so the value sent for playing also reads
 * back as playing.
 */
#include "psoe_music.h"

#include "../../../base/registration.h"
#include "../../../utility/values.h"
#include "element_values.h"

namespace database {
namespace persistent {
namespace objects {

psoe_music::psoe_music(QObject* parent) : ps_object_element_t(parent)
{
    // flagsChanged reports a change of any flag, so the last inversion is kept in
    // m_invertPlaypause and the signal goes out only when that one bit differs.
    connect(this, &psoe_music::flagsChanged, this, [this] {
        if (m_invertPlaypause == getInvert_playpause())
            return;
        m_invertPlaypause = getInvert_playpause();
        emit invert_playpauseChanged(m_invertPlaypause);
    });
}

void psoe_music::cmd_playpause(bool play)
{
    // The inequality works as an exclusive or: with the invert flag set, play = true gives true !=
    // true, so the text for false is sent.
    sendFunction(QStringLiteral("playpause"), utility::boolText(play != getInvert_playpause()));
}

void psoe_music::cmd_next()
{
    sendFunction(QStringLiteral("next"), utility::boolText(getFlag(int(MUSIC_FLAG_NEXT_VALUE))));
}

void psoe_music::cmd_previous()
{
    sendFunction(QStringLiteral("previous"), utility::boolText(getFlag(int(MUSIC_FLAG_PREV_VALUE))));
}

void psoe_music::cmd_volume(qreal value)
{
    sendFunction(QStringLiteral("volume"), elementvalues::percentText(value));
}

void psoe_music::applyFunctionValue(const QString& function, const QString& value)
{
    int volume = 0;
    if (function == QLatin1String("playpause")) {
        setStatus_playpause(utility::textBool(value) != getInvert_playpause());
    } else if (function == QLatin1String("volume")) {
        // A text that readPercent refuses leaves the last volume standing.
        if (elementvalues::readPercent(value, volume))
            setStatus_volume(volume);
    } else if (function == QLatin1String("track_title")) {
        setStatus_trackTitle(value);
    } else if (function == QLatin1String("track_interpret")) {
        setStatus_trackInterpret(value);
    } else {
        ps_object_element_t::applyFunctionValue(function, value);
    }
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_music>("psoe_music");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
