/*
 * Holds the one Settings object of the run and builds the servers' addresses from it.
 */
#include "constants/Config.h"

namespace velmora {

namespace {

// The static is made at first use, so code that runs during static initialisation can call this
// too.
Settings& heldSettings()
{
    static Settings settings;
    return settings;
}

} // namespace

const Settings& Config::settings()
{
    return heldSettings();
}

void Config::setSettings(Settings settings)
{
    heldSettings() = std::move(settings);
}

QString Config::configFile()
{
    return settings().CONFIG_ROOT + "config_packages/" + VERSION_NUMBER + "/config.json";
}

QString Config::baseApi()
{
    return settings().BASE_URL + "api/app/" + VERSION_NUMBER + "/Service.svc/";
}

QString Config::gameApi()
{
    return settings().BASE_URL + "api/game/" + VERSION_NUMBER + "/";
}

QString Config::pingInternet()
{
    return settings().BASE_URL + "api/ping.html";
}

} // namespace velmora
