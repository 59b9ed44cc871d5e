#include "app/EditorScene.h"

#include "editor/EditorAppLoader.h"
#include "engine/GameObject.h"
#include "services/ui/UIRoot.h"

void BuildEditorScene() {
    // The loader wakes first: the start-up registers the layout's component classes before it is read.
    Engine::GameObject::Create("EditorAppLoader")->AddComponent<Vantrel::EditorAppLoader>();
    Vantrel::UIRoot::CreateFromLayout(kEditorLayout);
}
