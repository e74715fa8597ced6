/*
 * Draws the authors' side panel afresh each frame, straight from the session, the log and the
 * editor. Compose runs from top to bottom, and a click acts on the session at once, so whatever is
 * drawn after it in the same frame must ask the session again for its manager or picture. The
 * panel itself holds the picture listing, the search text and a catalogue choice that has no
 * effect until its button is pressed.
 */
#include "preparation/panels/AuthorPanels.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "preparation/PreprocessingManager.h"
#include "preparation/PreprocessingSurroundManager.h"
#include "preparation/editor/PanelTexts.h"
#include "preparation/editor/ViewEditor.h"

namespace Tessarune::Preparation {
namespace {

/// So that a drawing dropped into a folder shows up by itself.
constexpr double kSecondsBetweenListings = 1;
constexpr float kListShareOfHeight = 0.23f;
constexpr float kCaptionWidth = 96;
// Dragging by 100 pixels moves or resizes a label by 0.2 world units.
constexpr float kUnitsPerDraggedPixel = 0.002f;
constexpr float kLeastMessagesHeight = 90;
const ImColor kErrorColor(208, 48, 98);

// The default colour is looked up at each call, so it follows the style in force. The text goes
// through "%s" because a percent sign in a message would otherwise be read as a format.
void Say(const std::string& text, ImVec4 color = ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled)) {
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
}

/// Names the next control, which takes the rest of the line.
void Caption(const char* text) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text);
    ImGui::SameLine(kCaptionWidth);
    // A tiny negative width makes the control reach the right edge. It holds for one item, so the
    // control must follow directly.
    ImGui::SetNextItemWidth(-FLT_MIN);
}

bool WideButton(const char* text, float share = 1) {
    return ImGui::Button(text, {ImGui::GetContentRegionAvail().x * share, 0});
}

void ComposeLabel(ViewEditor& editor) {
    WorldLabel* label = editor.SelectedLabel();
    if (!label)
        return Say("Drag a number to move it, and its corner to resize it. Drag elsewhere to pan; the wheel zooms.");

    const bool isInItsRegion = editor.IsSelectedLabelInItsRegion();
    const std::string place = LabelPlace(label->text(), *editor.selection(), isInItsRegion);
    if (isInItsRegion) {
        Say(place);
    } else {
        Say(place, kErrorColor);
    }
    Vec2 position = label->object().position();
    Caption("Place");
    // DragFloat2 writes two floats from the address of x, which relies on y lying right behind it
    // in Vec2. The position is a copy, so the label moves when the control reports a change.
    if (ImGui::DragFloat2("##Place", &position.x, kUnitsPerDraggedPixel)) label->object().SetLocalXY(position);
    float size = label->size().x;
    Caption("Size");
    if (ImGui::DragFloat("##Size", &size, kUnitsPerDraggedPixel)) editor.ResizeSelectedLabel(size);
}

void ComposeLayer(const char* title, bool isPresent, const Path& file) {
    ImGui::TextUnformatted(title);
    const char* state = isPresent ? "yes" : "none";
    // Right-aligns the word: with the right edge at 326 and a word 30 wide, it starts at 296.
    ImGui::SameLine(ImGui::GetContentRegionMax().x - ImGui::CalcTextSize(state).x);
    ImGui::TextColored(ImGui::GetStyleColorVec4(isPresent ? ImGuiCol_Text : ImGuiCol_TextDisabled), "%s", state);
    // The hover test refers to the last item, so the tooltip belongs to the state word and not to
    // the title.
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", file.filename().c_str());
}

}  // namespace

// The choice starts as a copy of the session's catalogue, so editing it leaves the session's own
// alone.
AuthorPanels::AuthorPanels(Window& window, AuthoringSession& session, MessageLog& messages)
    : ImGuiPanel(window, kWidth),
      _session(session),
      _messages(messages),
      _pictures(PictureFiles::List(session.contentFolder)),
      _format(session.catalogue->itemsDataType),
      _useAutoNaming(session.catalogue->useAutoNaming),
      _file(session.catalogue->pathToItemsFile),
      _folder(session.catalogue->pathToItemsFolder) {}

