#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tessarune {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The nearest integer; halves go to the even one.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// A rectangle by its lower left corner and size; y is up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromCorners(center - size / 2.0f, center + size / 2.0f); }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return !(width > 0 && height > 0); }

    /// The left and bottom edges are inside, the right and top edges outside.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(min(), other.min());
        return FromCorners(low, glm::max(low, glm::min(max(), other.max())));
    }
    Rect Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    bool operator==(const Rect&) const = default;
};

/// A mapping of the plane: where it sends the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine From(Vec2 position, Vec2 scale, float degrees = 0) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const Vec2 turn(std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree));
        return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
    }

    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }

    /// The box around the mapped rectangle.
    Rect Apply(const Rect& rect) const {
        return Rect::FromCenter(Apply(rect.center()), glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height));
    }

    /// A mapping that flattens the plane has no inverse; everything then maps to the origin.
    Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }

    bool operator==(const Affine&) const = default;
};

}  // namespace Tessarune
