/*
 * Wraps Dear ImGui's context and its SDL and OpenGL backends as a side panel. Events are fed in
 * first; Update then builds a whole frame around the derived class's Compose and reports whether
 * its look changed, and Draw paints the data which that frame left behind. Update must therefore
 * have run before Draw. The ImGui context is global state, set up by the constructor and torn down
 * by the destructor.
 */
#include "preparation/panels/ImGuiPanel.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <utility>

#include "engine/base/Application.h"
#include "engine/window/Window.h"

namespace Tessarune::Preparation {
namespace {

constexpr float kTextSize = 20;

ImFont* AddFont(const char* file) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // The Cyrillic ranges also cover basic Latin, so both scripts can be shown.
    return atlas.AddFontFromFileTTF((InstallFolder() / "fonts" / file).c_str(), kTextSize, nullptr,
                                    atlas.GetGlyphRangesCyrillic());
}

void ApplyStyle() {
    // Fills in the whole palette first; the colours painted below replace parts of it, so this
    // must stay ahead of them.
    ImGui::StyleColorsLight();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {14, 12};
    style.FramePadding = {8, 4};
    style.ItemSpacing = {8, 6};
    style.FrameRounding = style.GrabRounding = style.ChildRounding = style.PopupRounding = 7;
    style.ScrollbarSize = 11;

    const auto paint = [&style](ImU32 color, std::initializer_list<ImGuiCol> parts) {
        for (const ImGuiCol part : parts) style.Colors[part] = ImColor(color);
    };
    paint(IM_COL32(48, 42, 82, 255), {ImGuiCol_Text});
    paint(IM_COL32(104, 108, 134, 255), {ImGuiCol_TextDisabled});
    paint(IM_COL32_WHITE, {ImGuiCol_WindowBg, ImGuiCol_PopupBg});
    paint(IM_COL32_BLACK_TRANS, {ImGuiCol_ScrollbarBg});
    paint(IM_COL32(247, 244, 255, 255), {ImGuiCol_ChildBg});
    paint(IM_COL32(240, 234, 254, 255), {ImGuiCol_FrameBg, ImGuiCol_Button});
    paint(IM_COL32(225, 214, 253, 255),
          {ImGuiCol_Border, ImGuiCol_Header, ImGuiCol_FrameBgHovered, ImGuiCol_ButtonHovered, ImGuiCol_ScrollbarGrab});
    paint(IM_COL32(208, 188, 253, 255), {ImGuiCol_HeaderHovered, ImGuiCol_HeaderActive, ImGuiCol_FrameBgActive,
                                         ImGuiCol_ButtonActive, ImGuiCol_TextSelectedBg});
    paint(IM_COL32(162, 86, 255, 255), {ImGuiCol_CheckMark, ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive});
}

/// Differs when the frame would look different.
std::size_t DigestOf(const ImDrawData& frame) {
    // Folds the hashes of the lists' raw vertex bytes (positions, texture coordinates and colours)
    // together by XOR. A frame without lists gives 0, which is also the panel's starting digest.
    std::size_t digest = 0;
    for (int list = 0; list < frame.CmdListsCount; ++list) {
        const ImVector<ImDrawVert>& vertices = frame.CmdLists[list]->VtxBuffer;
        digest ^= std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(vertices.Data), static_cast<std::size_t>(vertices.size_in_bytes())});
    }
    return digest;
}

}  // namespace

ImGuiPanel::ImGuiPanel(Window& window, int width) : _width(width) {
    ImGui::CreateContext();
    // Without a file name ImGui neither reads nor writes its settings file, so folded sections are
    // not remembered between runs.
    ImGui::GetIO().IniFilename = nullptr;
    // The first font added becomes ImGui's default, so the medium one must precede the heading
    // font.
    AddFont("Manrope-Medium.ttf");
    _headingFont = AddFont("Manrope-Bold.ttf");
    ApplyStyle();
    // Takes the OpenGL context that is current on this thread, so the window's must be current
    // when the panel is built.
    ImGui_ImplSDL2_InitForOpenGL(window.native(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 300 es");
}

ImGuiPanel::~ImGuiPanel() {
    // The backends keep their data in the ImGui context, so they shut down before it is destroyed.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiPanel::HandleEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

bool ImGuiPanel::WantsKeys() const {
    return ImGui::GetIO().WantTextInput;
}

bool ImGuiPanel::HasPopup() const {
    return ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup);
}

bool ImGuiPanel::Update() {
    // Both backends must begin their frame before ImGui does: the SDL one supplies the display
    // size, time and input that NewFrame uses.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    // Set each frame, so the panel keeps its width and follows the window's height.
    ImGui::SetNextWindowSize({static_cast<float>(_width), ImGui::GetIO().DisplaySize.y});
    ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    Compose();
    ImGui::End();
    ImGui::Render();
    const std::size_t digest = DigestOf(*ImGui::GetDrawData());
    // Stores the new digest and compares the old one with it, so a second identical frame returns
    // false.
    return std::exchange(_lookDigest, digest) != digest;
}

void ImGuiPanel::Draw() {
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool ImGuiPanel::Section(const char* title, bool isOpenAtFirst) const {
    ImGui::Spacing();
    ImGui::PushFont(_headingFont);
    const bool isOpen = ImGui::CollapsingHeader(title, isOpenAtFirst ? ImGuiTreeNodeFlags_DefaultOpen : 0);
    // Popped before returning, so the section's contents are written in the default font.
    ImGui::PopFont();
    return isOpen;
}

}  // namespace Tessarune::Preparation
