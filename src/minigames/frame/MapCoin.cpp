/*
 * Uses the picture's enabled flag as the record of collection: off means the coin was taken and
 * must go back to initPos.
 */
#include "minigames/frame/MapCoin.h"

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/tween/Tweens.h"
#include "stage/data/PlayerData.h"

void MapCoin::Init() {
    // Done before anything is read, so that initPos cannot record a point midway through a tween.
    Engine::Tweens::Kill(transform(), true);
    Engine::Image* picture = GetComponent<Engine::Image>();
    if (picture && !picture->enabled()) {
        picture->SetEnabled(true);
        transform()->SetLocalPosition(initPos);
    } else {
        initPos = transform()->localPosition();
    }
}

void MapCoin::Pay() {
    if (PlayerData::S) PlayerData::S->ChangeCoin(1);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::AddCoinWithTween, {std::any(gameObject())});
}
