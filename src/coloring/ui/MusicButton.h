#pragma once

#include "engine/ui/UiImage.h"

namespace Tessarune::Coloring {

/// Mirrors and flips the music switch. Its object shrinks a little while the music is off.
class MusicButton : public Component {
public:
    Handle<UiImage> mainImage;
    /// Icon names.
    std::string activeSprite;
    std::string inactiveSprite;

    void OnMusicClick();
    void PlayMusicClip();
    void TurnOffMusic();

    void OnCreated() override;

private:
    void ShowState(bool isOn, float seconds);
};

}  // namespace Tessarune::Coloring
