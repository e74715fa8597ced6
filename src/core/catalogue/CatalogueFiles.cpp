/*
 * Turns a tags file and a data file into one shared Categories, trying the downloaded pair before
 * the built-in one. Both attempts run through the same helper, which turns a std::runtime_error
 * into a log line and a null pointer, so a failed first attempt simply falls through to the
 * second.
 */
#include "core/catalogue/CatalogueFiles.h"

#include "core/catalogue/XMLOp.h"
#include "engine/base/Log.h"

namespace Tessarune {
namespace {

std::shared_ptr<Categories> TryLoad(const CatalogueFiles& files, std::string_view kind) {
    try {
        auto tags = XMLOp::Deserialize<Tags::Tags>(files.tags);
        auto data = XMLOp::Deserialize<Data::Data>(files.data);
        return std::make_shared<Categories>(std::move(tags), std::move(data));
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot load the {} catalogue. {}", kind, error.what());
        return nullptr;
    }
}

}  // namespace

CatalogueFiles CatalogueFiles::BuiltIn(const Path& folder, bool useTestStruct) {
    if (useTestStruct) return {folder / "my_tags_test.xml", folder / "my_data_test.xml"};
    return {folder / "my_tags.xml", folder / "my_data_android.xml"};
}

std::shared_ptr<Categories> LoadCatalogue(const CatalogueFiles& downloaded, const CatalogueFiles& builtIn) {
    const bool hasTags = Files::Exists(downloaded.tags);
    const bool hasData = Files::Exists(downloaded.data);
    if (hasTags || hasData) {
        // Each file is chosen on its own: with only the data downloaded, the built-in tags are
        // paired with the downloaded data.
        const CatalogueFiles stored{hasTags ? downloaded.tags : builtIn.tags, hasData ? downloaded.data : builtIn.data};
        if (auto catalogue = TryLoad(stored, "stored")) return catalogue;
    }
    return TryLoad(builtIn, "built-in");
}

}  // namespace Tessarune
