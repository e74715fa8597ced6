#pragma once

#include <cstddef>

#include "engine/window/SidePanel.h"

struct ImFont;

namespace Tessarune {
class Window;
}

namespace Tessarune::Preparation {

/// A side panel whose contents are written with Dear ImGui, in the game's fonts and colours. There is one at a time,
/// and the window must outlive it.
class ImGuiPanel : public SidePanel {
public:
    ImGuiPanel(Window& window, int width);
    ImGuiPanel(const ImGuiPanel&) = delete;
    ImGuiPanel& operator=(const ImGuiPanel&) = delete;
    ~ImGuiPanel() override;

    void HandleEvent(const SDL_Event& event) override;
    bool WantsKeys() const override;
    bool HasPopup() const override;
    bool Update() override;
    void Draw() override;

protected:
    /// Once a frame.
    virtual void Compose() = 0;
    /// A heading that folds its section away. Says whether the section is open.
    bool Section(const char* title, bool isOpenAtFirst = true) const;

private:
    int _width;
    ImFont* _headingFont = nullptr;
    std::size_t _lookDigest = 0;
};

}  // namespace Tessarune::Preparation
