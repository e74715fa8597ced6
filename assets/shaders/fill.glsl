// One region's fill. The region's box is centred in the unit square of uv, its longer side spanning it.

#define GRADIENT ((VARIANT & 1) != 0)
#define TEXTURE ((VARIANT & 2) != 0)
#define SPREADING ((VARIANT & 4) != 0)

#ifdef VERTEX
#define PASSED out
#else
#define PASSED in
#endif

#if TEXTURE
PASSED vec2 vTile;
#elif GRADIENT
PASSED vec3 vColor;
#else
flat PASSED vec3 vColor;
#endif

#if SPREADING
// From the tap, in units of the way to the furthest corner of the region's box.
PASSED vec2 vFromTap;
// The dissolve amount, and a phase that gives every tap a front of its own.
flat PASSED vec2 vFront;
#endif

#ifdef VERTEX
const float kTilesAcrossPicture = 6.0;

void shade(vec2 uv) {
#if TEXTURE
    vTile = (uv - 0.5) * vec2(1.0, -1.0) * _TextureScale * kTilesAcrossPicture + 0.5;
#elif GRADIENT
    // From the region's upper left end to its lower right one, so that any shape shows both colours.
    vec4 region = _RegionShape;
    float along = (uv.x - uv.y - region.z) / max(region.w - region.z, 1e-6);
    vColor = mix(_GradientColor1.rgb, _GradientColor2.rgb, along);
#else
    vColor = _GradientColor1.rgb;
#endif

#if SPREADING
    vec2 tap = _TapPosition;
    vFromTap = (uv - tap) / length(abs(tap - 0.5) + 0.5 - _RegionShape.xy);
    vFront = vec2(_DissolveAmount, dot(tap, vec2(37.0, 59.0)));
#endif
}
#endif

#ifdef FRAGMENT
const float kSoftness = 0.16;
const float kWobble = 0.07;

void main() {
#if TEXTURE
    vec3 color = texture(uTexture, vTile).rgb;
#else
    vec3 color = vColor;
#endif

#if SPREADING
    float reach = length(vFromTap);
    vec2 heading = vFromTap / max(reach, 1e-4);
    float wave = sin(heading.x * 4.0 + vFront.y) * sin(heading.y * 5.0 - vFront.y);
    float front = vFront.x * (1.0 + kSoftness + kWobble);
    float cover = 1.0 - smoothstep(front - kSoftness, front, reach * (1.0 + kWobble * wave));
    outColor = vec4(color, 1.0) * cover;
#else
    outColor = vec4(color, 1.0);
#endif
}
#endif
