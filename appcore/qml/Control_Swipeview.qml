import QtQuick 2.15
import QtQuick.Controls 2.15

SwipeView {
    id: swipeView
}
