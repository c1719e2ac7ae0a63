// Switches the maker's sign on: the letters stutter to life from left to right, then a light chases round the bulbs.
precision highp float;

varying vec2 v_texCoord;
varying vec4 v_color;

uniform sampler2D u_texture; // the sign, fully lit
uniform sampler2D scaleMap;  // red: when a spot lights up; green: a bulb's turn in the chase; blue: 1 on the bulbs
uniform float time;

const float FIRST_LIGHT = 0.3; // seconds
const float LAST_LIGHT = 1.3;
const float STUTTER = 0.2;
const float CHASES_PER_SECOND = 1.6;
const vec3 UNLIT = vec3(0.27, 0.13, 0.3);
const float TURN = 6.2831853;

void main()
{
    vec4 lit = texture2D(u_texture, v_texCoord);
    vec3 map = texture2D(scaleMap, v_texCoord).rgb;

    float age = time - mix(FIRST_LIGHT, LAST_LIGHT, map.r);
    float stutter = 0.65 + 0.35 * cos(age / STUTTER * 1.5 * TURN);
    float power = step(0.0, age) * mix(stutter, 1.0, step(STUTTER, age));
    float chase = 0.62 + 0.38 * cos((time * CHASES_PER_SECOND - map.g) * TURN);
    power *= mix(1.0, chase, map.b);

    vec3 dark = min(lit.rgb, UNLIT * lit.a);
    gl_FragColor = vec4(mix(dark, lit.rgb, power), lit.a) * v_color;
}
