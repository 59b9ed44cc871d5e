/*
 * Wraps the drawing of a subtree in the group's alpha and answers input queries by walking from an
 * object up through its parents. The queries cache nothing, so a changed flag or parent counts
 * from the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/render/RenderContext.h"

namespace Engine {

namespace {

// Visits the enabled groups from `object` upward until one ignores its parents; stops when visit says so.
template <class Visit> void WalkGroups(const GameObject* object, Visit visit) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // The visit comes before the ignoreParentGroups test, so a group that shuts out its
            // parents still has its own say.
            if (!visit(*group)) return;
            if (group->ignoreParentGroups()) return;
        }
    }
}

} // namespace

void CanvasGroup::BeginScope(RenderContext& context) {
    // Remembers whether alpha was pushed, so EndScope pops exactly then, even if the group is
    // enabled or disabled in between.
    m_Pushed = enabled();
    if (m_Pushed) context.PushAlpha(m_Alpha);
}

void CanvasGroup::EndScope(RenderContext& context) {
    if (m_Pushed) context.PopAlpha();
    m_Pushed = false;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* object) {
    bool blocks = true;
    WalkGroups(object, [&blocks](const CanvasGroup& g) {
        // The first group that refuses ends the walk and settles the answer; with no enabled group
        // it stays true.
        blocks = g.blocksRaycasts();
        return blocks;
    });
    return blocks;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&allowed](const CanvasGroup& g) {
        allowed = g.interactable();
        return allowed;
    });
    return allowed;
}

} // namespace Engine
