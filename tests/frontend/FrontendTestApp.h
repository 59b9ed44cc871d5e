#pragma once
// A headless App whose application data folder is a fresh temporary one, so a test can place the SDK
// settings asset ("Resources/Config/SDKConfig.json") there; and the registry with the given classes.
#include "core/system/Type.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

class FrontendTestApp {
public:
    // frame: the frame size in pixels (the reference 750 x 1334 when not given).
    explicit FrontendTestApp(const std::function<void(Vantrel::TypeList&)>& registerTypes,
                             std::pair<int, int> frame = {750, 1334});

    // Writes the SDK settings asset with this JSON text.
    void WriteSDKConfig(const std::string& json) const;

    TestSupport::HeadlessApp& app() { return *m_App; }
    TestSupport::ConsoleCapture log;

private:
    TestSupport::TempDir m_DataDir;
    std::unique_ptr<TestSupport::HeadlessApp> m_App;
};
