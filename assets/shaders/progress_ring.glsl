// A ring in a unit quad that fills clockwise from the top as _SliderValue goes from 0 to 1.

#ifdef VERTEX
out vec2 vPoint;
flat out vec4 vColorAndValue;

void shade(vec2 uv) {
    vPoint = uv * 2.0 - 1.0;
    vColorAndValue = vec4(_Color.rgb, _SliderValue);
}
#endif

#ifdef FRAGMENT
in vec2 vPoint;
flat in vec4 vColorAndValue;

const float kTurn = 6.2831853;
const float kRadius = 0.84;
const float kHalfTrack = 0.13;
const float kHalfArc = 0.075;

void main() {
    float value = vColorAndValue.a;
    float pixel = fwidth(vPoint.x);
    float fromCircle = abs(length(vPoint) - kRadius);

    float sweep = value * kTurn;
    float angle = mod(atan(vPoint.x, vPoint.y), kTurn);
    float fromEnds = min(distance(vPoint, vec2(0.0, kRadius)), distance(vPoint, kRadius * vec2(sin(sweep), cos(sweep))));
    float fromArc = angle <= sweep ? fromCircle : fromEnds;

    float track = clamp((kHalfTrack - fromCircle) / pixel + 0.5, 0.0, 1.0);
    float arc = clamp((kHalfArc - fromArc) / pixel + 0.5, 0.0, 1.0);
    float fadeIn = min(value * 6.0, 1.0);
    outColor = mix(vec4(0.9 * track), vec4(vColorAndValue.rgb, 1.0), arc) * fadeIn;
}
#endif
