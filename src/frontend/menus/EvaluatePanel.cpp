/*
 * Keeps one number, starSum, which the star buttons set through CountStar and the confirm button
 * reads to choose between the store review and the feedback box. The feedback box is a nested
 * panel, so this class passes init, open and close on to it by hand.
 */
#include "frontend/menus/EvaluatePanel.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frontend/AppReview.h"
#include "frontend/menus/EmailPanel.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"

#include <string>

namespace {

void PlayClick() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
}

} // namespace

void EvaluatePanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("fillBtn", fillBtn);
    fields.Reference("skipBtn", skipBtn);
    fields.Reference("emailPanel", emailPanel);
    fields.ReferenceList("starBtnList", starBtnList);
}

void EvaluatePanel::OnPanelInit() {
    if (fillBtn) fillBtn->onClick().AddListener([this] { OnClickFill(); });
    if (skipBtn) skipBtn->onClick().AddListener([this] { OnClickExit(); });
    for (size_t i = 0; i < starBtnList.size(); ++i) {
        // Each listener captures its own copy, as i moves on: index 0 stores 1, index 4 stores 5.
        const int sum = static_cast<int>(i) + 1;
        if (Engine::Button* star = starBtnList[i].get())
            star->onClick().AddListener([this, sum] {
                PlayClick();
                CountStar(sum);
            });
    }
    if (EmailPanel* box = emailPanel.get()) box->PanelInit();
}

void EvaluatePanel::OnPanelOpen(const std::vector<std::any>&) {
    starSum = 0;
    CountStar(0);
    if (EmailPanel* box = emailPanel.get()) {
        box->PanelOpen({});
        // Opened but inactive, so the confirm button only has to activate it.
        box->gameObject()->SetActive(false);
    }
}

void EvaluatePanel::OnPanelClose() {
    if (EmailPanel* box = emailPanel.get()) box->PanelClose();
}

void EvaluatePanel::CountStar(int sum) {
    starSum = sum;
    for (size_t i = 0; i < starBtnList.size(); ++i) {
        Engine::Button* star = starBtnList[i].get();
        // GetChild(0) needs a child, so a star without one is skipped.
        if (!star || star->transform()->childCount() == 0) continue;
        // With sum 3, indexes 0 to 2 light up and 3 and 4 go dark; sum 0 darkens the whole row.
        star->transform()->GetChild(0)->gameObject()->SetActive(static_cast<int>(i) < sum);
    }
}

void EvaluatePanel::OnClickFill() {
    PlayClick();
    // Confirming with no star chosen also leads to the feedback box.
    if (starSum == kStarCount) {
        AppReview::PostReview();
        CloseSelfPanel();
        return;
    }
    if (EmailPanel* box = emailPanel.get()) box->gameObject()->SetActive(true);
}

void EvaluatePanel::OnClickExit() {
    PlayClick();
    CloseSelfPanel();
}
