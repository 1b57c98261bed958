#pragma once

#include "screens/SectionScreen.h"

namespace velmora {

class ScrollContainer;
class TextField;

/// The LEARN section: fetches the user's course on every visit and lists its modules. A tap on one that is
/// not completed opens its quiz.
class Learning : public SectionScreen
{
public:
    Learning();

    void garbageCollect() override;

private:
    void build() override;
    void buildPage();
    void requestCourse();
    void populateList();
    void moduleSelected(int moduleID);

    ScrollContainer* m_scroller = nullptr;
    TextField* m_intro = nullptr;
};

} // namespace velmora
