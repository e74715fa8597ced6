/*
 * Plays the game with a stream of random taps, drags, keys, pauses, restarts and host faults. One
 * step is one action, and after every 400 steps the log must hold no uncaught error and the player
 * must be able to back out to the bare menu. The seed picks the screen and feeds both the game and
 * the choice of actions, so the seed printed with a failure brings back the same setup. Faults on
 * the host last until the next change of host or the next escape, which heal it first.
 */
#include <cstdlib>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "scenes/Theme.h"
#include "support/Player.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

constexpr int kStepsBetweenEscapes = 400;
// Each try runs a second of game time, so an escape may take about a minute before it counts as
// stuck.
constexpr int kEscapeTries = 60;

// The fallback serves only for a variable that is not set. One that is set has to be a number, as
// value() does not fall back.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? ParseInt(value).value() : fallback;
}

/// Does anything a player can, in any order and at any moment, against a host that fails now and then.
/// MONKEY_STEPS makes the run longer and MONKEY_SEED makes it another.
class MonkeyStory : public PlayerStory, public testing::WithParamInterface<int> {
protected:
    MonkeyStory() {
        // Small and coarse, so that the time goes into actions rather than pixels.
        constexpr Screen kScreens[] = {{216, 468, 16, 10}, {300, 400}, {250, 400}};
        // The seed goes round the three screens: seed 4 gives 4 % 3 = 1, the 300 by 400 one.
        player.options.screen = kScreens[seed % std::size(kScreens)];
        player.options.seed = seed;
        player.clock.step = 1.0 / 15;
        player.deviceOptions = {.realAds = true, .realConsent = true};
        player.UseHost(host);
    }

    // Makes one weighted choice. The weights add up to 995, so a launch in mid-play comes about
    // twice in a thousand steps and the jump of the clock about once.
    void Act() {
        struct Choice {
            int weight;
            Action act;
        };
        const Choice choices[] = {
            {330, [this] { TapSomeButton(); }},
            {300, [this] { player.TapAt(AnyPoint()); }},
            {120, [this] { player.Drag(AnyPoint(), AnyPoint(), random.Range(0.05f, 0.4f)); }},
            {30, [this] { player.Pinch(AnyPoint(), random.Range(0, 200), random.Range(0, 200)); }},
            {30, [this] { player.TurnWheel(AnyPoint(), random.Range(-4, 4)); }},
            {30, [this] { TapWhileHolding(); }},
            {40, [this] { player.PressKey(Key::Back); }},
            {5, [this] { player.PressKey(Key::Enter); }},
            {5, [this] { player.Type("Zoë \xFF/"); }},
            {60, [this] { player.RunSeconds(random.Range(0, 2)); }},
            {20, [this] { player.Look(); }},
            {10, [this] { PauseAndResume(); }},
            {12, [this] { ChangeTheHost(); }},
            {2, [this] { player.LaunchGame(); }},
            {1, [this] { player.clock.SetNow(player.clock.Now() + std::chrono::hours(13)); }},
        };
        int total = 0;
        for (const Choice& choice : choices) total += choice.weight;
        // The pick is used up weight by weight until it falls below zero. A pick of 640 leaves 310
        // after the first choice and 10 after the second, then goes negative at the third, a drag.
        // As the pick is at most total - 1, some choice is always made.
        int pick = random.Int(0, total - 1);
        for (const Choice& choice : choices) {
            pick -= choice.weight;
            if (pick < 0) return choice.act();
        }
    }

    /// With nothing but Back and "Yes", as a lost player would. False if something cannot be left.
    bool EscapeToTheBareMenu() {
        // A host that is down or stalled must not be the reason why something cannot be left.
        HealTheHost();
        for (int attempt = 0; attempt < kEscapeTries; ++attempt) {
            if (GetApplication().isQuitRequested) player.LaunchGame();
            // Noted before the key press and used again after it. A question that is covered by
            // something higher does not count as asked, since a tap on its "Yes" would not reach
            // it.
            const bool isAsked = player.Sees("ExitDialog") && Player::OrderOnTop() < Theme::Order::kCover;
            const bool isInMenu = GetStage().IsSceneLoaded("MenuScene");
            if (isAsked && !isInMenu) {
                player.TapAt(player.CenterOf("ExitDialog/Yes"));
            } else {
                player.PressBack();
            }
            player.RunSeconds(1);
            // Success takes two tries in the menu: one Back brings up the question, the next takes
            // it away. Only then, with nothing of a dialog's order left on top, is the menu bare.
            if (isAsked && isInMenu && Player::OrderOnTop() < Theme::Order::kSceneDialogs) return true;
        }
        return false;
    }