void AuthorPanels::Compose() {
    // In a low window the messages are out of sight, and a failed save must not be.
    const auto messages = _messages.Latest();
    // The messages come newest first, so this finds the latest error. It is not repeated here
    // while the session is in its Failed state.
    const auto error = std::ranges::find_if(messages, &MessageLog::Message::isError);
    if (error != messages.end() && _session.state() != AuthoringSession::State::Failed) Say(error->text, kErrorColor);

    if (Section("Pictures")) ComposePictures();
    // Asked for after the pictures section, whose buttons can open or close a picture within this
    // very frame.
    if (PreprocessingManager* manager = _session.manager()) {
        if (Section("View and label")) ComposeView(*manager);
        if (Section("Back and layers")) ComposeLayers(*manager);
    }
    if (Section("Catalogue", false)) ComposeCatalogue();
    if (Section("Messages")) ComposeMessages();
}

void AuthorPanels::Open(const PictureFiles& files) {
    // Clearing comes first, so that what opening the picture logs is still there to be shown
    // afterwards.
    _messages.Clear();
    _session.Open(files);
}

void AuthorPanels::ComposePictures() {
    // Listing again replaces the vector, so it must happen here and not while ComposePictureList
    // walks through it.
    if (ImGui::GetTime() > _listedAt + kSecondsBetweenListings) {
        _listedAt = ImGui::GetTime();
        _pictures = PictureFiles::List(_session.contentFolder);
    }
    ImGui::SetNextItemWidth(-FLT_MIN);
    ImGui::InputTextWithHint("##Filter", "Search", &_filter);
    ImGui::BeginChild("List", {0, ImGui::GetIO().DisplaySize.y * kListShareOfHeight}, false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding);
    ComposePictureList();
    ImGui::EndChild();

    // Without a picture both buttons are disabled and cannot be pressed, which is what makes
    // dereferencing the picture below valid.
    ImGui::BeginDisabled(!_session.picture());
    if (WideButton("Import again", 0.5f)) Open(*_session.picture());
    ImGui::SameLine();
    if (WideButton("Save and close")) _session.Close();
    ImGui::EndDisabled();
    if (const PreprocessingManager* manager = _session.manager()) {
        Say(PictureSummary(manager->Data->activeLayersCount(), manager->Data->GetUniqueColorsCount()));
    }
}

void AuthorPanels::ComposePictureList() {
    std::string collection;
    for (const PictureFiles& files : _pictures) {
        // Collection and name are searched as one lowercase text: "animals ca" finds the picture
        // Cat in the collection 10 Animals.
        if (!Contains(ToLower(files.collection() + " " + files.name()), ToLower(_filter))) continue;
        // The exchange remembers this picture's collection and yields the previous one, so a
        // heading appears where the collection changes. Pictures of one collection must be
        // neighbours in the listing to share a heading.
        if (std::exchange(collection, files.collection()) != files.collection()) Say(collection);

        const bool isChosen = _session.picture() == files;
        // The drawing's path keeps equally named pictures in different collections apart for
        // ImGui, which would otherwise derive the same ID from both.
        ImGui::PushID(files.drawing.c_str());
        ImGui::Indent();
        // Clicking the picture that is already open does nothing; importing it anew is left to its
        // own button.
        if (ImGui::Selectable(files.name().c_str(), isChosen) && !isChosen) {
            // A picture that was just clicked is in view already, so the list must not jump to it.
            _hasScrolledToPicture = true;
            Open(files);
        }
        // Scrolls once to a picture that was opened by other means than this list. The flag is
        // touched when the chosen row is reached, so a row hidden by the filter leaves the scroll
        // pending.
        if (isChosen && !std::exchange(_hasScrolledToPicture, true)) ImGui::SetScrollHereY();
        ImGui::Unindent();
        ImGui::PopID();
    }
    // Still empty when no row passed the filter, since each shown row stores its collection.
    if (collection.empty())
        Say(_pictures.empty() ? "No SVG in a folder such as pictures/10 Animals." : "No picture matches.");
}

