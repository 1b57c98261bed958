#pragma once

#include "screens/BaseScreen.h"

namespace velmora {

/// Asks whether this build is still current, then fetches the configuration and reads it for the selected
/// brand. Every other way out of it signs the user out.
class CheckUpdate : public BaseScreen
{
public:
    CheckUpdate();

private:
    void build() override;
    void checkUpdateApp();
    void checkBuildNumber();
    void buildChecked(const QJsonObject& response);
    void updateApp(const QString& appLink);
    void loadConfigFromUrl();
    void configLoaded(const QByteArray& text);
};

} // namespace velmora
