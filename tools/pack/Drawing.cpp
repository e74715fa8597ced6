/*
 * Turns the SVG text that Cairo wrote into a list of flat-coloured areas on the integer grid.
 * ReadDrawing sets up the canvas and a transform that centres it with y pointing up, then
 * DrawingReader walks the tree from the root. On the way down, transform, clip, opacity and
 * inherited fill gather in a Surroundings. A path or rect adds its fill and then its stroke to the
 * drawing's paints, in document order, so that the bottom comes first. What has no flat colour
 * leaves a warning, while too much depth, time or detail ends in an ImportError.
 */
#include "pack/Drawing.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <unordered_map>

#include "engine/base/Strings.h"
#include "pack/Outline.h"

namespace Tessarune::Pack {
namespace {

using Node = pugi::xml_node;

constexpr double kLongerSide = 10;
// Following a <use> counts as a level too, so this also stops one that leads back to itself.
constexpr int kDeepestNesting = 256;
constexpr std::size_t kMostPoints = 3'000'000;
// Paint this faint does not show, and would only cut regions apart.
constexpr float kFaintest = 0.03f;
constexpr Color kPatternColor{0.8f, 0.8f, 0.8f};

/// Cairo writes properties into the style or as attributes, depending on its version.
std::string_view OwnProperty(Node node, const char* name) {
    // A declaration in the style wins over the attribute. The result is a view into the document,
    // and is empty where neither has the property.
    for (const std::string_view declaration : Split(node.attribute("style").value(), ';')) {
        const std::size_t colon = declaration.find(':');
        if (colon != std::string_view::npos && Trim(declaration.substr(0, colon)) == name) {
            return Trim(declaration.substr(colon + 1));
        }
    }
    return node.attribute(name).value();
}

double NumberOr(std::string_view text, double fallback) {
    const std::vector<double> numbers = NumbersIn(text);
    return numbers.empty() ? fallback : numbers.front();
}

// An opacity that is not written counts as 1.
float OpacityOf(std::string_view text) {
    return static_cast<float>(NumberOr(text, 1));
}

/// Reads "rgb(10%,20%,30%)".
Color ColorOf(std::string_view text) {
    std::vector<double> percents = NumbersIn(text);
    // Missing numbers become 0 here, which keeps the three reads below in range.
    percents.resize(3);
    return Color::FromVector({Vec3(percents[0], percents[1], percents[2]) / 100.0f, 1});
}

// Averages the colour along the gradient's length, each stretch between two stops weighing as much
// as it is long. Colours are summed multiplied by their opacity, so a clear stop does not tint the
// result: from opaque red at 0 to clear blue at 1 the sum is (0.5, 0, 0, 0.5), which gives pure
// red at half opacity.
Color AverageOfGradient(Node gradient) {
    Vec4 sum{};
    std::optional<Vec4> previous;
    float reached = 0;
    for (const Node stop : gradient.children("stop")) {
        const Vec4 color =
            ColorOf(OwnProperty(stop, "stop-color")).ToVector() * OpacityOf(OwnProperty(stop, "stop-opacity"));
        // An offset that steps backwards is raised to the one before, so that no stretch weighs
        // less than nothing.
        const float offset = std::clamp(stop.attribute("offset").as_float(), reached, 1.0f);
        sum += (previous.value_or(color) + color) / 2.0f * (offset - reached);
        previous = color;
        reached = offset;
    }
    // The last colour runs on to the end. Without stops the sum stays zero, and the division below
    // is skipped.
    sum += previous.value_or(Vec4()) * (1 - reached);
    return sum.a > 0 ? Color::FromVector({Vec3(sum) / sum.a, sum.a}) : Color(kClear);
}

// The six numbers of an SVG matrix run column by column, as glm's constructor does. With any other
// count the coordinates stay as they are.
Transform TransformOf(Node node) {
    const std::vector<double> m = NumbersIn(node.attribute("transform").value());
    return m.size() == 6 ? Transform(m[0], m[1], 0, m[2], m[3], 0, m[4], m[5], 1) : Transform(1);
}

FillRule RuleOf(std::string_view text) {
    return text == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
}

// Spells a rect as a path, so that later steps know only one kind of shape: x 1, y 2, width 3 and
// height 4 give "M 1 2 L 4 2 L 4 6 L 1 6 Z".
std::string PathOf(Node shape) {
    if (shape.attribute("d")) return shape.attribute("d").value();
    const double x = shape.attribute("x").as_double();
    const double y = shape.attribute("y").as_double();
    return fmt::format("M {0} {1} L {2} {1} L {2} {3} L {0} {3} Z", x, y, x + shape.attribute("width").as_double(),
                       y + shape.attribute("height").as_double());
}

Pen PenOf(Node shape) {
    using namespace ClipperLib;
    const std::string_view join = OwnProperty(shape, "stroke-linejoin");
    const std::string_view cap = OwnProperty(shape, "stroke-linecap");
    // Clipper has no bevel join. Its square one also cuts the corner off, so it takes that place.
    return {.width = NumberOr(OwnProperty(shape, "stroke-width"), 1),
            .join = join == "round" ? jtRound : (join == "bevel" ? jtSquare : jtMiter),
            .cap = cap == "round" ? etOpenRound : (cap == "square" ? etOpenSquare : etOpenButt),
            .miterLimit = NumberOr(OwnProperty(shape, "stroke-miterlimit"), Pen().miterLimit),
            .dashes = NumbersIn(OwnProperty(shape, "stroke-dasharray")),
            .dashOffset = NumberOr(OwnProperty(shape, "stroke-dashoffset"), 0)};
}

/// What an element takes over from those around it.
struct Surroundings {
    // From the element's own coordinates to the grid.
    Transform transform;
    const Area* clip = nullptr;
    float opacity = 1;
    /// Letters are bare outlines that get their fill from a group.
    Node filledBy;
    int depth = 0;
};

// Holds references and views only: the drawing, the deadline and the parsed document must outlive
// it.
class DrawingReader {
public:
    DrawingReader(Drawing& drawing, const Deadline& deadline) : _drawing(drawing), _deadline(deadline) {}

