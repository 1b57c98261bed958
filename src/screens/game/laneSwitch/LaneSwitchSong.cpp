/*
 * Starts from the game's own song and volume and replaces each with the configured value where
 * there is one.
 */
#include "screens/game/laneSwitch/LaneSwitchSong.h"

#include "constants/BrandID.h"
#include "embeddedContent/SoundEffects.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double DEFAULT_VOLUME = 0.25;

// Pairs a brand with the config field that holds its song name.
constexpr struct {
    int brandID;
    QString GameConfigVO::*name;
} SONGS[] = {
    {BrandID::TAVI, &GameConfigVO::ls_gameSongNameTavi},
    {BrandID::DALTOR, &GameConfigVO::ls_gameSongNameDaltor},
    {BrandID::MARLO, &GameConfigVO::ls_gameSongNameMarlo},
    {BrandID::BRENMOR, &GameConfigVO::ls_gameSongNameBrenmor},
    {BrandID::MARLO_PROFESSIONAL, &GameConfigVO::ls_gameSongNameMarloPro},
};

} // namespace

LaneSwitchSong LaneSwitchSong::choose(const GameConfigVO& config, int brandID)
{
    const double volume = config.ls_gameSongVolume;
    // A volume of 0 counts as not configured, just like NaN, so it plays at 0.25, while 0.1 stays
    // 0.1.
    LaneSwitchSong song{SoundEffects::song_fight,
                        volume == 0 || std::isnan(volume) ? DEFAULT_VOLUME : volume};
    // A brand without an entry here, or with an empty name, keeps the default song.
    for (const auto& entry : SONGS) {
        if (entry.brandID == brandID && !(config.*entry.name).isEmpty())
            song.name = config.*entry.name;
    }
    return song;
}

} // namespace velmora
