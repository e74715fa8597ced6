/*
 * Finds the user's language code, reads the table of texts for a language and looks terms up in
 * it. The constructor joins the language's own table with the English one, so that Translate needs
 * a single search.
 */
#include "engine/text/Localization.h"

#include <cstdlib>

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"

namespace Tessarune {

Localization::Localization(std::string language) : _language(std::move(language)), _texts(LoadTable(_language)) {
    // merge moves over only the keys that are still absent, so the language's own texts win over
    // the English ones.
    _texts.merge(LoadTable("en"));
}

std::string Localization::SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        if (locale.empty()) continue;
        // "pt_BR.UTF-8" gives "pt", while "C" is not two letters long and gives "en". The first
        // variable that is not empty decides, even then.
        const std::string_view code = locale.substr(0, locale.find_first_of("_.:@"));
        return code.size() == 2 ? ToLower(code) : "en";
    }
    return "en";
}

Localization::Table Localization::LoadTable(std::string_view language) {
    Table table;
    if (!Files::IsSafeName(language)) return table;
    const std::string text = Files::TryRead(AssetPath(fmt::format("locales/{}.txt", language))).value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        const auto equals = line.find('=');
        if (line.starts_with('#') || equals == std::string_view::npos) continue;
        // The first "=" divides the line, so a text may contain more of them. Of lines with the
        // same term, the first one counts.
        table.emplace(Trim(line.substr(0, equals)), ReplaceAll(Trim(line.substr(equals + 1)), "\\n", "\n"));
    }
    return table;
}

std::string Localization::Translate(std::string_view term) const {
    const auto found = _texts.find(term);
    if (found != _texts.end()) return found->second;
    Log::Warning("No translation for \"{}\"", term);
    return std::string(term);
}

}  // namespace Tessarune
