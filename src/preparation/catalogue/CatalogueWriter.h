#pragma once

#include "core/progress/Items.h"
#include "engine/storage/Files.h"
#include "preparation/catalogue/LibraryItem.h"

/// Puts an edited entry into the loaded catalogue and rewrites its file. Of a picture that is already listed only the
/// offset, the back colour and the three layer flags change. With no catalogue, or one of the other format, an error is
/// logged and nothing is written. A write that fails throws FileError.
namespace Tessarune::Preparation::CatalogueWriter {

/// Whether the entry differs from the listed one in what is written of it.
bool IsEdited(const Item& listed, const Item& entry);

/// The picture goes to the front of the file. A new one is tagged "all" and with its collection's name.
void SaveAsXml(Items* catalogue, const Struct::Yastrel::LibraryItem& entry, const Path& path);

/// The picture keeps its place; a new one, and a new collection, go last.
void SaveAsJson(Items* catalogue, const Struct::Yastrel::LibraryItem& entry, const Path& path);

}  // namespace Tessarune::Preparation::CatalogueWriter
