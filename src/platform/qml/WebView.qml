import QtQuick
import QtWebEngine

WebEngineView {
    required property QtObject host
    required property string bridgeScript
    required property bool mediaNeedsTap
    property var pendingDialog

    function evaluate(script) {
        runJavaScript(script, result => host.report("evaluated"))
    }

    function answerDialog(accepted) {
        accepted ? pendingDialog.dialogAccept() : pendingDialog.dialogReject()
    }

    // The engine's own error page would show the address, query and all.
    settings.errorPageEnabled: false
    // Nothing shows a page's icon, so none is fetched.
    settings.autoLoadIconsForPage: false
    settings.playbackRequiresUserGesture: mediaNeedsTap
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

    Component.onCompleted: {
        profile.httpCacheType = WebEngineProfile.NoCache
        userScripts.collection = [{
            sourceCode: bridgeScript,
            injectionPoint: WebEngineScript.DocumentCreation,
            worldId: WebEngineScript.MainWorld
        }, {
            // A finger that rests on a page would select the words under it, and the mouse is a finger here.
            // The text of a field stays selectable.
            sourceCode: `(() => {
                const sheet = new CSSStyleSheet();
                sheet.replaceSync(":root { user-select: none }");
                document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
            })();`,
            injectionPoint: WebEngineScript.DocumentCreation,
            worldId: WebEngineScript.ApplicationWorld
        }]
    }

    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadStartedStatus)
            host.report("locationChanging", info.url)
        else if (info.status === WebEngineView.LoadSucceededStatus)
            host.report("completed")
        else if (info.status === WebEngineView.LoadFailedStatus)
            host.report("failed", info.errorCode)
    }
    onUrlChanged: host.report("locationChanged", url)
    onRenderProcessTerminated: (status, exitCode) => host.report("failed", exitCode)
    // Handling this also keeps the page's console, which names its address, off standard error.
    onJavaScriptConsoleMessage: (level, message) => host.report("console", message)
    onContextMenuRequested: request => request.accepted = true
    // The engine's own handles, for a selection in a field, crash it.
    touchHandleDelegate: Component { Item {} }
    onTooltipRequested: request => request.accepted = true
    onNewWindowRequested: request => {
        if (request.userInitiated)
            url = request.requestedUrl
    }
    onJavaScriptDialogRequested: request => {
        request.accepted = true
        pendingDialog = request
        host.report(request.type === JavaScriptDialogRequest.DialogTypeAlert ? "alert" : "confirm", request.message)
    }
}
