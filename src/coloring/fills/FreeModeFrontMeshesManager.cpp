/*
 * Plays fills, undos and replays as dissolves between a layer's front mesh and a temporary back
 * mesh. ShowAction settles the layer's running dissolve, dresses both meshes and hands over to
 * AnimateDissolve, whose tween callbacks write the final look and drop the back mesh. A replay
 * runs one routine per recorded step, and these go through ShowAction too.
 * SetTapPositionAndGradientColor is the way back to the record: it cuts dissolves short and writes
 * the settled state directly.
 */
#include "coloring/fills/FreeModeFrontMeshesManager.h"

#include <map>

#include "coloring/fills/FillShader.h"
#include "engine/tween/Tween.h"

namespace Tessarune::Coloring {

using namespace FillProperty;

namespace {

constexpr float kLongestStepInterval = 0.2f;
constexpr float kLongestReplay = 6;

}  // namespace

void FreeModeFrontMeshesManager::Init(const VectorPicture& asset, const FreeModePreservationData& record) {
    InstantiateMeshes(asset);
    SetTapPositionAndGradientColor(record, {});
}

void FreeModeFrontMeshesManager::RemoveAllMeshes() {
    // The replay stops first, so that no step looks up a layer in an emptied list. Clearing comes
    // last because the kill callbacks run by the base method still look up their entry.
    StopReplaySteps();
    FrontMeshesManager::RemoveAllMeshes();
    FrontMeshes.clear();
}

void FreeModeFrontMeshesManager::ShowAction(const UserAction& action, float duration) {
    const auto& [layerId, fill, point] = action.tap;
    // Until an undo has ended its front mesh holds the undone fill, which must not come back as the old look.
    CompleteTweens(MaterialOf(layerId));

    const FrontMeshStruct back = CreateBackMesh(layerId);
    SetTextureScaleToBackMesh(back, GetTextureScaleFrontMesh(layerId));
    if (action.isReverse) {
        // In an undo the back mesh holds the look to return to, and the front, still showing the
        // undone fill, shrinks away to reveal it.
        SetGradientToBackMesh(back, fill);
    } else {
        // ReproduceColoring hides the fronts by setting their amount to 0, while their materials
        // still hold the old fills. Such a layer has to start from white.
        const bool isHiddenByReplay = GetDessolveFrontMesh(layerId) < 0.5f;
        SetGradientToBackMesh(back, isHiddenByReplay ? GradientColor(kWhite) : GetGradientFrontMesh(layerId));
        SetTapPositionToBackMesh(back, GetTapPositionFrontMesh(layerId));
        SetGradientToFrontMesh(layerId, fill);
    }
    AnimateDissolve(back, layerId, point, fill, action.isReverse, duration);
}

void FreeModeFrontMeshesManager::AnimateDissolve(const FrontMeshStruct& back, int layerId, Vec2 point,
                                                 const GradientColor& fill, bool isReverse, float duration) {
    const FrontMeshStruct& front = FrontMeshes.at(layerId);
    KillTweens(*front.material);

    const Vec2 uv = front.ToUv(point);
    // With the default dissolveTweenTime of 0.3 s, a tap in the middle takes 0.6 * 0.3 = 0.18 s
    // and one at the edge the full 0.3 s.
    if (duration < 0) duration = DissolveReach(uv) * dissolveTweenTime;
    front.material->SetFloat(DissolveAmount, isReverse ? 1 : 0);
    // In reverse the front keeps its own tap position while it shrinks, and takes `uv` once it has
    // finished.
    SetTapPosition(isReverse ? *back.material : *front.material, uv);
    front.object->SetActive(true);

    // The material is the tween's target, so the callbacks must not keep it alive.
    TweenFloat(*front.material, DissolveAmount, isReverse ? 0 : 1, duration)
        .SetEase(Ease::Linear)
        .OnComplete(Bind([this, layerId, fill, uv] {
            SetGradientToFrontMesh(layerId, fill);
            SetAsDissolved(layerId);
            SetTapPosition(MaterialOf(layerId), uv);
        }))
        .OnKill(Bind([this, layerId, backObject = back.object] {
            // Clean-up belongs to the kill rather than the completion, so that a dissolve cut
            // short also loses its back mesh and returns to its resting depth. The back mesh goes
            // at once because ChildCount is used to tell whether a dissolve is running.
            const FrontMeshStruct& settled = FrontMeshes.at(layerId);
            settled.object->SetLocalPosition({0, 0, kRestingZ});
            if (backObject) backObject->DestroyNow();
            if (OnAnimationDissolveFinish) OnAnimationDissolveFinish(settled);
        }));
}

void FreeModeFrontMeshesManager::SetTapPositionAndGradientColor(const FreeModePreservationData& record,
                                                                const Action& onComplete) {
    const auto lastTaps = record.LastTapOfEachLayer();
    for (std::size_t layerId = 0; layerId < std::min(lastTaps.size(), FrontMeshes.size()); ++layerId) {
        const FrontMeshStruct& front = FrontMeshes[layerId];
        // A dissolve that went on would paint its own fill back when it ends.
        if (front.object->ChildCount() > 0) KillTweens(*front.material);
        ShowSettled(*front.material, front, lastTaps[layerId]);
    }
    if (onComplete) onComplete();
}

void FreeModeFrontMeshesManager::Refresh() {
    // A record without actions has no last tap for a layer, which ShowSettled draws as white.
    SetTapPositionAndGradientColor(FreeModePreservationData(static_cast<int>(FrontMeshes.size())), {});
}

void FreeModeFrontMeshesManager::ReproduceColoring(const FreeModePreservationData& record, Action onComplete) {
    StopReplaySteps();
    for (const FrontMeshStruct& front : FrontMeshes) {
        KillTweens(*front.material);
        front.material->SetFloat(DissolveAmount, 0);
    }
    StartRoutine(Reproduce_Co(record, std::move(onComplete)));
}

void FreeModeFrontMeshesManager::CancelReproducing(const FreeModePreservationData& record, const Action& onComplete) {
    StopReplaySteps();
    SetTapPositionAndGradientColor(record, onComplete);
}

Routine FreeModeFrontMeshesManager::Reproduce_Co(FreeModePreservationData record, Action onComplete) {
    co_await EndOfFrame();

    const std::vector<UserAction>& actions = record.userActions;
    const int count = static_cast<int>(actions.size());
    // Up to 30 steps keep the 0.2 s interval; 60 steps start 0.1 s apart. The lower bound of 1
    // avoids dividing by zero for an empty record.
    const float interval = std::min(kLongestStepInterval, kLongestReplay / static_cast<float>(std::max(count, 1)));
    // A step ends by the time the next one on its layer is due. Were they to wait for each other instead, eighty
    // fills of one region would take eighty full steps, and the replay and its video half a minute.
    std::map<int, int> nextOnLayer;
    std::vector<float> durations(count, reproduceLayerDuration);
    for (int i = count - 1; i >= 0; --i) {
        const auto [later, isFirst] = nextOnLayer.try_emplace(actions[i].tap.layerId, i);
        // Walking backwards, the map holds the next later step on each layer. With 60 steps, steps
        // 10 and 12 on one layer leave step 10 with 2 * 0.1 = 0.2 s instead of 0.3 s.
        if (!isFirst) durations[i] = std::min(reproduceLayerDuration, interval * static_cast<float>(later->second - i));
        later->second = i;
    }
    // Shared ownership lets the step routines count without pointing into this routine's frame.
    const auto finished = std::make_shared<int>(0);
    for (int i = 0; i < count; ++i) {
        const float delay = interval * static_cast<float>(i);
        StartRoutine(ReproductionFillLayer(actions[i], delay, durations[i], [finished] { ++*finished; }));
    }
    // An empty record passes at once, so `onComplete` still gets its call.
    co_await Until([&] { return *finished == count; });

    SetTapPositionAndGradientColor(record, onComplete);
}

Routine FreeModeFrontMeshesManager::ReproductionFillLayer(UserAction action, float delay, float duration,
                                                          Action onComplete) {
    co_await Seconds(delay);
    // The step before on this layer may end in this very frame: showing this one settles it first.
    ShowAction(action, duration);
    co_await Seconds(duration);
    if (onComplete) onComplete();
}

void FreeModeFrontMeshesManager::StopReplaySteps() {
    // This ends the routines but not the tweens already started, which callers deal with
    // themselves. Other routines started on this component, such as DoActionAfterDelay, stop with
    // it.
    StopAllRoutines();
}

void FreeModeFrontMeshesManager::BeginStill(const FreeModePreservationData& record) {
    const auto lastTaps = record.LastTapOfEachLayer();
    for (std::size_t layerId = 0; layerId < std::min(lastTaps.size(), FrontMeshes.size()); ++layerId) {
        const FrontMeshStruct& front = FrontMeshes[layerId];
        // Being opaque, the stand-in also hides any back mesh.
        const MaterialPtr standIn = front.material->Clone();
        // Writing to the clone leaves the front's own material to its tween, which goes on
        // changing it unseen until EndStill puts it back.
        ShowSettled(*standIn, front, lastTaps[layerId]);
        front.meshHolder->SetMaterial(standIn);
    }
}

void FreeModeFrontMeshesManager::EndStill() {
    for (const FrontMeshStruct& front : FrontMeshes) front.meshHolder->SetMaterial(front.material);
}

void FreeModeFrontMeshesManager::ShowSettled(Material& material, const FrontMeshStruct& front,
                                             const FreeModeTap* tap) const {
    // A null tap stands for a layer without a fill.
    SetGradient(material, tap ? tap->color : GradientColor(kWhite));
    SetTapPosition(material, tap ? front.ToUv(tap->tapPos) : Vec2(0, 0));
    material.SetFloat(DissolveAmount, 1);
}

}  // namespace Tessarune::Coloring
