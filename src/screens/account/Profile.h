#pragma once

#include "screens/SectionScreen.h"

namespace velmora {

/// MY PROFILE: who is signed in, over the brand's picture. Nothing can be changed here.
class Profile : public SectionScreen
{
public:
    Profile();

private:
    void build() override;

    void addPicture();
    void addName();
    void addDetails();
};

} // namespace velmora
