/*
 * Reads and writes single prefab fields as JSON, in one of two modes fixed by the state a
 * PrefabFields was built with. When reading, a field is found by name, checked by a
 * ReadPrefabValue overload and handed to the caller's setter. Sprites, fonts and assets go through
 * the read state's resolvers at once, while references to other objects wait in its fixups until
 * the tree exists. When writing, values go straight into a slot of the output, and references
 * become paths below the state's root. Each ReadPrefabValue overload leaves its output untouched
 * when it returns false.
 */
#include "engine/prefab/PrefabFields.h"

#include "engine/Console.h"
#include "engine/prefab/PrefabState.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {

// The length must match exactly. A bad element can leave out partly filled, so callers pass a
// scratch array and copy from it only on success.
bool ReadFloats(const nlohmann::json& in, float* out, size_t count) {
    if (!in.is_array() || in.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!in[i].is_number()) return false;
        out[i] = in[i].get<float>();
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes # and six or eight hex digits of either case. For "#ff8000" the size is 7, so i runs from
// 0 to 2 and gives 255, 128 and 0, while the preset fourth byte keeps alpha at 255. With nine
// characters the loop reaches i = 3 and overwrites it.
bool ReadHexColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = hi * 16 + lo;
    }
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

} // namespace

bool ReadPrefabValue(const nlohmann::json& in, bool& out) {
    if (!in.is_boolean()) return false;
    out = in.get<bool>();
    return true;
}

