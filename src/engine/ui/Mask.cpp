/*
 * Clips an object's subtree to its rectangle and leaves holes where cut-outs lie. BeginScope picks
 * between a plain clip and a redraw; in the second case it hides the normal pass, and EndScope
 * walks the subtree through DrawNode. The walk carries a growing list of holes, and
 * DrawOutsideHoles draws each graphic once per visible piece left by Subtract. BeginScope and
 * EndScope must be paired, as the mode and mask rectangle are kept between them.
 */
#include "engine/ui/Mask.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/CutOut.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

CutOut* ActiveCutOut(const GameObject* object) {
    for (CutOut* cut : object->GetComponents<CutOut>())
        if (cut->enabled()) return cut;
    return nullptr;
}

bool Enabled(Component* component) {
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    return !behaviour || behaviour->enabled();
}

} // namespace

// Each hole splits the pieces it touches into at most four that don't overlap, and the next hole
// works on the result. A 10 by 10 area with a hole from 4 to 6 on both axes leaves two 10 by 4
// bands and two 4 by 2 sides: 96 of 100. A hole covering a piece removes it.
std::vector<Rect> Mask::Subtract(const Rect& area, const std::vector<Rect>& holes) {
    std::vector<Rect> pieces;
    if (area.width > 0.0f && area.height > 0.0f) pieces.push_back(area);
    for (const Rect& hole : holes) {
        std::vector<Rect> next;
        for (const Rect& p : pieces) {
            if (!p.Overlaps(hole)) {
                next.push_back(p);
                continue;
            }
            const float x0 = std::max(p.xMin(), hole.xMin()), x1 = std::min(p.xMax(), hole.xMax());
            const float y0 = std::max(p.yMin(), hole.yMin()), y1 = std::min(p.yMax(), hole.yMax());
            // Bands above and below the hole span the piece's width; the sides fill between them.
            if (y0 > p.yMin()) next.push_back(Rect::MinMax(p.xMin(), p.yMin(), p.xMax(), y0));
            if (y1 < p.yMax()) next.push_back(Rect::MinMax(p.xMin(), y1, p.xMax(), p.yMax()));
            if (x0 > p.xMin()) next.push_back(Rect::MinMax(p.xMin(), y0, x0, y1));
            if (x1 < p.xMax()) next.push_back(Rect::MinMax(x1, y0, p.xMax(), y1));
        }
        pieces = std::move(next);
    }
    return pieces;
}

// Takes the bounding box of the projected corners, so a rotated rectangle yields an upright box
// larger than itself.
Rect Mask::FrameRect(const RenderContext& context, const RectTransform* rect) const {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vec3& corner : rect->GetWorldCorners()) {
        const Vec2 f = context.WorldToFrame(corner);
        minX = std::min(minX, f.x);
        minY = std::min(minY, f.y);
        maxX = std::max(maxX, f.x);
        maxY = std::max(maxY, f.y);
    }
    return Rect::MinMax(minX, minY, maxX, maxY);
}

void Mask::BeginScope(RenderContext& context) {
    const RectTransform* rect = gameObject()->rectTransform();
    // Set before the early return, so that EndScope pops no clip when none was pushed.
    m_Mode = Mode::Off;
    if (!rect) return;
    bool cutOuts = false;
    for (CutOut* cut : gameObject()->GetComponentsInChildren<CutOut>(false))
        if (cut->enabled()) cutOuts = true;
    m_MaskRect = FrameRect(context, rect);
    // A hidden mask graphic also needs the redraw, because that pass can leave out the mask's own
    // graphics while still drawing the children.
    if (m_ShowMaskGraphic && !cutOuts) {
        m_Mode = Mode::Clip;
        context.PushClipFrameRect(m_MaskRect);
        return;
    }
    // The renderer's own pass draws nothing; EndScope draws the subtree with the holes.
    m_Mode = Mode::Redraw;
    context.PushClipFrameRect(Rect(-1.0f, -1.0f, 0.0f, 0.0f));
}

