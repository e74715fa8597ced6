#pragma once

#include <gmock/gmock.h>

#include "engine/image/Image.h"
#include "engine/input/Input.h"
#include "support/FakeDevice.h"
#include "support/SteppedEngine.h"

namespace Tessarune {

class Game;
class TestHost;
class Window;

inline constexpr Screen kPhone{540, 1170};
inline constexpr Screen kSlimTablet{600, 960};
inline constexpr Screen kWideTablet{768, 1024};

/// Plays the whole game without a window: real scenes, real drawing, a stepped clock, fake device services, and
/// input through the path that the window uses. Set `options` (screen, language, settings) before StartGame.
/// What cannot be done throws, with the reason, and so fails the test.
///
/// Objects are named by the end of their path, such as "Palette/Basic/3"; names in between may be left out.
class Player : public SteppedEngine {
public:
    /// Read by the next launch.
    FakeDeviceOptions deviceOptions;
    /// The fake device's albums.
    TempFolder galleryFolder;

    Player();
    ~Player();

    /// Points the game at a host. Without one it finds no network and runs on what it ships with.
    void UseHost(const TestHost& host);

    /// Runs the first frame only.
    void LaunchGame();
    /// Launches and waits until the splash has gone.
    void StartGame();
    /// Pauses first, as closing the window does.
    void QuitGame();
    void RestartGame();

    /// That scene is loaded and no cover or splash is over it.
    static bool ShowsScene(std::string_view name);
    /// Waits until it shows.
    void WaitForScene(std::string_view name);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds = 30);

    /// The sort order of the canvas that would take a tap in the middle of the screen.
    static int OrderOnTop();

    /// The first active object of that path that is drawn on the screen, or null.
    SceneObject* FindVisible(std::string_view path) const;
    bool Sees(std::string_view path) const { return FindVisible(path) != nullptr; }
    /// Waits for it to be visible.
    SceneObject& WaitFor(std::string_view path);
    /// The text of its label, or of the first label below it.
    std::string TextOf(std::string_view path);
    /// The texts of other visible labels that the object covers, and the names of visible objects on the list.
    std::vector<std::string> ReadingCoveredBy(std::string_view path, const std::vector<std::string>& alsoNamed = {});
    Vec2 CenterOf(std::string_view path);

    /// Waits up to a few seconds until the object is drawn and nothing covers it, then taps where it is.
    void Tap(std::string_view path);
    void TapAt(Vec2 point);
    /// With `holdSeconds` the finger rests before it lifts, so nothing is flung.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3, double holdSeconds = 0);
    /// Two fingers, moving apart or together around a point. Distances are pixels.
    void Pinch(Vec2 center, float fromDistance, float toDistance, double seconds = 0.3);
    void TurnWheel(Vec2 point, float notches);
    void PressKey(Key key);
    void PressBack();
    void Type(std::string text);

    /// Hands the picture of that name to the colouring scene, without the menu, and waits until it can be coloured.
    /// Starts the game first if it is not running.
    void OpenPicture(std::string_view name);
    /// The screen point that lies deepest inside a region of the open picture.
    Vec2 PointOfRegion(int region);
    /// The colourable regions, the roomiest first; for stories that must not depend on the art's region numbers.
    std::vector<int> LargestRegions(int count);
    /// Taps it, and waits until the fill has spread and its splash has gone.
    void TapRegion(int region);
    /// From the drawn frame.
    Color32 ColorOfRegion(int region);

    Image Look();
    Color32 ColorAt(Vec2 point);
    /// Writes NAME.png into the stories folder, and fails the test for any visible label that does not fit.
    void Screenshot(std::string_view name);

    /// Where stories leave their screenshots and videos.
    static Path StoriesFolder();

private:
    /// Where a tap would reach the object now.
    std::optional<Vec2> ReachablePoint(std::string_view path) const;

    std::unique_ptr<Window> _window;
    std::unique_ptr<Game> _game;
};

/// The fixture for stories. One fails if an exception left a hook, routine or callback, or a text had no translation.
class PlayerStory : public testing::Test {
protected:
    void TearDown() override;

    Player player;
};

}  // namespace Tessarune
