/*
 * Checks that AudioClip reads length and format out of encoded bytes and rejects what it cannot
 * read, then runs the mixer backend on SDL's dummy driver. The input is built by hand, so the
 * expected lengths follow from sample count over rate.
 */
#include "engine/audio/AudioClip.h"
#include "engine/assets/ZipTestUtil.h"
#include "engine/audio/AudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

std::string Le32(uint32_t v) {
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
std::string Le64(uint64_t v) {
    return Le32(uint32_t(v)) + Le32(uint32_t(v >> 32));
}

// An Ogg stream of two pages: the Vorbis identification header, then a page ending at `granule` samples.
std::string TinyOgg(uint32_t rate, uint8_t channels, uint64_t granule) {
    // The packet must stay below 255 bytes, since a single length byte describes it. The checksum
    // field is left at zero.
    auto page = [](uint64_t position, const std::string& packet) {
        return std::string("OggS") + char(0) + char(0) + Le64(position) + Le32(1) + Le32(0) + Le32(0) +
               char(1) + char(packet.size()) + packet;
    };
    std::string ident = std::string("\x01vorbis", 7) + Le32(0) + char(channels) + Le32(rate) + Le32(0) +
                        Le32(0) + Le32(0) + char(0xB8) + char(1);
    return page(0, ident) + page(granule, std::string(10, '\0'));
}

// Length is samples over rate: 4000 / 8000 = 0.5 s for the WAV and 88200 / 44100 = 2 s for the
// Ogg, whose sample count comes from the last page's position.
TEST(AudioClip, LengthAndFormatFromWavAndOgg) {
    struct Case {
        const char* name;
        std::string bytes;
        double length;
        int frequency;
        int channels;
    } cases[] = {
        {"wav", AssetTests::TinyWav(4000), 0.5, 8000, 1},
        {"wav-empty", AssetTests::TinyWav(0), 0.0, 8000, 1},
        {"ogg", TinyOgg(44100, 2, 88200), 2.0, 44100, 2},
        {"ogg-short", TinyOgg(22050, 1, 11025), 0.5, 22050, 1},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = AudioClip::FromMemory(c.name, {c.bytes.begin(), c.bytes.end()}, &error);
        ASSERT_TRUE(clip) << c.name << ": " << error;
        EXPECT_DOUBLE_EQ(clip->exactLength(), c.length) << c.name;
        EXPECT_EQ(clip->frequency(), c.frequency) << c.name;
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
    }
}

TEST(AudioClip, RejectsBytesThatAreNoSound) {
    std::string wav = AssetTests::TinyWav(100);
    const std::string broken[] = {
        "",
        "plain text",
        wav.substr(0, 20),                          // header cut short
        std::string("OggS") + std::string(40, 'x'), // no Vorbis header
        TinyOgg(0, 2, 100),                         // no rate
    };
    for (const std::string& bytes : broken) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromMemory("x", {bytes.begin(), bytes.end()}, &error)) << bytes.size();
        EXPECT_FALSE(error.empty());
    }
}

TEST(AudioClip, UnloadDropsTheSamples) {
    std::string wav = AssetTests::TinyWav(800);
    auto clip = AudioClip::FromMemory("x", {wav.begin(), wav.end()});
    ASSERT_TRUE(clip);
    // The clip object stays alive in the caller's pointer, but its bytes are gone and As no longer
    // hands it out.
    clip->Unload();
    EXPECT_TRUE(clip->encoded().empty());
    EXPECT_FALSE(clip->As<AudioClip>());
}

TEST(MixerAudioBackend, PlaysPausesAndStopsOnTheDummyDevice) {
    // The hint must be set before the backend opens its device, or SDL picks a real driver.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    auto backend = MakeMixerAudioBackend();
    if (!backend) GTEST_SKIP() << "no audio driver";
    EXPECT_TRUE(backend->audible());
    std::string wav = AssetTests::TinyWav(8000);
    auto clip = AudioClip::FromMemory("tone", {wav.begin(), wav.end()});
    ASSERT_TRUE(clip);
    // The clip lasts 1 s, so 0.75 leaves a quarter second to play and 5.0 lies past the end.
    VoiceId whole = backend->Play(*clip, 0.0, true, 1.0f);
    VoiceId tail = backend->Play(*clip, 0.75, false, 0.5f);
    VoiceId beyond = backend->Play(*clip, 5.0, false, 0.5f);
    EXPECT_GT(whole, 0);
    EXPECT_GT(tail, 0);
    EXPECT_GT(beyond, 0) << "an offset past the end starts at the beginning";
    backend->SetVolume(whole, 0.25f);
    backend->Pause(whole);
    backend->Resume(whole);
    backend->Stop(whole);
    // Stopping a voice twice, or an id that was never given out, only has to return.
    backend->Stop(whole);
    backend->Stop(12345);
    auto silent = AudioClip::Silent("silence", 1.0f);
    // A silent clip has no encoded bytes, and 0 stands for no voice.
    EXPECT_EQ(backend->Play(*silent, 0.0, false, 1.0f), 0) << "nothing to decode";
    // The backend goes away without the other two voices having been stopped.
    backend.reset();
}

} // namespace
