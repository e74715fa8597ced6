/*
 * Offers three jobs as subcommands: turning a drawing into a picture file, printing a picture, and
 * packing a content folder. Parsing the arguments also runs the chosen job, so whatever a job
 * throws passes through RunCommandLine, which sets the exit status. Results go to standard output
 * and import warnings to standard error, so the two can be told apart in a pipe.
 */
#include "CommandLine.h"
#include "engine/picture/PictureFile.h"
#include "pack/ContentBuild.h"
#include "pack/Importer.h"
#include "pack/Inspection.h"

namespace Tessarune::Pack {
namespace {

void PrintLine(std::string_view line) {
    fmt::print("{}\n", line);
    // Flushed at each line, so that progress shows at once even when the output goes to a pipe.
    std::fflush(stdout);
}

void Import(const Path& drawing, const Path& asset) {
    const ImportedPicture imported = ImportSvgFile(drawing);
    // Warnings do not stop the import: the picture is still written.
    for (const std::string& warning : imported.warnings) fmt::print(stderr, "Warning: {}\n", warning);
    Files::Write(asset, EncodePicture(imported.picture));
}

void Inspect(const Path& asset) {
    const std::optional<VectorPicture> picture = DecodePicture(Files::Read(asset));
    if (!picture) throw FileError(fmt::format("Cannot read {}: it is no picture, or is damaged", asset.string()));
    PrintLine(DescribePicture(*picture));
}

void Build(const Path& contentFolder, const Path& outFolder) {
    const BuildSummary summary = BuildContent(contentFolder, outFolder, PrintLine);
    // Unchanged is what is left over: 12 pictures with 3 packed give 9 unchanged.
    PrintLine(fmt::format("{} pictures: {} packed, {} unchanged", summary.pictures, summary.packed,
                          summary.pictures - summary.packed));
}

}  // namespace
}  // namespace Tessarune::Pack

int main(int argumentCount, char** arguments) {
    using namespace Tessarune::Pack;
    CLI::App program("Turns drawings into pictures, and a content folder into files to serve.", "tessarune-pack");
    program.require_subcommand(1);
    // The options of all three subcommands write to these two, which works because exactly one
    // subcommand runs. Parsing fills them before the callback reads them.
    std::string from;
    std::string to;

    CLI::App* const importing = program.add_subcommand("import", "Turn one SVG drawing into a picture");
    importing->add_option("IN.svg", from, "The drawing; a name ending in _back.svg is imported as painted")->required();
    importing->add_option("OUT.asset", to, "The picture file to write")->required();
    importing->callback([&] { Import(from, to); });

    CLI::App* const inspecting = program.add_subcommand("inspect", "Print a picture as JSON");
    inspecting->add_option("X.asset", from, "The picture file")->required();
    inspecting->callback([&] { Inspect(from); });

    CLI::App* const building = program.add_subcommand("build", "Pack a content folder, redoing only what changed");
    building->add_option("CONTENT_DIR", from, "Holds tags.xml, data.xml, pictures/ and promo/")->required();
    building->add_option("OUT_DIR", to, "The folder of static files to write")->required();
    building->callback([&] { Build(from, to); });

    return Tessarune::RunCommandLine(program, argumentCount, arguments);
}
