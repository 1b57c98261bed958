#pragma once

namespace velmora {

/// What draws the windows. Qt Quick draws with OpenGL unless told otherwise, and ends the process where it
/// cannot have it, as on an X server without GLX or without its driver: there its software renderer draws
/// instead, which shows the same pictures and pages.
enum class Renderer {
    Users,    ///< the one that the user chose, with QT_QUICK_BACKEND or QSG_RHI_BACKEND
    OpenGL,   ///< Qt Quick's usual one
    Software, ///< Qt Quick's software renderer, where OpenGL cannot be had
};

/// Settles the renderer of every window. To be called once the application object is complete, and before the
/// first window is made.
[[nodiscard]] Renderer chooseRenderer();

} // namespace velmora
