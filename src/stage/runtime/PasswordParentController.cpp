/*
 * Collects the images announced by the wheels and opens the lock when they equal the answers.
 * Listening starts in OnInit, HandleData sizes the list of slots, and each announcement fills one
 * slot and compares the whole list. It ends on success, reset or destruction.
 */
#include "stage/runtime/PasswordParentController.h"

#include "engine/GameObject.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"

#include <algorithm>
#include <string>

// m_Listening makes repeated calls harmless, so the success, reset and destroy paths can each call
// Listen(false).
void PasswordParentController::Listen(bool on) {
    if (on == m_Listening) return;
    m_Listening = on;
    if (on)
        Vantrel::EventSystem::S().Register(Vantrel::GEID::CheckPasswordChild, this,
                                           &PasswordParentController::OnCheckPasswordChild);
    else
        Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::CheckPasswordChild, this,
                                             &PasswordParentController::OnCheckPasswordChild);
}

void PasswordParentController::OnInit() {
    Listen(true);
}

void PasswordParentController::HandleData() {
    // One slot per answer, not per wheel; until this has run, announcements find no slot and are
    // dropped.
    currentAnswerList.assign(Data() ? Data()->AnswerList.size() : 0, std::string{});
}

void PasswordParentController::OnCheckPasswordChild(int, const Vantrel::EventParams& param) {
    if (!Data() || param.size() < 2) return;
    const int* id = std::any_cast<int>(&param[0]);
    const std::string* image = std::any_cast<std::string>(&param[1]);
    if (!id || !image) return;
    const auto& children = Data()->ChildList;
    const auto it = std::find(children.begin(), children.end(), *id);
    // The event reaches each listening lock, so wheels of other locks are filtered out here. With
    // ChildList {11, 12}, wheel 12 fills slot 1.
    if (it == children.end()) return;
    const auto slot = static_cast<std::size_t>(it - children.begin());
    // A wheel without an answer entry is not part of the combination.
    if (slot >= currentAnswerList.size()) return;
    currentAnswerList[slot] = *image;
    const auto& answers = Data()->AnswerList;
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (i >= currentAnswerList.size() || answers[i] != currentAnswerList[i]) return;
    // Stops before the turn, so announcements made during it cannot open the lock twice.
    Listen(false);
    const auto* base = GetComponent<BaseController>();
    if (DependSceneGroup && base && base->Data())
        DependSceneGroup->OnTriggerOtherObject(base->Data()->ID, Data()->SelfState, -1);
}

void PasswordParentController::OnCacheReset() {
    currentAnswerList.clear();
    Listen(false);
    IController::OnCacheReset();
}

void PasswordParentController::OnDestroy() {
    Listen(false);
}
