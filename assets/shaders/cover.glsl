// The cover of a region that is still to be coloured by its number: white, or tinted and chequered while highlighted.
// The region's box is centred in the unit square of uv, its longer side spanning it.

#define HIGHLIGHTED ((VARIANT & 1) != 0)
#define DISSOLVING ((VARIANT & 2) != 0)

#ifdef VERTEX
#define PASSED out
#else
#define PASSED in
#endif

#if HIGHLIGHTED
PASSED vec2 vCheck;
flat PASSED vec3 vLight;
flat PASSED vec3 vDark;
#endif

#if DISSOLVING
PASSED vec2 vFromTap;
// How far the hole reaches, and the width of its soft edge.
flat PASSED vec2 vHole;
#endif

#ifdef VERTEX
const float kChecksPerUnit = 9.0;
// Pale enough for a grey number to be read on any tint.
const float kTint = 0.42;
const float kPatternTint = 0.22;
const float kOpeningEdge = 0.08;
const float kClosingEdge = 0.02;

void shade(vec2 uv) {
#if HIGHLIGHTED
    vCheck = uv * _PatternScale * kChecksPerUnit;
    vLight = mix(vec3(1.0), _Color.rgb, _Highlight * kTint);
    vDark = mix(vec3(1.0), _Color.rgb, _Highlight * (kTint + kPatternTint * _PatternAlpha));
#endif

#if DISSOLVING
    // The square's diagonal is 1, so that a dissolve from any tap ends with the whole region open.
    vFromTap = (uv - _TapPosition) / sqrt(2.0);
    vHole = vec2(_DissolveAmount, mix(kOpeningEdge, kClosingEdge, _ReverseStep));
#endif
}
#endif

#ifdef FRAGMENT
void main() {
#if HIGHLIGHTED
    vec2 wave = abs(fract(vCheck * 0.5) - 0.5) - 0.25;
    vec2 side = clamp(wave * 4.0 / fwidth(vCheck), -1.0, 1.0);
    outColor = vec4(mix(vLight, vDark, 0.5 + 0.5 * side.x * side.y), 1.0);
#else
    outColor = vec4(1.0);
#endif

#if DISSOLVING
    outColor *= smoothstep(vHole.x * (1.0 - vHole.y), vHole.x, length(vFromTap));
#endif
}
#endif
