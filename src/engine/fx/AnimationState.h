#pragma once
// Plays named animations of a skeleton on numbered tracks: loop or once, a cross-fade (mix) from what the
// track played before, and per-entry callbacks for completion and timed events, delivered after each update.
#include "engine/fx/Listeners.h"
#include "engine/fx/Skeleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationState;

class TrackEntry {
public:
    const std::string& animationName() const { return m_Animation->name; }
    int trackIndex() const { return m_Track; }
    double duration() const { return m_Animation->duration; }

    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    // Seconds over which this entry fades in over the one it replaced; 0 cuts at once.
    float mixDuration() const { return m_MixDuration; }
    void SetMixDuration(float seconds) { m_MixDuration = seconds < 0.0f ? 0.0f : seconds; }
    float timeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }

    // Seconds played since the entry started (beyond the duration once a single play is over).
    double trackTime() const { return m_TrackTime; }
    // Position inside the animation: wrapped when looping, held at the end otherwise.
    double animationTime() const;

    // Called at the end of every play of the animation (each loop when looping).
    Listeners<TrackEntry&> Complete;
    // Called with the event's name as playback passes it.
    Listeners<TrackEntry&, const std::string&> Event;

private:
    friend class AnimationState;

    std::shared_ptr<const SkeletonData> m_Data; // keeps m_Animation alive for holders of the entry
    const AnimationData* m_Animation = nullptr;
    int m_Track = 0;
    bool m_Loop = false;
    float m_MixDuration = 0.0f;
    float m_TimeScale = 1.0f;
    double m_TrackTime = 0.0;
    double m_MixTime = 0.0;
    std::shared_ptr<TrackEntry> m_MixingFrom;
    std::int64_t m_LoopsDone = 0;
    size_t m_NextEvent = 0;
    bool m_Completed = false;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces what the track plays; null (and the track unchanged) when the skeleton has no such animation.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Advances every track by `delta` seconds and then delivers the callbacks that became due.
    void Update(float delta);
    // Poses the skeleton from the setup pose and every track, lower tracks first.
    void Apply(Skeleton& skeleton) const;

    float timeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }

private:
    struct Pending {
        std::shared_ptr<TrackEntry> entry;
        bool complete;
        std::string event;
    };
    void Advance(const std::shared_ptr<TrackEntry>& entry, double delta, std::vector<Pending>& out) const;

    std::shared_ptr<const SkeletonData> m_Data;
    std::vector<std::shared_ptr<TrackEntry>> m_Tracks;
    float m_TimeScale = 1.0f;
};

} // namespace Engine
