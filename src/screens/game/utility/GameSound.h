#pragma once

#include "platform/assets/AssetStore.h"
#include "state/AppController.h"

namespace velmora {

/// Plays a sound of the sound store. A name that the store does not hold plays nothing.
inline SoundChannel playGameSound(const QString& name, const Playback& playback = {})
{
    return AppController::getInstance().getSoundManager()->playSound(name, playback);
}

} // namespace velmora
