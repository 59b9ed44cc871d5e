#pragma once
// The GL libraries SDL and the driver load at run time (EGL/GL dispatch, the Mesa driver and its LLVM) stay
// in memory for the life of the process once a GL context has been made: a later renderer does not load
// and relocate them again, and at exit every allocation they still hold can be traced to them by name.

namespace Engine {

// Marks every GL library loaded now as never to be unloaded. Safe to call repeatedly.
void KeepGlLibrariesLoaded();

} // namespace Engine
