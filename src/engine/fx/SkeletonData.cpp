/*
 * Reads a skeleton from JSON text into index-linked bones, slots and animations, and samples and
 * searches the result. Parse works in dependency order: bones first, then the slots that refer to
 * them, then the animations that refer to both, so each name can be turned into an index as it is
 * met. An invalid reference throws, and the single catch in Parse turns that into a null result
 * with a message. Key tracks are sorted while reading, which sampling and the duration calculation
 * rely on.
 */
#include "engine/fx/SkeletonData.h"

#include "engine/fx/FxJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Engine {

namespace {

using Json = nlohmann::json;

using FxJson::Float;
using FxJson::Num;
using FxJson::NumF;

// A missing colour means white, and a three-number colour is opaque. Numbers after the fourth are
// ignored.
Color ReadColor(const Json& node) {
    auto it = node.find("color");
    if (it == node.end()) return Color::white();
    if (!it->is_array() || it->size() < 3) throw std::runtime_error("\"color\" needs 3 or 4 numbers");
    const Json& c = *it;
    return {Float(c[0], "color"), Float(c[1], "color"), Float(c[2], "color"),
            c.size() > 3 ? Float(c[3], "color") : 1.0f};
}

// Keys as objects {"time": t, <xKey>: .., <yKey>: ..}; missing values take the defaults.
KeyTrack ReadKeys(const Json& keys, const char* xKey, const char* yKey, float xDefault, float yDefault) {
    if (!keys.is_array()) throw std::runtime_error("keys must be a list");
    KeyTrack track;
    for (const Json& key : keys) {
        if (!key.is_object()) throw std::runtime_error("a key must be an object");
        AnimationKey k;
        k.time = Num(key, "time", 0.0);
        k.x = NumF(key, xKey, xDefault);
        // Single-value tracks such as rotation and alpha pass a null yKey, and their y stays 0.
        k.y = yKey ? NumF(key, yKey, yDefault) : 0.0f;
        if (k.time < 0.0) throw std::runtime_error("a key time is negative");
        track.keys.push_back(k);
    }
    // The stable sort keeps keys with equal times in file order, so the later one in the file
    // takes over from that time on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    return track;
}

// Takes the last key as the latest, so the track must already be sorted.
double LastKeyTime(const KeyTrack& track) {
    return track.keys.empty() ? 0.0 : track.keys.back().time;
}

} // namespace

Vec2 KeyTrack::Sample(double time) const {
    if (keys.empty()) return {};
    // These two early returns also guarantee that the search below finds a key with another one
    // before it.
    if (time <= keys.front().time) return {keys.front().x, keys.front().y};
    if (time >= keys.back().time) return {keys.back().x, keys.back().y};
    // Finds the first key strictly later than the time, so a.time <= time < b.time and the divisor
    // is above zero even when keys share a time. With x 0 at time 1 and x 10 at time 3, time 1.5
    // gives t = 0.25 and x = 2.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    float t = static_cast<float>((time - a.time) / (b.time - a.time));
    return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t)};
}

