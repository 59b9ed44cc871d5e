#pragma once
// Skeleton data read from our JSON format: bones (parents first), slots drawing a sprite on a bone, and
// named animations of bone keys and timed events. Shared, read-only, by every skeleton made from it.
#include "engine/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct BoneData {
    std::string name;
    int parent = -1; // index of an earlier bone, -1 for a root
    Vec2 position;
    float rotation = 0.0f; // degrees
    Vec2 scale{1.0f, 1.0f};
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string sprite; // sprite name drawn at the bone; empty draws nothing
    Color color = Color::white();
};

struct AnimationKey {
    double time = 0.0;
    float x = 0.0f; // angle for rotation keys, alpha for slot keys
    float y = 0.0f;
};

// Keys of one property, sorted by time; a value between keys is interpolated linearly.
struct KeyTrack {
    std::vector<AnimationKey> keys;
    bool empty() const { return keys.empty(); }
    // The interpolated (x, y) at `time`, held at the first and last key outside their range.
    Vec2 Sample(double time) const;
};

struct BoneTimeline {
    int bone = 0;
    KeyTrack rotate;    // added to the setup rotation
    KeyTrack translate; // added to the setup position
    KeyTrack scale;     // multiplies the setup scale
};

struct SlotTimeline {
    int slot = 0;
    KeyTrack alpha; // multiplies the setup alpha
};

struct AnimationEventData {
    double time = 0.0;
    std::string name;
};

struct AnimationData {
    std::string name;
    double duration = 0.0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<AnimationEventData> events; // sorted by time
};

class SkeletonData {
public:
    // Null with `error` set when the text is not a valid skeleton.
    static std::shared_ptr<SkeletonData> Parse(std::string_view json, std::string* error = nullptr);

    const std::vector<BoneData>& bones() const { return m_Bones; }
    const std::vector<SlotData>& slots() const { return m_Slots; }
    const std::vector<AnimationData>& animations() const { return m_Animations; }
    float defaultMix() const { return m_DefaultMix; }

    const AnimationData* FindAnimation(std::string_view name) const;
    int FindBone(std::string_view name) const; // -1 when absent
    int FindSlot(std::string_view name) const;

private:
    std::vector<BoneData> m_Bones;
    std::vector<SlotData> m_Slots;
    std::vector<AnimationData> m_Animations;
    float m_DefaultMix = 0.0f;
};

} // namespace Engine
