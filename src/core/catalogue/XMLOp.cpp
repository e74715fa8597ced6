/*
 * Converts between catalogue XML and the structs in both directions, with pugixml as the parser
 * and writer. Reading goes from the root element to its children and then through small typed
 * readers, which supply a default for an absent attribute and throw for a malformed one. Writing
 * mirrors this attribute by attribute, so a new field needs a line on both sides or it is lost
 * when a file is rewritten. Parsed results own copies of their strings and outlive the XML
 * document.
 */
#include "core/catalogue/XMLOp.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/base/Strings.h"

namespace Tessarune::XMLOp {
namespace {

// The returned node is only a handle into the document, so the caller has to keep the document
// alive while using it.
pugi::xml_node LoadRoot(pugi::xml_document& document, std::string_view text, std::string_view rootName) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw CatalogueError(fmt::format("Bad XML at byte {}: {}", result.offset, result.description()));
    const pugi::xml_node root = document.document_element();
    if (root.name() != rootName) throw CatalogueError(fmt::format("The root element is not <{}>", rootName));
    return root;
}

// Being marked as never returning lets the readers end in this call without a return value. The
// defaults they pass are valid, so only an attribute that is present can be refused.
[[noreturn]] void RefuseValue(pugi::xml_attribute attribute) {
    throw CatalogueError(fmt::format("Bad value of the attribute \"{}\"", attribute.name()));
}

bool ReadBool(pugi::xml_attribute attribute) {
    // The default applies when the attribute is absent. The comparison is case-sensitive: "True"
    // is refused.
    const std::string_view text = Trim(attribute.as_string("false"));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    RefuseValue(attribute);
}

int ReadInt(pugi::xml_attribute attribute) {
    const std::optional<int> value = ParseInt(attribute.as_string("0"));
    if (!value) RefuseValue(attribute);
    return *value;
}

float ReadFloat(pugi::xml_attribute attribute) {
    std::string_view text = Trim(attribute.as_string("0"));
    // std::from_chars accepts a minus sign but no plus, so "+0.5" has to lose its sign to be read
    // as 0.5.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text, as in "1.5px", where from_chars stops after 1.5 and
    // reports success. The finite check is needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) RefuseValue(attribute);
    return value;
}

// An unknown name is no error: it is kept as it stands, and TypeName writes it back. Case matters,
// so "ads" becomes Other.
void ReadType(pugi::xml_attribute attribute, Item& item) {
    const std::string_view name = attribute.as_string("Free");
    item.type = name == "Free" ? ItemType::Free : name == "Ads" ? ItemType::Ads : ItemType::Other;
    if (item.type == ItemType::Other) item.otherTypeName = name;
}

const char* TypeName(const Item& item) {
    if (item.type == ItemType::Other) return item.otherTypeName.c_str();
    return item.type == ItemType::Ads ? "Ads" : "Free";
}

std::shared_ptr<XmlItem> ReadPicture(pugi::xml_node node) {
    auto item = std::make_shared<XmlItem>(node.attribute("name").value());
    item->categoryId = ReadInt(node.attribute("category"));
    ReadType(node.attribute("type"), *item);
    item->isOffline = ReadBool(node.attribute("offline"));
    item->offset = ReadFloat(node.attribute("offset"));
    item->backIsImage = ReadBool(node.attribute("back"));
    item->rasterBack = ReadBool(node.attribute("raster_back"));
    item->rasterFront = ReadBool(node.attribute("raster_front"));
    item->backColorStr = node.attribute("color32").value();
    item->isNew = ReadBool(node.attribute("new"));
    item->special = ReadBool(node.attribute("special"));

    const pugi::xml_node tags = node.child("tags");
    // Only a missing element is refused. An empty one is accepted and gives a picture without
    // tags.
    if (!tags) throw CatalogueError(fmt::format("The picture \"{}\" has no tags", item->itemName));
    for (const pugi::xml_node tag : tags.children("tag")) {
        item->tags.push_back({tag.attribute("name").value(), ReadInt(tag.attribute("order"))});
    }
    return item;
}

void WritePicture(pugi::xml_node node, const XmlItem& item) {
    node.append_attribute("name") = item.itemName.c_str();
    node.append_attribute("category") = item.categoryId;
    node.append_attribute("type") = TypeName(item);
    node.append_attribute("offline") = item.isOffline;
    // fmt writes the shortest text that reads back as the same float, so 0.1 stays "0.1" and does
    // not gain digits on each rewrite.
    node.append_attribute("offset") = fmt::format("{}", item.offset).c_str();
    node.append_attribute("back") = item.backIsImage;
    node.append_attribute("raster_back") = item.rasterBack;
    node.append_attribute("raster_front") = item.rasterFront;
    // An empty colour is left out, which reads back as the same empty string.
    if (!item.backColorStr.empty()) node.append_attribute("color32") = item.backColorStr.c_str();
    node.append_attribute("new") = item.isNew;
    node.append_attribute("special") = item.special;

    pugi::xml_node tags = node.append_child("tags");
    for (const Data::Tag& tag : item.tags) {
        pugi::xml_node tagNode = tags.append_child("tag");
        tagNode.append_attribute("name") = tag.name.c_str();
        tagNode.append_attribute("order") = tag.order;
    }
}

void Save(const pugi::xml_document& document, const Path& path) {
    std::ostringstream text;
    // pugixml's own declaration would not name the encoding, so it is turned off below and this
    // one is written in its place.
    text << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    Files::Write(path, text.str());
}

}  // namespace

template <>
Tags::Tags Parse(std::string_view text) {
    pugi::xml_document document;
    Tags::Tags result;
    // These are views into the document's text. The document is declared first and so is destroyed
    // after them.
    std::set<std::string_view> titles;
    for (const pugi::xml_node node : LoadRoot(document, text, "tags").children("tag")) {
        const char* title = node.text().get();
        // Categories finds a tab by its title, so each must be unique. A tag without text has an
        // empty title, and a second such tag is refused as a repeat.
        if (!titles.insert(title).second) throw CatalogueError(fmt::format("The title \"{}\" is repeated", title));
        result.tags.push_back({.en = node.attribute("en").value(),
                               .ru = node.attribute("ru").value(),
                               .es = node.attribute("es").value(),
                               .pt = node.attribute("pt").value(),
                               .categoryId = ReadInt(node.attribute("categoryId")),
                               .main = ReadBool(node.attribute("main")),
                               .title = title});
    }
    return result;
}

template <>
Data::Data Parse(std::string_view text) {
    pugi::xml_document document;
    Data::Data result;
    for (const pugi::xml_node node : LoadRoot(document, text, "data").children("picture")) {
        result.items.push_back(ReadPicture(node));
    }
    return result;
}

void Serialize(const Tags::Tags& tags, const Path& path) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("tags");
    for (const Tags::Tag& tag : tags.tags) {
        pugi::xml_node node = root.append_child("tag");
        node.append_attribute("en") = tag.en.c_str();
        node.append_attribute("ru") = tag.ru.c_str();
        node.append_attribute("es") = tag.es.c_str();
        node.append_attribute("pt") = tag.pt.c_str();
        node.append_attribute("categoryId") = tag.categoryId;
        node.append_attribute("main") = tag.main;
        // The title is the element's text, not an attribute, just as Parse reads it.
        node.text() = tag.title.c_str();
    }
    Save(document, path);
}

void Serialize(const Data::Data& data, const Path& path) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("data");
    // Each pointer is dereferenced without a check, so the list must hold no null.
    for (const auto& item : data.items) WritePicture(root.append_child("picture"), *item);
    Save(document, path);
}

}  // namespace Tessarune::XMLOp
