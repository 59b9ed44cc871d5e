/*
 * Reveals a line glyph by glyph on the fixed physics steps. SetText runs the line through
 * SuitContent, which fills placeholders, cuts it into glyphs and gives highlighted characters
 * their own marks. OnFixedStep then adds a glyph through Turn2Next each time spanTime has passed,
 * and SetPlayGoOn can add the rest in one go. Both ways finish by setting bPlay and bEnd before
 * the listeners run. The glyphs are views into m_Line, so the two must change together.
 */
#include "stage/dialogue/AutoPopText.h"

#include "core/log/Log.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/assets/AppService.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/LayoutRebuilder.h"
#include "services/config/tables/LanguageTable.h"

#include <algorithm>

namespace {

// A stray continuation byte or an invalid lead counts as length 1, so the caller can always move
// forward.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

constexpr std::string_view kOpen = "[";
constexpr std::string_view kClose = "]";

bool IsMark(std::string_view glyph, char mark) {
    return glyph.size() == 1 && glyph[0] == mark;
}

} // namespace

// The hook token, the init flag and the glyph views keep their defaults: a copied token would let
// the copy unhook the source, and copied views would point into the source's m_Line.
AutoPopText::AutoPopText(const AutoPopText& other)
    : Engine::Behaviour(other), text(other.text), spanTime(other.spanTime), scrollRect(other.scrollRect) {
}

AutoPopText::~AutoPopText() {
    Unhook();
}

void AutoPopText::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("text", text);
}

void AutoPopText::OnCloned(const Engine::CloneMap& map) {
    text = map.Map(text.get());
    scrollRect = map.Map(scrollRect.get());
}

void AutoPopText::Awake() {
    EnsureInit();
}

void AutoPopText::OnDestroy() {
    Unhook();
}

void AutoPopText::EnsureInit() {
    if (m_Inited) return;
    m_Inited = true;
    Engine::Transform* parent = transform()->parent();
    Engine::Transform* grand = parent ? parent->parent() : nullptr;
    // A scroll view that is already set wins; otherwise it is looked for exactly two levels up.
    if (grand && !scrollRect) scrollRect = grand->gameObject()->GetComponent<Engine::ScrollRect>();
    if (!text) {
        Engine::Text* own = gameObject()->GetComponent<Engine::Text>();
        text = own ? own : gameObject()->AddComponent<Engine::Text>();
    }
    if (!Engine::App::Instance()) return;
    auto physics = Engine::SharedAppService<Engine::Physics2D>();
    m_Physics = physics;
    m_FixedToken = physics->AddFixedUpdate([this] { OnFixedStep(); });
}

// Token 0 means not hooked, which lets both OnDestroy and the destructor call this. The weak
// pointer covers a physics service that is gone first.
void AutoPopText::Unhook() {
    if (m_FixedToken == 0) return;
    if (auto physics = m_Physics.lock()) physics->RemoveFixedUpdate(m_FixedToken);
    m_FixedToken = 0;
}

void AutoPopText::SetText(const std::string& line) {
    EnsureInit();
    if (Engine::ScrollRect* scroll = scrollRect.get()) scroll->SetNormalizedPosition({0.5f, 0.0f});
    if (line.empty()) {
        if (text) text->SetText("");
        if (!bEnd) {
            // The line being revealed is dropped, so it never completes into whatever is shown next.
            bPlay = false;
            bEnd = true;
            content.clear();
            m_Glyphs.clear();
            m_Line.clear();
            index = 0;
        }
        return;
    }
    content = line;
    // Reads the raw line from content and replaces it with the prepared one, so the assignment
    // above must come first.
    SuitContent();
    index = 0;
    curTime = 0.0f;
    curContent.clear();
    if (text) text->SetText("");
    bEnd = false;
    spanTime = kSpanTime;
    bPlay = true;
}

void AutoPopText::SetCallback(std::function<void()> action) {
    m_ShowedEvent.clear();
    if (action) m_ShowedEvent.push_back(std::move(action));
}

// On a paused line the first call only resumes; it takes a second one to show the rest.
void AutoPopText::SetPlayGoOn() {
    if (!bPlay) {
        bPlay = true;
        return;
    }
    // The rest is added before the widget is set once: setting it per glyph copies the growing text each
    // time, which a long line makes quadratic.
    while (index < static_cast<int>(m_Glyphs.size()))
        AppendNext();
    if (text) text->SetText(curContent);
    if (scrollRect && text) {
        // PlaceInScroll reads the widget's height, which has to reflect the full text by then.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(text->gameObject()->rectTransform());
        PlaceInScroll();
    }
    bPlay = false;
    bEnd = true;
    InvokeShowed();
}

void AutoPopText::OnClickBtn() {
    bPlay = false;
}

