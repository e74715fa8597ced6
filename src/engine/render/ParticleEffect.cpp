/*
 * Ages a playing burst on each update and counts a world change so it is redrawn.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/base/Changes.h"
#include "engine/base/Clock.h"

namespace Tessarune {

void ParticleEffect::OnUpdate() {
    if (!IsPlaying()) return;
    _particles.Advance(DeltaTime());
    ++Changes::world;
}

}  // namespace Tessarune