    void Read(Node root, const Transform& transform) {
        // All ids are gathered before the walk, because a reference may point further down.
        // Returning false keeps the search going to the end; of two equal ids the first one stays.
        root.find_node([this](Node node) {
            if (node.attribute("id")) _nodesById.emplace(node.attribute("id").value(), node);
            return false;
        });
        // The paper is the outermost clip, so no paint reaches beyond the canvas.
        Visit(root, {transform, &_drawing.paper});
    }

private:
    /// Follows "#id" or "url(#id)".
    Node Find(std::string_view reference) const {
        // "url(#a1)" is cut to "a1)" and then, at the bracket, to "a1". An unknown id gives an
        // empty node, which callers test for or can visit without effect.
        if (!Contains(reference, "#")) return {};
        reference.remove_prefix(reference.find('#') + 1);
        const auto found = _nodesById.find(reference.substr(0, reference.find(')')));
        return found == _nodesById.end() ? Node() : found->second;
    }

    // `around` is a copy: what an element changes in it reaches its children but not its siblings.
    void Visit(Node node, Surroundings around) {
        _deadline.Check();
        if (++around.depth > kDeepestNesting) throw ImportError("its groups are nested too deeply");
        around.transform *= TransformOf(node);
        if (!OwnProperty(node, "fill").empty()) around.filledBy = node;

        // The drawing's own masks are off, so this is how Cairo spells a group's opacity.
        if (const Node mask = Find(node.attribute("mask").value())) {
            // The first part of the mask that states a fill-opacity supplies the group's. Nested
            // groups multiply, so 0.5 inside 0.5 leaves 0.25.
            const Node veil = mask.find_node([](Node part) { return !OwnProperty(part, "fill-opacity").empty(); });
            around.opacity *= OpacityOf(OwnProperty(veil, "fill-opacity"));
        }

        // Declared out here because around.clip may point to it until the children have been
        // visited.
        Area clip;
        if (const Node shape = Find(node.attribute("clip-path").value()).first_child()) {
            const bool isEvenOdd = RuleOf(OwnProperty(node, "clip-rule")) == FillRule::EvenOdd;
            // Cutting with the outer clip means that a nested clip can only narrow it. The shape
            // takes the transform of the element that refers to it, so this has to follow the
            // multiplication above.
            clip = Intersect(FillContours(PathOf(shape), around.transform), *around.clip,
                             isEvenOdd ? FillRule::EvenOdd : RuleOf(OwnProperty(shape, "clip-rule")));
            around.clip = &clip;
        }

        // Other elements, such as <defs>, are not entered; what they hold is drawn only where a
        // <use> leads to it.
        const std::string_view name = node.name();
        if (name == "path" || name == "rect") {
            AddShape(node, around);
        } else if (name == "use") {
            // Multiplied from the right, so the shift is measured in the element's own
            // coordinates.
            around.transform *=
                Transform(1, 0, 0, 0, 1, 0, node.attribute("x").as_double(), node.attribute("y").as_double(), 1);
            Visit(Find(node.attribute("xlink:href").value()), around);
        } else if (name == "image") {
            _drawing.warnings.emplace("an effect that can only be drawn as a bitmap is left out");
        } else if (name == "svg" || name == "g" || name == "symbol") {
            for (const Node child : node.children()) Visit(child, around);
        }
    }

