#pragma once

#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace elementvalues {

// How the element kinds write and read the value texts of their items. Every
// kind uses these, so that one kind of value reads the same everywhere.

// The number a live value holds; false, and number untouched, when it holds none.
bool readNumber(const QString& text, double& number);

// Percentages (dimming, position, volume) are whole numbers from 0 to 100.
int percent(double value);
QString percentText(double value);
bool readPercent(const QString& text, int& percentValue);

// Colour channels and the white level are whole numbers from 0 to 255.
int byte(double value);
QString byteText(double value);
bool readByte(const QString& text, int& byteValue);

// Up/down items move down (close) on "1" and up (open) on "0".
QString upDownText(bool down);

} // namespace elementvalues
} // namespace objects
} // namespace persistent
} // namespace database