void Mask::EndScope(RenderContext& context) {
    const Mode mode = m_Mode;
    m_Mode = Mode::Off;
    if (mode == Mode::Off) return;
    // The empty clip comes off before Redraw pushes the real mask rectangle.
    context.PopClip();
    if (mode == Mode::Redraw) Redraw(context);
}

void Mask::Redraw(RenderContext& context) {
    context.PushClipFrameRect(m_MaskRect);
    std::vector<Rect> holes;
    DrawNode(gameObject(), context, true, holes);
    context.PopClip();
}

void Mask::DrawOutsideHoles(Graphic& graphic, RenderContext& context, const std::vector<Rect>& holes) {
    // Without holes the mask clip pushed by Redraw is enough, and the graphic is drawn once.
    if (holes.empty()) {
        graphic.OnDraw(context);
        return;
    }
    // Clips cover every pixel they touch, so pieces meeting at a fraction of a pixel would both draw the
    // pixels of their seam: hole edges go to whole pixels, where neighbouring pieces meet exactly.
    std::vector<Rect> snapped;
    snapped.reserve(holes.size());
    for (const Rect& hole : holes)
        snapped.push_back(Rect::MinMax(std::round(hole.xMin()), std::round(hole.yMin()),
                                       std::round(hole.xMax()), std::round(hole.yMax())));
    // Rounding can leave a hole with no area; an edge at 10.4 and one at 10.6 become 10 and 11,
    // but 10.1 and 10.4 both become 10.
    for (const Rect& piece : Subtract(m_MaskRect, snapped)) {
        context.PushClipFrameRect(piece);
        graphic.OnDraw(context);
        context.PopClip();
    }
}

// Draws an object's graphics, then its children in order, so a hole affects only what comes after
// it in the walk. Layer canvases below the mask are skipped with their subtrees.
void Mask::DrawNode(GameObject* object, RenderContext& context, bool root, std::vector<Rect>& holes) {
    if (!object->activeInHierarchy()) return;
    if (!root)
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->enabled() && canvas->isLayer())
            return;
    // On the mask's own object the scopes before the mask are still open; those after it closed before the
    // mask's EndScope and are opened again here.
    std::vector<RenderScope*> scopes;
    bool open = !root;
    for (Component* c : object->GetAllComponents()) {
        if (c == this) {
            open = true;
            // The mask doesn't open its own scope again, which would start another redraw from
            // inside this one.
            continue;
        }
        auto* scope = dynamic_cast<RenderScope*>(c);
        if (!open || !scope || !Enabled(c)) continue;
        scope->BeginScope(context);
        scopes.push_back(scope);
    }
    // A cut-out on the mask's own object makes no hole.
    CutOut* cut = root ? nullptr : ActiveCutOut(object);
    for (Graphic* graphic : object->GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        if (root) {
            if (m_ShowMaskGraphic) graphic->OnDraw(context);
        } else if (cut) {
            if (cut->showUnmaskGraphic()) DrawOutsideHoles(*graphic, context, holes);
        } else {
            DrawOutsideHoles(*graphic, context, holes);
        }
    }
    const size_t before = holes.size();
    // Added after the object's own graphics, so a cut-out's visible graphic is not cut by its own
    // hole, only by earlier ones.
    if (cut && object->rectTransform()) holes.push_back(FrameRect(context, object->rectTransform()));
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        DrawNode(t->GetChild(i)->gameObject(), context, false, holes);
    // Shrinking to the old count also drops holes added by descendants. Otherwise they stay and
    // cut later siblings too.
    if (cut && cut->onlyForChildren()) holes.resize(before);
    // Scopes close in reverse order, so that nested clips come off the way they went on.
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it)
        (*it)->EndScope(context);
}

bool Mask::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const {
    // A mask that is off must not block input, so every point passes.
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(gameObject()->rectTransform(), screenPoint,
                                                              eventCamera);
}

} // namespace Engine
