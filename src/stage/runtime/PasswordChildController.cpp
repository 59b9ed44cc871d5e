/*
 * Steps a wheel through numbered sprite names and reports the result as an event. HandleData shows
 * the first image without announcing it; a step computes the next name from the current one, shows
 * it, then announces it. The name in currentImage is the wheel's whole position, so no separate
 * index is kept.
 */
#include "stage/runtime/PasswordChildController.h"

#include "core/Format.h"
#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/StageSprites.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

struct WheelImage {
    std::string prefix;
    int number = 0;
};

// "prefix_n": the text before the first "_" and the integer after it (nothing else may follow it).
std::optional<WheelImage> ParseWheelImage(std::string_view name) {
    const auto bar = name.find('_');
    if (bar == std::string_view::npos) return std::nullopt;
    std::string_view digits = name.substr(bar + 1);
    // A second "_" ends the number: "dial_3_x" gives prefix "dial" and number 3, while "dial_3x"
    // is rejected below because the number does not fill its part.
    if (const auto next = digits.find('_'); next != std::string_view::npos) digits = digits.substr(0, next);
    WheelImage image{std::string(name.substr(0, bar)), 0};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), image.number);
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return image;
}

} // namespace

void PasswordChildController::OnInit() {
    m_ShowImg = GetComponent<Engine::Image>();
}

void PasswordChildController::Show(const std::string& name) {
    // Stored even when there is no image component, so stepping and announcing still work.
    currentImage = name;
    if (!m_ShowImg) return;
    m_ShowImg->SetSprite(StageSprites::CurSA ? StageSprites::CurSA->GetSprite(name) : nullptr);
    m_ShowImg->SetNativeSize();
}

void PasswordChildController::HandleData() {
    if (Data()) Show(Data()->FirstIamge.value_or(""));
}

void PasswordChildController::Announce() const {
    const auto* base = GetComponent<BaseController>();
    if (!base || !base->Data()) return;
    // The listener casts the parameters to exactly int and std::string; changing either type here
    // would make it ignore the event.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::CheckPasswordChild,
                                   Vantrel::EventParams{base->Data()->ID, currentImage});
}

void PasswordChildController::Turn2AppointState(int) {
    Announce();
}

void PasswordChildController::Excute(bool bUp) {
    if (!Data()) return;
    const auto current = ParseWheelImage(currentImage);
    const auto first = ParseWheelImage(Data()->FirstIamge.value_or(""));
    const auto last = ParseWheelImage(Data()->LastIamge.value_or(""));
    // All three names must parse, since the step needs the current number and both ends for
    // wrapping.
    if (!current || !first || !last) {
        Vantrel::Log::W("PasswordChildController: wheel image \"{0}\" (first \"{1}\", last \"{2}\") is not a "
                        "prefix_number name; the wheel stays",
                        currentImage, Data()->FirstIamge.value_or(""), Data()->LastIamge.value_or(""));
        return;
    }
    int n = current->number;
    // With images dial_1 to dial_5, up from 1 wraps to 5 and up from 4 gives 3; down from 5 wraps
    // to 1.
    if (bUp)
        n = n == first->number ? last->number : n - 1;
    else
        n = n == last->number ? first->number : n + 1;
    // The new name keeps the current prefix; those of the first and last image are not used.
    Show(Vantrel::Format("{0}_{1}", current->prefix, n));
    Announce();
}
