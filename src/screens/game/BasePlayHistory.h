#pragma once

#include "screens/game/BasePlayList.h"

namespace velmora {

/// Lists the user's past plays of one game.
class BasePlayHistory : public BasePlayList
{
protected:
    /// `info` picks the text under the title from the configuration.
    BasePlayHistory(const QString& eventPrefix, QString gameTitle, QString AppConfigVO::*info);

private:
    void build() override;

    QString m_gameTitle;
    QString AppConfigVO::*m_info;
};

class PlayHistoryVudoVori : public BasePlayHistory
{
public:
    PlayHistoryVudoVori()
        : BasePlayHistory("playhistoryvudovoriscreen", "Vudo Vori", &AppConfigVO::playLaneSwitchHistoryInfo)
    {}
};

class PlayHistoryRuriZuVad : public BasePlayHistory
{
public:
    PlayHistoryRuriZuVad()
        : BasePlayHistory("playhistoryrurizuvadscreen", "NPS - Ruri zu Vad",
                          &AppConfigVO::playSlotMachineHistoryInfo)
    {}
};

} // namespace velmora
