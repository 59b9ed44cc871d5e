// A skeleton file read as skeleton data; every animation of a skeleton read is sampled across its duration.
#include "engine/fx/SkeletonData.h"
#include "fuzz/FuzzTarget.h"

#include <string_view>

namespace Fuzz {
namespace {

// Samples before the start, at the start, in the middle, at the end and past the end. A duration
// of 2 gives the times -1, 0, 1, 2 and 3; a duration of 0 gives 0 three times between -1 and 1.
// The values are dropped, since only a failure inside the sampling matters.
void SampleTrack(const Engine::KeyTrack& track, double duration) {
    for (const double time : {-1.0, 0.0, duration / 2, duration, duration + 1})
        track.Sample(time);
}

class SkeletonFileTarget : public FuzzTarget {
public:
    void Run(std::span<const std::uint8_t> bytes) override {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        std::string error;
        const auto data = Engine::SkeletonData::Parse(text, &error);
        // Refused text ends the run quietly; the error message is not used.
        if (!data) return;
        for (const Engine::AnimationData& animation : data->animations()) {
            // Looks each animation up by its own name, duplicates and empty names included if the
            // parser lets them through.
            data->FindAnimation(animation.name);
            for (const Engine::BoneTimeline& bone : animation.bones) {
                SampleTrack(bone.rotate, animation.duration);
                SampleTrack(bone.translate, animation.duration);
                SampleTrack(bone.scale, animation.duration);
            }
            for (const Engine::SlotTimeline& slot : animation.slots)
                SampleTrack(slot.alpha, animation.duration);
        }
    }

    // Mixes field names with a negative number and one too large for a float.
    std::vector<std::string> Dictionary() const override {
        return JsonDictionary({"\"bones\"", "\"slots\"", "\"animations\"", "\"parent\"", "\"bone\"",
                               "\"rotate\"", "\"rotation\"", "\"translate\"", "\"scale\"", "\"scaleX\"",
                               "\"alpha\"", "\"events\"", "\"time\"", "\"duration\"", "\"defaultMix\"",
                               "\"angle\"", "\"value\"", "-1", "1e39"});
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakeSkeletonFileTarget() {
    return std::make_unique<SkeletonFileTarget>();
}

} // namespace Fuzz