// Fills the object step by step and returns it only if no step throws; after a failure the partly
// filled object is dropped.
std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text, std::string* error) {
    auto data = std::make_shared<SkeletonData>();
    try {
        Json root = Json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the skeleton must be an object");
        data->m_DefaultMix = NumF(root, "defaultMix", 0.0f);

        const Json bones = root.value("bones", Json::array());
        const Json slots = root.value("slots", Json::array());
        const Json animations = root.value("animations", Json::object());
        if (!bones.is_array() || !slots.is_array() || !animations.is_object())
            throw std::runtime_error("\"bones\" and \"slots\" must be lists, \"animations\" an object");
        for (const Json& b : bones) {
            BoneData bone;
            bone.name = b.at("name").get<std::string>();
            // Parents, slots and timelines refer to bones by name, so a repeated name would be
            // ambiguous.
            if (data->FindBone(bone.name) >= 0)
                throw std::runtime_error("bone \"" + bone.name + "\" repeated");
            if (auto p = b.find("parent"); p != b.end()) {
                // The current bone is not in the list yet, so only earlier bones can match, and
                // naming itself fails too. Every parent index is therefore below its child's,
                // which Skeleton::UpdateWorldTransform needs.
                bone.parent = data->FindBone(p->get<std::string>());
                if (bone.parent < 0)
                    throw std::runtime_error("bone \"" + bone.name + "\" has no earlier parent \"" +
                                             p->get<std::string>() + "\"");
            }
            bone.position = {NumF(b, "x", 0.0f), NumF(b, "y", 0.0f)};
            bone.rotation = NumF(b, "rotation", 0.0f);
            bone.scale = {NumF(b, "scaleX", 1.0f), NumF(b, "scaleY", 1.0f)};
            data->m_Bones.push_back(std::move(bone));
        }

        for (const Json& s : slots) {
            SlotData slot;
            slot.name = s.at("name").get<std::string>();
            slot.bone = data->FindBone(s.at("bone").get<std::string>());
            if (slot.bone < 0) throw std::runtime_error("slot \"" + slot.name + "\" names an unknown bone");
            slot.sprite = s.value("sprite", std::string());
            slot.color = ReadColor(s);
            data->m_Slots.push_back(std::move(slot));
        }

        // The JSON library keeps object members sorted by key, so animations are stored in name
        // order, not in file order.
        for (const auto& [name, a] : animations.items()) {
            AnimationData anim;
            // Kept in named variables because items() refers to the object it is called on, which
            // has to outlive the loop.
            const Json boneTimelines = a.value("bones", Json::object());
            const Json slotTimelines = a.value("slots", Json::object());
            const Json events = a.value("events", Json::array());
            anim.name = name;
            double end = 0.0;
            for (const auto& [boneName, timelines] : boneTimelines.items()) {
                BoneTimeline timeline;
                timeline.bone = data->FindBone(boneName);
                if (timeline.bone < 0)
                    throw std::runtime_error("animation \"" + name + "\" names an unknown bone \"" +
                                             boneName + "\"");
                // The defaults are neutral for how each track is used: 0 where keys are added to
                // the setup value, 1 where they multiply it.
                if (auto r = timelines.find("rotate"); r != timelines.end())
                    timeline.rotate = ReadKeys(*r, "angle", nullptr, 0.0f, 0.0f);
                if (auto t = timelines.find("translate"); t != timelines.end())
                    timeline.translate = ReadKeys(*t, "x", "y", 0.0f, 0.0f);
                if (auto sc = timelines.find("scale"); sc != timelines.end())
                    timeline.scale = ReadKeys(*sc, "x", "y", 1.0f, 1.0f);
                // Collects the latest key or event time across the whole animation, as the
                // fallback duration.
                end = std::max({end, LastKeyTime(timeline.rotate), LastKeyTime(timeline.translate),
                                LastKeyTime(timeline.scale)});
                anim.bones.push_back(std::move(timeline));
            }
            for (const auto& [slotName, timelines] : slotTimelines.items()) {
                SlotTimeline timeline;
                timeline.slot = data->FindSlot(slotName);
                if (timeline.slot < 0)
                    throw std::runtime_error("animation \"" + name + "\" names an unknown slot \"" +
                                             slotName + "\"");
                if (auto al = timelines.find("alpha"); al != timelines.end())
                    timeline.alpha = ReadKeys(*al, "value", nullptr, 1.0f, 0.0f);
                end = std::max(end, LastKeyTime(timeline.alpha));
                anim.slots.push_back(std::move(timeline));
            }
            for (const Json& e : events) {
                AnimationEventData event{Num(e, "time", 0.0), e.at("name").get<std::string>()};
                if (event.time < 0.0) throw std::runtime_error("an event time is negative");
                end = std::max(end, event.time);
                anim.events.push_back(std::move(event));
            }
            // Events at the same time stay in file order.
            std::stable_sort(
                anim.events.begin(), anim.events.end(),
                [](const AnimationEventData& x, const AnimationEventData& y) { return x.time < y.time; });
            // An explicit duration wins, even when shorter than the keys. Without one, keys ending
            // at 1.2 and an event at 1.5 give 1.5.
            anim.duration = a.contains("duration") ? Num(a, "duration", 0.0) : end;
            if (anim.duration < 0.0)
                throw std::runtime_error("animation \"" + name + "\" has a negative duration");
            data->m_Animations.push_back(std::move(anim));
        }
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    return data;
}

// The pointer refers into this object's own list, so it is valid only while the skeleton data
// lives.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const AnimationData& a : m_Animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Also called by Parse while the list is still growing, where it sees only the bones added so far.
int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < m_Bones.size(); ++i)
        if (m_Bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < m_Slots.size(); ++i)
        if (m_Slots[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace Engine
