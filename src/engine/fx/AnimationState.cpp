#include "engine/fx/AnimationState.h"

#include <cmath>

namespace Engine {

namespace {

// Frame deltas summed in floating point land a hair short of exact key times; this much counts as reached.
constexpr double kTimeSlack = 1e-6;

} // namespace

double TrackEntry::animationTime() const {
    double duration = m_Animation->duration;
    if (duration <= 0.0) return 0.0;
    if (!m_Loop) return m_TrackTime < duration ? m_TrackTime : duration;
    double t = std::fmod(m_TrackTime + kTimeSlack, duration) - kTimeSlack;
    return t < 0.0 ? 0.0 : t;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const AnimationData* animation = m_Data->FindAnimation(name);
    if (!animation || track < 0) return nullptr;
    if (static_cast<size_t>(track) >= m_Tracks.size()) m_Tracks.resize(static_cast<size_t>(track) + 1);
    auto entry = std::make_shared<TrackEntry>();
    entry->m_Data = m_Data;
    entry->m_Animation = animation;
    entry->m_Track = track;
    entry->m_Loop = loop;
    entry->m_MixDuration = m_Data->defaultMix();
    auto& slot = m_Tracks[static_cast<size_t>(track)];
    if (slot) {
        slot->m_MixingFrom = nullptr;
        entry->m_MixingFrom = slot;
    }
    slot = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_Tracks.size()) return nullptr;
    return m_Tracks[static_cast<size_t>(track)];
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < m_Tracks.size())
        m_Tracks[static_cast<size_t>(track)] = nullptr;
}

void AnimationState::ClearTracks() {
    m_Tracks.clear();
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double delta,
                             std::vector<Pending>& out) const {
    TrackEntry& e = *entry;
    e.m_TrackTime += delta;
    const double t = e.m_TrackTime;
    const double duration = e.m_Animation->duration;
    const auto& events = e.m_Animation->events;
    auto fireEventsUpTo = [&](double localTime) {
        while (e.m_NextEvent < events.size() && events[e.m_NextEvent].time <= localTime + kTimeSlack)
            out.push_back({entry, false, events[e.m_NextEvent++].name});
    };

    if (!e.m_Loop) {
        if (e.m_Completed) return;
        fireEventsUpTo(t < duration ? t : duration);
        if (t + kTimeSlack >= duration) {
            e.m_Completed = true;
            out.push_back({entry, true, {}});
        }
        return;
    }
    if (duration <= 0.0) {
        fireEventsUpTo(0.0);
        e.m_NextEvent = 0;
        out.push_back({entry, true, {}});
        return;
    }
    const auto loopsDone = static_cast<std::int64_t>(std::floor((t + kTimeSlack) / duration));
    while (e.m_LoopsDone < loopsDone) {
        fireEventsUpTo(duration);
        out.push_back({entry, true, {}});
        ++e.m_LoopsDone;
        e.m_NextEvent = 0;
    }
    fireEventsUpTo(t - static_cast<double>(loopsDone) * duration);
}

void AnimationState::Update(float delta) {
    std::vector<Pending> due;
    const double scaled = static_cast<double>(delta) * m_TimeScale;
    for (const auto& entry : m_Tracks) {
        if (!entry) continue;
        if (auto& from = entry->m_MixingFrom) {
            entry->m_MixTime += scaled;
            if (entry->m_MixTime >= entry->m_MixDuration)
                from = nullptr;
            else
                from->m_TrackTime += scaled * from->m_TimeScale;
        }
        Advance(entry, scaled * entry->m_TimeScale, due);
    }
    for (const Pending& p : due) {
        if (p.complete)
            p.entry->Complete.Invoke(*p.entry);
        else
            p.entry->Event.Invoke(*p.entry, p.event);
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetToSetupPose();
    for (const auto& entry : m_Tracks) {
        if (!entry) continue;
        float alpha = 1.0f;
        const auto& from = entry->m_MixingFrom;
        if (from && entry->m_MixDuration > 0.0f && entry->m_MixTime < entry->m_MixDuration) {
            skeleton.ApplyAnimation(*from->m_Animation, from->animationTime(), 1.0f);
            alpha = static_cast<float>(entry->m_MixTime / entry->m_MixDuration);
        }
        skeleton.ApplyAnimation(*entry->m_Animation, entry->animationTime(), alpha);
    }
    skeleton.UpdateWorldTransform();
}

} // namespace Engine
