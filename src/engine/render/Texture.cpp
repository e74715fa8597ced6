#include "engine/render/Texture.h"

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
    if (pixels) glGenerateMipmap(GL_TEXTURE_2D);
    Gl::SetSampling(pixels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR,
                    _wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    _image = {};
    return _glName;
}

}  // namespace Tessarune
