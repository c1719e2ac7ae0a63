// A stock chart on a dot-matrix display. The texture coordinates count dots from the top left.
// This covers the screen on every frame of the menu, so it stays at three lookups and no branches.
precision highp float;

varying vec2 v_texCoord;
varying vec4 v_color;

uniform sampler2D u_texture;  // one dot
uniform sampler2D graphMap;   // a quote per texel: its price in red, the price before it in green
uniform sampler2D background; // how much the dots glow when they are off
uniform vec2 resolution;      // columns and rows
uniform vec2 inverseSize;
uniform float offset;
uniform vec3 color;

const float QUOTES = 256.0; // the width of graphMap

// Shares of the display's height. Whatever the quotes do, the chart climbs ever faster to the right.
// In the middle it stays under the play button, whose triangle is a hole.
const float BASE = 0.025;
const float CLIMB = 0.2;
const float SWING = 0.14;

// Takes the line to full strength at the chart's brightest, where it has to shine through the main page's ground.
const float FLARE = 1.15;

void main()
{
    vec2 cell = floor(v_texCoord);
    float quote = cell.x + floor(fract(offset) * QUOTES);
    vec2 prices = texture2D(graphMap, vec2((quote + 0.5) / QUOTES, 0.5)).rg;
    vec2 across = (cell.x - vec2(0.0, 1.0)) * inverseSize.x;
    vec2 rows = floor((1.0 - BASE - CLIMB * across * across - SWING * prices) * resolution.y);

    // The line is two dots thick and fills the rows between the two prices, so that steep moves stay joined.
    float below = cell.y - rows.x;
    float line = step(min(rows.x, rows.y + 1.0), cell.y) * step(cell.y, max(rows.x + 1.0, rows.y));
    line *= 1.0 + FLARE * v_color.a;
    float area = step(0.0, below) * max(0.5 - 1.6 * below * inverseSize.y, 0.12);
    float unlit = texture2D(background, v_texCoord * inverseSize).r;

    float light = max(max(line, area), unlit) * texture2D(u_texture, v_texCoord).a;
    gl_FragColor = vec4(color, 1.0) * min(light * v_color.a, 1.0);
}
