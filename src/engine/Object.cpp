/*
 * Gives each new object, copies included, its own increasing id and liveness flag, which the
 * destructor sets false.
 */
#include "engine/Object.h"

#include <atomic>

namespace Engine {
namespace {

int NextInstanceId() {
    static std::atomic<int> next{1};
    return next++;
}

} // namespace

Object::Object() : m_InstanceId(NextInstanceId()), m_Life(std::make_shared<ObjectLife>()) {
}

Object::Object(const Object&) : Object() {
}

Object::~Object() {
    m_Life->alive = false;
}

} // namespace Engine
