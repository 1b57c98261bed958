/*
 * Gives each embedded sound a compile-time name and gathers the names in one array.
 * EmbeddedAssets::enqueueSounds walks that array, queues each sound under its name and builds the
 * resource path from the same text, so "blop" is read from ":/embedded/sounds/blop.ogg". A name
 * must therefore match its file's base name exactly, including case.
 */
#pragma once

#include <QLatin1String>

#include <array>

namespace velmora {

/// The names of the embedded sounds. The games' settings may name a song too.
struct SoundEffects {
    static constexpr QLatin1String blop{"blop"};
    static constexpr QLatin1String ding{"ding"};
    static constexpr QLatin1String song_fight{"song_fight"};
    static constexpr QLatin1String song_a_journey_awaits{"song_a_journey_awaits"};
    static constexpr QLatin1String song_awesomeness{"song_awesomeness"};
    static constexpr QLatin1String song_dramatic{"song_dramatic"};
    static constexpr QLatin1String song_energetic{"song_energetic"};
    static constexpr QLatin1String song_four{"song_four"};
    static constexpr QLatin1String car_accelerate{"car_accelerate"};
    static constexpr QLatin1String car_skid{"car_skid"};
    static constexpr QLatin1String bounce{"bounce"};
    static constexpr QLatin1String digital_wobble{"digital_wobble"};
    static constexpr QLatin1String song_slot_machine_ambience{"song_slot_machine_ambience"};
    static constexpr QLatin1String lever_pull{"lever_pull"};
    static constexpr QLatin1String reel_spin{"reel_spin"};
    static constexpr QLatin1String reel1_stop{"reel1_stop"};
    static constexpr QLatin1String reel2_stop{"reel2_stop"};
    static constexpr QLatin1String reel3_stop{"reel3_stop"};
    static constexpr QLatin1String win_prize{"win_prize"};
    static constexpr QLatin1String win_prize_draw_entry{"win_prize_draw_entry"};

    // A name declared above but left out here is not queued by enqueueSounds, and a name listed
    // twice is queued twice. The array takes its element type and length from the list, so a new
    // sound needs no count changed. The constants have to stand above it, because the initialiser
    // of a static member can use only members already declared.
    static constexpr std::array all{blop,
                                    ding,
                                    song_fight,
                                    song_a_journey_awaits,
                                    song_awesomeness,
                                    song_dramatic,
                                    song_energetic,
                                    song_four,
                                    car_accelerate,
                                    car_skid,
                                    bounce,
                                    digital_wobble,
                                    song_slot_machine_ambience,
                                    lever_pull,
                                    reel_spin,
                                    reel1_stop,
                                    reel2_stop,
                                    reel3_stop,
                                    win_prize,
                                    win_prize_draw_entry};
};

} // namespace velmora
