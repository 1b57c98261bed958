/*
 * Keeps what the play hubs and games pass between them in one lazily created instance, and gives
 * access to the game results stored on the device. The two sides are separate: the setters change
 * memory only, while the save and load methods go to the store and leave the members alone. A
 * result that must survive a restart therefore has to be both set and saved.
 */
#pragma once

#include "vos/GameConfigVO.h"
#include "vos/GameDataLaneSwitchVO.h"
#include "vos/GameDataSlotMachineCreditStatementVO.h"
#include "vos/GameDataSlotMachineSpinVO.h"
#include "vos/GameResultVO.h"

namespace velmora {

/// The state that the play hubs and the games share, and the only way to the pending results.
class GameController
{
public:
    // The first call creates the instance. The reference, and those that the getters return, are
    // good only until `destroyInstance`, so fetch them anew rather than keep them.
    [[nodiscard]] static GameController& getInstance();

    /// Ends the run. The next `getInstance` starts afresh.
    static void destroyInstance();

    // Without this, `auto games = GameController::getInstance();` would compile and silently work
    // on a copy.
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // None until a configuration has been set. The getter returns a reference to the member
    // itself, so a later set shows through a reference taken earlier.
    [[nodiscard]] const std::optional<GameConfigVO>& getGameConfig() const { return m_gameConfig; }
    void setGameConfig(std::optional<GameConfigVO> value) { m_gameConfig = std::move(value); }

    // The lists of the hub that was loaded last

    [[nodiscard]] const std::optional<std::vector<StatementVO>>& getGameStatements() const
    {
        return m_gameStatements;
    }
    // None and an empty list are different values here: `std::nullopt` takes the list away, an
    // empty vector is a list without entries.
    void setGameStatements(std::optional<std::vector<StatementVO>> value)
    {
        m_gameStatements = std::move(value);
    }
    [[nodiscard]] const std::optional<std::vector<CreditVO>>& getGameCreditStatement() const
    {
        return m_gameCreditStatement;
    }
    void setGameCreditStatement(std::optional<std::vector<CreditVO>> value)
    {
        m_gameCreditStatement = std::move(value);
    }

    // The driving game

    [[nodiscard]] const std::optional<GameDataLaneSwitchVO>& getGameDataLaneSwitch() const
    {
        return m_gameDataLaneSwitch;
    }
    void setGameDataLaneSwitch(std::optional<GameDataLaneSwitchVO> value)
    {
        m_gameDataLaneSwitch = std::move(value);
    }
    [[nodiscard]] const std::optional<GameResultLaneSwitchVO>& getCurrentGameResultLaneSwitch() const
    {
        return m_currentGameResultLaneSwitch;
    }
    // Memory only. It neither stores the result nor clears a pending one.
    void setCurrentGameResultLaneSwitch(std::optional<GameResultLaneSwitchVO> value)
    {
        m_currentGameResultLaneSwitch = value;
    }

    // The slot machine

    [[nodiscard]] const std::optional<GameDataSlotMachineCreditStatementVO>&
    getGameDataSlotMachineCreditStatement() const
    {
        return m_gameDataSlotMachineCreditStatement;
    }
    void setGameDataSlotMachineCreditStatement(std::optional<GameDataSlotMachineCreditStatementVO> value)
    {
        m_gameDataSlotMachineCreditStatement = std::move(value);
    }
    [[nodiscard]] const std::optional<GameDataSlotMachineSpinVO>& getGameDataSlotMachineSpin() const
    {
        return m_gameDataSlotMachineSpin;
    }
    void setGameDataSlotMachineSpin(std::optional<GameDataSlotMachineSpinVO> value)
    {
        m_gameDataSlotMachineSpin = std::move(value);
    }
    [[nodiscard]] const std::optional<GameResultSlotMachineVO>& getCurrentGameResultSlotMachine() const
    {
        return m_currentGameResultSlotMachine;
    }
    void setCurrentGameResultSlotMachine(std::optional<GameResultSlotMachineVO> value)
    {
        m_currentGameResultSlotMachine = value;
    }

    // The pending results: one for each game, kept on the device, whoever signs in, until the server has it.
    // Saving none clears it. Saving does not change the current result above.

    void saveCurrentGameResultLaneSwitch(const std::optional<GameResultLaneSwitchVO>& result);
    // Reads the store at each call. None means that nothing is stored under this game's key, or a
    // record of another type.
    [[nodiscard]] std::optional<GameResultLaneSwitchVO> loadCurrentGameResultLaneSwitch() const;
    // Each game has its own key, so saving or clearing one leaves the other's pending result in
    // place. A failed write is not reported to the caller, only to the trace and the request log.
    void saveCurrentGameResultSlotMachine(const std::optional<GameResultSlotMachineVO>& result);
    [[nodiscard]] std::optional<GameResultSlotMachineVO> loadCurrentGameResultSlotMachine() const;

private:
    GameController() = default;

    // All of these start as none, also after `destroyInstance`. The pending results on the device
    // are not touched by that.
    std::optional<GameConfigVO> m_gameConfig;
    std::optional<std::vector<StatementVO>> m_gameStatements;
    std::optional<std::vector<CreditVO>> m_gameCreditStatement;
    std::optional<GameDataLaneSwitchVO> m_gameDataLaneSwitch;
    std::optional<GameResultLaneSwitchVO> m_currentGameResultLaneSwitch;
    std::optional<GameDataSlotMachineCreditStatementVO> m_gameDataSlotMachineCreditStatement;
    std::optional<GameDataSlotMachineSpinVO> m_gameDataSlotMachineSpin;
    std::optional<GameResultSlotMachineVO> m_currentGameResultSlotMachine;
};

} // namespace velmora
