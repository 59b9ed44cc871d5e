// PanelLink: a layout's way to open or close a panel by id from a button on the same object, after the click
// sound. Layouts set "uiID" (the panel id) and "close" (true closes the panel instead of opening it).
#pragma once

#include "engine/Behaviour.h"
#include "engine/prefab/PrefabFields.h"

class PanelLink : public Engine::Behaviour {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    // Binds the object's button.
    void Awake() override;
    void OnClick();

    // A UIID value; an id no panel is registered under is logged by the panel manager.
    int uiID = 0;
    bool close = false;
};
