#pragma once
// PasswordChildController: one wheel of a combination lock, stepping through the numbered images
// "prefix_n" from FirstIamge to LastIamge and announcing the image it shows.
#include "stage/data/BehaviourData.h"
#include "stage/runtime/Controller.h"

#include <string>

namespace Engine {
class Image;
}

class PasswordChildController : public Controller<PasswordChildData> {
public:
    // One step: back when bUp, else forward; wraps around at either end.
    void Excute(bool bUp);

    void OnInit() override;
    // Shows the first image.
    void HandleData() override;
    // Records nothing; announces the image shown.
    void Turn2AppointState(int stateIndex) override;

    Engine::Image* m_ShowImg = nullptr;
    // The sprite name the wheel shows.
    std::string currentImage;

private:
    void Show(const std::string& name);
    void Announce() const;
};
