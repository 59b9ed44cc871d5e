/*
 * Builds a skip button under the object from the panel's template and routes its click to a state
 * turn. OnInit makes the copy and keeps it in btnGo, OnClickPass turns the object, and the reset
 * destroys the copy.
 */
#include "stage/runtime/PassSceneController.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "stage/panels/GamingPanel.h"
#include "stage/runtime/GameExension.h"

void PassSceneController::OnInit() {
    const GamingPanel* panel = GamingPanel::S();
    // Without a template btnGo stays empty, which the reset tolerates.
    if (!panel || !panel->SkipSceneBtn) {
        Vantrel::Log::W("PassSceneController: no skip-button template; {0} gets no skip button",
                        gameObject()->name());
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(*panel->SkipSceneBtn, transform(), false);
    btnGo = Engine::Ref<Engine::GameObject>(copy);
    copy->transform()->SetLocalScale(Engine::Vec3::one());
    copy->transform()->SetLocalPosition(Engine::Vec3{});
    auto* own = GetComponent<Engine::Image>();
    const auto* copyImage = copy->GetComponent<Engine::Image>();
    // The object's own image takes the template's sprite, then resizes to fit it.
    if (own && copyImage) {
        own->SetSprite(copyImage->sprite());
        own->SetNativeSize();
    }
    copy->SetActive(true);
    if (auto* button = copy->GetComponent<Engine::Button>()) {
        // The listener holds a Ref instead of a bare pointer, so a click arriving after this
        // controller is gone does nothing.
        Engine::Ref<PassSceneController> self(this);
        button->onClick().AddListener([self] {
            if (PassSceneController* c = self.get()) c->OnClickPass();
        });
    } else {
        Vantrel::Log::W("PassSceneController: the skip-button template has no button");
    }
}

void PassSceneController::OnClickPass() {
    if (Data()) GameExension::Turn2AppointState(gameObject(), Data()->StateIndex);
}

void PassSceneController::OnCacheReset() {
    // The copy is a separate object, so removing this component would not remove it.
    if (Engine::GameObject* copy = btnGo.get()) Engine::Destroy(copy);
    btnGo.reset();
    IController::OnCacheReset();
}
