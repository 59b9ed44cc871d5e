// TipPanel: the stage editor's toast. While its object is enabled it shows each ShowTip text 100 units below
// the line's resting place for 0.5 seconds of real time (so also while play is paused), then clears it.
#pragma once

#include "core/event/EventSystem.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabFields.h"

#include <string>

class TipPanel : public Engine::Behaviour {
public:
    // How far below its resting place a message shows, in canvas units.
    static constexpr float kDrop = 100.0f;

    // Sends ShowTip with the text.
    static void Send(std::string text);

    void LayoutFields(Engine::PrefabFields& fields);

    // ShowTip: clears the line; with a text argument shows it (see the class comment).
    void OnPanelOpen(int key, const Vantrel::EventParams& args);

    // The message line; the first text on the object or below it when the layout sets none.
    Engine::Ref<Engine::Text> m_MsgText;
    // Where the current message shows, and the line's resting place.
    Engine::Vec3 m_StartVec;
    Engine::Vec3 m_EndVec;
    // Seconds of real time a message stays.
    float m_AnimTime = 0.5f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The timer that ends the message shown; -1 while none shows.
    int m_TimerId = -1;
};
