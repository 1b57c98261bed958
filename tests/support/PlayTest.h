#pragma once

#include "platform/kit/ScrollContainer.h"
#include "state/GameController.h"
#include "support/AppTest.h"

namespace velmora {

/// One of the two games, as a journey that holds for both needs to know it.
struct PrizeGame {
    const char* name;
    standin::Game game;
    QString hub;
    QString playLabel;
    QString gameScreen;
    QString uploadScreen;
    standin::Endpoint data;
    standin::Endpoint launch;
    standin::Endpoint upload;

    [[nodiscard]] std::optional<GameResultVO> stored() const;
    void store(const GameResultVO& result) const;

    friend void PrintTo(const PrizeGame& game, std::ostream* out) { *out << game.name; }
};

extern const PrizeGame VUDO_VORI;
extern const PrizeGame RURI_ZU_VAD;

/// Journeys through the PLAY section.
class PlayTest : public AppTest
{
protected:
    [[nodiscard]] static GameController& games() { return GameController::getInstance(); }

    /// Enters a hub and waits until it shows its credits.
    void openHub(const QString& hub);

    /// Runs `step`, which sends a request or lets a held one go, and waits for an outcome.
    void awaitOutcomeOf(const Callback& step);

    /// The scrolling body of a hub, or of a history or credits screen.
    [[nodiscard]] static ScrollContainer& page();

    void scrollTo(const QString& text);
    void scrollAndTap(const QString& text);

    /// Taps the PLAY of the tab bar, which lies below the title's.
    void tapPlayTab();
};

} // namespace velmora
