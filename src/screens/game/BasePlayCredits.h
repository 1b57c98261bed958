#pragma once

#include "screens/game/BasePlayList.h"

namespace velmora {

/// Lists the credits that the user still holds for one game.
class BasePlayCredits : public BasePlayList
{
protected:
    BasePlayCredits(const QString& eventPrefix, QString gameTitle);

private:
    void build() override;

    QString m_gameTitle;
};

class PlayCreditsVudoVori : public BasePlayCredits
{
public:
    PlayCreditsVudoVori()
        : BasePlayCredits("playcreditsvudovoriscreen", "Vudo Vori")
    {}
};

class PlayCreditsRuriZuVad : public BasePlayCredits
{
public:
    PlayCreditsRuriZuVad()
        : BasePlayCredits("playcreditsrurizuvadscreen", "NPS - Ruri zu Vad")
    {}
};

} // namespace velmora
