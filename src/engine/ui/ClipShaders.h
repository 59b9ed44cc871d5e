#pragma once
// The drawing of the UI clip shaders: each fills the graphic's rectangle with its colour but for what the
// material's parameters cut out of it.
//   "UIClip/HoleShader": "_HoleRect1" to "_HoleRect4" (x min, y min, x max, y max as fractions of the
//     rectangle, 0 its left or bottom edge); a slot of no area is no hole.
//   "UIClip/Circle": "_Center" (x, y in the local units of the graphic's canvas), "_Slider" (radius).
//   "UIClip/Square": "_Center", "_SliderX" and "_SliderY" (half width and half height).
//   "UIClip/Highlight", in viewport units of the screen (0 to 1 from the bottom-left): "_CenterX",
//     "_CenterY", "_Width" and "_Height" (half sizes), "_Shape" (0 none, 1 square, 2 circle, 3 square with
//     round corners of "_Radium"), and with "_CheckEdge" above 0 the shape is kept inside "_Edge" (x min,
//     y min, x max, y max).
namespace Engine {

class Graphic;
class Material;
class RenderContext;
struct Rect;

namespace ClipShaders {

void DrawHoles(RenderContext& context, const Graphic& graphic, const Rect& rect, const Material& material);
void DrawCircle(RenderContext& context, const Graphic& graphic, const Rect& rect, const Material& material);
void DrawSquare(RenderContext& context, const Graphic& graphic, const Rect& rect, const Material& material);
void DrawHighlight(RenderContext& context, const Graphic& graphic, const Rect& rect,
                   const Material& material);

} // namespace ClipShaders
} // namespace Engine
