/*
 * Binds command-line options to the fields of LaunchFlags, then turns their text into window and
 * engine options. Parsing writes into those fields through references, so the object must outlive
 * the parser, and the converting methods belong after the parse. Sizes and insets stay plain text
 * until then; an empty one means the default is kept, and a malformed one throws.
 */
#include "apps/LaunchFlags.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "engine/base/Strings.h"
#include "engine/text/Localization.h"

namespace Tessarune {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 4096;
constexpr int kLargestInset = 400;

// A variable that is set but empty counts as unset. Without HOME too, the result is .local/share
// under the working directory.
Path DataHome() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share";
}

// A piece that is no number becomes -1, which lies below both callers' least values, so the clamp
// test rejects it. Without a separator front() and back() are the same piece, hence the size test.
// With 'x' and 200 to 4096, "540x1170" gives (540, 1170), while "100x900" clamps to (200, 900),
// differs and throws.
glm::ivec2 ParsePair(std::string_view flag, std::string_view text, char separator, int least, int most) {
    const auto pieces = Split(text, separator);
    const glm::ivec2 pair(ParseInt(pieces.front()).value_or(-1), ParseInt(pieces.back()).value_or(-1));
    if (pieces.size() == 2 && pair == glm::clamp(pair, least, most)) return pair;
    throw std::runtime_error(fmt::format("{} takes two numbers from {} to {} joined by \"{}\", not \"{}\"", flag, least,
                                         most, separator, text));
}

}  // namespace

void LaunchFlags::AddTo(CLI::App& program, std::string_view folderName) {
    // Set before the option is added, because capture_default_str copies the present value into
    // the help text.
    dataFolder = DataHome() / folderName;
    program.add_option("--data-dir", dataFolder, "Where progress and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
}

void LaunchFlags::AddGameFlags(CLI::App& program) {
    // A vector option would otherwise swallow the bare words after it; this way each --config
    // takes one file and repeats append in order.
    program.add_option("--config", configFiles, "JSON merged over the defaults; repeatable")
        ->type_name("FILE")
        ->allow_extra_args(false);
    program
        .add_option("--size", size,
                    "Pixels: 540x1170 is a phone, 600x960 a slim and 768x1024 a wide tablet. Too large for the "
                    "display, it opens smaller in the same shape")
        ->type_name("WxH");
    program.add_option("--safe-area", safeArea, "Pixels to keep clear of controls, as under a notch")
        ->type_name("TOP,BOTTOM");
    program.add_option("--lang", language, "en, ru, es or pt; the default is the system's")->type_name("CODE");
}

WindowOptions LaunchFlags::ForWindow(std::string title) const {
    WindowOptions options{.title = std::move(title)};
    if (!size.empty()) options.size = ParsePair("--size", size, 'x', kSmallestSide, kLargestSide);
    return options;
}

EngineOptions LaunchFlags::ForEngine() const {
    EngineOptions options;
    // Fixed against the working directory now, so a later change of directory cannot move it.
    options.application.dataFolder = std::filesystem::absolute(dataFolder);
    for (const std::string& file : configFiles) options.settings.MergeFile(file);
    if (!safeArea.empty()) {
        const Vec2 insets = ParsePair("--safe-area", safeArea, ',', 0, kLargestInset);
        options.screen.topInset = insets.x;
        options.screen.bottomInset = insets.y;
    }
    options.language = language.empty() ? Localization::SystemLanguage() : language;
    std::random_device entropy;
    // Each draw gives 32 bits: the first becomes the high half, the second the low. The widening
    // must precede the shift, since shifting a 32-bit value by 32 is undefined.
    options.seed = std::uint64_t{entropy()} << 32 | entropy();
    options.draws = true;
    options.playsSound = true;
    return options;
}

}  // namespace Tessarune
