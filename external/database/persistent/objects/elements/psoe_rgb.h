#pragma once

#include "ps_object_element.h"

#include <QStringList>

namespace database {
namespace persistent {
namespace objects {

// An RGB light. Its colour travels either as one "color_rgb" item in the db
// format "RR;GG;BB" (RGB_FLAG_RGB_DPT_MODE) or as three channel items
// "color_red", "color_green" and "color_blue" (0 to 255 each). The level of
// the colour is "dimming", the white channel "color_white" (0 to 100 each).
class DATABASE_EXPORT psoe_rgb : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_rgb")

    DB_STATUS(bool, status_onoff, Status_onoff)
    DB_STATUS(int, status_dimming, Status_dimming)
    DB_STATUS(int, status_color_white, Status_color_white)
    // The three channels change together, announced once per colour.
    Q_PROPERTY(int status_color_red READ getStatus_color_red NOTIFY status_color_rgbChanged STORED false)
    Q_PROPERTY(int status_color_green READ getStatus_color_green NOTIFY status_color_rgbChanged STORED false)
    Q_PROPERTY(int status_color_blue READ getStatus_color_blue NOTIFY status_color_rgbChanged STORED false)
    // Whether the views work the white channel rather than the colour: a
    // setting of the views, not of the light.
    DB_STATUS(bool, colorWhiteMode, ColorWhiteMode)

public:
    enum RGB_FLAG : unsigned
    {
        RGB_FLAG_RGB_DPT_MODE = 0x20000000u,
        RGB_FLAG_ENABLE_DIMMING = 0x40000000u,
        RGB_FLAG_ENABLE_COLOR_WHITE = 0x80000000u,
    };
    Q_ENUM(RGB_FLAG)

    Q_INVOKABLE explicit psoe_rgb(QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_RGB; }

    Q_INVOKABLE int getStatus_color_red() const { return m_red; }
    Q_INVOKABLE int getStatus_color_green() const { return m_green; }
    Q_INVOKABLE int getStatus_color_blue() const { return m_blue; }
    void setStatus_color_rgb(int red, int green, int blue);

    // Colour texts. The db format is three hexadecimal channels joined by
    // ";" ("FF;80;00"; a trailing ";" is accepted on reading). Every
    // conversion gives an empty result for text it cannot read, and for a
    // base outside 2 to 36.
    //
    // rgb as a colour in base: "#FF8000" or "FF8000" (base 16 only), or three
    // channels joined by ";" or "," ("255;128;0" in base 10) -> "FF;80;00".
    static QString rgb_stringTodbformat(const QString& rgb, int base);
    // "FF;80;00" -> "#FF8000" in base 16, the channels joined by ";"
    // ("255;128;0") in any other base.
    static QString rgb_stringFromdbformat(const QString& rgb, int base);
    // "FF;80;00" -> the channels in base: ["255", "128", "0"] in base 10,
    // ["FF", "80", "00"] in base 16.
    static QStringList rgb_listFromdbformat(const QString& rgb, int base);

signals:
    void status_color_rgbChanged(int red, int green, int blue);

public slots:
    void cmd_onoff(bool on);
    void cmd_dimming(qreal value);
    void cmd_color_white(qreal value);
    void cmd_color_rgb(int red, int green, int blue);

protected:
    void applyFunctionValue(const QString& function, const QString& value) override;

private:
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
};

} // namespace objects
} // namespace persistent
} // namespace database
