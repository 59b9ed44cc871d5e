// ShaderFinder: a component that scene content may carry; it has no fields and no behaviour.
#pragma once

#include "engine/Behaviour.h"

namespace Vantrel {

class ShaderFinder : public Engine::Behaviour {};

} // namespace Vantrel
