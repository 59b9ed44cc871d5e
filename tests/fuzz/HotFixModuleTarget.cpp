// Hot-fix module text loaded into a fresh sandboxed domain, then a static method called by a fixed name.
// A module that is refused raises the domain's load error, which is the expected rejection.
#include "fuzz/FuzzTarget.h"
#include "services/hotfix/HotFixDomain.h"

#include <sstream>

namespace Fuzz {
namespace {

class HotFixModuleTarget : public FuzzTarget {
public:
    void Run(std::span<const std::uint8_t> bytes) override {
        auto domain = std::make_shared<Vantrel::HotFixDomain>();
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
