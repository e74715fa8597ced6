/*
 * Drives the whole game as a player would. Targets are looked up by path in the stage, checked for
 * being visible and uncovered, and then touched through pointer events pushed into the input. The
 * pushed events take effect as frames run, so each gesture runs frames between its events. Waiting
 * goes through WaitUntil, which throws when time runs out. LaunchGame starts the engine before it
 * makes the game, and QuitGame takes them down in the reverse order.
 */
#include "support/Player.h"

#include "engine/base/Strings.h"
#include "engine/image/Png.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "engine/window/Window.h"
#include "scenes/Game.h"
#include "scenes/Theme.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

constexpr int kFinger = 0;
constexpr int kSecondFinger = 1;
constexpr double kPatienceSeconds = 10;

std::string PathOf(const SceneObject& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : "";
}

// Climbs from the object to the root and strikes off names from the end as they are met. For
// "Palette/3", an object 3 inside Basic inside Palette matches: Basic is passed over. The list is
// taken by value because it is used up.
bool Matches(const SceneObject& object, std::vector<std::string_view> names) {
    if (object.name() != names.back()) return false;
    for (const SceneObject* step = &object; step && !names.empty(); step = step->parent()) {
        if (step->name() == names.back()) names.pop_back();
    }
    return names.empty();
}

/// The part of the screen in which the object shows; empty when it is masked, faded out or off the screen.
Rect VisibleArea(const SceneObject& object) {
    if (!object.FindRect()) return {};
    Rect area = object.FindRect()->ScreenBounds().Intersection(GetScreen().bounds());
    // The climb starts at the object itself, so its own mask and group count as well. One fully
    // transparent group anywhere above hides it, and each mask can only shrink the area.
    for (const SceneObject* step = &object; step && step->FindRect(); step = step->parent()) {
        const UiRect& rect = *step->FindRect();
        if (rect.roles.group && rect.roles.group->alpha() <= 0) return {};
        if (rect.roles.mask) area = area.Intersection(rect.ScreenBounds());
    }
    return area;
}

// Visits parents before their children. An inactive object is skipped with everything below it.
void ForEachActive(const SceneObject& parent, const std::function<void(SceneObject&)>& visit) {
    for (SceneObject* child : parent.Children()) {
        if (!child->IsActive()) continue;
        visit(*child);
        ForEachActive(*child, visit);
    }
}

std::vector<SceneObject*> AllVisible(std::string_view path) {
    const std::vector<std::string_view> names = Split(path, '/');
    std::vector<SceneObject*> found;
    ForEachActive(GetStage().root(), [&](SceneObject& object) {
        if (Matches(object, names) && !VisibleArea(object).IsEmpty()) found.push_back(&object);
    });
    return found;
}

bool IsSceneCovered() {
    return Player::OrderOnTop() >= Theme::Order::kCover;
}

}  // namespace

Player::Player() : _window(std::make_unique<Window>(WindowOptions{.size = glm::ivec2(16), .isOffscreen = true})) {
    options.draws = true;
}

Player::~Player() {
    _game.reset();
    StopEngine();
}

void Player::UseHost(const TestHost& host) {
    options.settings.MergeText(host.ClientConfig());
}

void Player::LaunchGame() {
    // Does nothing on the first launch; later it ends the running game, which is why RestartGame
    // needs no more than StartGame.
    QuitGame();
    StartEngine();
    GetRenderer().drawsEveryFrame = false;
    _game = std::make_unique<Game>(MakeFakeDevice(galleryFolder.path(), deviceOptions));
    RunFrames();
}

void Player::StartGame() {
    LaunchGame();
    WaitUntil("the splash to go", [] { return !IsSceneCovered(); });
}

void Player::QuitGame() {
    if (!_game) return;
    engine().SetPaused(true);
    _game.reset();
    StopEngine();
}

void Player::RestartGame() {
    StartGame();
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds) {
    if (RunUntil(condition, limitSeconds)) return;
    // The screen is saved before the throw, while it still shows what the wait was stuck on.
    Files::Write(StoriesFolder() / "last-failure.png", Png::Encode(Look()));
    throw std::runtime_error(fmt::format("Waited in vain for {}; see last-failure.png in the stories folder", what));
}

bool Player::ShowsScene(std::string_view name) {
    return GetStage().IsSceneLoaded(name) && !IsSceneCovered();
}

void Player::WaitForScene(std::string_view name) {
    WaitUntil(name, [name] { return ShowsScene(name); });
}

int Player::OrderOnTop() {
    const SceneObject* hit = HitTestUi(GetScreen().bounds().center());
    // Where no UI is hit, the scene itself counts as on top, so it is not taken for covered.
    return hit ? hit->GetInParents<Canvas>()->sortOrder() : Theme::Order::kScene;
}

SceneObject* Player::FindVisible(std::string_view path) const {
    const std::vector<SceneObject*> found = AllVisible(path);
    return found.empty() ? nullptr : found.front();
}

SceneObject& Player::WaitFor(std::string_view path) {
    WaitUntil(fmt::format("\"{}\" to show", path), [&] { return Sees(path); });
    return *FindVisible(path);
}

std::string Player::TextOf(std::string_view path) {
    const Label* label = WaitFor(path).GetInChildren<Label>(true);
    if (!label) throw std::runtime_error(fmt::format("\"{}\" has no text", path));
    return label->text();
}

