#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"

namespace velmora {

class TextField;

/// A game's status bar: the time left, the score and the lives. It shows what it is given and lets touches
/// through. It belongs at the stage's origin.
class GameUI : public DisplayObject
{
public:
    /// Lengths are in stage pixels.
    struct Options {
        int width = 0;  ///< Along the band.
        int height = 0; ///< Across the band.
        int uiElementHeight = 0;
        TextFormat scoreTextFormat;
        TextFormat clockTextFormat;
        TextFormat livesTextFormat;
        QString livesIconFilename;
        QRgb bkgColour = 0;
        double bkgAlpha = 0;
        /// Across the top of the stage, or else down its right edge.
        bool portrait = true;
        bool timeVisible = true;
        bool scoreVisible = true;
        bool livesVisible = true;
    };

    explicit GameUI(const Options& options);

    /// As "1:05". Hours are dropped, and less than no time is none.
    [[nodiscard]] static QString convertToMMSS(int seconds);

    void setScore(const QString& text);
    void setLives(const QString& text);
    void setTime(int seconds);

private:
    void addBand(const Options& options);
    void addLives(const Options& options);

    TextField* m_score = nullptr;
    TextField* m_clock = nullptr;
    TextField* m_lives = nullptr;
};

} // namespace velmora
