#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/image/Png.h"
#include "engine/render/Gl.h"

namespace Tessarune {
namespace {

std::size_t totalBytes = 0;

// Filtering blends neighbours; premultiplied, the colour of a transparent one cannot bleed into an edge.
void Premultiply(Image& image) {
    for (Color32& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
}

/// Each pixel of the next smaller level is the mean of the two by two below it, rounded; an odd last row or column
/// of the larger level is left out, as the smaller level's size leaves it out.
Image HalfSize(const Image& image) {
    Image half(std::max(1, image.width / 2), std::max(1, image.height / 2));
    for (int row = 0; row < half.height; ++row) {
        const int top = std::min(2 * row, image.height - 1);
        const int bottom = std::min(2 * row + 1, image.height - 1);
        for (int column = 0; column < half.width; ++column) {
            const int left = std::min(2 * column, image.width - 1);
            const int right = std::min(2 * column + 1, image.width - 1);
            const std::array<Color32, 4> four{image.At(left, top), image.At(right, top), image.At(left, bottom),
                                              image.At(right, bottom)};
            const auto mean = [&four](std::uint8_t Color32::*channel) {
                int sum = 2;
                for (const Color32& pixel : four) sum += pixel.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.At(column, row) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

/// The software rasteriser makes mipmaps by drawing, and compiles code for that the first time it meets each kind of
/// texture: a stall of over 100 ms in the frame that first shows one. Made here they cost a few milliseconds at most.
void UploadSmallerLevels(const Image& image) {
    Image level = HalfSize(image);
    for (int index = 1;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        if (level.width == 1 && level.height == 1) return;
        level = HalfSize(level);
    }
}

}  // namespace

TexturePtr Texture::FromImage(Image image, std::string name, Wrap wrap) {
    TexturePtr texture(new Texture);
    texture->SetSize(image.width, image.height);
    texture->_image = std::move(image);
    texture->_name = std::move(name);
    texture->_wrap = wrap;
    return texture;
}

TexturePtr Texture::FromPng(std::string_view bytes) {
    auto image = Png::Decode(bytes);
    return image ? FromImage(std::move(*image)) : nullptr;
}

TexturePtr Texture::FromFile(const Path& path) {
    const auto bytes = Files::TryRead(path);
    return bytes ? FromPng(*bytes) : nullptr;
}

TexturePtr Texture::FromAsset(const std::string& relativePath, Wrap wrap) {
    static std::map<std::pair<std::string, Wrap>, std::weak_ptr<Texture>> shared;
    std::weak_ptr<Texture>& slot = shared[{relativePath, wrap}];
    if (TexturePtr texture = slot.lock()) return texture;

    TexturePtr texture = FromImage({}, Path(relativePath).stem(), wrap);
    texture->_assetFile = AssetPath("textures") / relativePath;
    slot = texture;
    return texture;
}

std::size_t Texture::TotalBytes() {
    return totalBytes;
}

Texture::~Texture() {
    SetSize(0, 0);
    ReleaseGlName();
}

void Texture::ReleaseGlName() {
    if (_glName != 0 && _context == Gl::context) glDeleteTextures(1, &_glName);
    _glName = 0;
}

void Texture::SetSize(int width, int height) {
    totalBytes -= sizeof(Color32) * _width * _height;
    _width = width;
    _height = height;
    totalBytes += sizeof(Color32) * _width * _height;
}

void Texture::LoadAssetIfNeeded() {
    if (_assetFile.empty() || !_image.IsEmpty()) return;
    auto image = Png::Decode(Files::TryRead(_assetFile).value_or(""));
    if (!image) Log::Error("Cannot load the texture {}", _assetFile.string());
    _image = image ? std::move(*image) : Image(1, 1, kWhite);
    SetSize(_image.width, _image.height);
}

Vec2 Texture::size() {
    if (_width == 0) LoadAssetIfNeeded();
    return {_width, _height};
}

unsigned Texture::Upload() {
    if (_glName != 0 && _context == Gl::context) return _glName;
    LoadAssetIfNeeded();
    Premultiply(_image);
    _context = Gl::context;
    glGenTextures(1, &_glName);
    glBindTexture(GL_TEXTURE_2D, _glName);

    // A render target's texture has no pixels to start with, and no mipmaps.
    const void* pixels = _image.IsEmpty() ? nullptr : _image.pixels.data();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (pixels) UploadSmallerLevels(_image);
    Gl::SetSampling(pixels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR,
                    _wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    _image = {};
    return _glName;
}

}  // namespace Tessarune
