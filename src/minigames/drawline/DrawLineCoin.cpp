#include "minigames/drawline/DrawLineCoin.h"

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/tween/Tweens.h"
#include "minigames/drawline/JumpObject.h"
#include "stage/data/PlayerData.h"

void DrawLineCoin::Init() {
    Engine::Tweens::Kill(transform(), true);
    Engine::Image* picture = GetComponent<Engine::Image>();
    if (picture && !picture->enabled()) {
        picture->SetEnabled(true);
        transform()->SetLocalPosition(initPos);
    } else {
        initPos = transform()->localPosition();
    }
}

void DrawLineCoin::OnTriggerEnter2D(Engine::Collider2D& other) {
    JumpObject* cat = JumpObject::Of(other);
    if (!cat) return;
    if (PlayerData::S) PlayerData::S->ChangeCoin(1);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::AddCoinWithTween, {std::any(gameObject())});
    cat->SetLaugh();
}
