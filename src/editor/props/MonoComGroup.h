// MonoComGroup: a behaviour group as a scene component; the property panel's area finds groups by this class.
#pragma once

#include "editor/props/IComGroup.h"
#include "engine/Behaviour.h"

class MonoComGroup : public Engine::Behaviour, public IComGroup {
public:
    void Init() override {}
    void UpdateUI() override {}
    void Reset() override {}
};
