#pragma once

#include "vos/ImageItem.h"
#include "vos/UnsetReal.h"

#include <QRgb>

#include <array>

namespace velmora {

/// One difficulty level of the driving game.
struct LaneSwitchLevel {
    int enemySpawnTime = 0; ///< Game steps between two rows of cars.
    double enemyMinSpeed = UNSET_REAL;
    double enemyMaxSpeed = UNSET_REAL;
    int enemyMinGaps = 0; ///< Free lanes in a row.
    int enemyMaxGaps = 0;
    int speedScore = 0; ///< Metres for each game step.
};

/// The games' part of the remote configuration, for one brand: `ls_` is the driving game's and `sm_` the slot
/// machine's. Colours are 0xRRGGBB. The values are as the package gave them, sensible or not.
struct GameConfigVO {
    ImageItem pt_gameBackground;
    ImageItem lt_gameBackground;

    ImageItem ls_gameBackground;
    ImageItem ls_gameEnd;
    ImageItem ls_gameCompleted;
    ImageItem ls_gameLivesIcon;
    ImageItem ls_gameTick;
    ImageItem ls_gameCross;
    QRgb ls_gameScoreFontColour = 0;
    QRgb ls_gameClockFontColour = 0;
    QRgb ls_gameLivesFontColour = 0;
    QRgb ls_gameQuestionFontColour = 0;
    QRgb ls_gameQuestionBkgColour = 0;
    double ls_gameQuestionBkgAlpha = UNSET_REAL;
    QRgb ls_gameAnswerBtnBkgColour = 0;
    QRgb ls_gameAnswerBtnFontColour = 0;
    QRgb ls_gameEndBkgColour1 = 0;
    QRgb ls_gameEndBkgColour2 = 0;
    QRgb ls_gameEndFontColour = 0;
    QRgb ls_gameCompletedBkgColour1 = 0;
    QRgb ls_gameCompletedBkgColour2 = 0;
    QRgb ls_gameCompletedFontColour = 0;
    QRgb ls_gameLastChanceBkgTopColour = 0;
    QRgb ls_gameLastChanceBkgBottomColour = 0;
    int ls_gameRescueCountdownMax = 0;

    ImageItem ls_gamePlayerIdle;
    ImageItem ls_gamePlayerLeft;
    ImageItem ls_gamePlayerRight;
    ImageItem ls_gameTyreLeft;
    ImageItem ls_gameTyreRight;
    std::array<ImageItem, 4> ls_gameEnemy;
    std::array<ImageItem, 4> ls_gameIcon;
    QRgb ls_gameSkyColour = 0;
    QString ls_gameSongNameTavi;
    QString ls_gameSongNameDaltor;
    QString ls_gameSongNameBrenmor;
    QString ls_gameSongNameMarlo;
    QString ls_gameSongNameMarloPro;
    double ls_gameSongVolume = UNSET_REAL;
    double ls_gamePlayerSpeed = UNSET_REAL;
    double ls_gamePlayerCollisionAreaPercentage = UNSET_REAL;
    int ls_gamePlayerOffsetY = 0;
    int ls_gameBorderWidth = 0;
    int ls_gameTyreSpeedMultiplier = 0;
    QString ls_gameInstructionsCopy;
    QRgb ls_gameInstructionsBaseColour = 0;
    QRgb ls_gameInstructionsBorderColour = 0;
    int ls_gameInstructionsBorderThickness = 0;
    bool ls_gameVaryEnemySpeed = true;
    std::array<LaneSwitchLevel, 7> ls_gameLevel;

    ImageItem sm_gameBackground;
    ImageItem sm_gameEnd;
    ImageItem sm_gameCompleted;
    ImageItem sm_gameLivesIcon;
    ImageItem sm_gameTick;
    ImageItem sm_gameCross;
    QRgb sm_gameScoreFontColour = 0;
    QRgb sm_gameClockFontColour = 0;
    QRgb sm_gameLivesFontColour = 0;
    QRgb sm_gameQuestionFontColour = 0;
    QRgb sm_gameQuestionBkgColour = 0;
    double sm_gameQuestionBkgAlpha = UNSET_REAL;
    QRgb sm_gameAnswerBtnBkgColour = 0;
    QRgb sm_gameAnswerBtnFontColour = 0;
    QRgb sm_gameEndBkgColour1 = 0;
    QRgb sm_gameEndBkgColour2 = 0;
    QRgb sm_gameEndFontColour = 0;
    QRgb sm_gameCompletedBkgColour1 = 0;
    QRgb sm_gameCompletedBkgColour2 = 0;
    QRgb sm_gameCompletedFontColour = 0;
    QRgb sm_gameLastChanceBkgTopColour = 0;
    QRgb sm_gameLastChanceBkgBottomColour = 0;
    int sm_gameRescueCountdownMax = 0;

    ImageItem sm_gameSlotup;
    ImageItem sm_gameSlotdown;
    ImageItem sm_gameIconbell;
    ImageItem sm_gameIconcherries;
    ImageItem sm_gameIcondiamond;
    ImageItem sm_gameIconhorseshoe;
    ImageItem sm_gameIconlemon;
    ImageItem sm_gameIconlogo;
    ImageItem sm_gameOkaybutton;
    ImageItem sm_gamePopupwindow;
    ImageItem sm_gameSpinspanel;
    ImageItem sm_gameParticle;
    QString sm_gameAudioSong;
    QString sm_gameAudioGameCountDown;
    QString sm_gameAudioQuizCountDown;
    QString sm_gameAudioPop;
    QString sm_gameAudioShoot;
    QString sm_gameAudioCleared;
    QString sm_gameAudioBonusFreeze;
    QString sm_gameAudioBonusBomb;
    QString sm_gameAudioFreezeCountDown;

    // Numbers with commas between them, in pixels of the machine's picture.
    QString sm_gameLever;            ///< x, y, width and height.
    QString sm_gameXCoordinates;     ///< The left edge of each reel window.
    QString sm_gameSymbolDimensions; ///< The width and height of a reel window.

    int sm_gameYCoordinate = 0;
    int sm_gameMinTime = 0;
    int sm_gameMaxTime = 0;
    double sm_gameReelSpeed = UNSET_REAL;
    double sm_gameSymbolScale = UNSET_REAL;
    QRgb sm_gamePopupFontColour = 0;
    QRgb sm_gameSpinsPanelFontColour = 0;
    QRgb sm_gameParticleAColour = 0;
    QRgb sm_gameParticleBColour = 0;
    QRgb sm_gameParticleCColour = 0;
    QRgb sm_gameReelBackgroundColour = 0;
};

} // namespace velmora
