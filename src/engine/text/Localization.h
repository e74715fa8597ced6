#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace Tessarune {

/// The texts of one language, with English behind them. A table in assets/locales/ has one "Term = Text" a line,
/// "#" before a comment and "\n" for a line break.
class Localization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::array<std::string_view, 4> kLanguages{"en", "ru", "es", "pt"};

    /// Any two-letter code will do; one without a table reads as English.
    explicit Localization(std::string language);

    /// The language of the user's environment, such as "pt".
    static std::string SystemLanguage();
    static Table LoadTable(std::string_view language);

    const std::string& language() const { return _language; }

    /// An unknown term is logged and stands for itself.
    std::string Translate(std::string_view term) const;

private:
    std::string _language;
    Table _texts;
};

const Localization& GetLocalization();

inline std::string Translate(std::string_view term) {
    return GetLocalization().Translate(term);
}

}  // namespace Tessarune
