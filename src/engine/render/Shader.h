#pragma once
// Shader: a way of drawing a graphic, found by name. Built in are the UI's clip shaders: "UIClip/HoleShader"
// (the graphic's colour but for up to four holes), "UIClip/Circle" and "UIClip/Square" (but for a circle or
// a rectangle around a centre) and "UIClip/Highlight" (but for a highlighted shape, kept inside an edge
// rectangle when asked).
#include <string>
#include <string_view>

namespace Engine {

class Graphic;
class Material;
class RenderContext;
struct Rect;

class Shader {
public:
    // Draws the graphic's rectangle (its local units) with the material's parameters.
    using DrawFunction = void (*)(RenderContext& context, const Graphic& graphic, const Rect& rect,
                                  const Material& material);

    Shader(std::string name, DrawFunction draw) : m_Name(std::move(name)), m_Draw(draw) {}

    // The shader of that name (exact); null when there is none.
    static const Shader* Find(std::string_view name);

    const std::string& name() const { return m_Name; }
    void Draw(RenderContext& context, const Graphic& graphic, const Rect& rect,
              const Material& material) const {
        m_Draw(context, graphic, rect, material);
    }

private:
    std::string m_Name;
    DrawFunction m_Draw;
};

} // namespace Engine
