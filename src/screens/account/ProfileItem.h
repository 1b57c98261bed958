#pragma once

#include "ui/RenderSprite.h"

namespace velmora {

/// The profile's white card: three rows, each a label and its value. A value that would reach its label is
/// cut short with "...".
class ProfileItem : public RenderSprite
{
public:
    ProfileItem(int width, int height, const QString& staffID, const QString& jobTitle, const QString& email);
};

} // namespace velmora
