import QtQuick 2.15
import QtGraphicalEffects 1.15

// The blur behind the PIN lock, over the root window's views.
FastBlur {
    objectName: "_pinLockBlur"
    source: _loaderItem
    radius: appPinLock.visible ? 64 : 0
}