    void AddShape(Node shape, const Surroundings& around) {
        // The fill comes from the nearest element that names one, the stroke only from the shape
        // itself. The fill goes first because the stroke lies on top of it.
        if (const auto color = PaintColor(around.filledBy, "fill", "fill-opacity", around.opacity)) {
            const Area contours = FillContours(PathOf(shape), around.transform);
            Add({Intersect(Counted(contours), *around.clip, RuleOf(OwnProperty(shape, "fill-rule"))), *color, false});
        }
        if (const auto color = PaintColor(shape, "stroke", "stroke-opacity", around.opacity)) {
            const Area contours = StrokeContours(PathOf(shape), around.transform, PenOf(shape));
            Add({Intersect(Counted(contours), *around.clip), *color, true});
        }
    }

    // Gives nothing for a paint that is absent, "none" or too faint to show. Warnings are a set,
    // so a hundred gradients still yield one line.
    std::optional<Color32> PaintColor(Node node, const char* paintName, const char* opacityName, float opacity) {
        const std::string_view paint = OwnProperty(node, paintName);
        if (paint.empty() || paint == "none") return std::nullopt;

        Color color = kPatternColor;
        if (const Node source = Find(paint); !source) {
            color = ColorOf(paint);
        } else if (source.child("stop")) {
            color = AverageOfGradient(source);
            _drawing.warnings.emplace("a gradient becomes one colour");
        } else {
            _drawing.warnings.emplace("a <pattern> becomes plain grey");
        }
        // Opacities multiply: a shape at 0.2 in a group at 0.1 ends at 0.02, which is below
        // kFaintest, and is dropped.
        color.a *= opacity * OpacityOf(OwnProperty(node, opacityName));
        if (color.a < kFaintest) return std::nullopt;
        return color.ToColor32();
    }

    // Adds to a total for the whole drawing and hands its argument back, so that the limit strikes
    // before the costly intersection starts.
    const Area& Counted(const Area& contours) {
        for (const Contour& contour : contours) _points += contour.size();
        if (_points > kMostPoints) throw ImportError(fmt::format("its outlines have over {} points", kMostPoints));
        return contours;
    }

    // Paint that its clip removes entirely is dropped, so a drawing without paints has nothing
    // visible on its canvas.
    void Add(Paint paint) {
        if (!paint.area.empty()) _drawing.paints.push_back(std::move(paint));
    }

    Drawing& _drawing;
    const Deadline& _deadline;
    std::unordered_map<std::string_view, Node> _nodesById;
    std::size_t _points = 0;
};

}  // namespace

Drawing ReadDrawing(const FlatSvg& svg, const Deadline& deadline) {
    pugi::xml_document document;
    if (!document.load_buffer(svg.text.data(), svg.text.size())) throw ImportError("its flattened form is unreadable");

    // Grid steps for one unit of the text. FlattenSvg lets no side below 1 through, so this does
    // not divide by zero.
    const double scale = Steps(kLongerSide) / std::max(svg.size.x, svg.size.y);
    // Rounded to the grid once, and then used for canvas, paper and transform alike, so that the
    // three agree. A text of 2048 by 1024 reaches 5 units to each side and 2.5 up and down.
    const Point corner(std::llround(svg.size.x * scale / 2), std::llround(svg.size.y * scale / 2));
    const Vec2 halfSize = Vec2(corner.X, corner.Y) / static_cast<float>(kPictureGridStepsPerUnit);
    Drawing drawing{.canvas = Rect::FromCorners(-halfSize, halfSize),
                    .paper = {{{-corner.X, -corner.Y}, {corner.X, -corner.Y}, corner, {-corner.X, corner.Y}}},
                    .warnings = svg.warnings};

    // Maps the text's top left corner (0, 0) to (-corner.X, corner.Y). The negative scale turns
    // SVG's downward y upward.
    const Transform centredWithYUp(scale, 0, 0, 0, -scale, 0, -corner.X, corner.Y, 1);
    DrawingReader(drawing, deadline).Read(document.document_element(), centredWithYUp);
    return drawing;
}

}  // namespace Tessarune::Pack
