#include "engine/Console.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <dlfcn.h>
#include <map>
#include <string>

namespace Engine {

namespace {

constexpr int kChannels = 32;

// While a sound device is looked for, the ALSA library (loaded by SDL when it tries ALSA) prints its own
// error lines on stderr for every device it cannot open; they are held back, and a missing device is told
// in one line of ours instead.
class QuietAlsa {
public:
    QuietAlsa() {
        m_Library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!m_Library) return;
        m_SetHandler = reinterpret_cast<SetHandler>(dlsym(m_Library, "snd_lib_error_set_handler"));
        if (m_SetHandler) m_SetHandler(&Silent);
    }
    ~QuietAlsa() {
        if (m_SetHandler) m_SetHandler(nullptr);
        if (m_Library) dlclose(m_Library);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void Silent(const char*, int, const char*, int, const char*, ...) {}

    void* m_Library = nullptr;
    SetHandler m_SetHandler = nullptr;
};

void AudioOff(const char* reason) {
    ConsoleWrite(ConsoleLevel::Warning, std::string("Audio is off: no sound device (") + reason + ")");
}

class MixerAudioBackend final : public AudioBackend {
public:
    MixerAudioBackend() = default;
    ~MixerAudioBackend() override {
        // A device that never opened has no mixer to halt or close.
        if (!m_Opened) return;
        Mix_HaltChannel(-1);
        m_Voices.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        const QuietAlsa quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            AudioOff(SDL_GetError());
            return false;
        }
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            AudioOff(Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kChannels);
        m_Opened = true;
        return true;
    }

    bool audible() const override { return true; }

    VoiceId Play(AudioClip& clip, double offsetSeconds, bool loop, float volume) override {
        auto decoded = clip.Decoded([](const std::vector<std::uint8_t>& bytes) -> std::shared_ptr<void> {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
            if (!chunk) return nullptr;
            return std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
        });
        if (!decoded) return 0;
        auto* whole = static_cast<Mix_Chunk*>(decoded.get());
        Voice voice;
        voice.keep = decoded;
        voice.part = *whole;
        voice.part.allocated = 0;
        // Starting part-way: a chunk over the tail of the decoded samples (frame aligned).
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        Uint32 frameBytes = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
        Uint32 skip = static_cast<Uint32>(std::max(0.0, offsetSeconds) * frequency) * frameBytes;
        if (frameBytes == 0 || skip >= whole->alen) skip = 0;
        voice.part.abuf = whole->abuf + skip;
        voice.part.alen = whole->alen - skip;
        voice.whole = whole;
        VoiceId id = ++m_Next;
        auto it = m_Voices.emplace(id, std::move(voice)).first;
        // A loop started part-way plays its tail once; the source starts it again from the beginning.
        int channel = Mix_PlayChannel(-1, &it->second.part, (loop && skip == 0) ? -1 : 0);
        if (channel < 0) {
            m_Voices.erase(it);
            return 0;
        }
        it->second.channel = channel;
        Mix_Volume(channel, ToMixVolume(volume));
        return id;
    }

    void Pause(VoiceId voice) override {
        if (int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
    }
    void Resume(VoiceId voice) override {
        if (int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
    }
    void Stop(VoiceId voice) override {
        if (int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
        m_Voices.erase(voice);
    }
    void SetVolume(VoiceId voice, float volume) override {
        if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, ToMixVolume(volume));
    }

private:
    // Whether Open succeeded.
    bool m_Opened = false;
    struct Voice {
        std::shared_ptr<void> keep; // the decoded clip the chunk points into
        Mix_Chunk part{};
        Mix_Chunk* whole = nullptr;
        int channel = -1;
    };

    static int ToMixVolume(float volume) {
        return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    }

    // The voice's channel while it still plays its chunk there; a channel reused by another voice is not it.
    int ChannelOf(VoiceId voice) {
        auto it = m_Voices.find(voice);
        if (it == m_Voices.end()) return -1;
        Voice& v = it->second;
        Mix_Chunk* current = Mix_GetChunk(v.channel);
        if (current == &v.part || current == v.whole) return v.channel;
        return -1;
    }

    std::map<VoiceId, Voice> m_Voices;
    VoiceId m_Next = 0;
};

} // namespace

std::unique_ptr<AudioBackend> MakeMixerAudioBackend() {
    auto backend = std::make_unique<MixerAudioBackend>();
    if (!backend->Open()) return nullptr;
    return backend;
}

} // namespace Engine
