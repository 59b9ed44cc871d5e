// The argument of the editor's item events (GEID 0 to 3): the item ID, when the sender gives one.
#pragma once

#include "core/event/EventSystem.h"

#include <any>

namespace EditorEventArgs {

// The item ID of the event's first argument, or `fallback` without one.
inline int ItemOf(const Vantrel::EventParams& args, int fallback) {
    const int* id = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    return id ? *id : fallback;
}

} // namespace EditorEventArgs
