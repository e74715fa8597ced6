/*
 * Lets a test open a picture by its catalogue name, then tap its regions or read their colours by
 * number. A region is tapped or read through one screen point: the sampled spot of its first shape
 * that lies farthest from the outline, carried through the camera. OpenPicture has to come first,
 * as the region methods throw while no picture is open.
 */
#include <map>
#include <numeric>

#include "coloring/GeneralColoringManager.h"
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/picture/SvgUtils.h"
#include "core/GameManager.h"
#include "core/utils/CommonUtils.h"
#include "engine/ui/Canvas.h"
#include "support/Player.h"

namespace Tessarune {
namespace {

using Coloring::GeneralColoringManager;

constexpr double kFillSeconds = 0.7;

struct Spot {
    Vec2 point{0, 0};
    float clearance = 0;
};

/// The triangle edges that no second triangle shares.
std::vector<std::pair<Vec2, Vec2>> OutlineOf(const PictureShape& shape) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
    for (std::size_t i = 0; i < shape.triangles.size(); ++i) {
        // The smaller index goes first, so 4-7 and 7-4 count as one edge. The corners at positions
        // 3, 4 and 5 give the pairs 3-4, 4-5 and 5-3.
        ++uses[std::minmax(shape.triangles[i], shape.triangles[i % 3 == 2 ? i - 2 : i + 1])];
    }
    std::vector<std::pair<Vec2, Vec2>> outline;
    for (const auto& [edge, count] : uses) {
        if (count == 1) outline.emplace_back(shape.vertices[edge.first], shape.vertices[edge.second]);
    }
    return outline;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    // Clamping keeps the nearest point on the segment: from (0,0) to (4,0), the point (6,0) gives
    // 24/16 = 1.5, cut to 1, so the distance is 2. The ends must differ, or this divides by zero.
    const float along = Clamp01(glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
    return glm::distance(point, glm::mix(from, to, along));
}

// A clearance of 0 in the result means that no sample fell inside the shape.
Spot DeepestSpot(const PictureShape& shape) {
    constexpr int kSteps = 20;
    const auto outline = OutlineOf(shape);
    Spot best;
    for (int i = 0; i < kSteps * kSteps; ++i) {
        // The samples are the centres of a 20 by 20 grid over the bounds; i = 21 gives the share
        // (0.075, 0.075).
        const Vec2 share = (Vec2(i % kSteps, i / kSteps) + 0.5f) / static_cast<float>(kSteps);
        Spot spot{shape.bounds.min() + share * shape.bounds.size(), shape.bounds.width};
        if (!Coloring::SvgUtils::InsideShape(shape, spot.point)) continue;
        for (const auto& [from, to] : outline) {
            spot.clearance = std::min(spot.clearance, DistanceToSegment(spot.point, from, to));
        }
        if (spot.clearance > best.clearance) best = spot;
    }
    return best;
}

const std::vector<PictureLayer>& OpenLayers() {
    if (!GeneralColoringManager::Instance || !GeneralColoringManager::Instance->asset()) {
        throw std::runtime_error("No picture is open");
    }
    return GeneralColoringManager::Instance->asset()->layers;
}

}  // namespace

void Player::OpenPicture(std::string_view name) {
    if (!_game) StartGame();
    const XmlItems& items = GameManager::Instance->itemsData->allItems;
    const auto item = std::ranges::find_if(items, [&](const auto& each) { return each->itemName == name; });
    if (item == items.end()) throw std::runtime_error(fmt::format("The catalogue has no \"{}\"", name));

    const Handle<GeneralColoringManager> before = GeneralColoringManager::Instance;
    CommonUtils::LoadColoringScene((*item)->categoryId, std::string(name));
    WaitUntil("the picture to open", [&] {
        const auto& scene = GeneralColoringManager::Instance;
        // Without the test of `before`, a picture that was already open would end the wait at
        // once.
        return !before && scene && scene->asset();
    });
    // The palette slides in.
    RunSeconds(kFillSeconds);
    WaitForScene(GameManager::Instance->config.scenesConfig.coloringScene);
}

Vec2 Player::PointOfRegion(int region) {
    const Spot spot = DeepestSpot(OpenLayers().at(region).shapes.front());
    const Vec2 point = GeneralColoringManager::Instance->touchCamera->camera().WorldToScreen(spot.point);
    if (spot.clearance == 0 || !GetScreen().bounds().Contains(point) || IsOverUi(point)) {
        throw std::runtime_error(fmt::format("Region {} is out of reach", region));
    }
    return point;
}

std::vector<int> Player::LargestRegions(int count) {
    const std::vector<PictureLayer>& layers = OpenLayers();
    std::vector<int> regions(Coloring::SvgUtils::GetActiveLayersCount(layers));
    std::iota(regions.begin(), regions.end(), 0);
    std::vector<float> clearances;
    // Filled while `regions` still counts up from 0, so that a region's number is also its index
    // here. The sort below relies on that.
    for (const int region : regions) clearances.push_back(DeepestSpot(layers[region].shapes.front()).clearance);

    // Ranks by clearance, not by area, and ties keep the lower number first: clearances 2, 5, 5
    // with a count of 2 give regions 1 and 2.
    std::ranges::stable_sort(regions, std::greater(), [&](int region) { return clearances[region]; });
    regions.resize(std::min<std::size_t>(count, regions.size()));
    return regions;
}

void Player::TapRegion(int region) {
    TapAt(PointOfRegion(region));
    RunSeconds(kFillSeconds);
}

Color32 Player::ColorOfRegion(int region) {
    return ColorAt(PointOfRegion(region));
}

}  // namespace Tessarune
