// The part of `GameDataParser` that reads the remote configuration.

#include "constants/Config.h"
#include "parsers/ConfigReader.h"
#include "parsers/GameDataParser.h"

namespace velmora {

namespace {

using Game = GameConfigVO;

/// A member that both games' groups have.
struct CommonField {
    // Looked up within the game's own group, so the same path leads to a different value for each
    // game.
    const char* path;
    ConfigMember<Game> laneSwitch;
    ConfigMember<Game> slotMachine;
};

// Each row gives the path, then the lane switch field, then the slot machine field. Both fields
// have the same pointer type, so swapping them in a row still compiles but sends each game's
// setting to the other. A member that just one game has belongs in that game's own table below.
constexpr auto COMMON = std::to_array<CommonField>({
    {"background", &Game::ls_gameBackground, &Game::sm_gameBackground},
    {"end", &Game::ls_gameEnd, &Game::sm_gameEnd},
    {"completed", &Game::ls_gameCompleted, &Game::sm_gameCompleted},
    {"livesIcon", &Game::ls_gameLivesIcon, &Game::sm_gameLivesIcon},
    {"tick", &Game::ls_gameTick, &Game::sm_gameTick},
    {"cross", &Game::ls_gameCross, &Game::sm_gameCross},
    {"scoreFontColour", &Game::ls_gameScoreFontColour, &Game::sm_gameScoreFontColour},
    {"clockFontColour", &Game::ls_gameClockFontColour, &Game::sm_gameClockFontColour},
    {"livesFontColour", &Game::ls_gameLivesFontColour, &Game::sm_gameLivesFontColour},
    {"questionFontColour", &Game::ls_gameQuestionFontColour, &Game::sm_gameQuestionFontColour},
    {"questionBkgColour", &Game::ls_gameQuestionBkgColour, &Game::sm_gameQuestionBkgColour},
    {"questionBkgAlpha", &Game::ls_gameQuestionBkgAlpha, &Game::sm_gameQuestionBkgAlpha},
    {"answerBtnBkgColour", &Game::ls_gameAnswerBtnBkgColour, &Game::sm_gameAnswerBtnBkgColour},
    {"answerBtnFontColour", &Game::ls_gameAnswerBtnFontColour, &Game::sm_gameAnswerBtnFontColour},
    {"endBkgColour1", &Game::ls_gameEndBkgColour1, &Game::sm_gameEndBkgColour1},
    {"endBkgColour2", &Game::ls_gameEndBkgColour2, &Game::sm_gameEndBkgColour2},
    {"endFontColour", &Game::ls_gameEndFontColour, &Game::sm_gameEndFontColour},
    {"completedBkgColour1", &Game::ls_gameCompletedBkgColour1, &Game::sm_gameCompletedBkgColour1},
    {"completedBkgColour2", &Game::ls_gameCompletedBkgColour2, &Game::sm_gameCompletedBkgColour2},
    {"completedFontColour", &Game::ls_gameCompletedFontColour, &Game::sm_gameCompletedFontColour},
    {"lastChanceBkgTopColour", &Game::ls_gameLastChanceBkgTopColour, &Game::sm_gameLastChanceBkgTopColour},
    {"lastChanceBkgBottomColour", &Game::ls_gameLastChanceBkgBottomColour,
     &Game::sm_gameLastChanceBkgBottomColour},
    {"rescueCountdownMax", &Game::ls_gameRescueCountdownMax, &Game::sm_gameRescueCountdownMax},
});

// Members that only the lane switch group has. Numbered members, such as the enemies and the
// levels, are not listed here, because `readLaneSwitch` builds their names in loops.
constexpr auto LANE_SWITCH = std::to_array<ConfigField<Game>>({
    {"playerIdle", &Game::ls_gamePlayerIdle},
    {"playerLeft", &Game::ls_gamePlayerLeft},
    {"playerRight", &Game::ls_gamePlayerRight},
    {"tyreLeft", &Game::ls_gameTyreLeft},
    {"tyreRight", &Game::ls_gameTyreRight},
    {"skyColour", &Game::ls_gameSkyColour},
    {"song/tavi", &Game::ls_gameSongNameTavi},
    {"song/daltor", &Game::ls_gameSongNameDaltor},
    {"song/brenmor", &Game::ls_gameSongNameBrenmor},
    {"song/marlo", &Game::ls_gameSongNameMarlo},
    {"song/marlopro", &Game::ls_gameSongNameMarloPro},
    {"song/volume", &Game::ls_gameSongVolume},
    {"playerSpeed", &Game::ls_gamePlayerSpeed},
    {"playerCollisionAreaPercentage", &Game::ls_gamePlayerCollisionAreaPercentage},
    {"playerOffsetY", &Game::ls_gamePlayerOffsetY},
    {"borderWidth", &Game::ls_gameBorderWidth},
    {"tyreSpeedMultiplier", &Game::ls_gameTyreSpeedMultiplier},
    {"instructionsCopy", &Game::ls_gameInstructionsCopy},
    {"instructionsBaseColour", &Game::ls_gameInstructionsBaseColour},
    {"instructionsBorderColour", &Game::ls_gameInstructionsBorderColour},
    {"instructionsBorderThickness", &Game::ls_gameInstructionsBorderThickness},
});

// Members that only the slot machine group has. `lever`, `xCoordinates` and `symbolDimensions` are
// left to `readSlotMachine`, since they may be arrays and need `toNumberList` first.
constexpr auto SLOT_MACHINE = std::to_array<ConfigField<Game>>({
    {"slotup", &Game::sm_gameSlotup},
    {"slotdown", &Game::sm_gameSlotdown},
    {"iconbell", &Game::sm_gameIconbell},
    {"iconcherries", &Game::sm_gameIconcherries},
    {"icondiamond", &Game::sm_gameIcondiamond},
    {"iconhorseshoe", &Game::sm_gameIconhorseshoe},
    {"iconlemon", &Game::sm_gameIconlemon},
    {"iconlogo", &Game::sm_gameIconlogo},
    {"okaybutton", &Game::sm_gameOkaybutton},
    {"popupwindow", &Game::sm_gamePopupwindow},
    {"spinspanel", &Game::sm_gameSpinspanel},
    {"particle", &Game::sm_gameParticle},
    {"audio/song", &Game::sm_gameAudioSong},
    {"audio/gameCountDown", &Game::sm_gameAudioGameCountDown},
    {"audio/quizCountDown", &Game::sm_gameAudioQuizCountDown},
    {"audio/pop", &Game::sm_gameAudioPop},
    {"audio/shoot", &Game::sm_gameAudioShoot},
    {"audio/cleared", &Game::sm_gameAudioCleared},
    {"audio/bonusFreeze", &Game::sm_gameAudioBonusFreeze},
    {"audio/bonusBomb", &Game::sm_gameAudioBonusBomb},
    {"audio/freezeCountDown", &Game::sm_gameAudioFreezeCountDown},
    {"yCoordinate", &Game::sm_gameYCoordinate},
    {"minTime", &Game::sm_gameMinTime},
    {"maxTime", &Game::sm_gameMaxTime},
    {"reelSpeed", &Game::sm_gameReelSpeed},
    {"symbolScale", &Game::sm_gameSymbolScale},
    {"popupFontColour", &Game::sm_gamePopupFontColour},
    {"spinsPanelFontColour", &Game::sm_gameSpinsPanelFontColour},
    {"particleAColour", &Game::sm_gameParticleAColour},
    {"particleBColour", &Game::sm_gameParticleBColour},
    {"particleCColour", &Game::sm_gameParticleCColour},
    {"reelBackgroundColour", &Game::sm_gameReelBackgroundColour},
});

// Gathers one level from members that lie side by side in the difficulty group and differ by a
// number at the end: level 3 reads `enemySpawnTime3`, `enemyMinSpeed3` and so on. A missing whole
// number becomes 0 and a missing speed NaN.
LaneSwitchLevel readLevel(const ConfigReader& difficulty, int number)
{
    // Appends the level number to every name, the misspelt one too, so for level 6 the check below
    // looks for `eEnemyMinGaps6`. If that member exists it is used even when `enemyMinGaps6`
    // exists as well; levels other than 6 use the correct name only.
    const auto value = [&](const QString& name) { return difficulty.value(name + QString::number(number)); };
    // Packages in the field misspell this one member.
    const bool isMisspelt = number == 6 && !value("eEnemyMinGaps").isUndefined();
    return {
        .enemySpawnTime = json::toWholeNumber(value("enemySpawnTime")),
        .enemyMinSpeed = json::toReal(value("enemyMinSpeed")),
        .enemyMaxSpeed = json::toReal(value("enemyMaxSpeed")),
        .enemyMinGaps = json::toWholeNumber(value(isMisspelt ? "eEnemyMinGaps" : "enemyMinGaps")),
        .enemyMaxGaps = json::toWholeNumber(value("enemyMaxGaps")),
        .speedScore = json::toWholeNumber(value("speedScore")),
    };
}

// Fills the `ls_` fields from the lane switch group: first the two tables, then the members whose
// names carry a number.
void readLaneSwitch(const ConfigReader& group, Game& config)
{
    for (const CommonField& field : COMMON)
        group.read(field.path, field.laneSwitch, config);
    group.read(LANE_SWITCH, config);

    // The size of `ls_gameEnemy` bounds both arrays, so `ls_gameIcon` must be at least as long.
    // Names count from 1: index 0 takes `enemy1` and `enemyIcon1`.
    for (std::size_t i = 0; i < config.ls_gameEnemy.size(); ++i) {
        config.ls_gameEnemy[i] = group.image("enemy" + QString::number(i + 1));
        config.ls_gameIcon[i] = group.image("enemyIcon" + QString::number(i + 1));
    }

    // The flag and all the levels come from this one nested group.
    const ConfigReader difficulty = group.group("difficulty");
    config.ls_gameVaryEnemySpeed = json::toFlag(difficulty.value("varyEnemySpeed"));
    // The length of `ls_gameLevel` decides how many levels are read. The number starts at 1 and
    // rises once per level, so the element at index 5 is level 6, the one with the special name in
    // `readLevel`.
    for (int number = 1; LaneSwitchLevel & level : config.ls_gameLevel)
        level = readLevel(difficulty, number++);
}

/// Numbers with commas between them, which a package writes either as a text or as an array.
QString toNumberList(const QJsonValue& value)
{
    // A text passes through unchanged and a single number becomes its written form. A missing
    // member gives a null string.
    if (!value.isArray())
        return json::toText(value);
    // The array [10, 20.5, 30] becomes "10,20.5,30". An element that is neither text, number nor
    // truth value turns into an empty entry, so [1, null, 3] gives "1,,3" and later numbers keep
    // their positions.
    const std::vector<QString> numbers = json::toList(value, json::toText);
    return QStringList(numbers.begin(), numbers.end()).join(',');
}

// Fills the `sm_` fields, with the same shared table as `readLaneSwitch` but its other column.
void readSlotMachine(const ConfigReader& group, Game& config)
{
    for (const CommonField& field : COMMON)
        group.read(field.path, field.slotMachine, config);
    group.read(SLOT_MACHINE, config);

    // Whichever form the package uses, these fields end up as text with commas, so their readers
    // have one format to handle.
    config.sm_gameLever = toNumberList(group.value("lever"));
    config.sm_gameXCoordinates = toNumberList(group.value("xCoordinates"));
    config.sm_gameSymbolDimensions = toNumberList(group.value("symbolDimensions"));
}

} // namespace

// Builds the whole record first and judges it last. A game or template that the document lacks is
// skipped and leaves its fields at their defaults, which is no failure; a required group missing
// inside a game that is there makes the result none.
std::optional<GameConfigVO> GameDataParser::parseGameConfig(const QJsonObject& document)
{
    const ConfigReader games = ConfigReader(document).group("game");
    GameConfigVO config;

    // The two templates supply nothing but a background, fetched with `unbrandedImage`, whereas
    // the enemy pictures above go through `image`.
    if (const auto group = games.optionalGroup("portrait_template"))
        config.pt_gameBackground = group->unbrandedImage("background");
    if (const auto group = games.optionalGroup("landscape_template"))
        config.lt_gameBackground = group->unbrandedImage("background");
    // The group names of the games come from `Config`, so the configuration document must use
    // those same names.
    if (const auto group = games.optionalGroup(Config::GAME_LANE_SWITCH))
        readLaneSwitch(*group, config);
    if (const auto group = games.optionalGroup(Config::GAME_SLOT_MACHINE))
        readSlotMachine(*group, config);

    // Asked only after both games are read, because their nested groups, such as `difficulty`, are
    // looked up along the way. A partly filled record is dropped here, not returned.
    return games.foundEveryGroup() ? std::optional(config) : std::nullopt;
}

} // namespace velmora
