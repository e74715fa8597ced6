/*
 * Drives the covers through their materials: tweens on Highlight tint the regions of a colour, and
 * tweens on DissolveAmount clear a cover away from the tapped point. Highlighting, dissolving and
 * replaying share the same materials, so each kills the tweens it would collide with before it
 * sets new values. Layer ids index FrontMeshes directly, so the covers must have been built by
 * Init first.
 */
#include "preparation/view/ByNumbersFrontMeshesManager.h"

#include "coloring/ColoringConsts.h"
#include "coloring/fills/FillShader.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "preparation/view/CoverShader.h"

namespace Tessarune::Preparation {

using Coloring::FrontMeshStruct;
using namespace Coloring::FillProperty;
using namespace CoverProperty;

namespace {

constexpr float kHighlightSeconds = 0.6f;
constexpr float kReplayLead = 0.1f;
/// The steps of a replay start within this time, unless they are so few that each can take the longest step.
constexpr float kReplaySpan = 4;
// With up to 16 covers each step takes this long; beyond that, the span divided by their number is
// shorter.
constexpr float kLongestReplayStep = 0.25f;
constexpr float kReplaySeconds = 5;

std::vector<int> ColoredLayers(const ByNumbersPreservationData& data) {
    std::vector<int> layers;
    for (int layerId = 0; layerId < std::ssize(data.layersState); ++layerId) {
        if (data.layersState[layerId]) layers.push_back(layerId);
    }
    return layers;
}

}  // namespace

void ByNumbersFrontMeshesManager::Init(const VectorPicture& asset, const ByNumbersPreservationData* loadedData) {
    InstantiateMeshes(asset);
    for (const FrontMeshStruct& cover : FrontMeshes)
        cover.material->SetFloat(PatternScale, cover.LongerSide() * patterScale);
    OnAnimationDissolveFinish = [](const FrontMeshStruct& cover) { cover.object->SetActive(false); };
    if (!loadedData) return;
    for (const int layerId : ColoredLayers(*loadedData)) DisableFrontMesh(layerId);
}

void ByNumbersFrontMeshesManager::RemoveAllMeshes() {
    // Forgotten before the covers go, as the ids would otherwise be looked up among covers that
    // they no longer match.
    _currentHighlightIds.clear();
    _currentHighlightList = nullptr;
    FrontMeshesManager::RemoveAllMeshes();
}

void ByNumbersFrontMeshesManager::DisableFrontMesh(int layerId) {
    // A record may mark more layers than there are covers; the surplus ids are passed over.
    if (layerId < std::ssize(FrontMeshes)) FrontMeshes.at(layerId).object->SetActive(false);
}

void ByNumbersFrontMeshesManager::HighlightLayers(const std::vector<int>& layersIds) {
    // Compares addresses, not contents. After changing a highlighted list in place, call
    // RemoveCurrentHighlight first, or the new contents are not shown.
    if (&layersIds == _currentHighlightList) return;
    BeginHighlight(layersIds);
    for (const int layerId : layersIds) {
        if (!FrontMeshes.at(layerId).object) {
            Log::Warning("Something went wrong on HighlightFrontMeshes at {}", layerId);
            continue;
        }
        KillTweens(MaterialOf(layerId));
        // Passing the material's own colour keeps the cover's present tint.
        HighlightIn(layerId, MaterialOf(layerId).color());
    }
}

void ByNumbersFrontMeshesManager::HighlightLayersRandom(const std::vector<int>& layersIds) {
    BeginHighlight(layersIds);
    Random& random = GetRandom();
    for (const int layerId : layersIds) HighlightIn(layerId, Color{random.Value(), random.Value(), random.Value()});
}

void ByNumbersFrontMeshesManager::HighlightLayersAsGray(const std::vector<int>& layersIds) {
    BeginHighlight(layersIds);
    for (const int layerId : layersIds) HighlightIn(layerId, Coloring::ColoringConsts::LayerHighlightColor32);
}

void ByNumbersFrontMeshesManager::RemoveCurrentHighlight() {
    _currentHighlightList = nullptr;
    // The exchange empties the member and loops over the old ids. The tweens are killed before the
    // reset, or a running one would raise Highlight again.
    for (const int layerId : std::exchange(_currentHighlightIds, {})) {
        KillTweens(MaterialOf(layerId));
        MaterialOf(layerId).SetFloat(Highlight, 0);
    }
}

void ByNumbersFrontMeshesManager::BeginHighlight(const std::vector<int>& layersIds) {
    RemoveCurrentHighlight();
    // Copied, so that the highlight can be undone even after the caller's list has changed or
    // gone.
    _currentHighlightIds = layersIds;
    _currentHighlightList = &layersIds;
}

void ByNumbersFrontMeshesManager::HighlightIn(int layerId, Color tint) {
    MaterialOf(layerId).SetColor(tint);
    TweenFloat(MaterialOf(layerId), Highlight, 1, kHighlightSeconds);
}

void ByNumbersFrontMeshesManager::AnimateDissolve(int layerId, Vec2 tapPosition, Color finishColor, bool isReverse) {
    const FrontMeshStruct& cover = FrontMeshes.at(layerId);
    Material& material = *cover.material;
    // Must come first: killing an unfinished dissolve runs its OnKill, which hides the cover and
    // sets the finish colour. Later on, that would undo the state prepared below.
    KillTweens(material);

    const Vec2 uv = cover.ToUv(tapPosition);
    // How far the dissolve has to go from this tap to clear the cover. It runs from 0 to this
    // value, or back when reversed.
    const float reach = DissolveReach(uv);
    material.SetFloat(DissolveAmount, isReverse ? reach : 0);
    material.SetFloat(IsReverse, isReverse ? 1 : 0);
    SetTapPosition(material, uv);
    cover.object->SetActive(true);

    // The time is proportional to the reach and the ease is linear, so each dissolve spreads at
    // the same speed: twice the reach takes twice as long.
    TweenFloat(material, DissolveAmount, isReverse ? 0 : reach, reach * dissolveTweenTime)
        .SetEase(Ease::Linear)
        .OnKill(Bind([this, layerId, finishColor] {
            // Looked up again by id, because the reference taken above is local to this call and
            // the tween ends after it.
            OnAnimationDissolveFinish(FrontMeshes.at(layerId));
            SetColorToMesh(layerId, finishColor);
        }));
}

void ByNumbersFrontMeshesManager::ReproduceColoring(const ByNumbersPreservationData& data, Action onComplete) {
    for (const int layerId : ColoredLayers(data)) {
        // With 100 covers the step is 4 / 100 = 0.04 s, so the layer with tap id 50 starts after
        // 0.04 * 50 + 0.1 = 2.1 s. With 10 covers 0.4 is cut to 0.25 s.
        const float step = std::min(kReplaySpan / static_cast<float>(FrontMeshes.size()), kLongestReplayStep);
        const float reach = DissolveReach(ShowForReplay(layerId, data, 0));
        // The reach serves as both target and seconds, so a cover that has further to dissolve
        // takes longer.
        TweenFloat(MaterialOf(layerId), DissolveAmount, reach, reach)
            .SetEase(Ease::OutQuart)
            .SetDelay(step * static_cast<float>(data.tapId.at(layerId)) + kReplayLead)
            .OnComplete(Bind([this, layerId] { DisableFrontMesh(layerId); }));
    }
    // A timer of its own, not the last tween, reports the end, so the action is also due when no
    // layer is coloured.
    StartRoutine(DoActionAfterDelay(std::move(onComplete), kReplaySeconds));
}

void ByNumbersFrontMeshesManager::StopReproduceColoring(const ByNumbersPreservationData& data,
                                                        const Action& onComplete) {
    // Also stops the timer that ReproduceColoring started, so its action does not follow on top of
    // the one called here.
    StopAllRoutines();
    for (const int layerId : ColoredLayers(data)) ShowForReplay(layerId, data, 1);
    if (onComplete) onComplete();
}

Vec2 ByNumbersFrontMeshesManager::ShowForReplay(int layerId, const ByNumbersPreservationData& data,
                                                float dissolveAmount) {
    const FrontMeshStruct& cover = FrontMeshes.at(layerId);
    Material& material = *cover.material;
    // Ends a running highlight, dissolve or earlier replay before its values are overwritten.
    KillTweens(material);
    // Hides the pattern on this cover alone; RefreshAlpha brings back the shared value.
    material.SetFloat(PatternAlpha, 0);
    material.SetColor(Coloring::ColoringConsts::WhiteColor32);
    material.SetFloat(DissolveAmount, dissolveAmount);
    const Vec2 uv = cover.ToUv(data.tapPosition.at(layerId));
    SetTapPosition(material, uv);
    cover.object->SetActive(true);
    return uv;
}

void ByNumbersFrontMeshesManager::RefreshAlpha() {
    for (const FrontMeshStruct& cover : FrontMeshes)
        cover.material->SetFloat(PatternAlpha, meshMaterial->GetFloat(PatternAlpha));
}

}  // namespace Tessarune::Preparation
