#include "frontend/rewards/AddHPPanel.h"

#include "core/event/EventSystem.h"

void AddHPPanel::OnPanelOpen(const std::vector<std::any>&) {
    Vantrel::EventSystem::S().Send(Vantrel::GEID::OpenAddHPPanel, Vantrel::EventParams{});
}
