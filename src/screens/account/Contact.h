#pragma once

#include "screens/SectionScreen.h"

namespace velmora {

/// CONTACT US: a few words from the configuration, and buttons that call or write to the programme's desk.
class Contact : public SectionScreen
{
public:
    Contact();

private:
    void build() override;
};

} // namespace velmora
