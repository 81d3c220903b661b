import QtQuick 2.15
import QtMultimedia 5.15

// One notification tone. A file of its own so that the multimedia module and
// the sound device load with the first tone, not at every start.
SoundEffect {
    volume: 1
    loops: 1
}
