import QtQuick
import QtWebEngine

WebEngineView {
    // None once the wrapper has gone, and the page is halting.
    required property QtObject host
    required property string bridgeScript
    required property bool mediaNeedsTap
    property var pendingDialog
    property bool rendererEnded: false

    readonly property string haltedMark: "velmora: halted"

    signal halted()

    function evaluate(script) {
        runJavaScript(script, result => host?.report("evaluated"))
    }

    // Holds the page's renderer in a script that never ends, where it makes nothing more, and tells when it
    // is held, or when no renderer is left. The renderer draws on threads of its own too, which the script
    // does not hold, and which may still be making the first frames of a page that was shown a moment ago.
    // So a page that is shown is first emptied, and held once its renderer has begun the second frame since,
    // by when those threads have the empty page. One that is hidden, or is hidden meanwhile, draws nothing,
    // and is held at once.
    function halt() {
        host = null
        if (url.toString() === "" || rendererEnded)
            halted()
        else
            runJavaScript(`(() => {
                const hold = () => { console.debug("${haltedMark}"); for (;;) {} };
                if (document.hidden)
                    return hold();
                document.addEventListener("visibilitychange", hold);
                document.replaceChildren();
                requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(hold)));
            })();`)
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
        if (!host)
            return
        if (info.status === WebEngineView.LoadStartedStatus)
            host.report("locationChanging", info.url)
        else if (info.status === WebEngineView.LoadSucceededStatus)
            host.report("completed")
        else if (info.status === WebEngineView.LoadFailedStatus)
            host.report("failed", info.errorCode)
    }
    onUrlChanged: host?.report("locationChanged", url)
    onRenderProcessTerminated: (status, exitCode) => {
        rendererEnded = true
        host ? host.report("failed", exitCode) : halted()
    }
    // Handling this also keeps the page's console, which names its address, off standard error.
    onJavaScriptConsoleMessage: (level, message) => {
        if (host)
            host.report("console", message)
        else if (message === haltedMark)
            halted()
    }
    onContextMenuRequested: request => request.accepted = true
    // The engine's own handles, for a selection in a field, crash it.
    touchHandleDelegate: Component { Item {} }
    onTooltipRequested: request => request.accepted = true
    onNewWindowRequested: request => {
        if (host && request.userInitiated)
            url = request.requestedUrl
    }
    onJavaScriptDialogRequested: request => {
        request.accepted = true
        // A page that is leaving asks nobody, and goes.
        if (!host)
            return request.dialogAccept()
        pendingDialog = request
        host.report(request.type === JavaScriptDialogRequest.DialogTypeAlert ? "alert" : "confirm", request.message)
    }
}
