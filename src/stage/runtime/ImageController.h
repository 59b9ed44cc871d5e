#pragma once
// ImageController: shows the sprite of each state that has an image entry, and adds a clipping mask when
// an entry asks for one.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

namespace Engine {
class Image;
}

class ImageController : public Controller<AllImageData> {
public:
    // The entry of the current state, or null.
    const ImageChangeData* CurrentStateData() const;

    void OnInit() override;
    void Turn2AppointState(int stateIndex) override;
    void OnCacheReset() override;

private:
    // A password wheel or a skip-scene button drives this object's sprite itself.
    bool SpriteOwnedElsewhere() const;

    Engine::Image* m_ShowImg = nullptr;
};
