#pragma once
// AutoPopText: a typewriter on a text widget. It reveals a line one character (UTF-8 code point) per reveal
// step on the fixed physics steps of scaled time, colours every character, shows "[...]" parts in the
// highlight colour, fills "{key}" placeholders from the language table, can be completed at once and reports
// once when the whole line is shown. The widget holds only the part revealed so far.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/ScrollRect.h"
#include "services/config/tables/ReferenceExpansion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Physics2D;
}

class AutoPopText : public Engine::Behaviour {
public:
    static constexpr float kSpanTime = 0.04f;
    // Bounds on placeholder expansion, so a text that refers to itself ends.
    static constexpr int kMaxExpansions = TextReferences::kMaxExpansions;
    static constexpr std::size_t kMaxExpandedLength = TextReferences::kMaxExpandedLength;

    AutoPopText() = default;
    // A copy starts idle with no listeners and hooks itself to the physics steps when its object is created.
    AutoPopText(const AutoPopText& other);
    AutoPopText& operator=(const AutoPopText&) = delete;
    ~AutoPopText() override;

    // Starts revealing a line. An empty line only clears the widget; a line still being revealed is dropped
    // then (it neither goes on nor reports completion).
    void SetText(const std::string& content);
    // Replaces every completion listener by `action`.
    void SetCallback(std::function<void()> action);
    // Resumes a paused line, or shows the rest of a running line at once and reports completion.
    void SetPlayGoOn();
    // Pauses revealing.
    void OnClickBtn();

    // Fills the placeholders of `content` and splits each highlighted run into highlighted characters.
    void SuitContent();
    // One reveal step.
    void Turn2Next();

    // Placeholders filled from the language table (an unknown key gives the empty text); bounded.
    static std::string FillPlaceholders(std::string text);
    // "[abc]" becomes "[a][b][c]"; a one-character run stays. The glyphs added view static text.
    static std::vector<std::string_view> SplitHighlights(const std::vector<std::string_view>& glyphs);
    // The text's UTF-8 code points, each as a view of its bytes; a malformed byte is one glyph of its own.
    static std::vector<std::string_view> Glyphs(std::string_view text);

    static std::string Ordinary(std::string_view glyph);
    static std::string Highlighted(std::string_view glyph);

    // "text": the widget to type into, when it is not the object's own.
    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    bool bEnd = true;
    Engine::Ref<Engine::Text> text;
    int index = 0;
    std::string content;
    std::string curContent;
    bool bPlay = false;
    float spanTime = kSpanTime;
    float curTime = 0.0f;
    Engine::Ref<Engine::ScrollRect> scrollRect;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Finds the widget and the scroll view and hooks the fixed steps, once.
    void EnsureInit();
    void OnFixedStep();
    // Adds the next glyph, in its colour, to curContent without showing it.
    void AppendNext();
    void InvokeShowed();
    void PlaceInScroll();
    void Unhook();

    std::vector<std::function<void()>> m_ShowedEvent;
    // The line with its placeholders filled, and its glyphs as views of it (or of static marks).
    std::string m_Line;
    std::vector<std::string_view> m_Glyphs;
    std::weak_ptr<Engine::Physics2D> m_Physics;
    std::uint64_t m_FixedToken = 0;
    bool m_Inited = false;
};
