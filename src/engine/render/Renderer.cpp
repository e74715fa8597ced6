#include "engine/render/Renderer.h"

#include "engine/base/Changes.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiSystem.h"

namespace Tessarune {
namespace {

/// Beside the game in a window of another shape.
constexpr Color32 kMarginColor{36, 31, 62};

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Mesa's llvmpipe sets up the triangles of draw calls on this thread and shades them on threads of its own, from when
/// the calls are handed over. Handed over a few at a time, some are shaded while this thread sets up the next. A tiled
/// graphics card would store and reload its whole target at every hand-over, so only this rasteriser gets them.
bool HandsOverDrawsEarly() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
}

/// A hand-over has a cost of its own, so small calls are handed over together until they have this many triangles.
constexpr std::size_t kTrianglesPerHandOver = 2000;

/// Items with equal keys can share a draw call.
struct BatchKey {
    const Shader* shader = nullptr;
    int variant = 0;
    bool isOpaque = false;
    const Texture* texture = nullptr;

    explicit BatchKey(const DrawList::Item& item) {
        if (!item.mesh) return;
        const ShaderPass& pass = item.mesh->pass();
        shader = &item.mesh->material->shader();
        variant = pass.variant;
        isOpaque = pass.isOpaque;
        texture = pass.usesTexture ? item.mesh->material->texture().get() : nullptr;
    }

