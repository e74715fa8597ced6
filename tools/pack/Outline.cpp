/*
 * Parses path data into lines of points and turns those into closed contours on the grid.
 * FillContours maps and rounds them directly. StrokeContours first cuts the lines into dashes and
 * has Clipper widen them to the pen's width. Places stay in doubles until the last step, so that
 * rounding errors do not add up along a curve or a dash pattern.
 */
#include "pack/Outline.h"

#include <glm/matrix.hpp>

#include <charconv>
#include <numeric>

namespace Tessarune::Pack {
namespace {

using Place = glm::dvec2;

// Far outside any canvas, and still within the range where Clipper's arithmetic is fast.
constexpr double kFarthest = 1 << 28;
constexpr double kMostPiecesInACurve = 512;
// Dashes closer than this run together into a line.
constexpr double kShortestDashPattern = Steps(0.02);
constexpr double kMostDashes = 10'000;

struct Line {
    std::vector<Place> places;
    bool isClosed = false;
};

Place Map(const Transform& transform, Place place) {
    return transform * glm::dvec3(place, 1);
}

// Limits the value before rounding, since llround has no defined result beyond its range. With
// fmin and fmax even NaN turns into a number, namely kFarthest.
Point OnGrid(Place place) {
    const auto snap = [](double value) { return std::llround(std::fmax(-kFarthest, std::fmin(value, kFarthest))); };
    return {snap(place.x), snap(place.y)};
}

Contour OnGrid(const Line& line) {
    Contour contour;
    for (const Place place : line.places) contour.push_back(OnGrid(place));
    return contour;
}

/// Wang's bound gives the number of equal steps that keep a cubic curve within the tolerance.
void AddCurve(std::vector<Place>& places, Place b, Place c, Place d) {
    const Place a = places.back();
    // Zero for evenly spaced points on a straight line, which then gets its end point only. A bend
    // of 12 times the tolerance gives sqrt(0.75 * 12) = 3 pieces.
    const double bend = std::max(glm::length(a - 2.0 * b + c), glm::length(b - 2.0 * c + d));
    const double pieces = std::ceil(std::fmin(std::sqrt(0.75 * bend / kCurveTolerance), kMostPiecesInACurve));
    for (int piece = 1; piece < pieces; ++piece) {
        const double t = piece / pieces;
        const double s = 1 - t;
        places.push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
    // Added as given, not computed, so that the next command starts exactly where this curve ends.
    places.push_back(d);
}

// Points are mapped before curves are split, so that the tolerance is measured in the units of the
// result. An affine map of the control points maps the whole curve.
std::vector<Line> LinesOf(std::string_view path, const Transform& transform) {
    constexpr std::string_view kCommands = "MLCZ";
    std::vector<Line> lines;
    for (std::size_t start = path.find_first_of(kCommands); start != std::string_view::npos;) {
        const std::size_t end = path.find_first_of(kCommands, start + 1);
        const char command = path[start];
        const std::vector<double> numbers = NumbersIn(path.substr(start, end - start));
        start = end;

        const auto place = [&](int index) { return Map(transform, {numbers[2 * index], numbers[2 * index + 1]}); };
        // The count is checked before place() reads by index, here and below; a command with the
        // wrong count is passed over.
        if (command == 'M' && numbers.size() == 2) lines.push_back({{place(0)}});
        // Without a line to extend, anything before the first move is ignored.
        if (lines.empty()) continue;
        if (command == 'L' && numbers.size() == 2) lines.back().places.push_back(place(0));
        if (command == 'C' && numbers.size() == 6) AddCurve(lines.back().places, place(0), place(1), place(2));
        if (command == 'Z') lines.back().isClosed = true;
    }
    // Cairo ends every closed path with a move that draws nothing.
    std::erase_if(lines, [](const Line& line) { return line.places.size() == 1 && !line.isClosed; });
    return lines;
}

/// The drawn parts of a line. `scale` turns the pen's lengths into the line's.
std::vector<Line> DashesOf(const Line& line, const Pen& pen, double scale) {
    std::vector<Place> places = line.places;
    // Repeats the start, so that the closing side is measured and dashed too.
    if (line.isClosed) places.push_back(places.front());
    double length = 0;
    for (std::size_t index = 1; index < places.size(); ++index)
        length += glm::distance(places[index - 1], places[index]);
    const double pattern = std::reduce(pen.dashes.begin(), pen.dashes.end()) * scale;
    // A pen without dashes has a pattern of 0 and returns the line as it is, still closed. So does
    // a pattern too short or too often repeated to be worth drawing.
    if (!(pattern >= kShortestDashPattern && length / pattern <= kMostDashes)) return {line};

    // An odd list is drawn the other way round on its second pass, so the pattern repeats after two.
    double behind = std::fmod(pen.dashOffset * scale, 2 * pattern);
    // fmod keeps the sign, so a negative offset is moved up by one full period.
    if (behind < 0) behind += 2 * pattern;
    std::size_t dash = 0;
    const auto dashLength = [&] { return pen.dashes[dash % pen.dashes.size()] * scale; };
    // Finds the dash at which the line starts; even ones are drawn, odd ones skipped. Dashes of 4
    // and 2 with an offset of 5 start 1 into the gap, so the first dash begins after 1 more.
    for (; behind > dashLength(); ++dash) behind -= dashLength();

    std::vector<Line> drawn;
    if (dash % 2 == 0) drawn.push_back({{places.front()}});
    double left = dashLength() - behind;
    for (std::size_t index = 1; index < places.size(); ++index) {
        Place from = places[index - 1];
        const Place to = places[index];
        // Each round ends one dash or gap within this side. The point where it changes closes the
        // current dash, or opens a new line if a gap ends there.
        while (left < glm::distance(from, to)) {
            from += glm::normalize(to - from) * left;
            if (dash % 2 == 1) drawn.emplace_back();
            drawn.back().places.push_back(from);
            ++dash;
            left = dashLength();
        }
        left -= glm::distance(from, to);
        // A corner inside a dash is kept, so that the dash bends with the line.
        if (dash % 2 == 0) drawn.back().places.push_back(to);
    }
    return drawn;
}

}  // namespace

std::vector<double> NumbersIn(std::string_view text) {
    std::vector<double> numbers;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        double number = 0;
        const auto [after, error] = std::from_chars(next, end, number);
        if (error == std::errc() && std::isfinite(number)) numbers.push_back(number);
        // from_chars stays put where no number starts, so at least one character is skipped to
        // keep the loop moving. "10-5" reads as 10 and -5.
        next = std::max(after, next + 1);
    }
    return numbers;
}

Area FillContours(std::string_view path, const Transform& transform) {
    Area contours;
    for (const Line& line : LinesOf(path, transform)) contours.push_back(OnGrid(line));
    return contours;
}

Area StrokeContours(std::string_view path, const Transform& transform, const Pen& pen) {
    // A transform may squeeze the pen into an ellipse. The line is widened where the pen is round, and squeezed after.
    const double scale = std::sqrt(std::abs(glm::determinant(transform)));
    if (!(scale * pen.width > 0)) return {};
    // The transform's linear part without its overall size. Scaling by 2 across and 8 down gives
    // the scale 4 and a squeeze of 0.5 and 2. A pen of width 1 is then offset by 2, and ends up
    // reaching 1 across and 4 down.
    const Transform squeeze(transform[0] / scale, transform[1] / scale, glm::dvec3(0, 0, 1));

    ClipperLib::ClipperOffset offset(pen.miterLimit, kCurveTolerance);
    // Undoing the squeeze leaves an even scaling of the path, in which the pen is a circle.
    for (const Line& line : LinesOf(path, glm::inverse(squeeze) * transform)) {
        for (const Line& dash : DashesOf(line, pen, scale)) {
            // A closed line is widened on both sides without ends. Dashes are open lines, so they
            // get the pen's cap.
            offset.AddPath(OnGrid(dash), pen.join, dash.isClosed ? ClipperLib::etClosedLine : pen.cap);
        }
    }
    Area contours;
    offset.Execute(contours, std::min(pen.width * scale / 2, kFarthest));
    for (Contour& contour : contours) {
        for (Point& point : contour) point = OnGrid(Map(squeeze, {point.X, point.Y}));
    }
    return contours;
}

}  // namespace Tessarune::Pack
