/*
 * Forwards each call to the running App's clock, looking the App up anew every time, so no state
 * is kept here. Without an App the getters return a fixed fallback and setTimeScale does nothing.
 */
#include "engine/Time.h"

#include "engine/App.h"

namespace Engine {

double Time::time() {
    return App::Instance() ? App::Instance()->clock().time() : 0.0;
}
double Time::unscaledTime() {
    return App::Instance() ? App::Instance()->clock().unscaledTime() : 0.0;
}
double Time::realtimeSinceStartup() {
    return App::Instance() ? App::Instance()->clock().realtimeSinceStartup() : 0.0;
}
float Time::deltaTime() {
    return App::Instance() ? App::Instance()->clock().deltaTime() : 0.0f;
}
float Time::unscaledDeltaTime() {
    return App::Instance() ? App::Instance()->clock().unscaledDeltaTime() : 0.0f;
}
// Falls back to 1, not 0, so code that multiplies by it keeps normal speed.
float Time::timeScale() {
    return App::Instance() ? App::Instance()->clock().timeScale() : 1.0f;
}
void Time::setTimeScale(float scale) {
    if (App::Instance()) App::Instance()->clock().setTimeScale(scale);
}
std::int64_t Time::frameCount() {
    return App::Instance() ? App::Instance()->clock().frameCount() : 0;
}

} // namespace Engine
