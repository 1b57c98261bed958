// A careless user on a bad network. VELMORA_WALK_STEPS and VELMORA_WALK_SEED make for longer walks.

#include "platform/kit/ScreenNavigator.h"
#include "platform/kit/TextInput.h"
#include "state/GameController.h"
#include "support/AppTest.h"

#include <QRegularExpression>

#include <set>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using standin::Endpoint;

int setting(const char* variable, int usual)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

/// Swaps one value for another of any type, or cuts the body short.
void garble(QByteArray& body, quint32 seed)
{
    static const QRegularExpression value(R"(:\s*("[^"\\]*"|-?[\d.]+|true|false))");
    const QStringList strangers{"null", "-1", "0", "1e300", "\"\"", "\"<b>&\"", "[]", "{}", "true"};
    QRandomGenerator chance(seed);
    QString text = body;
    const auto match = value.match(text, chance.bounded(text.size() + 1));
    if (match.hasMatch() && chance.bounded(4) > 0)
        body = text.replace(match.capturedStart(1), match.capturedLength(1),
                            strangers[chance.bounded(strangers.size())])
                   .toUtf8();
    else
        body.truncate(chance.bounded(body.size() + 1));
}

standin::FaultHook badNetwork(quint32 seed)
{
    return [chance = QRandomGenerator(seed)](
               const standin::Request& request) mutable -> std::optional<standin::Fault> {
        // There are 46 pictures to a sign-in, which should still succeed as a rule.
        switch (chance.bounded(request.endpoint == Endpoint::PackagePicture ? 600 : 60)) {
        case 0:
            return {{.reply = standin::Reply::failure("The server is busy")}};
        case 1:
            return {{.reply = standin::Reply::failure("token_mismatch")}};
        case 2:
            return {{.reply = standin::Reply::html("Bad gateway", 502)}};
        case 3:
            return {{.delivery = standin::Delivery::HangUp}};
        case 4:
        case 5:
            return {{.delay = 400ms}};
        case 6:
        case 7:
        case 8:
            return {{.garble = [seed = chance.generate()](QByteArray& body) { garble(body, seed); }}};
        default:
            return std::nullopt;
        }
    };
}

/// Checks that each play which the server grants is stored, and stays so until the server has its result.
class Auditor : public HttpClient
{
public:
    void send(Lifetime& owner, const HttpRequest& request, Done done) override
    {
        const QString path = request.url.path();
        const bool slots = path.contains("slot_machine");
        if (path.endsWith("submitgamelaunch")) {
            EXPECT_EQ(storedPlay(slots), 0) << "launched over a stored result";
        }
        const auto exchange = std::make_shared<char>();
        m_exchanges.push_back(exchange);
        HttpClient::send(owner, request,
                         [=, this, exchange = exchange, done = std::move(done)](const HttpReply& reply) {
                             note(path, slots, QJsonDocument::fromJson(reply.body)["response"]);
                             done(reply);
                         });
    }

    [[nodiscard]] bool isQuiet()
    {
        std::erase_if(m_exchanges, [](const auto& exchange) { return exchange.expired(); });
        return m_exchanges.empty();
    }

    void check()
    {
        for (const bool slots : {false, true}) {
            if (m_owed[slots] > 0) {
                ++playsChecked;
                EXPECT_EQ(storedPlay(slots), m_owed[slots]) << "a credit was spent without a stored result";
            }
        }
    }

    /// The plays granted whose result the server has not had yet, and which so wait in the store.
    [[nodiscard]] int storedForLater() const
    {
        return int(std::ranges::count_if(m_owed, [](int play) { return play > 0; }));
    }

    /// Granted plays seen, and results that the server took.
    int launches = 0;
    int uploads = 0;
    /// Grants whose reply lost the number of its play on the way, so that the app cannot store it.
    int grantsWithoutAPlay = 0;
    /// How often `check` found a granted play to look for.
    int playsChecked = 0;

private:
    static int storedPlay(bool slots)
    {
        const GameController& games = GameController::getInstance();
        const auto playOf = [](const auto& result) { return result ? result->gamePlayID : 0; };
        return slots ? playOf(games.loadCurrentGameResultSlotMachine())
                     : playOf(games.loadCurrentGameResultLaneSwitch());
    }

    void note(const QString& path, bool slots, const QJsonValue& response)
    {
        if (response["success"] != "true" || response["error"] != "none")
            return;
        if (path.endsWith("submitgamelaunch")) {
            ++launches;
            m_owed[slots] = response["gamePlayID"].toInt();
            if (m_owed[slots] <= 0)
                ++grantsWithoutAPlay;
        } else if (path.endsWith("submitgameresult")) {
            ++uploads;
            m_owed[slots] = 0;
        }
    }

