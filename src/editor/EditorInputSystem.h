// EditorInputSystem: the stage editor's mouse over the canvas. A press picks an item (the selected one
// when it is under the pointer); a release within 0.2 seconds selects the item under the pointer, a longer
// hold drags the picked item and stores where it is dropped as its position in its current state. The
// selection frame marks the item the canvas drew last.
#pragma once

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "stage/input/ISystem.h"

#include <vector>

class EditorInputSystem : public ISystem {
public:
    // Finds the canvas's selection frame "FrameGo" and hides it.
    void Init() override;
    // Listens to ShowFrameGo.
    void Start() override;
    // The press, hold and release of the primary mouse button.
    void Update() override;
    // Stops listening to ShowFrameGo.
    void Reset() override;
    // Ends the press under way without a click or a drop; a dragged item goes back where it was picked.
    void EndGesture() override;

    // Moves, sizes and shows the selection frame: args[0] the drawn object's transform, args[1] its frame
    // size (a 2-D vector); two empty arguments hide it, none changes nothing.
    void OnChangeFrameSize(int key, const Vantrel::EventParams& args);

    // Whether the button has been held longer than the threshold.
    bool Time2Drag() const { return m_CountTime > m_DuringTime; }
    // Adds the frame's scaled time to the time held while a press lasts.
    void CountTime();

    // The selection frame, a child of the canvas.
    Engine::Ref<Engine::GameObject> m_FrameGo;
    // The object the last press picked, or none.
    Engine::Ref<Engine::GameObject> m_ChoiceGo;
    // Every object under the pointer at the last press, by sibling index, highest first.
    std::vector<Engine::Ref<Engine::GameObject>> m_RaycastResultList;
    // True from a press to its release.
    bool m_StartCount = false;
    // The hold threshold in seconds; held strictly longer is a drag.
    float m_DuringTime = 0.2f;
    // Seconds held so far.
    float m_CountTime = 0.0f;

private:
    // The picked object's local position at the press, where a drag that cannot be kept puts it back.
    Engine::Vec3 m_PickPosition;

    void Press();
    void Drag();
    // A short click: selects the first item under the pointer that is not the selected one.
    void Click();
    // The end of a drag: the picked item's position for its current state becomes where it was dropped;
    // without such an entry a toast tells so and the item goes back.
    void Drop();
};
