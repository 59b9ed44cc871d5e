/*
 * Answers what min, preferred or flexible size an object wants on an axis. The public getters go
 * through Property, which asks BuiltIn for each component's opinion and keeps the one with the
 * highest priority. TakesPart and LayoutChildren decide which children a group measures and
 * places.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/LayoutInterfaces.h"

#include <algorithm>

namespace Engine::LayoutUtility {

namespace {

enum class Size { Min, Preferred, Flexible };

// A negative value means no opinion.
struct Opinion {
    float value;
    int priority;
};

// Texts and images speak for their content at priority 0.
bool BuiltIn(Component* component, Size size, int axis, Opinion& out) {
    if (!component->alive()) return false;
    if (auto* text = dynamic_cast<Text*>(component)) {
        if (!text->enabled()) return false;
        // Text may shrink to nothing and claims no spare room; only its preferred size reflects
        // the content.
        if (size == Size::Min)
            out = {0.0f, 0};
        else if (size == Size::Flexible)
            out = {-1.0f, 0};
        else
            out = {axis == 0 ? text->preferredWidth() : text->preferredHeight(), 0};
        return true;
    }
    if (auto* image = dynamic_cast<Image*>(component)) {
        if (!image->enabled()) return false;
        if (size == Size::Min)
            out = {0.0f, 0};
        else if (size == Size::Flexible)
            out = {-1.0f, 0};
        else {
            // Only simple and filled images ask for their sprite's size. Other types, or an image
            // without a sprite, prefer 0, which still counts as an opinion.
            const bool native = image->sprite() && (image->type() == Image::Type::Simple ||
                                                    image->type() == Image::Type::Filled);
            out = {native ? (axis == 0 ? image->sprite()->nativeSize().x : image->sprite()->nativeSize().y)
                          : 0.0f,
                   0};
        }
        return true;
    }
    // Reached only by components that are neither Text nor Image, because both branches above
    // return.
    if (auto* element = dynamic_cast<ILayoutElement*>(component)) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->enabled())
            return false;
        float v = -1.0f;
        switch (size) {
        case Size::Min:
            v = axis == 0 ? element->minWidth() : element->minHeight();
            break;
        case Size::Preferred:
            v = axis == 0 ? element->preferredWidth() : element->preferredHeight();
            break;
        case Size::Flexible:
            v = axis == 0 ? element->flexibleWidth() : element->flexibleHeight();
            break;
        }
        out = {v, element->layoutPriority()};
        return true;
    }
    return false;
}

// A higher priority replaces the result even with a smaller value, while equal priorities keep the
// larger one. Values 30 and 50 at priority 0 give 50; adding 20 at priority 1 gives 20.
float Property(const RectTransform* rect, Size size, int axis, float fallback) {
    if (!rect || !rect->gameObject()) return fallback;
    float best = fallback;
    // Starting at -1 lets any opinion of priority 0 replace the fallback, and leaves priorities
    // below -1 without effect.
    int bestPriority = -1;
    for (Component* component : rect->gameObject()->GetAllComponents()) {
        Opinion opinion{};
        // Skipping negative values before comparing priorities lets a high-priority element set
        // one size and leave the others to lower ones.
        if (!BuiltIn(component, size, axis, opinion) || opinion.value < 0.0f) continue;
        if (opinion.priority > bestPriority) {
            best = opinion.value;
            bestPriority = opinion.priority;
        } else if (opinion.priority == bestPriority) {
            best = std::max(best, opinion.value);
        }
    }
    return best;
}

} // namespace

float GetMinSize(const RectTransform* rect, int axis) {
    return Property(rect, Size::Min, axis, 0.0f);
}

float GetPreferredSize(const RectTransform* rect, int axis) {
    // The two sizes may come from different components, so a min of 80 beside a preferred 50 gives
    // 80.
    return std::max(GetMinSize(rect, axis), Property(rect, Size::Preferred, axis, 0.0f));
}

float GetFlexibleSize(const RectTransform* rect, int axis) {
    return Property(rect, Size::Flexible, axis, 0.0f);
}

bool TakesPart(const RectTransform* rect) {
    if (!rect || !rect->gameObject() || !rect->gameObject()->activeInHierarchy()) return false;
    // One enabled ignorer that says yes is enough to take the object out; a disabled one has no
    // say.
    for (Component* component : rect->gameObject()->GetAllComponents()) {
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component);
        if (!ignorer) continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->enabled())
            continue;
        if (ignorer->ignoreLayout()) return false;
    }
    return true;
}

std::vector<RectTransform*> LayoutChildren(const RectTransform* rect) {
    std::vector<RectTransform*> out;
    if (!rect) return out;
    for (int i = 0; i < rect->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(rect->GetChild(i));
        // A child without a RectTransform becomes null in the cast, and TakesPart rejects null.
        if (TakesPart(child)) out.push_back(child);
    }
    return out;
}

} // namespace Engine::LayoutUtility
