#pragma once
// DrawLineSystem: the frame system of the draw-line jump on its map: each frame the drawing input (a stroke
// that begins off the blocking UI lays the line at its release), the map follow, then the cat's motion.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "minigames/drawline/GravitySystem.h"
#include "minigames/frame/MapElements.h"
#include "minigames/frame/MapMoveSystem.h"
#include "stage/input/ISystem.h"

#include <memory>

namespace Engine {
class GameObject;
}
namespace Vantrel {
class ResLoader;
}
class LineObject;

class DrawLineSystem : public ISystem {
public:
    // Thickness of the picture and the collider of a line laid by BuildLine.
    static constexpr float kBuildThickness = 25.0f;

    ~DrawLineSystem() override;

    // Whether the map holds what a game needs: an active cat and an active line.
    static bool CanBuild(const Engine::GameObject* map);

    // Builds the game on mapGo: the cat at its start, the map at rest, every active element and the line at
    // their starting state. A map without an active cat or line is logged and builds nothing.
    void Init() override;
    // Map following on.
    void Start() override;
    void Update() override;
    // Resets the elements collected at Init, forgets them and the line, stops the map follow.
    void Reset() override;
    // A press under way lays no line when its release comes.
    void EndGesture() override { isDrawLineArea = false; }
    void SetLineGo(LineObject* go);

    void DrawLine();
    // No element under the pointer carries TriggerCheckMask.
    bool CheckIsDLArea();
    // Lays the line out from the stored press and release, kBuildThickness thick, keeping its normal.
    void BuildLine();

    Engine::Ref<LineObject> lineGo;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    Engine::Ref<Engine::GameObject> mapGo;
    std::unique_ptr<GravitySystem> gravitySystem;
    std::unique_ptr<MapMoveSystem> mapMoveSystem;
    MapElements dLArr;
    // The current press began outside any blocking UI element.
    bool isDrawLineArea = false;
    // Screen positions of the last press and release.
    Engine::Vec3 clickDownPos;
    Engine::Vec3 clickUpPos;
};
