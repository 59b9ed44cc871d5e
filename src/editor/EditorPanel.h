// EditorPanel: the stage editor's screen. It owns the property panel, the item tree, the canvas and the
// game's in-stage panel, and switches between editing the document and a preview of the saved stage in the
// game's own play screen.
#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"

#include <array>
#include <string>

class GamingPanel;
class LeftLogicPanel;
class ShowPanel;

class EditorPanel : public Engine::Behaviour {
public:
    void LayoutFields(Engine::PrefabFields& fields);

    // Opens the property panel, the item tree and the canvas, starts the mouse input and draws the
    // document. Runs before the screen's first frame, and again at the end of each load.
    void Start() override;
    // The item tree's rows, then the canvas's objects, for every item of the document.
    void LoadStageData();
    // Closes the property panel, the item tree and the canvas.
    void Reset();
    // Loads the scene into the document and rebuilds the screen; a scene that cannot be read is toasted and
    // leaves the document and the screen as they were. Returns whether it loaded.
    bool LoadScene(int chapter, int stageID, const std::string& scene);

    // A preview button: HP for the preview, the stage's found items and clues cleared, the editor's input
    // stopped, then OpenGamingPanel from the scene "Enter" (all) or from the scene typed last.
    void Preview(bool all);
    // Plays the saved stage of the document's chapter and stage in the game's play screen. A stage the stage
    // table has no row for, or a scene its row has not, is toasted and the editing goes on.
    void OpenGamingPanel();
    // Ends the preview: every panel the panel manager shows closes, play stops at time scale 1 and the
    // editing input starts afresh.
    void Back2Editor();

    // Set by the screen's layout; the tree and the property panel may be missing.
    Engine::Ref<Vantrel::AbstractPanel> m_RightLogicPanel;
    Engine::Ref<LeftLogicPanel> m_LeftLogicPanel;
    Engine::Ref<ShowPanel> m_ShowPanel;
    // The game's in-stage panel, made and initialised once when the screen wakes and kept in the preview
    // layer; stage play reaches it as the game's one GamingPanel.
    Engine::Ref<GamingPanel> gamingPanel;
    // The gaming panel's parent, shown during a preview.
    Engine::Ref<Engine::GameObject> m_PreviewLayer;
    // Ends a preview; shown with the preview layer.
    Engine::Ref<Engine::Button> m_BackBtn;

protected:
    // Initialises the property panel, the item tree, the canvas and the gaming panel, in that order.
    void Awake() override;

private:
    // The property panel, the item tree and the canvas; null where the layout has none.
    std::array<Vantrel::AbstractPanel*, 3> Panels() const;
    // Puts the gaming panel back into the preview layer (stage play may have moved it to its layer).
    void PlaceGamingPanel();
    void ShowPreview(bool show);
    // The mouse input of editing, made afresh.
    static void StartEditing();
};
