#pragma once

#include "platform/core/EventDispatcher.h"
#include "vos/AppConfigVO.h"
#include "vos/CourseVO.h"
#include "vos/HowItWorksVO.h"
#include "vos/MessageReadVO.h"
#include "vos/ModuleResultVO.h"
#include "vos/NewsVO.h"
#include "vos/UserVO.h"

#include <memory>
#include <optional>

namespace velmora {

class AssetStore;
class ContentOverlay;
class CrashReportManager;
class Drawers;
class PushNotificationManager;
class ScreenNavigator;
class SubMenu;

/// The state that the whole app shares, and the only way to the stored user, module result and read alerts.
/// It raises no events. The pointers that it holds are borrowed.
class AppController
{
public:
    enum Device : unsigned { DESKTOP, IOS, ANDROID };

    [[nodiscard]] static AppController& getInstance();

    /// Ends the run. The next `getInstance` starts afresh.
    static void destroyInstance();

    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;

    /// The owner of whatever must outlive the screen that started it.
    [[nodiscard]] Lifetime& lifetime() { return m_lifetime; }

    [[nodiscard]] EventDispatcher& getEventController() { return m_eventController; }
    /// Starts over with a dispatcher that nobody listens to.
    void setEventController() { m_eventController = {}; }

    // The device and its display

    [[nodiscard]] Device getDevice() const { return m_device; }
    void setDevice(Device value) { m_device = value; }
    [[nodiscard]] int getResizedStageWidth() const { return m_resizedStageWidth; }
    void setResizedStageWidth(int value) { m_resizedStageWidth = value; }
    [[nodiscard]] int getResizedStageHeight() const { return m_resizedStageHeight; }
    void setResizedStageHeight(int value) { m_resizedStageHeight = value; }
    /// Pixels for each design unit.
    [[nodiscard]] double getResizedRatio() const { return m_resizedRatio; }
    void setResizedRatio(double value) { m_resizedRatio = value; }
    /// In design units.
    [[nodiscard]] int getNotchHeight() const { return m_notchHeight; }
    void setNotchHeight(int value) { m_notchHeight = value; }

    // Navigation

    [[nodiscard]] ScreenNavigator* getScreenNavigator() const { return m_screenNavigator; }
    void setScreenNavigator(ScreenNavigator* value) { m_screenNavigator = value; }
    [[nodiscard]] Drawers* getDrawerRef() const { return m_drawerRef; }
    void setDrawerRef(Drawers* value) { m_drawerRef = value; }
    [[nodiscard]] SubMenu* getDrawerSubMenuScreen() const { return m_drawerSubMenuScreen; }
    void setDrawerSubMenuScreen(SubMenu* value) { m_drawerSubMenuScreen = value; }
    [[nodiscard]] ContentOverlay* getDrawerContentOverlayScreen() const
    {
        return m_drawerContentOverlayScreen;
    }
    void setDrawerContentOverlayScreen(ContentOverlay* value) { m_drawerContentOverlayScreen = value; }
    [[nodiscard]] const QString& getPreviousScreen() const { return m_previousScreen; }
    void setPreviousScreen(QString value) { m_previousScreen = std::move(value); }
    [[nodiscard]] const QString& getCurrentScreen() const { return m_currentScreen; }
    void setCurrentScreen(QString value) { m_currentScreen = std::move(value); }

    // Services and assets

    [[nodiscard]] PushNotificationManager* getPushNotificationManager() const
    {
        return m_pushNotificationManager;
    }
    void setPushNotificationManager(PushNotificationManager* value) { m_pushNotificationManager = value; }
    [[nodiscard]] CrashReportManager* getCrashReportManager() const { return m_crashReportManager; }
    void setCrashReportManager(CrashReportManager* value) { m_crashReportManager = value; }
    [[nodiscard]] const std::shared_ptr<AssetStore>& getSoundManager() const { return m_soundManager; }
    void setSoundManager(std::shared_ptr<AssetStore> value) { m_soundManager = std::move(value); }
    [[nodiscard]] const std::shared_ptr<AssetStore>& getSpriteSheetManager() const
    {
        return m_spriteSheetManager;
    }
    void setSpriteSheetManager(std::shared_ptr<AssetStore> value) { m_spriteSheetManager = std::move(value); }
    [[nodiscard]] const std::shared_ptr<AssetStore>& getAppAssetManager() const { return m_appAssetManager; }
    void setAppAssetManager(std::shared_ptr<AssetStore> value) { m_appAssetManager = std::move(value); }
    [[nodiscard]] const std::shared_ptr<AssetStore>& getCourseManager() const { return m_courseManager; }
    void setCourseManager(std::shared_ptr<AssetStore> value) { m_courseManager = std::move(value); }

    // The configuration, the user and what the user has chosen

