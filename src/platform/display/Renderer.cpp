#include "platform/display/Renderer.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>

namespace velmora {

namespace {

/// Whether a context can be made and made current, as Qt Quick makes its own when it first draws.
bool openGLWorks()
{
    // Where windows share their contexts, the application object made the one that they all share, without a
    // word; where it could not, there is no OpenGL, and trying again would only warn.
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts) && !(shared && shared->isValid()))
        return false;
    QOpenGLContext context;
    context.setShareContext(shared);
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    context.doneCurrent();
    return true;
}

} // namespace

Renderer chooseRenderer()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return Renderer::Users;
    if (openGLWorks())
        return Renderer::OpenGL;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return Renderer::Software;
}

} // namespace velmora
