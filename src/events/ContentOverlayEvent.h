#pragma once

#include "platform/core/EventDispatcher.h"

namespace velmora {

/// Drives the text overlay through the event controller: set the content, then show it. The overlay raises
/// `HIDE` when it has faded out.
struct ContentOverlayEvent : Event {
    static constexpr QLatin1String SET_CONTENT{"ContentOverlayEvent.SET_CONTENT"};
    static constexpr QLatin1String SHOW{"ContentOverlayEvent.SHOW"};
    static constexpr QLatin1String HIDE{"ContentOverlayEvent.HIDE"};

    /// What `SET_CONTENT` carries. Both texts are simple HTML.
    struct Data {
        QString title;
        QString copy;
        Callback callback; ///< Runs right after `HIDE`.
    };

    explicit ContentOverlayEvent(QString type, Data data = {})
        : Event(std::move(type))
        , data(std::move(data))
    {}

    Data data;
};

} // namespace velmora