    auto operator<=>(const BatchKey&) const = default;
};

/// Copies whole rows of pixels, which the painter counts from the lower edge while GL counts them from the upper.
void CopyRows(RenderTarget& from, const Rect& fromPixels, RenderTarget& to, const Rect& toPixels) {
    const auto rows = [](const RenderTarget& target, const Rect& pixels) {
        return glm::ivec4(RoundToInt(pixels.x), target.height() - RoundToInt(pixels.max().y),
                          RoundToInt(pixels.max().x), target.height() - RoundToInt(pixels.y));
    };
    const glm::ivec4 source = rows(from, fromPixels);
    const glm::ivec4 target = rows(to, toPixels);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.Framebuffer());
    glBlitFramebuffer(source.x, source.y, source.z, source.w, target.x, target.y, target.z, target.w,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// Puts the items in drawing order and gives the batch key of each. While only the camera moves, the order of the last
/// pass still holds; checking that it does costs less than sorting again.
std::vector<BatchKey> SortFarToNear(std::vector<DrawList::Item>& items, std::vector<std::size_t>& lastOrder) {
    using Key = std::tuple<float, int, BatchKey, std::size_t>;
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        keys.emplace_back(-items[i].z, items[i].order, BatchKey(items[i]), i);

    // The index makes every key unique, so a strictly rising sequence is the one order that sorting would give.
    std::vector<Key> order;
    order.reserve(keys.size());
    if (lastOrder.size() == keys.size()) {
        for (const std::size_t i : lastOrder) order.push_back(keys[i]);
    }
    if (order.empty() || std::adjacent_find(order.begin(), order.end(), std::greater_equal<>()) != order.end()) {
        order = std::move(keys);
        std::sort(order.begin(), order.end());
        lastOrder.clear();
        for (const Key& key : order) lastOrder.push_back(std::get<3>(key));
    }

    std::vector<DrawList::Item> sorted;
    sorted.reserve(items.size());
    std::vector<BatchKey> batchKeys;
    batchKeys.reserve(items.size());
    for (const Key& key : order) {
        sorted.push_back(items[std::get<3>(key)]);
        batchKeys.push_back(std::get<2>(key));
    }
    items = std::move(sorted);
    return batchKeys;
}

float WorldZ(const SceneObject& object) {
    return object.localPosition().z + (object.parent() ? WorldZ(*object.parent()) : 0);
}

/// Where the renderables of one pass lie in the world. Siblings, such as the many meshes of a picture, come in runs;
/// their parent's place is worked out once for a run instead of by a walk up the tree for each.
class Placements {
public:
    struct Placement {
        Affine transform;
        float z = 0;
    };

    Placement Of(const SceneObject& object) {
        const SceneObject* parent = object.parent();
        if (!parent) return {object.LocalToWorld(), WorldZ(object)};
        if (parent != _parent) {
            _parent = parent;
            _parentPlacement = {parent->LocalToWorld(), WorldZ(*parent)};
        }
        return {_parentPlacement.transform * object.LocalTransform(), object.localPosition().z + _parentPlacement.z};
    }

private:
    const SceneObject* _parent = nullptr;
    Placement _parentPlacement;
};

template <class T>
void DropEmpty(std::vector<Handle<T>>& handles) {
    std::erase_if(handles, [](const Handle<T>& handle) { return !handle; });
}

}  // namespace

Renderer::Renderer(bool hasGl) {
    ++Gl::context;
    if (!hasGl) return;
    _painter = std::make_unique<Painter>();
    _batcher = std::make_unique<MeshBatcher>();
    _handsOverDrawsEarly = HandsOverDrawsEarly();
}

Renderer::~Renderer() {
    _uiBand.reset();
    _screen.reset();
    _batcher.reset();
    _painter.reset();
    ++Gl::context;
}

void Renderer::SetRenderScale(float scale) {
    Changes::Assign(Changes::world, _renderScale, scale);
}

void Renderer::Register(Camera& camera) {
    DropEmpty(_cameras);
    _cameras.emplace_back(camera);
}

void Renderer::Register(Renderable& renderable) {
    if (_renderables.size() == _renderables.capacity()) DropEmpty(_renderables);
    _renderables.emplace_back(renderable);
}

std::uint64_t Renderer::ScreenVersion() const {
    return Changes::world + Changes::ui;
}

void Renderer::Finish() const {
    if (hasGl()) glFinish();
}

void Renderer::RunFrame() {
    if (drawsEveryFrame) DrawIfChanged();
    onFrameEnd();
}

Rect Renderer::ToWindowPixels(const Rect& screenRect) const {
    return Rect::FromCorners(glm::round(screenRect.min() * _renderScale), glm::round(screenRect.max() * _renderScale));
}

Image Renderer::ReadScreen() {
    if (!hasGl()) return {GetScreen().width, GetScreen().height, kWhite};
    DrawIfChanged();
    return _screen->ReadPixels();
}

void Renderer::DrawIfChanged() {
    if (!hasGl() || (_drawnWorld == Changes::world && _drawnUi == Changes::ui)) return;
    GetUiSystem().UpdateLayout();
    Gl::drawCount = 0;

    const glm::ivec2 size = glm::max(ToWindowPixels(GetScreen().bounds()).size(), 1.0f);
    const bool isNewScreen = !_screen || _screen->width() != size.x || _screen->height() != size.y;
    if (isNewScreen) _screen = std::make_unique<RenderTarget>(size.x, size.y);
    const bool hasUiChanged = _drawnUi != Changes::ui || isNewScreen;
    DrawCameras(_drawnWorld != Changes::world);
    PaintUi(hasUiChanged);

    _drawnWorld = Changes::world;
    _drawnUi = Changes::ui;
    _drawCount = Gl::drawCount;
    ++_framesDrawn;
}

void Renderer::PaintUi(bool hasUiChanged) {
    const glm::ivec2 size(_screen->width(), _screen->height());
    const bool keepsBand = !hasUiChanged && _targetPasses == _targetPassesInBand && _uiBand && !_uiBandPixels.IsEmpty();
    if (keepsBand) CopyRows(*_uiBand, Rect::FromCorners({0, 0}, _uiBandPixels.size()), *_screen, _uiBandPixels);

    _screen->Bind();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _painter->Begin(size.x, size.y);
    _painter->state.transform = Affine::From({0, 0}, Vec2(size) / GetScreen().size());
    if (keepsBand) {
        // The band reaches the lower or the upper edge across the whole width, so the rest is one rectangle.
        const bool isLow = _uiBandPixels.y <= 0;
        _painter->state.scissor = isLow ? Rect::FromCorners({0, _uiBandPixels.max().y}, Vec2(size))
                                        : Rect::FromCorners({0, 0}, {size.x, _uiBandPixels.y});
    }
    GetUiSystem().Paint(*_painter);
    _painter->Flush();
    if (keepsBand) return;

    _uiBandPixels = _painter->opaqueBand();
    _targetPassesInBand = _targetPasses;
    if (_uiBandPixels.IsEmpty()) return;
    const glm::ivec2 bandSize = _uiBandPixels.size();
    if (!_uiBand || _uiBand->width() != bandSize.x || _uiBand->height() != bandSize.y) {
        _uiBand = std::make_unique<RenderTarget>(bandSize.x, bandSize.y);
    }
    CopyRows(*_screen, _uiBandPixels, *_uiBand, Rect::FromCorners({0, 0}, _uiBandPixels.size()));
}

void Renderer::DrawCameras(bool hasWorldChanged) {
    DropEmpty(_cameras);
    _screen->Bind();
    Clear(kWhite);
    for (const Handle<Camera>& camera : _cameras) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->target()) {
            if (hasWorldChanged) RenderCamera(*camera, *camera->target());
            continue;
        }

