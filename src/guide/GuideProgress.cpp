// The guide component's progress: the finished flag and the last key step of each guide, in the preferences.
#include "core/Format.h"
#include "guide/GuideComponent.h"
#include "services/config/tables/GuideStepTable.h"
#include "services/prefs/PrefsRecord.h"

#include <optional>

using Vantrel::PrefsRecord;

std::string GuideComponent::GetGuideKey(int guideID) {
    return Vantrel::Format("guide_{0}", guideID);
}

std::string GuideComponent::GetLastKeyStepKey(int guideID) {
    return Vantrel::Format("guidekey_{0}", guideID);
}

bool GuideComponent::IsGuideFinish(int guideID) {
    return PrefsRecord::S().GetBool(GetGuideKey(guideID), false);
}

void GuideComponent::SaveFinishGuideID(int guideID) {
    PrefsRecord::S().SetBool(GetGuideKey(guideID), true);
    // The flag is saved at once, so a finished guide is not queued again after a restart.
    PrefsRecord::S().Save();
}

int GuideComponent::GetGuideLastStep(int guideID) {
    // Zero doubles as "nothing stored", which is why only values above 0 count as a key step.
    const int stored = PrefsRecord::S().GetInt(GetLastKeyStepKey(guideID), 0);
    if (stored > 0) return stored;
    const std::shared_ptr<const GuideStepTable> table = GuideStepTable::S();
    const GuideStepTable::RowPtr first = table ? table->GetGuideFirstStep(guideID) : nullptr;
    // With a first step of 101 this gives 100, so Guide::RegisterStep, which skips ids up to the
    // resume point, keeps step 101.
    return first ? first->Id - 1 : -1;
}

void GuideComponent::SaveStep(const GuideStep& step) {
    if (step.guide() == nullptr) return;
    const std::string key = GetLastKeyStepKey(step.guide()->guideID());
    const int stored = PrefsRecord::S().GetInt(key, 0);
    // Progress does not move back: a step at or below the stored key step changes nothing.
    if (stored >= step.stepID()) return;
    const std::shared_ptr<const GuideStepTable> table = GuideStepTable::S();
    const GuideStepTable::RowPtr row = table ? table->GetDataByStepID(step.stepID()) : nullptr;
    if (!row) return;

    std::optional<int> keyStep;
    if (row->KeyFrame == 1) {
        keyStep = step.stepID();
    } else {
        // The last key step at or before the finished one, unless the stored one is already that far.
        const std::vector<GuideStepTable::RowPtr> rows = table->GetDataAsGuideID(step.guide()->guideID());
        // Walks from the last row back, so with ids in ascending order the first match is the
        // nearest key step. With key steps 3 and 7 and nothing stored, finishing step 5 passes 7
        // and saves 3; with 3 stored already, the walk stops there and saves nothing.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            if ((*it)->KeyFrame == 0) continue;
            if ((*it)->Id <= stored) break;
            if ((*it)->Id <= step.stepID()) {
                keyStep = (*it)->Id;
                break;
            }
        }
    }
    // Without a new key step the stored one stays, and steps finished after it are run again when
    // the guide is next registered.
    if (!keyStep) return;
    PrefsRecord::S().SetInt(key, *keyStep);
    PrefsRecord::S().Save();
}
