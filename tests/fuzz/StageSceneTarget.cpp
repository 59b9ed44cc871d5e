// Stage scene file text read as a scene; a scene read must write text that reads back to the same scene.
#include "fuzz/FuzzTarget.h"
#include "stage/data/StageData.h"

#include <stdexcept>
#include <string_view>

namespace Fuzz {
namespace {

class StageSceneTarget : public FuzzTarget {
public:
    void Run(std::span<const std::uint8_t> bytes) override {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const std::shared_ptr<StageData> scene = StageData::FromJson(text);
        if (!scene) return;
        const std::string written = scene->ToJson();
        const std::shared_ptr<StageData> again = StageData::FromJson(written);
        if (!again) throw std::logic_error("a written scene does not read back: " + written.substr(0, 200));
        if (again->ToJson() != written) throw std::logic_error("a written scene reads back changed");
    }

    std::vector<std::string> Dictionary() const override {
        return JsonDictionary({"1e999", "-2147483649", "0.5", "\"BaseDataMap\"", "\"ClickDataMap\"", "\"1\"",
                               "\"-1\"", "\"\\u0000\"", "\"\\ud800\""});
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakeStageSceneTarget() {
    return std::make_unique<StageSceneTarget>();
}

} // namespace Fuzz
