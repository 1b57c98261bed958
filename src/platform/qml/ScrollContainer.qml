import QtQuick

Flickable {
    required property QtObject host

    clip: true
    pixelAligned: true
    flickableDirection: Flickable.AutoFlickIfNeeded

    onContentXChanged: host.report("scrolled")
    onContentYChanged: host.report("scrolled")
    onDragStarted: host.report("dragStarted")
    onMovementEnded: host.report("settled")
}
