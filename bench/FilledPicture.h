#pragma once

#include <benchmark/benchmark.h>

#include "coloring/GeneralColoringManager.h"
#include "engine/picture/VectorPicture.h"
#include "support/Player.h"

namespace Tessarune {

/// The whole game on a phone's screen, with a picture whose every region was filled once: a third each with colours,
/// gradients and textures. It lives as long as the benchmark that made it.
class FilledPicture {
public:
    static constexpr int kCategory = 10;
    static constexpr const char* kName = "grid_color";
    /// Leaves the game on the menu, whose catalogue lists the picture first, instead of opening the picture.
    struct OnTheMenu {};

    Player player;
    const VectorPicture picture;

    explicit FilledPicture(const benchmark::State& state) : FilledPicture(static_cast<int>(state.range(0))) {}
    explicit FilledPicture(int regions) : FilledPicture(GridOf(regions)) {}
    explicit FilledPicture(VectorPicture toShow);
    FilledPicture(int regions, OnTheMenu);

    static Coloring::GeneralColoringManager& scene() { return *Coloring::GeneralColoringManager::Instance; }

    /// Straight into the colouring scene, without the menu, until the palette is ready.
    void Open();
    void RunFrame();

private:
    static VectorPicture GridOf(int regions);

    void StartWithProgress(bool drawsTheStart);
};

}  // namespace Tessarune
