#pragma once

#include "platform/audio/Audio.h"
#include "platform/text/TextField.h"

namespace velmora {

/// The rescue quiz's number, which counts the seconds down with a sound for each.
class QuizCountdown : public TextField
{
public:
    /// With less than one second to count, it counts ten.
    QuizCountdown(int width, int height, const TextFormat& format, int seconds, QString soundName);

    /// Stops, and shows the full count.
    void rewind();

    /// Counts from the full count, and runs `ranOut` at zero.
    void start(Callback ranOut);

    /// Cuts the sound off too, unless the count has run out.
    void stop();

private:
    void show(int seconds);

    int m_countdownMax;
    int m_countdownTime = 0;
    QString m_soundName;
    SoundChannel m_sound;
};

} // namespace velmora
