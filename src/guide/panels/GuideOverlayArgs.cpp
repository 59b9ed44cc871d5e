/*
 * Turns the loosely typed argument at an index into the value a panel needs, through ParamText for
 * texts and ParamObject for finders. The null results of a missing argument are settled here for
 * offsets and flags, but passed on to the caller for finders.
 */
#include "guide/panels/GuideOverlayArgs.h"

#include "core/utility/UtilityTable.h"
#include "guide/IRuntimeParam.h"
#include "guide/IUINodeFinder.h"
#include "guide/params/UINodeFinder.h"

namespace GuideOverlayArgs {

Engine::Vec2 Offset(const GuideParams& args, std::size_t index) {
    const std::string* text = ParamText(args, index);
    return text ? Vantrel::Utility::UtilityTable::String2Vector2(*text, '|') : Engine::Vec2();
}

bool Flag(const GuideParams& args, std::size_t index) {
    const std::string* text = ParamText(args, index);
    // The null test comes first, so a missing text is false without being parsed.
    return text && Vantrel::Utility::UtilityTable::String2Int(*text) != 0;
}

std::shared_ptr<IUINodeFinder> Finder(const GuideParams& args, std::size_t index) {
    return ParamObject<IUINodeFinder>(args, index);
}

std::shared_ptr<UINodeFinder> NodeFinder(const GuideParams& args, std::size_t index) {
    return ParamObject<UINodeFinder>(args, index);
}

} // namespace GuideOverlayArgs
