// A particle effect file read as effect data; an effect read is played and simulated for a few seconds.
#include "engine/fx/ParticleEmitter.h"
#include "fuzz/FuzzTarget.h"

#include <string_view>

namespace Fuzz {
namespace {

// 120 frames of 1/30 second make 4 simulated seconds. The bound is what ends an effect that stays
// alive, such as a looping one.
constexpr int SimulatedFrames = 120;
constexpr float FrameSeconds = 1.0f / 30;

class ParticleFileTarget : public FuzzTarget {
public:
    void Run(std::span<const std::uint8_t> bytes) override {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        std::string error;
        const auto data = Engine::ParticleSystemData::Parse(text, &error);
        // Text that does not parse is an expected rejection, so its error message is dropped.
        if (!data) return;
        Engine::ParticleEmitter emitter(data);
        emitter.Play();
        // An effect that dies early ends the loop, so short effects cost fewer frames.
        for (int frame = 0; frame < SimulatedFrames && emitter.isAlive(); ++frame) {
            emitter.Simulate(FrameSeconds);
            // Size and color are worked out for each live particle after each step, so they are
            // tried at many ages. The results are not checked; only an exception or a crash inside
            // the calls counts.
            for (const Engine::Particle& particle : emitter.particles()) {
                emitter.SizeOf(particle);
                emitter.ColorOf(particle);
            }
        }
    }

    // Besides the field names there are edge numbers: 1e39 is too large for a float, and
    // 2147483647 is the largest 32-bit signed integer.
    std::vector<std::string> Dictionary() const override {
        return JsonDictionary({"\"duration\"",
                               "\"loop\"",
                               "\"playOnAwake\"",
                               "\"startLifetime\"",
                               "\"startSpeed\"",
                               "\"startSize\"",
                               "\"endSize\"",
                               "\"startColor\"",
                               "\"endColor\"",
                               "\"rate\"",
                               "\"bursts\"",
                               "\"time\"",
                               "\"count\"",
                               "\"maxParticles\"",
                               "\"gravity\"",
                               "\"angle\"",
                               "\"radius\"",
                               "\"sprite\"",
                               "\"seed\"",
                               "false",
                               "-1",
                               "1e39",
                               "2147483647"});
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakeParticleFileTarget() {
    return std::make_unique<ParticleFileTarget>();
}

} // namespace Fuzz
