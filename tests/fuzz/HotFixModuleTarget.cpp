// Hot-fix module text loaded into a fresh sandboxed domain, then a static method called by a fixed name.
// A module that is refused raises the domain's load error, which is the expected rejection. The domain gets
// smaller limits than the game's, still far above what the shipped module uses, so that the many inputs that
// loop or grow without end are stopped quickly and the fuzzer spends its time on new paths.
#include "fuzz/FuzzTarget.h"
#include "services/hotfix/HotFixDomain.h"

#include <sstream>

namespace Fuzz {
namespace {

// The shipped module's load and calls take a few thousand instructions and a few hundred KiB at most.
constexpr Vantrel::HotFixLimits FuzzLimits{.memoryBytes = 8u << 20, .instructions = 200'000};

class HotFixModuleTarget : public FuzzTarget {
public:
    void Run(std::span<const std::uint8_t> bytes) override {
        auto domain = std::make_shared<Vantrel::HotFixDomain>(FuzzLimits);
        std::istringstream dll(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        std::istringstream pdb("HotFix_Quorvane");
        try {
            domain->Load(dll, &pdb);
        } catch (const Vantrel::HotFixLoadError&) {
            return;
        }
        domain->Invoke("T", "Run");
    }

    std::vector<std::string> Dictionary() const override {
        return {"local T = {}\n",
                "function T.Run() ",
                " end\n",
                "return { T = T }\n",
                "while true do end",
                "string.rep(\"x\", 1 << 30)",
                "load(",
                "setmetatable(",
                "coroutine.wrap(",
                "pcall(",
                "error(",
                "collectgarbage(",
                "string.dump(",
                "\"\\27Lua\"",
                "..",
                "string.find(",
                "string.match(",
                "string.gsub(",
                ":gmatch(",
                "\"%b()\"",
                "\"%f[%w]\"",
                "\"[^%s]*\"",
                "\"(.-)%1\"",
                "\"()\"",
                "\"a*a*a*b\"",
                "T",
                "Run",
                "base",
                "{",
                "}"};
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakeHotFixModuleTarget() {
    return std::make_unique<HotFixModuleTarget>();
}

} // namespace Fuzz
