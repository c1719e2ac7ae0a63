// One direction of a Gaussian blur, washed with a colour. It runs twice, so each pass does half of the washing.
precision highp float;

varying vec2 v_texCoord;
varying vec4 v_color;

uniform sampler2D u_texture;
uniform vec2 dir;
uniform vec2 resolution; // of the screen, in the same pixels as the radius
uniform float radius;
uniform vec4 color;

const int TAPS_PER_SIDE = 12;

// Overlays write in white and in plum on an amber wash; only a deeper amber carries both. The last pass applies it.
const vec3 SHADE = vec3(0.84, 0.72, 0.8);

// What is lighter than the wash may glow through it. What is darker would swallow dark text, and is held back.
const float LIGHT_GAIN = 1.25;
const float DARK_GAIN = 0.55;
const vec3 LUMA = vec3(0.3, 0.59, 0.11);

void main()
{
    vec2 reach = dir * radius / resolution;
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int tap = -TAPS_PER_SIDE; tap <= TAPS_PER_SIDE; ++tap) {
        float along = float(tap) / float(TAPS_PER_SIDE);
        float weight = exp(-3.5 * along * along);
        sum += texture2D(u_texture, v_texCoord + reach * along).rgb * weight;
        total += weight;
    }

    vec3 detail = (sum / total - color.rgb) * (1.0 - color.a);
    float lighter = smoothstep(-0.1, 0.05, dot(detail, LUMA));
    vec3 washed = color.rgb + detail * mix(DARK_GAIN, LIGHT_GAIN, lighter);
    gl_FragColor = vec4(washed * mix(vec3(1.0), SHADE, dir.y), 1.0) * v_color;
}
