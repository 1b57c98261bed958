#pragma once

#include "constants/SettingsFile.h"
#include "platform/core/FrameClock.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Files.h"
#include "standin/StandInServer.h"
#include "support/StateFixture.h"

#include <QJsonDocument>

namespace velmora {

/// A run whose settings point at a stand-in server. The frame clock stands still until a test advances it.
class ServerFixture : public StateFixture
{
protected:
    ServerFixture()
    {
        const QString path = sandbox.path() + "/settings.json";
        Files::write(path, QJsonDocument(server.settings()).toJson());
        Config::setSettings(SettingsFile::load(path).settings.value());
    }

    ~ServerFixture() override { EXPECT_THAT(server.refusals(), testing::IsEmpty()); }

    standin::StandInServer server;
    FrameClock clock;
    HttpClient http;
};

} // namespace velmora
