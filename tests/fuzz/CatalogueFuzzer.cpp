#include "Fuzzer.h"
#include "core/catalogue/Categories.h"
#include "core/catalogue/XMLOp.h"

/// The input is the tags file, a "|", and the data file.
void Tessarune::Fuzz(std::string_view input) {
    const std::size_t split = input.find('|');
    try {
        const Categories catalogue(XMLOp::Parse<Tags::Tags>(input.substr(0, split)),
                                   XMLOp::Parse<Data::Data>(input.substr(split + 1)));
        for (const auto& item : catalogue.allItems) {
            Require(Files::IsSafeName(item->itemName) && std::isfinite(item->offset));
            Require(catalogue.FindByAddress(fmt::format("{}/{}", item->categoryId, item->itemName)) != nullptr);
            catalogue.GetCollectionName(item->categoryId);
            item->backColor();
        }
    } catch (const CatalogueError&) {
        // Refusing is a sound answer.
    }
}