void AuthorPanels::ComposeView(PreprocessingManager& manager) {
    // The editor must sit on the manager's own object, as the result is dereferenced unchecked.
    ViewEditor& editor = *manager.object().Get<ViewEditor>();
    float zoom = editor.Zoom();
    Caption("Zoom");
    // Replaces the full width that Caption has just set. With an item spacing of 8 this is -56,
    // which leaves 48 units for the Fit button and 8 for the gap.
    ImGui::SetNextItemWidth(-kCaptionWidth / 2 - ImGui::GetStyle().ItemSpacing.x);
    if (ImGui::SliderFloat("##Zoom", &zoom, 1, ViewEditor::kLargestZoom, "%.1f", ImGuiSliderFlags_Logarithmic))
        editor.SetZoom(zoom);
    ImGui::SameLine();
    if (WideButton("Fit")) editor.ShowWholePicture();
    ComposeLabel(editor);
}

void AuthorPanels::ComposeLayers(PreprocessingManager& manager) {
    PreprocessingSurroundManager& surround = *manager.surroundManager;
    Color color = surround.PickedBackColor();
    Caption("Color");
    // ColorEdit3 writes three floats starting at r, and the back changes when an edit is reported.
    if (ImGui::ColorEdit3("##BackColor", &color.r, ImGuiColorEditFlags_DisplayHex | ImGuiColorEditFlags_NoOptions)) {
        surround.PickBackColor(color.ToColor32());
    }
    // Relies on the session having a picture whenever it has a manager, since Compose checks the
    // manager alone.
    const PictureFiles& files = *_session.picture();
    ComposeLayer("Vector back, in place of the color", surround.HasBackPicture(), files.back());
    ComposeLayer("Raster back", surround.HasRasterBack(), files.rasterBack());
    ComposeLayer("Raster front", surround.HasRasterFront(), files.rasterFront());
    ComposeLayer("Saved preview", Files::Exists(files.preview()), files.preview());
}

void AuthorPanels::ComposeCatalogue() {
    if (ImGui::RadioButton("XML, for the game", _format == ItemsDataType::Categories))
        _format = ItemsDataType::Categories;
    ImGui::SameLine();
    if (ImGui::RadioButton("JSON", _format == ItemsDataType::Collections)) _format = ItemsDataType::Collections;
    ImGui::Checkbox("Name the file automatically", &_useAutoNaming);
    // The two paths are kept apart, so switching the naming back and forth loses neither text.
    std::string& path = _useAutoNaming ? _folder : _file;
    Caption(_useAutoNaming ? "Folder" : "File");
    ImGui::InputTextWithHint("##Path", _useAutoNaming ? "" : "without its ending", &path);

    ImGui::BeginDisabled(path.empty());
    if (WideButton("Use this catalogue")) _session.ChooseCatalogue(_format, _useAutoNaming, path);
    ImGui::EndDisabled();
    // Names the path from the session's catalogue, not from a choice that has yet to be applied.
    if (_session.manager()) Say("Closing writes to " + _session.catalogue->PathToItemsWithExtension().string());
}

void AuthorPanels::ComposeMessages() {
    // Fills what is left of the panel but keeps at least 90 units: with 40 left the log still gets
    // 90, and the panel scrolls.
    ImGui::BeginChild("Log", {0, std::max(ImGui::GetContentRegionAvail().y, kLeastMessagesHeight)}, false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding);
    const auto messages = _messages.Latest();
    if (messages.empty()) Say("Nothing to report.");
    for (const auto& [isError, text] : messages)
        Say(text, isError ? kErrorColor.Value : ImGui::GetStyleColorVec4(ImGuiCol_Text));
    ImGui::EndChild();
}

}  // namespace Tessarune::Preparation
