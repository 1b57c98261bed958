#pragma once

#include "screens/BaseScreen.h"

namespace velmora {

/// Settles which of the user's brands the app runs for. Only a user with several is asked.
class Brand : public BaseScreen
{
public:
    Brand();

private:
    void build() override;
    void buildMenu();
    void addList(const QRectF& area);
    void contact();
    void setBrand(int id);
};

} // namespace velmora