        const Rect place = ToWindowPixels(camera->PixelRect());
        if (place.IsEmpty()) continue;
        const glm::ivec2 size = place.size();
        RenderTargetPtr& image = camera->_screenImage;
        const bool isNew = !image || image->width() != size.x || image->height() != size.y;
        if (isNew) image = RenderTarget::Create(size.x, size.y);
        if (isNew || hasWorldChanged) RenderCamera(*camera, *image);

        const glm::ivec2 corner(place.x, static_cast<float>(_screen->height()) - place.max().y);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, image->Framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _screen->Framebuffer());
        glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

void Renderer::RenderCamera(const Camera& camera, RenderTarget& target) {
    RenderView(camera, camera.WorldBounds(), target);
}

void Renderer::RenderView(const Camera& camera, const Rect& view, RenderTarget& target) {
    if (!hasGl()) return;
    if (&target != camera._screenImage.get()) ++_targetPasses;
    DrawList list{.pass = ++_passCount, .view = view};
    list.items.reserve(_itemsInLastPass);
    const float nearest = WorldZ(camera.object());
    DropEmpty(_renderables);
    Placements placements;
    for (const Handle<Renderable>& handle : _renderables) {
        Renderable& renderable = *handle;
        if (!renderable.IsActiveAndEnabled() || !(camera.cullingMask() >> renderable.renderLayer() & 1)) continue;
        const Placements::Placement placement = placements.Of(renderable.object());
        if (placement.z >= nearest) renderable.Collect(list, placement.transform, placement.z);
    }
    _itemsInLastPass = list.items.size();
    list.DropHidden();
    const std::vector<BatchKey> keys = SortFarToNear(list.items, _lastDrawOrder);
    _batcher->Prepare(list.items);

    target.BindMultisampled();
    Clear(camera.background());
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _painter->Begin(target.width(), target.height());
    const Vec2 pixelsPerUnit = Vec2(target.width(), target.height()) / list.view.size();
    const Affine worldToPixels = Affine::From(-list.view.min() * pixelsPerUnit, pixelsPerUnit);

    const std::span<const DrawList::Item> items = list.items;
    std::size_t trianglesNotHandedOver = 0;
    for (std::size_t first = 0; first < items.size();) {
        if (items[first].painted) {
            _painter->state.transform = worldToPixels * items[first].transform;
            items[first++].painted->Paint(*_painter);
            continue;
        }
        std::size_t last = first + 1;
        while (last < items.size() && keys[last] == keys[first]) ++last;
        _painter->Flush();
        // Only before another call: after the last, the resolve hands everything over anyway, and an extra hand-over
        // just then costs time.
        if (_handsOverDrawsEarly && trianglesNotHandedOver >= kTrianglesPerHandOver) {
            glFlush();
            trianglesNotHandedOver = 0;
        }
        trianglesNotHandedOver += _batcher->Draw(items.subspan(first, last - first), list.view);
        first = last;
    }
    _painter->Flush();
    target.Resolve();
}

void Renderer::Present(const Rect& area) {
    if (!_screen) return;
    const glm::ivec2 size(_screen->width(), _screen->height());
    const glm::ivec2 corner = glm::ivec2(area.min()) + (glm::ivec2(area.size()) - size) / 2;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (size != glm::ivec2(area.size())) Clear(kMarginColor);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y + size.y, corner.x + size.x, corner.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Tessarune
