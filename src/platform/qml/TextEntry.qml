import QtQuick

TextInput {
    required property QtObject host
    required property bool masked

    clip: true
    activeFocusOnTab: true
    selectByMouse: true
    renderType: TextInput.NativeRendering
    verticalAlignment: TextInput.AlignVCenter
    echoMode: masked ? TextInput.Password : TextInput.Normal
    passwordCharacter: "\u2022"

    onDisplayTextChanged: host.report("emptied", displayText === "")
    onActiveFocusChanged: host.report("focused", activeFocus)
}