    // Must stay declared before the random generator, which is built from it. With MONKEY_SEED at
    // 10 the three runs use 10, 11 and 12.
    const int seed = FromEnvironment("MONKEY_SEED", 0) + GetParam();
    Random random{static_cast<std::uint64_t>(seed)};
    TestHost host;

private:
    Vec2 AnyPoint() { return Vec2{random.Value(), random.Value()} * GetScreen().size(); }

    void TapSomeButton() {
        std::vector<Vec2> targets;
        for (const Component* component : GetStage().root().ComponentsInTree()) {
            if (!component->IsActiveAndEnabled() || !dynamic_cast<const Button*>(component)) continue;
            const Vec2 center = component->rect().ScreenBounds().center();
            // Keeps only buttons that a tap at their centre would really reach: on the screen, and
            // with the button itself or something inside it as the topmost hit.
            const SceneObject* hit = GetScreen().bounds().Contains(center) ? HitTestUi(center) : nullptr;
            if (hit && hit->IsWithin(component->object())) targets.push_back(center);
        }
        player.TapAt(targets.empty() ? AnyPoint() : targets[random.Int(0, static_cast<int>(targets.size()) - 1)]);
    }

    // Holds one finger down while another taps or Back is pressed, then lifts it at some other
    // point. The scene may have changed under the held finger by then. The last two frames let the
    // release be taken in.
    void TapWhileHolding() {
        constexpr int kOtherFinger = 5;
        GetInput().PushPointerDown(kOtherFinger, AnyPoint());
        player.RunSeconds(random.Range(0, 1));
        if (random.Int(0, 1) == 0) {
            player.TapAt(AnyPoint());
        } else {
            player.PressKey(Key::Back);
        }
        GetInput().PushPointerUp(kOtherFinger, AnyPoint());
        player.RunFrames(2);
    }

    void PauseAndResume() {
        player.engine().SetPaused(true);
        // May be no frame at all, so that a resume straight after a pause is tried too.
        player.RunFrames(random.Int(0, 5));
        player.engine().SetPaused(false);
    }

    void HealTheHost() {
        host.Heal();
        // Starts the host only if it was stopped here, and clears the flag in the same step, so
        // that healing twice does not start it twice.
        if (std::exchange(_isHostDown, false)) host.Start();
        player.waitsForWork = true;
    }

    void ChangeTheHost() {
        constexpr const char* kPieces[] = {"", ".asset", ".png", ".xml", "uploader", "liker", "promo"};
        const std::string piece = kPieces[random.Int(0, std::size(kPieces) - 1)];
        HealTheHost();
        // Cases 0 to 4 each set one fault. The other six of the eleven values leave the host
        // healthy, so that good spells come between the bad ones.
        switch (random.Int(0, 10)) {
            case 0:
                _isHostDown = true;
                return host.Stop();
            case 1:
                // A stalled reply may never end, so waiting for work stays off until the next
                // heal.
                player.waitsForWork = false;
                return host.Stall(piece);
            case 2:
                return host.Fail(piece);
            case 3:
                return host.CutShort(piece);
            case 4:
                return host.Replace(piece, "<html>Please sign in to this network</html>");
            default:
                return;
        }
    }

    bool _isHostDown = false;
};

TEST_P(MonkeyStory, NothingBreaksAndEverythingCanBeLeft) {
    // The monkey seldom colours half of a picture, so other players fill the community.
    const std::string png = Files::Read(AssetPath("textures/icon.png"));
    for (const char* user : {"ann", "bo", "cy"}) {
        for (const char* picture : {"10_fox_color", "10_whale_color", "11_tulip_color"})
            host.Publish(picture, user, png);
    }

    player.LaunchGame();
    std::map<std::string, int> stepsByPlace;
    const int steps = FromEnvironment("MONKEY_STEPS", 2 * kStepsBetweenEscapes);
    for (int step = 1; step <= steps; ++step) {
        Act();
        // An action may have confirmed the exit. The game is launched again before the scene is
        // read and the next step acts on it.
        if (GetApplication().isQuitRequested) player.LaunchGame();
        ++stepsByPlace[GetStage().activeScene().name()];
        if (step % kStepsBetweenEscapes != 0) continue;

        ASSERT_THAT(player.log.Matching(Log::kUncaughtPrefix), testing::IsEmpty())
            << "seed " << seed << ", step " << step;
        player.log.Clear();
        const bool hasEscaped = EscapeToTheBareMenu();
        // Taken before the assertion, which ends the test at once when it fails.
        if (!hasEscaped) player.Screenshot(fmt::format("monkey-stuck-{}", seed));
        ASSERT_TRUE(hasEscaped) << "seed " << seed << ", step " << step;
    }
    for (const auto& [place, count] : stepsByPlace) fmt::print("{} steps in {}\n", count, place);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyStory, testing::Values(0, 1, 2));

}  // namespace
}  // namespace Tessarune
