/*
 * Builds the page with its introduction at once and adds the module list when the server's answer
 * arrives. The answer is stored in the application first, and the list is then filled from there.
 * Taps come back as module ids, are stored as the current module and are checked against the
 * stored course before the quiz opens. The scroller and the introduction are kept as members
 * because the late answer still has to reach them.
 */
#include "screens/learning/Learning.h"

#include "constants/Copy.h"
#include "constants/Screen.h"
#include "parsers/DataParser.h"
#include "platform/core/FrameClock.h"
#include "platform/display/Quad.h"
#include "platform/kit/ScrollContainer.h"
#include "platform/text/TextField.h"
#include "screens/learning/LearnModuleItem.h"
#include "screens/learning/utility/ModuleID2ModuleIndex.h"
#include "services/ApiService.h"
#include "ui/Design.h"
#include "ui/IconMasked.h"
#include "ui/LazyList.h"

namespace velmora {

namespace {

constexpr QLatin1String TITLE{"LEARN"};

constexpr int PADDING = Config::DEFAULT_PADDING;
constexpr int TITLE_TOP = PADDING;
constexpr int INTRO_GAP = 10;
constexpr int INTRO_HEIGHT = 160;
constexpr int ICON_WIDTH = 200;
constexpr int ICON_CUT_RIGHT = 20;
constexpr int ICON_CUT_TOP = 50;

// Gives a reference in either case, so the empty list has to be static to outlive the call.
// Otherwise the reference points into the stored course and should not be held while that is
// replaced.
const std::vector<ModuleVO>& courseModules()
{
    static const std::vector<ModuleVO> none;
    const std::optional<CourseVO>& course = AppController::getInstance().getEnrolledCourse();
    return course ? course->modules : none;
}

} // namespace

Learning::Learning()
    : SectionScreen("learningscreen_home", "learningscreen_logout", Screen::LEARNING)
{}

void Learning::garbageCollect()
{
    FrameClock::current().purge();
    SectionScreen::garbageCollect();
}

void Learning::build()
{
    buildFrame({.title = TITLE, .litCell = Footer::LEARN});
    // Must come before the request, whose answer uses `m_scroller` and `m_intro`.
    buildPage();
    requestCourse();
}

void Learning::buildPage()
{
    m_scroller = &view().addAt<ScrollContainer>(0, body().top(), width(), body().height());
    // Added to the view and not to the scrolled content, so the line stays at the top edge while
    // the page moves beneath it.
    view().addAt<Quad>(0, body().top(), width(), std::max(1, px(Config::DEFAULT_THIN_LINE)),
                       Config::DEFAULT_LIGHT_GREY);

    DisplayObject& page = m_scroller->content();
    // Comes first in the page, so the title and introduction lie in front where they meet it. It
    // is then moved flush with the right edge, by the width it has once built.
    auto& icon = page.add<IconMasked>("iconLearn0000", px(ICON_CUT_RIGHT), px(ICON_CUT_TOP), px(ICON_WIDTH));
    icon.setX(width() - icon.width());

    const double columnWidth = width() - 2 * px(PADDING);
    const auto& title = page.addAt<TextField>(
        px(PADDING), px(TITLE_TOP), columnWidth, px(Config::DEFAULT_TITLE_HEIGHT), TITLE,
        textFormat(Font::Regular, Config::DEFAULT_FONT_LARGE, appConfig().generalMainColour, ALIGN_LEFT));
    m_intro = &page.addAt<TextField>(
        px(PADDING), title.bottomEdge() + px(INTRO_GAP), columnWidth, px(INTRO_HEIGHT),
        appConfig().learnIntro,
        textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, 0x000000, ALIGN_TOP_LEFT),
        TextField::Overflow::Shrink);
}

void Learning::requestCourse()
{
    request<ApiService>(
        [](ApiService& service) {
            service.getEnrolledCourse(user().token, user().id, app().getSelectedBrandID(),
                                      appConfig().learnCourseID);
        },
        [this](const ApiEvent& outcome) {
            // The course is stored before the list is filled, because `populateList` reads it back
            // through `courseModules`.
            app().setEnrolledCourse(DataParser::parseCourse(outcome.response()));
            populateList();
        });
}

void Learning::populateList()
{
    const std::vector<ModuleVO>& modules = courseModules();
    // No course and a course without modules end here alike: the notice replaces the introduction
    // and no list is added.
    if (modules.empty()) {
        m_intro->setText("There are no modules available for you at this time.");
        return;
    }
    auto& list = m_scroller->content().addAt<LazyList>(0, m_intro->bottomEdge() + px(PADDING), *m_scroller,
                                                       px(PADDING));
    // Every row has the same height, so three modules give three equal entries. The callback
    // captures `modules` by value, which copies the vector although the name is a reference; rows
    // built later during scrolling thus do not depend on the stored course.
    list.setRows(std::vector<double>(modules.size(), px(LearnModuleItem::HEIGHT)),
                 [this, modules](int index) {
                     return std::make_unique<LearnModuleItem>(
                         stageWidth(), modules[index], [this](int moduleID) { moduleSelected(moduleID); });
                 });
    // The list's bottom plus a padding, so the last card can be scrolled clear of the edge.
    m_scroller->setMinimumContentLength(list.bottomEdge() + px(PADDING));
}

void Learning::moduleSelected(int moduleID)
{
    // A negative id is dropped before it can replace the current one.
    if (moduleID < 0)
        return;
    // Stored before the event is raised, since the quiz finds its module by this id.
    app().setCurrentModuleID(moduleID);
    // Looks the id up in the course as stored now. A negative index means that it is not there and
    // must be ruled out before the status is read. Status 0 or 1 opens the quiz, while 2 brings up
    // the message that the module is done.
    const int index = ModuleID2ModuleIndex::Convert(courseModules(), moduleID);
    if (index < 0)
        alert().singleOption("error", "could not find module ID", Copy::OK);
    else if (courseModules()[index].status == LearnModuleItem::COMPLETED)
        alert().singleOption(Copy::MODULE_COMPLETED, Copy::MODULE_ALREADY_COMPLETED, Copy::OK);
    else
        raise("learningscreen_module");
}

} // namespace velmora
