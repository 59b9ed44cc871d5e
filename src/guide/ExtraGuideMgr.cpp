/*
 * Runs a tips trigger outside any guide step, gated by a preference that is read but not written
 * here.
 */
#include "guide/ExtraGuideMgr.h"

#include "engine/App.h"
#include "engine/Prefs.h"
#include "guide/triggers/TipsTrigger.h"

void ExtraGuideMgr::ParallelStart() {
    Engine::App* app = Engine::App::Instance();
    if (app == nullptr || app->prefs().GetInt("Main_Tips", 0) != 0) return;
    TipsTrigger trigger;
    trigger.SetParam({});
    trigger.Start(nullptr);
}