std::vector<std::string> Player::ReadingCoveredBy(std::string_view path, const std::vector<std::string>& alsoNamed) {
    const SceneObject& cover = WaitFor(path);
    const Rect covered = VisibleArea(cover);
    std::vector<std::string> reading;
    ForEachActive(GetStage().root(), [&](SceneObject& object) {
        // The cover's own contents are left out, as they do not lie beneath it.
        if (object.IsWithin(cover) || !VisibleArea(object).Overlaps(covered)) return;
        if (const Label* label = object.Get<Label>(); label && !label->text().empty()) reading.push_back(label->text());
        if (std::ranges::find(alsoNamed, object.name()) != alsoNamed.end()) reading.push_back(object.name());
    });
    return reading;
}

Vec2 Player::CenterOf(std::string_view path) {
    return VisibleArea(WaitFor(path)).center();
}

std::optional<Vec2> Player::ReachablePoint(std::string_view path) const {
    for (const SceneObject* object : AllVisible(path)) {
        const Vec2 point = VisibleArea(*object).center();
        const SceneObject* hit = HitTestUi(point);
        // The hit may be a part of the object, such as a label on a button, or a press handler
        // around it, such as the button around an icon. Anything else is covering it, and the next
        // match is tried.
        if (hit && (hit->IsWithin(*object) || (object->IsWithin(*hit) && hit->Get<PressHandler>()))) return point;
    }
    return std::nullopt;
}

void Player::Tap(std::string_view path) {
    // A player waits for a moving target to come to rest.
    std::optional<Vec2> last;
    const auto isAtRest = [&] {
        // Compares the point with that of the previous check. The first check has nothing to
        // compare with and fails, so a tap needs two successive sightings less than half a pixel
        // apart. A target that gets covered in between starts over.
        const std::optional<Vec2> before = std::exchange(last, ReachablePoint(path));
        return before && last && glm::distance(*before, *last) < 0.5f;
    };
    WaitUntil(fmt::format("\"{}\" to be visible and uncovered", path), isAtRest, kPatienceSeconds);
    TapAt(*last);
}

void Player::TapAt(Vec2 point) {
    GetInput().PushPointerDown(kFinger, point);
    RunFrames(2);
    GetInput().PushPointerUp(kFinger, point);
    RunFrames(2);
}

void Player::Drag(Vec2 from, Vec2 to, double seconds, double holdSeconds) {
    GetInput().PushPointerDown(kFinger, from);
    RunFrames();
    // One move for each frame, and at least one however short the drag: 1 second at a clock step
    // of 0.25 gives 4 moves. The last one lands exactly on the end point.
    const int steps = std::max(static_cast<int>(seconds / clock.step), 1);
    for (int step = 1; step <= steps; ++step) {
        GetInput().PushPointerMove(kFinger, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrames();
    }
    RunSeconds(holdSeconds);
    GetInput().PushPointerUp(kFinger, to);
    RunFrames(2);
}

void Player::Pinch(Vec2 center, float fromDistance, float toDistance, double seconds) {
    // Sends the same event for both fingers before running a frame, so they go down, move and lift
    // together. A distance of 100 puts them 50 pixels to the left and right of the center.
    const auto push = [&](void (Input::*event)(int, Vec2), float distance) {
        (GetInput().*event)(kFinger, center - Vec2(distance / 2, 0));
        (GetInput().*event)(kSecondFinger, center + Vec2(distance / 2, 0));
        RunFrames();
    };
    push(&Input::PushPointerDown, fromDistance);
    const int steps = std::max(static_cast<int>(seconds / clock.step), 1);
    for (int step = 1; step <= steps; ++step) {
        push(&Input::PushPointerMove,
             glm::mix(fromDistance, toDistance, static_cast<float>(step) / static_cast<float>(steps)));
    }
    push(&Input::PushPointerUp, toDistance);
    RunFrames();
}

void Player::TurnWheel(Vec2 point, float notches) {
    GetInput().PushWheel(point, {0, notches});
    RunFrames();
}

void Player::PressKey(Key key) {
    GetInput().PushKey(key);
    RunFrames();
}

void Player::PressBack() {
    PressKey(Key::Back);
    // What Back closes lingers for a moment.
    RunSeconds(0.1);
}

void Player::Type(std::string text) {
    GetInput().PushText(std::move(text));
    RunFrames();
}

Image Player::Look() {
    return GetRenderer().ReadScreen();
}

Color32 Player::ColorAt(Vec2 point) {
    return Look().GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
}

void Player::Screenshot(std::string_view name) {
    // Written before the labels are checked, so the picture is there to look at when one does not
    // fit.
    Files::Write(StoriesFolder() / fmt::format("{}.png", name), Png::Encode(Look()));
    ForEachActive(GetStage().root(), [name](SceneObject& object) {
        auto* label = object.Get<Label>();
        if (!label || label->color().a <= 0 || VisibleArea(object).IsEmpty()) return;
        EXPECT_FALSE(label->Overflows()) << name << ": \"" << label->text() << "\" does not fit " << PathOf(object);
    });
}

Path Player::StoriesFolder() {
    return InstallFolder() / "stories";
}

void PlayerStory::TearDown() {
    // The game is quit first, so that complaints logged while it shuts down are checked too.
    player.QuitGame();
    for (const std::string_view complaint :
         {Log::kUncaughtPrefix, std::string_view("No translation"), std::string_view("No icon")}) {
        EXPECT_THAT(player.log.Matching(complaint), testing::IsEmpty());
    }
}

}  // namespace Tessarune