// A float is accepted only when it is whole: 3.0 gives 3, 3.5 is refused.
bool ReadPrefabValue(const nlohmann::json& in, int& out) {
    if (in.is_number_integer()) {
        // Read wide first, so that 3000000000 fails the range test instead of being narrowed to a
        // wrong int.
        const auto v = in.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (in.is_number_float()) {
        const double v = in.get<double>();
        // The range test has to come before the cast, as converting a double outside the range of
        // int is undefined behaviour.
        if (v != std::floor(v) || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

bool ReadPrefabValue(const nlohmann::json& in, float& out) {
    if (!in.is_number()) return false;
    out = in.get<float>();
    return true;
}

bool ReadPrefabValue(const nlohmann::json& in, std::string& out) {
    if (!in.is_string()) return false;
    out = in.get<std::string>();
    return true;
}

bool ReadPrefabValue(const nlohmann::json& in, Vec2& out) {
    float v[2];
    if (!ReadFloats(in, v, 2)) return false;
    out = {v[0], v[1]};
    return true;
}

bool ReadPrefabValue(const nlohmann::json& in, Vec3& out) {
    float v[3];
    if (!ReadFloats(in, v, 3)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool ReadPrefabValue(const nlohmann::json& in, Vec4& out) {
    float v[4];
    if (!ReadFloats(in, v, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Text is tried as hex, then an array as four numbers, then as three with alpha 1. ReadFloats
// wants an exact length, so [1, 0, 0] fails the first call and passes the second.
bool ReadPrefabValue(const nlohmann::json& in, Color& out) {
    if (in.is_string()) return ReadHexColor(in.get<std::string>(), out);
    float v[4];
    if (ReadFloats(in, v, 4)) {
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    if (!ReadFloats(in, v, 3)) return false;
    out = {v[0], v[1], v[2], 1.0f};
    return true;
}

bool ReadPrefabValue(const nlohmann::json& in, std::vector<std::string>& out) {
    if (!in.is_array()) return false;
    // Collected aside, so one item that is not text refuses the whole list without touching out.
    std::vector<std::string> values;
    for (const auto& item : in) {
        if (!item.is_string()) return false;
        values.push_back(item.get<std::string>());
    }
    out = std::move(values);
    return true;
}

void WritePrefabValue(nlohmann::json& out, bool value) {
    out = value;
}
void WritePrefabValue(nlohmann::json& out, int value) {
    out = value;
}
void WritePrefabValue(nlohmann::json& out, float value) {
    out = value;
}
void WritePrefabValue(nlohmann::json& out, const std::string& value) {
    out = value;
}
void WritePrefabValue(nlohmann::json& out, Vec2 value) {
    out = nlohmann::json::array({value.x, value.y});
}
void WritePrefabValue(nlohmann::json& out, const Vec3& value) {
    out = nlohmann::json::array({value.x, value.y, value.z});
}
void WritePrefabValue(nlohmann::json& out, const Vec4& value) {
    out = nlohmann::json::array({value.x, value.y, value.z, value.w});
}
void WritePrefabValue(nlohmann::json& out, const Color& value) {
    out = nlohmann::json::array({value.r, value.g, value.b, value.a});
}
void WritePrefabValue(nlohmann::json& out, const std::vector<std::string>& value) {
    out = value;
}

// Read mode. The state and the JSON are kept by pointer and must outlive this object; the path
// serves only to say in warnings where the field stands.
PrefabFields::PrefabFields(PrefabReadState& state, const nlohmann::json& in, std::string path)
    : m_Read(&state), m_In(&in), m_Path(std::move(path)) {
}

PrefabFields::PrefabFields(PrefabWriteState& state, nlohmann::json& out) : m_Write(&state), m_Out(&out) {
}

// Gives null for an absent key, and also when the JSON is not an object, which then simply counts
// as having no fields.
const nlohmann::json* PrefabFields::Find(std::string_view name) const {
    if (!m_In || !m_In->is_object()) return nullptr;
    auto it = m_In->find(std::string(name));
    return it == m_In->end() ? nullptr : &*it;
}

// Write mode only, since m_Out is null when reading. A missing key is created, and a json that is
// still null becomes an object on first use.
nlohmann::json& PrefabFields::Slot(std::string_view name) {
    return (*m_Out)[std::string(name)];
}

void PrefabFields::BadValue(std::string_view name) const {
    m_Read->Warn("field \"" + std::string(name) + "\" at \"" + m_Path +
                 "\" has a value of the wrong form, skipped");
}

std::optional<std::string> PrefabFields::ReadName(std::string_view name) const {
    const nlohmann::json* in = Find(name);
    // An explicit null counts as absent and is not logged, so callers leave the component as it
    // is.
    if (!in || in->is_null()) return std::nullopt;
    std::string text;
    if (!ReadPrefabValue(*in, text)) {
        BadValue(name);
        return std::nullopt;
    }
    return text;
}

// On reading, an absent or null field never calls set, an empty name calls it with null, and any
// other name calls it with whatever the resolver gives.
void PrefabFields::SpriteProperty(std::string_view name, const std::function<SpritePtr()>& get,
                                  const std::function<void(SpritePtr)>& set) {
    if (!reading()) {
        const SpritePtr sprite = get();
        if (sprite)
            Slot(name) = sprite->name();
        else
            Slot(name) = nullptr;
        return;
    }
    const std::optional<std::string> read = ReadName(name);
    if (!read) return;
    const std::string& spriteName = *read;
    if (spriteName.empty()) {
        set(nullptr);
        return;
    }
    // An unset resolver is treated like an unknown name: the warning is logged and set still runs
    // with null, replacing the sprite the component had.
    SpritePtr sprite = m_Read->sprites ? m_Read->sprites(spriteName) : nullptr;
    if (!sprite) m_Read->Warn("sprite \"" + spriteName + "\" at \"" + m_Path + "\" not found");
    set(std::move(sprite));
}

void PrefabFields::FontProperty(std::string_view name, const std::function<FontPtr()>& get,
                                const std::function<void(FontPtr)>& set) {
    if (!reading()) {
        const FontPtr font = get();
        if (font)
            Slot(name) = font->name();
        else
            Slot(name) = nullptr;
        return;
    }
    const std::optional<std::string> read = ReadName(name);
    if (!read) return;
    const std::string& fontName = *read;
    if (fontName.empty()) {
        set(nullptr);
        return;
    }
    // As with sprites, a failed lookup still reaches set, and the null passed there stands for the
    // default font.
    FontPtr font = m_Read->fonts ? m_Read->fonts(fontName) : nullptr;
    if (!font)
        m_Read->Warn("font \"" + fontName + "\" at \"" + m_Path + "\" not found, the default font is used");
    set(std::move(font));
}

// Only the path is read now. The target may be a node that is not built yet, so the lookup and the
// bind call wait in fixups.
void PrefabFields::DeferReference(std::string_view name, std::function<bool(GameObject*)> bind) {
    const std::optional<std::string> read = ReadName(name);
    if (!read) return;
    // The fix-up outlives this PrefabFields, so it copies the field name and path and holds the
    // state itself rather than this. The state must therefore stay at the same address until the
    // fix-ups have run.
    PrefabReadState* state = m_Read;
    m_Read->fixups.push_back(
        [state, bind = std::move(bind), target = *read, field = std::string(name), path = m_Path] {
            GameObject* object = state->Resolve(target);
            if (!object)
                state->Warn("field \"" + field + "\" at \"" + path + "\" refers to \"" + target +
                            "\", which is missing");
            else if (!bind(object))
                state->Warn("field \"" + field + "\" at \"" + path + "\" refers to \"" + target +
                            "\", which lacks the component");
        });
}

void PrefabFields::WriteReference(std::string_view name, const GameObject* target) {
    nlohmann::json& slot = Slot(name);
    // Null is stored first, so both early returns below leave a valid null in the layout.
    slot = nullptr;
    if (!target) return;
    const std::optional<std::string> path = m_Write->PathOf(target);
    if (!path) {
        m_Write->Warn("field \"" + std::string(name) + "\" refers to " + target->name() +
                      ", which is outside the prefab; written as null");
        return;
    }
    slot = *path;
}

// The list's form is checked now and its entries are resolved later, in one fix-up for the whole
// list.
void PrefabFields::DeferReferenceList(std::string_view name, std::function<bool(GameObject*)> add,
                                      std::function<void()> done) {
    const nlohmann::json* in = Find(name);
    if (!in || in->is_null()) return;
    std::vector<std::string> targets;
    if (!ReadPrefabValue(*in, targets)) {
        BadValue(name);
        return;
    }
    PrefabReadState* state = m_Read;
    m_Read->fixups.push_back([state, add = std::move(add), done = std::move(done),
                              targets = std::move(targets), field = std::string(name), path = m_Path] {
        for (const std::string& target : targets) {
            GameObject* object = state->Resolve(target);
            if (!object)
                state->Warn("field \"" + field + "\" at \"" + path + "\" lists \"" + target +
                            "\", which is missing; left out");
            else if (!add(object))
                state->Warn("field \"" + field + "\" at \"" + path + "\" lists \"" + target +
                            "\", which lacks the component; left out");
        }
        // Runs even when the list is empty or no entry was accepted, so the setter then receives
        // an empty list rather than keeping the old one.
        done();
    });
}

// One element is written per target, with null for an empty or outside one, so length and
// positions match the source list. Only the outside case is logged.
void PrefabFields::WriteReferenceList(std::string_view name, const std::vector<const GameObject*>& targets) {
    nlohmann::json& slot = Slot(name);
    slot = nlohmann::json::array();
    for (const GameObject* target : targets) {
        const std::optional<std::string> path = target ? m_Write->PathOf(target) : std::nullopt;
        if (target && !path)
            m_Write->Warn("field \"" + std::string(name) + "\" lists " + target->name() +
                          ", which is outside the prefab; written as null");
        slot.push_back(path ? nlohmann::json(*path) : nlohmann::json(nullptr));
    }
}

// The result has two levels: no optional means the caller must not touch the component, while an
// optional holding null means the field is to be cleared.
std::optional<AssetPtr> PrefabFields::ReadAsset(std::string_view name) {
    const std::optional<std::string> assetName = ReadName(name);
    if (!assetName) return std::nullopt;
    if (assetName->empty()) return AssetPtr();
    AssetPtr asset = m_Read->assets ? m_Read->assets(*assetName) : nullptr;
    if (!asset) m_Read->Warn("asset \"" + *assetName + "\" at \"" + m_Path + "\" not found");
    return asset;
}

void PrefabFields::WrongAssetKind(std::string_view name, const std::string& assetName) const {
    m_Read->Warn("field \"" + std::string(name) + "\" at \"" + m_Path + "\" names \"" + assetName +
                 "\", an asset of another kind");
}

// Takes a pointer so that having no asset, written as null, stays distinct from an asset whose
// name is empty.
void PrefabFields::WriteAssetName(std::string_view name, const std::string* assetName) {
    if (assetName)
        Slot(name) = *assetName;
    else
        Slot(name) = nullptr;
}

void PrefabReadState::Warn(const std::string& what) const {
    ConsoleWrite(ConsoleLevel::Warning, "Prefab " + prefabName + ": " + what);
}

GameObject* PrefabReadState::Resolve(std::string_view path) const {
    if (!root) return nullptr;
    // The empty path is answered here and never reaches Transform::Find; it is the form PathOf
    // gives for the root.
    if (path.empty()) return root;
    Transform* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

void PrefabWriteState::Warn(const std::string& what) const {
    ConsoleWrite(ConsoleLevel::Warning, "Prefab " + prefabName + ": " + what);
}

// Climbs from the object to the root, then joins the names in reverse. For Title under Content
// under the root, chain is Title, Content and the result is "Content/Title". The root itself
// leaves chain empty and gives "", which differs from no result.
std::optional<std::string> PrefabWriteState::PathOf(const GameObject* object) const {
    std::vector<const GameObject*> chain;
    const Transform* t = object ? object->transform() : nullptr;
    for (; t && t->gameObject() != root; t = t->parent())
        chain.push_back(t->gameObject());
    // The climb ran past the topmost parent without meeting the root, or object was null.
    if (!t) return std::nullopt;
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        path += (path.empty() ? "" : "/") + (*it)->name();
    return path;
}

} // namespace Engine
