#pragma once

#include "ps_object_element.h"

namespace database {
namespace persistent {
namespace objects {

// A music player: play/pause, volume (0 to 100), next/previous track and the
// current track's title and interpreter. Players differ in the values they
// take, which the flags tell.
class DATABASE_EXPORT psoe_music : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_music")

    // Whether "playpause" reads "0" for playing; follows MUSIC_FLAG_PLAYPAUSE_INVERT.
    Q_PROPERTY(bool invert_playpause READ getInvert_playpause NOTIFY invert_playpauseChanged STORED false)
    DB_STATUS(bool, status_playpause, Status_playpause)
    DB_STATUS(int, status_volume, Status_volume)
    DB_STATUS(QString, status_trackTitle, Status_trackTitle)
    DB_STATUS(QString, status_trackInterpret, Status_trackInterpret)

public:
    enum MUSIC_FLAG : unsigned
    {
        MUSIC_FLAG_ENABLE_TRACK_DETAILS = 0x4000000u,
        MUSIC_FLAG_ENABLE_NEXT_PREV = 0x8000000u,
        MUSIC_FLAG_ENABLE_VOLUME = 0x10000000u,
        // "next" sends "1" when set, "0" when clear; "previous" likewise.
        MUSIC_FLAG_NEXT_VALUE = 0x20000000u,
        MUSIC_FLAG_PREV_VALUE = 0x40000000u,
        MUSIC_FLAG_PLAYPAUSE_INVERT = 0x80000000u,
    };
    Q_ENUM(MUSIC_FLAG)

    Q_INVOKABLE explicit psoe_music(QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_MUSIC; }

    Q_INVOKABLE bool getInvert_playpause() const { return getFlag(int(MUSIC_FLAG_PLAYPAUSE_INVERT)); }

signals:
    void invert_playpauseChanged(bool inverted);

public slots:
    void cmd_playpause(bool play);
    void cmd_next();
    void cmd_previous();
    void cmd_volume(qreal value);

protected:
    void applyFunctionValue(const QString& function, const QString& value) override;

private:
    bool m_invertPlaypause = false;
};

} // namespace objects
} // namespace persistent
} // namespace database
