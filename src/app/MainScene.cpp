#include "app/MainScene.h"

#include "core/app/AppLoader.h"
#include "engine/GameObject.h"
#include "services/ui/UIRoot.h"

void BuildMainScene() {
    // The loader wakes first: the start-up registers the layouts' component classes before the UI root's
    // layout is read, and the panel manager looks for the root only once the tables have loaded.
    Engine::GameObject::Create("AppLoader")->AddComponent<Vantrel::AppLoader>();
    Vantrel::UIRoot::CreateFromLayout();
}
