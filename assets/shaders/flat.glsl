// One colour over the whole mesh.

#ifdef VERTEX
flat out vec4 vColor;

void shade(vec2 uv) {
    vec4 color = _Color;
    vColor = vec4(color.rgb * color.a, color.a);
}
#endif

#ifdef FRAGMENT
flat in vec4 vColor;

void main() {
    outColor = vColor;
}
#endif
