#pragma once
// The sprite atlas of the stage being played, from which image behaviours take their sprites. The stage
// flow sets it when a stage's atlas is loaded; null while none is.
namespace Engine {
class SpriteAtlas;
}

struct StageSprites {
    static inline const Engine::SpriteAtlas* CurSA = nullptr;
};
