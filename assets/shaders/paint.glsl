// Boxes and text. Distances are target pixels.
// VARIANT 0: colour only. 1: shaped, times the glyph atlas. 2: shaped, times an image.

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aUvAndLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aClip;
layout(location = 5) in vec2 aRingAndClipRadius;
uniform vec2 uTargetSize;
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec4 vColor;
#if VARIANT != 0
VARYING vec4 vUvAndLocal;
flat VARYING vec4 vShape;  // half width, half height, corner radius, 1 / softness
flat VARYING vec4 vClip;   // centre, half size
flat VARYING vec2 vRingAndClipRadius;
#endif

#ifdef VERTEX
void main() {
    // Upside down, so that a target's top row comes first as in every other texture.
    gl_Position = vec4(vec2(2.0, -2.0) * aPosition / uTargetSize + vec2(-1.0, 1.0), 0.0, 1.0);
    vColor = aColor;
#if VARIANT != 0
    vUvAndLocal = aUvAndLocal;
    vShape = aShape;
    vClip = vec4(aClip.x, uTargetSize.y - aClip.y, aClip.zw);
    vRingAndClipRadius = aRingAndClipRadius;
#endif
}
#endif

#ifdef FRAGMENT
float distanceToBox(vec2 point, vec2 halfSize, float radius) {
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

void main() {
#if VARIANT == 0
    outColor = vColor;
#else
    float outside = distanceToBox(vUvAndLocal.zw, vShape.xy, vShape.z);
    outside = max(outside, -outside - vRingAndClipRadius.x);
    float coverage = smoothstep(0.0, 1.0, 0.5 - outside * vShape.w);
    coverage *= clamp(0.5 - distanceToBox(gl_FragCoord.xy - vClip.xy, vClip.zw, vRingAndClipRadius.y), 0.0, 1.0);
#if VARIANT == 1
    outColor = vColor * (coverage * textureLod(uTexture, vUvAndLocal.xy, 0.0).r);
#else
    // The bias keeps fine line art crisp where a smaller mipmap would smear it.
    outColor = vColor * coverage * texture(uTexture, vUvAndLocal.xy, -0.4);
#endif
#endif
}
#endif