std::string AutoPopText::FillPlaceholders(std::string line) {
    const auto table = LanguageTable::S();
    // Without a language table each key becomes the empty text.
    TextReferences::Expanded expanded = TextReferences::Expand(
        line, [&table](const std::string& key) { return table ? table->GetValueByKey(key) : std::string(); });
    if (expanded.stopped)
        Vantrel::Log::E("AutoPopText stopped expanding placeholders:{0}", expanded.text.substr(0, 200));
    return std::move(expanded.text);
}

std::vector<std::string_view> AutoPopText::Glyphs(std::string_view line) {
    std::vector<std::string_view> glyphs;
    glyphs.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t length = CodePointLength(static_cast<unsigned char>(line[i]));
        // A sequence cut off by the end of the line is taken byte by byte. A broken one is too: E4
        // BD 41 gives three glyphs, the last being "A".
        if (i + length > line.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k)
            if (!IsContinuation(static_cast<unsigned char>(line[i + k]))) {
                length = 1;
                break;
            }
        glyphs.push_back(line.substr(i, length));
        i += length;
    }
    return glyphs;
}

// Looks two glyphs ahead for the closing mark. In "[abc]", "[" starts a run, so "][" goes in after
// "a"; "a" carries the run on, so "][" follows "b"; at "b" the mark is two ahead and the run
// stops, giving "[a][b][c]".
std::vector<std::string_view> AutoPopText::SplitHighlights(const std::vector<std::string_view>& glyphs) {
    // Each glyph adds at most itself and one pair of marks.
    std::vector<std::string_view> out;
    out.reserve(glyphs.size() * 3);
    bool inserted = false;
    bool insertAfterNext = false;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        out.push_back(glyphs[i]);
        if (insertAfterNext) {
            out.push_back(kClose);
            out.push_back(kOpen);
            insertAfterNext = false;
        }
        const bool closesNext = i + 2 < glyphs.size() && IsMark(glyphs[i + 2], ']');
        const bool starts = (IsMark(glyphs[i], '[') || inserted) && i + 2 < glyphs.size() && !closesNext;
        inserted = starts;
        insertAfterNext = starts;
    }
    return out;
}

void AutoPopText::SuitContent() {
    // m_Line must hold its final text before Glyphs takes views of it.
    m_Line = FillPlaceholders(content);
    m_Glyphs = SplitHighlights(Glyphs(m_Line));
    content.clear();
    for (const std::string_view glyph : m_Glyphs)
        content += glyph;
}

std::string AutoPopText::Ordinary(std::string_view glyph) {
    return std::string("<color=\"#4A2848\">").append(glyph).append("</color>");
}

std::string AutoPopText::Highlighted(std::string_view glyph) {
    return std::string("<color=\"#CD2626\">").append(glyph).append("</color>");
}

void AutoPopText::AppendNext() {
    const int size = static_cast<int>(m_Glyphs.size());
    if (index >= size) return;
    if (IsMark(m_Glyphs[index], '[') && index + 1 < size) {
        curContent += Highlighted(m_Glyphs[index + 1]);
        // Skips mark, character and closing mark together: "[a]" moves index from 0 to 3. The
        // minimum keeps an unclosed "[a" at its size of 2.
        index = std::min(index + 3, size);
    } else {
        curContent += Ordinary(m_Glyphs[index]);
        ++index;
    }
}

void AutoPopText::Turn2Next() {
    if (index >= static_cast<int>(m_Glyphs.size())) return;
    AppendNext();
    if (text) text->SetText(curContent);
    PlaceInScroll();
}

void AutoPopText::PlaceInScroll() {
    if (!scrollRect || !text) return;
    Engine::RectTransform* rect = text->gameObject()->rectTransform();
    if (!rect) return;
    const Engine::Vec3 at = rect->localPosition();
    rect->SetLocalPosition({at.x, rect->rect().height, 0.0f});
}

// Adds at most one glyph per physics step and drops time beyond spanTime. With a 0.02 s step and a
// 0.04 s span, a glyph appears every second step. Completion is reported one span after the last
// glyph, not together with it.
void AutoPopText::OnFixedStep() {
    if (!bPlay || !isActiveAndEnabled()) return;
    auto physics = m_Physics.lock();
    curTime += physics ? physics->settings().fixedDeltaTime : 0.0f;
    if (curTime < spanTime) return;
    curTime = 0.0f;
    if (index < static_cast<int>(m_Glyphs.size())) {
        Turn2Next();
        return;
    }
    bPlay = false;
    bEnd = true;
    InvokeShowed();
}

void AutoPopText::InvokeShowed() {
    // Iterates over a copy, because a listener may call SetCallback and so clear the list during
    // the loop.
    const auto listeners = m_ShowedEvent;
    for (const auto& listener : listeners)
        listener();
}
