/*
 * Passes a click on to the root object's sound manager, if there is one.
 */
#include "core/audio/SoundsVibroManager.h"

#include "core/GameManager.h"

namespace Tessarune {

void PlayClickSound() {
    if (GameManager::Instance) GameManager::Instance->soundVibroManager->PlayClick();
}

}  // namespace Tessarune