    std::array<int, 2> m_owed{};
    std::vector<std::weak_ptr<char>> m_exchanges;
};

class RandomWalk : public AppTest, public testing::WithParamInterface<RuntimeKind>
{
protected:
    void step()
    {
        fillInSignIn();
        act();
        // Mostly the user waits for the network, but not always.
        waitFor(1ms);
        if (roll(8) > 0)
            std::ignore = waitUntil([&] { return auditor.isQuiet() && screen() != Screen::INIT_APP; }, 1s);
        advance(0.3);
        auditor.check();
        visited.insert(screen());
    }

    const quint32 seed = setting("VELMORA_WALK_SEED", 1) * 3 + int(GetParam());
    Auditor auditor;
    std::set<QString> visited;
    /// Where the user heads now and then, between careless taps: for the games at first, home in the end.
    enum class Goal { Play, Home } goal = Goal::Play;

private:
    int roll(qsizetype sides) { return int(m_chance.bounded(sides)); }
    QPointF anywhere() { return QPointF(roll(stage().width()), roll(stage().height())); }

    void fillInSignIn()
    {
        if (screen() != Screen::LOGIN)
            return;
        const standin::Account& account =
            roll(4) > 0 ? standin::accounts::salesExecutive : standin::accounts::manager;
        m_account = &account;
        QStringList entries{account.email, account.password};
        for (StockItem* item : app().getScreenNavigator()->activeScreen()->findChildren<StockItem*>()) {
            if (auto* input = dynamic_cast<TextInput*>(item); input && input->window())
                input->setText(entries.takeFirst());
        }
        server.setCredits(account, standin::Game::LaneSwitch, 5);
        server.setCredits(account, standin::Game::SlotMachine, 5);
    }

    void act()
    {
        const int action = roll(100);
        if (action < 25)
            headForTheGoal();
        else if (action < 55)
            tapAText();
        else if (action < 65)
            fingers().tap({stage().width() - 45.0, 20.0 + roll(80)}); // the drawer button and the crosses
        else if (action < 77)
            fingers().tap(anywhere());
        else if (action < 84)
            roll(2) == 0 ? fingers().drag(anywhere(), anywhere()) : swipeUp();
        else if (action < 90)
            fingers().pressKey(
                std::array{Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Return}[roll(4)]);
        else if (action < 98)
            clock.advance(1.0 + roll(15));
        else
            loseContext();
    }

    /// Scrolls on to what lies below the fold, such as a hub's play button.
    void swipeUp()
    {
        const double x = stage().width() / 2;
        fingers().drag({x, stage().height() * 0.7}, {x, stage().height() * 0.3});
    }

    /// The texts that a finger can reach: those of the open dialog, if there is one, and in view.
    std::vector<ShownText> reachableTexts()
    {
        std::vector<ShownText> targets =
            shownTexts(stage().topModal() ? *stage().topModal() : stage().content());
        const QRectF whole(QPointF(), stage().size());
        // What a scroll container has cut off is out of reach until the user scrolls.
        std::erase_if(targets, [&](const ShownText& text) { return !whole.contains(text.uncut.center()); });
        return targets;
    }

    void tapAText()
    {
        const std::vector<ShownText> targets = reachableTexts();
        fingers().tap(targets.empty() ? anywhere() : targets[roll(qsizetype(targets.size()))].uncut.center());
    }

    /// What a user with a goal taps: the first of the ways to it that is in reach, such as the tab of a
    /// section or its row in the drawer, or else the drawer button. Past the sign-in, a brand. At a hub, on
    /// the way to play, the play button or now and then the tab of the other hub. At the slot machine, its
    /// lever or the OK of its prize. In a dialog, any text.
    void headForTheGoal()
    {
        static const QStringList TO_PLAY{"PLAY", "Continue", "LOGIN", "BACK TO\nLOGIN"};
        static const QStringList HOME{"HOME", "Continue", "LOGIN", "BACK TO\nLOGIN"};
        const bool atAHub = screen() == Screen::PLAY_RUSH_HOUR || screen() == Screen::PLAY_SPIN_TO_WIN;
        if (stage().topModal())
            tapAText();
        else if (goal == Goal::Play && atAHub && roll(4) > 0)
            earnCreditsAndPlay();
        else if (goal == Goal::Play && atAHub)
            tapAny({"NPS - Ruri zu Vad", "Vudo Vori"});
        else if (screen() == Screen::BRAND && tapItem("brand"))
            return;
        else if (screen() == Screen::GAME_SLOT_MACHINE && (tapItem("okayButton") || tapItem("lever")))
            return;
        else if (!tapAny(goal == Goal::Play ? TO_PLAY : HOME) && !tapItem("drawerButton"))
            tapAText();
    }