    [[nodiscard]] const std::optional<AppConfigVO>& getAppConfig() const { return m_appConfig; }
    void setAppConfig(std::optional<AppConfigVO> value) { m_appConfig = std::move(value); }
    [[nodiscard]] const std::optional<UserVO>& getUser() const { return m_user; }
    void setUser(std::optional<UserVO> value) { m_user = std::move(value); }
    [[nodiscard]] int getSelectedBrandID() const { return m_selectedBrandID; }
    void setSelectedBrandID(int value) { m_selectedBrandID = value; }
    [[nodiscard]] bool getHasCampaignCenterAccess() const { return m_hasCampaignCenterAccess; }
    void setHasCampaignCenterAccess(bool value) { m_hasCampaignCenterAccess = value; }
    [[nodiscard]] int getSelectedCampaignCenterID() const { return m_selectedCampaignCenterID; }
    void setSelectedCampaignCenterID(int value) { m_selectedCampaignCenterID = value; }
    [[nodiscard]] const std::optional<NewsVO>& getSelectedNews() const { return m_selectedNews; }
    void setSelectedNews(std::optional<NewsVO> value) { m_selectedNews = std::move(value); }
    [[nodiscard]] const std::optional<HowItWorksVO>& getSelectedHowItWorks() const
    {
        return m_selectedHowItWorks;
    }
    void setSelectedHowItWorks(std::optional<HowItWorksVO> value) { m_selectedHowItWorks = std::move(value); }
    [[nodiscard]] const QString& getWebContainerURL() const { return m_webContainerURL; }
    void setWebContainerURL(QString value) { m_webContainerURL = std::move(value); }
    [[nodiscard]] const QString& getWebContainerTitle() const { return m_webContainerTitle; }
    void setWebContainerTitle(QString value) { m_webContainerTitle = std::move(value); }

    [[nodiscard]] bool isSalesExecutive() const;

    /// Empties the request log and forgets the token, in this run and for every later one. The rest of the
    /// user's record stays, to fill the sign-in form.
    void logoutUser();

    /// Ends at every sign-out, and begins again with whatever starts after it. What belongs to the user who
    /// was signed in, such as the lines that a late reply would write into the request log, ends with it.
    [[nodiscard]] Lifetime& signedIn() { return m_signedIn; }

    // Learning

    [[nodiscard]] const std::optional<CourseVO>& getEnrolledCourse() const { return m_enrolledCourse; }
    void setEnrolledCourse(std::optional<CourseVO> value) { m_enrolledCourse = std::move(value); }
    [[nodiscard]] int getCurrentModuleID() const { return m_currentModuleID; }
    void setCurrentModuleID(int value) { m_currentModuleID = value; }
    [[nodiscard]] const std::vector<ModuleQuestionVO>& getUserModuleQuestionAnswers() const
    {
        return m_userModuleQuestionAnswers;
    }
    void setUserModuleQuestionAnswers(std::vector<ModuleQuestionVO> value)
    {
        m_userModuleQuestionAnswers = std::move(value);
    }
    void setQuestions(QList<QStringList> value) { m_questions = std::move(value); }
    [[nodiscard]] qsizetype getNumberQuestions() const { return m_questions.size(); }
    [[nodiscard]] QStringList getQuestion(qsizetype index) const { return m_questions.value(index); }

    // What the device keeps. A write is on the disk when the call returns.

    /// The token goes to protected storage, never into the stored record.
    void saveUser(const UserVO& user);
    /// The record has its token only once `ProtectedStorage` is ready.
    [[nodiscard]] std::optional<UserVO> loadUser() const;
    void saveCurrentModuleResult(const std::optional<ModuleResultVO>& result);
    [[nodiscard]] std::optional<ModuleResultVO> loadCurrentModuleResult() const;
    void saveMessagesRead(const MessageReadVO& messagesRead);
    [[nodiscard]] std::optional<MessageReadVO> loadMessagesRead() const;

private:
    AppController() = default;

    EventDispatcher m_eventController;
    Device m_device = DESKTOP;
    int m_resizedStageWidth = 0;
    int m_resizedStageHeight = 0;
    double m_resizedRatio = UNSET_REAL;
    int m_notchHeight = 0;
    ScreenNavigator* m_screenNavigator = nullptr;
    Drawers* m_drawerRef = nullptr;
    SubMenu* m_drawerSubMenuScreen = nullptr;
    ContentOverlay* m_drawerContentOverlayScreen = nullptr;
    QString m_previousScreen;
    QString m_currentScreen;
    PushNotificationManager* m_pushNotificationManager = nullptr;
    CrashReportManager* m_crashReportManager = nullptr;
    std::shared_ptr<AssetStore> m_soundManager;
    std::shared_ptr<AssetStore> m_spriteSheetManager;
    std::shared_ptr<AssetStore> m_appAssetManager;
    std::shared_ptr<AssetStore> m_courseManager;
    std::optional<AppConfigVO> m_appConfig;
    std::optional<UserVO> m_user;
    int m_selectedBrandID = 0;
    bool m_hasCampaignCenterAccess = false;
    int m_selectedCampaignCenterID = 0;
    std::optional<NewsVO> m_selectedNews;
    std::optional<HowItWorksVO> m_selectedHowItWorks;
    QString m_webContainerURL;
    QString m_webContainerTitle;
    std::optional<CourseVO> m_enrolledCourse;
    int m_currentModuleID = 0;
    std::vector<ModuleQuestionVO> m_userModuleQuestionAnswers;
    QList<QStringList> m_questions;
    Lifetime m_signedIn;
    Lifetime m_lifetime;
};

} // namespace velmora
