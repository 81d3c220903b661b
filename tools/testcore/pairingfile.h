#pragma once

#include <QString>

namespace testcore {

struct options_t;

// What the program's data folder is when nothing else is said: the folder
// the program itself uses (organisation "Velko", application "Tavodesk").
QString defaultDataFolder();

// Whether key can name a device's folder: decimal digits only.
bool isDeviceKey(const QString& key);

// Writes what a pairing with this core leaves behind for the device
// options.pairKey in options.dataFolder: conf/<key>/comunication.json with
// the broker's host, port, TLS and credentials and the installation id, so
// that the program, told that this device is the core, connects to it. The
// file is replaced as a whole or not at all and readable by its owner only.
// Returns the file's path, or an empty string with *error saying why.
QString writePairingFile(const options_t& options, QString* error);

} // namespace testcore