    /// Taps the frontmost of the first of `wanted` that is in reach, if one is.
    bool tapAny(const QStringList& wanted)
    {
        const std::vector<ShownText> targets = reachableTexts();
        for (const QString& text : wanted) {
            const auto found = std::ranges::find(targets.rbegin(), targets.rend(), text, &ShownText::text);
            if (found != targets.rend()) {
                fingers().tap(found->uncut.center());
                return true;
            }
        }
        return false;
    }

    /// The shown items under `item` whose names start so.
    static void collectShown(const QQuickItem& item, const QString& name, QList<const QQuickItem*>& shown)
    {
        if (!item.isVisible())
            return;
        if (item.objectName().startsWith(name))
            shown << &item;
        for (const QQuickItem* child : item.childItems())
            collectShown(*child, name, shown);
    }

    /// Taps one of the shown items whose names start so, if there is one.
    bool tapItem(const QString& name)
    {
        QList<const QQuickItem*> shown;
        collectShown(*stage().contentItem(), name, shown);
        if (shown.isEmpty())
            return false;
        const QQuickItem& item = *shown[roll(shown.size())];
        fingers().tap(item.mapRectToScene(item.boundingRect()).center());
        return true;
    }

    /// Scrolls the play button to the middle, where no bar covers it, and taps it. Whoever has used up the
    /// credits of a game meanwhile earns more, as a quiz would give them, so that the walk goes on playing.
    void earnCreditsAndPlay()
    {
        static const QStringList PLAY_BUTTONS{"PLAY VUDO VORI!", "PLAY RURI ZU VAD!"};
        for (const standin::Game game : {standin::Game::LaneSwitch, standin::Game::SlotMachine}) {
            if (server.credits(*m_account, game) == 0)
                server.setCredits(*m_account, game, 5);
        }
        const double x = stage().width() / 2;
        const double middle = stage().height() / 2;
        for (int drags = 0; drags < 3; ++drags) {
            const std::vector<ShownText> shown = shownTexts(stage().content());
            const auto button = std::ranges::find_if(
                shown, [](const ShownText& text) { return PLAY_BUTTONS.contains(text.text); });
            if (button == shown.end())
                return;
            const double off = button->area.center().y() - middle;
            if (std::abs(off) < middle / 2)
                return fingers().tap(button->area.center());
            const double shift = std::clamp(off, -middle, middle) * 0.6;
            fingers().drag({x, middle + shift}, {x, middle - shift});
            advance(0.5);
        }
    }

    void loseContext()
    {
        stage().loseContext();
        ASSERT_TRUE(waitUntil([&] { return !stage().grabWindow().isNull(); }));
    }

    QRandomGenerator m_chance{seed};
    /// The account last filled in, and so the one signed in.
    const standin::Account* m_account = &standin::accounts::salesExecutive;
};

TEST_P(RandomWalk, NeverCrashesLosesAPlayOrGetsStuck)
{
    constexpr int LONGEST_WAY_HOME = 3000;
    start({.kind = GetParam()});
    server.setFaultHook(badNetwork(seed));
    const int steps = setting("VELMORA_WALK_STEPS", 400);
    for (int taken = 0; taken < steps && !HasFailure(); ++taken)
        step();

    server.clearFaults();
    goal = Goal::Home;
    for (int taken = 0; taken < LONGEST_WAY_HOME && screen() != Screen::HOME; ++taken)
        step();
    EXPECT_EQ(screen(), Screen::HOME) << texts().join(" | ").toStdString();

    std::ignore = waitUntil([&] { return auditor.isQuiet(); });
    auditor.check();
    std::cout << "Visited " << visited.size() << " screens, launched " << auditor.launches
              << " plays and uploaded " << auditor.uploads << " results; " << auditor.storedForLater()
              << " stored for a later upload, and " << auditor.grantsWithoutAPlay
              << " granted in a reply that lost its number\n";
    EXPECT_GT(auditor.playsChecked, 0) << "No play came up, so nothing checked that plays are kept";
    server.clearRequests(); // a garbled reply can make for a request that the server refuses
}

INSTANTIATE_TEST_SUITE_P(OnEachDevice, RandomWalk,
                         testing::Values(RuntimeKind::Desktop, RuntimeKind::Ios, RuntimeKind::Android));

} // namespace
} // namespace velmora
