#pragma once
// A headless App with the resource service on a root scene and the hot-fix module's two text assets in an
// asset bundle listed by the asset table, for the hot-fix service; and the test's stand-in for the game's
// shop logic class.
#include "core/entity/Scene.h"
#include "services/hotfix/HotFixComponent.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HotFixTest {

// Stands for the game's ShopLogic, which lives in a higher layer.
class ShopLogic {
public:
    ShopLogic() = default;
    virtual ~ShopLogic() = default;
    virtual void PanelInit() = 0;
    virtual void PanelOpen() = 0;
    virtual void PanelClose() = 0;
};

// The text of a source-tree content file.
std::string ContentText(const std::string& contentFile);

class HotFixTestApp {
public:
    // The bundle holds "HotFix_Quorvane.dll.lua" and "HotFix_Quorvane.pdb.txt" with these texts; a missing
    // text leaves its entry (and its asset table record) out.
    HotFixTestApp(std::optional<std::string> dll, std::optional<std::string> pdb);
    ~HotFixTestApp();

    // Adds the hot-fix service to the root scene (its awake system runs at once).
    Vantrel::HotFixComponent& AddHotFix();
    TestSupport::HeadlessApp& app() { return *m_App; }
    TestSupport::ConsoleCapture& console() { return m_Console; }

private:
    TestSupport::TempDir m_Data;
    TestSupport::ConsoleCapture m_Console;
    std::unique_ptr<TestSupport::HeadlessApp> m_App;
    std::shared_ptr<Vantrel::Scene> m_Scene;
};

} // namespace HotFixTest
