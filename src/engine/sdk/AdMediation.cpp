/*
 * Simulates adverts as a small state machine per unit id: a load makes a unit ready, showing uses
 * that up and opens an overlay, and closing frees the screen for the next one. State changes at
 * once, but listeners are told through a queue of closures that Tick empties, so no listener runs
 * inside the call that caused its note. Tick also drives the timers unless the settings say
 * manual, and it must be called regularly in either mode for notes to arrive. At most one
 * full-screen advert is up at a time, named by m_Showing; banners live apart from that rule.
 */
#include "engine/sdk/AdMediation.h"

#include "engine/Canvas.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/assets/AppService.h"
#include "engine/ui/Button.h"

namespace Engine {

namespace {

// Banners use one less than this, so a full-screen advert sorts above them.
constexpr int kOverlayOrder = 32000;

const char* FormatOf(AdKind kind) {
    switch (kind) {
    case AdKind::Banner:
        return "BANNER";
    case AdKind::Interstitial:
        return "INTER";
    default:
        return "REWARDED";
    }
}

// Anchors on opposite corners with a zero size delta make the rectangle follow its parent's size.
RectTransform* Stretch(GameObject* object) {
    RectTransform* r = object->rectTransform();
    r->SetAnchorMin({0.0f, 0.0f});
    r->SetAnchorMax({1.0f, 1.0f});
    r->SetSizeDelta({0.0f, 0.0f});
    r->SetAnchoredPosition({0.0f, 0.0f});
    return r;
}

Text* Label(GameObject* parent, const std::string& text, int size) {
    GameObject* object = GameObject::CreateUI("Label", parent->transform());
    Stretch(object);
    auto* label = object->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color::white());
    // The label covers its whole parent; as a raycast target it would take the clicks meant for
    // the button beneath.
    label->SetRaycastTarget(false);
    return label;
}

Vec2 AnchorOf(BannerPosition position) {
    switch (position) {
    case BannerPosition::TopCenter:
        return {0.5f, 1.0f};
    case BannerPosition::TopLeft:
        return {0.0f, 1.0f};
    case BannerPosition::TopRight:
        return {1.0f, 1.0f};
    case BannerPosition::BottomLeft:
        return {0.0f, 0.0f};
    case BannerPosition::BottomRight:
        return {1.0f, 0.0f};
    default:
        return {0.5f, 0.0f};
    }
}

} // namespace

std::string AdInfo::ToString() const {
    return "[AdInfo adUnitIdentifier: " + adUnitIdentifier + ", adFormat: " + adFormat +
           ", networkName: " + networkName + ", revenue: " + std::to_string(revenue) + "]";
}

AdMediation::AdMediation() = default;
AdMediation::~AdMediation() = default;

AdMediation& AdMediation::Current() {
    return AppService<AdMediation>();
}

void AdMediation::InitializeSdk() {
    Later([this] { SdkInitialized.Invoke(); });
}

AdMediation::Unit* AdMediation::Find(const std::string& unitId) {
    auto it = m_Units.find(unitId);
    return it == m_Units.end() ? nullptr : &it->second;
}

// Queued notes call this on delivery, so they report the network name and revenue set at that
// moment.
AdInfo AdMediation::InfoOf(const std::string& unitId, AdKind kind) const {
    return {unitId, m_Settings.networkName, FormatOf(kind), m_Settings.revenuePerImpression};
}

void AdMediation::Load(AdKind kind, const std::string& unitId) {
    if (unitId.empty()) {
        // An empty id is answered with a failure note and never gets an entry in m_Units.
        Later([this, kind, unitId] { NotesOf(kind).LoadFailed.Invoke(unitId, "no ad unit id"); });
        return;
    }
    Unit& unit = m_Units[unitId];
    unit.kind = kind;
    // A repeated load while the unit is ready, loading or on screen is dropped without a note; the
    // load already under way keeps its due time.
    if (unit.ready || unit.loading || m_Showing == unitId) return;
    unit.loading = true;
    unit.loadDue = Time::unscaledTime() + m_Settings.loadSeconds;
}

bool AdMediation::IsReady(AdKind kind, const std::string& unitId) const {
    auto it = m_Units.find(unitId);
    return it != m_Units.end() && it->second.kind == kind && it->second.ready;
}

bool AdMediation::CompleteLoad(const std::string& unitId) {
    Unit* unit = Find(unitId);
    if (!unit || !unit->loading) return false;
    unit->loading = false;
    unit->ready = true;
    // The kind is copied because the unit may be erased before the note runs.
    AdKind kind = unit->kind;
    Later([this, kind, unitId] { NotesOf(kind).Loaded.Invoke(unitId, InfoOf(unitId, kind)); });
    return true;
}

bool AdMediation::FailLoad(const std::string& unitId, const std::string& error) {
    Unit* unit = Find(unitId);
    if (!unit || !unit->loading) return false;
    unit->loading = false;
    AdKind kind = unit->kind;
    Later([this, kind, unitId, error] { NotesOf(kind).LoadFailed.Invoke(unitId, error); });
    return true;
}

// Refuses, through a DisplayFailed note, a unit that is not loaded as this kind or a second advert
// while one is up. A refusal leaves the unit's ready flag as it was, so a loaded unit blocked by
// another advert can be shown later.
void AdMediation::Show(AdKind kind, const std::string& unitId) {
    Unit* unit = Find(unitId);
    std::string refusal;
    if (!unit || unit->kind != kind || !unit->ready)
        refusal = "the advert is not loaded";
    else if (!m_Showing.empty())
        refusal = "another advert is on screen";
    if (!refusal.empty()) {
        Later([this, kind, unitId, refusal] {
            NotesOf(kind).DisplayFailed.Invoke(unitId, refusal, InfoOf(unitId, kind));
        });
        return;
    }
    // Showing uses up the load: the unit needs a new one before it can be shown again.
    unit->ready = false;
    unit->rewarded = false;
    m_Showing = unitId;
    m_ShownAt = Time::unscaledTime();
    m_CloseOffered = false;
    OpenOverlay(unitId);
    // Tick's advert timer does not run in manual mode, so the close control is offered at once.
    if (m_Settings.manual) ShowCloseControl();
    Later([this, kind, unitId] {
        AdInfo info = InfoOf(unitId, kind);
        NotesOf(kind).Displayed.Invoke(unitId, info);
        NotesOf(kind).RevenuePaid.Invoke(unitId, info);
    });
}

bool AdMediation::Reward(const std::string& unitId) {
    Unit* unit = Find(unitId);
    // The rewarded flag limits the grant to one per showing, and Show resets it. Interstitials get
    // false here, which lets Tick call this for either kind.
    if (!unit || m_Showing != unitId || unit->kind != AdKind::Rewarded || unit->rewarded) return false;
    unit->rewarded = true;
    Later([this, unitId] {
        rewarded().RewardReceived.Invoke(unitId, AdReward{"reward", 1}, InfoOf(unitId, AdKind::Rewarded));
    });
    return true;
}

bool AdMediation::Click(const std::string& unitId) {
    Unit* unit = Find(unitId);
    if (!unit || m_Showing != unitId) return false;
    AdKind kind = unit->kind;
    Later([this, kind, unitId] { NotesOf(kind).Clicked.Invoke(unitId, InfoOf(unitId, kind)); });
    return true;
}

bool AdMediation::Close(const std::string& unitId) {
    Unit* unit = Find(unitId);
    if (!unit || m_Showing != unitId) return false;
    AdKind kind = unit->kind;
    CloseOverlay();
    Later([this, kind, unitId] { NotesOf(kind).Hidden.Invoke(unitId, InfoOf(unitId, kind)); });
    return true;
}

// Ends the showing as Close does, but reports DisplayFailed in place of Hidden.
bool AdMediation::FailDisplay(const std::string& unitId, const std::string& error) {
    Unit* unit = Find(unitId);
    if (!unit || m_Showing != unitId) return false;
    AdKind kind = unit->kind;
    CloseOverlay();
    Later([this, kind, unitId, error] {
        NotesOf(kind).DisplayFailed.Invoke(unitId, error, InfoOf(unitId, kind));
    });
    return true;
}

void AdMediation::OpenOverlay(const std::string& unitId) {
    GameObject* root = GameObject::CreateUI("AdOverlay");
    DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->SetSortingOrder(kOverlayOrder);
    GameObject* body = GameObject::CreateUI("Advert", root->transform());
    Stretch(body);
    body->AddComponent<Image>()->SetColor({0.05f, 0.05f, 0.1f, 0.92f});
    body->AddComponent<Button>()->onClick().AddListener([this, unitId] { Click(unitId); });
    Label(body, "Advertisement", 48);

    GameObject* close = GameObject::CreateUI("Close", root->transform());
    RectTransform* r = close->rectTransform();
    r->SetAnchorMin({1.0f, 1.0f});
    r->SetAnchorMax({1.0f, 1.0f});
    r->SetPivot({1.0f, 1.0f});
    r->SetSizeDelta({96.0f, 96.0f});
    r->SetAnchoredPosition({-24.0f, -24.0f});
    close->AddComponent<Image>()->SetColor({0.3f, 0.3f, 0.3f, 1.0f});
    close->AddComponent<Button>()->onClick().AddListener([this, unitId] { Close(unitId); });
    Label(close, "X", 48);
    // Hidden until ShowCloseControl, though Close itself can be called earlier from code.
    close->SetActive(false);
    m_Overlay = root;
    m_CloseButton = close;
}

void AdMediation::ShowCloseControl() {
    m_CloseOffered = true;
    if (m_CloseButton) m_CloseButton->SetActive(true);
}

// Clears the shown unit together with the overlay reference; if the id stayed behind, Tick would
// take the missing overlay for one destroyed from outside and close it again.
void AdMediation::CloseOverlay() {
    if (m_Overlay) Destroy(m_Overlay.get());
    m_Overlay.reset();
    m_CloseButton.reset();
    m_Showing.clear();
}

void AdMediation::CreateBanner(const std::string& unitId, BannerPosition position) {
    Unit& unit = m_Units[unitId];
    unit.kind = AdKind::Banner;
    unit.position = position;
    // Creating a banner again replaces the old object, while a background colour set earlier stays
    // in the unit and is applied to the new bar.
    if (unit.bannerObject) Destroy(unit.bannerObject.get());
    GameObject* root = GameObject::CreateUI("AdBanner " + unitId);
    DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->SetSortingOrder(kOverlayOrder - 1);
    GameObject* bar = GameObject::CreateUI("Banner", root->transform());
    RectTransform* r = bar->rectTransform();
    Vec2 anchor = AnchorOf(position);
    r->SetAnchorMin(anchor);
    r->SetAnchorMax(anchor);
    // With pivot and anchor at the same point the bar lies inside the screen edge: for TopRight,
    // {1, 1}, its top right corner meets the parent's.
    r->SetPivot(anchor);
    r->SetSizeDelta({640.0f, 100.0f});
    bar->AddComponent<Image>()->SetColor(unit.background);
    Label(bar, "Banner", 32)->SetColor(Color::black());
    root->SetActive(false);
    unit.bannerObject = root;
}

void AdMediation::SetBannerBackgroundColor(const std::string& unitId, const Color& color) {
    Unit* unit = Find(unitId);
    if (!unit || unit->kind != AdKind::Banner) return;
    unit->background = color;
    if (unit->bannerObject)
        if (auto* image = unit->bannerObject->GetComponentInChildren<Image>(true)) image->SetColor(color);
}

void AdMediation::ShowBanner(const std::string& unitId) {
    Unit* unit = Find(unitId);
    if (!unit || unit->kind != AdKind::Banner || !unit->bannerObject) return;
    // Showing a visible banner again pays nothing; hiding it and then showing it counts as a new
    // impression.
    if (unit->bannerObject->activeSelf()) return;
    unit->bannerObject->SetActive(true);
    Later([this, unitId] { banner().RevenuePaid.Invoke(unitId, InfoOf(unitId, AdKind::Banner)); });
}

void AdMediation::HideBanner(const std::string& unitId) {
    Unit* unit = Find(unitId);
    if (unit && unit->kind == AdKind::Banner && unit->bannerObject) unit->bannerObject->SetActive(false);
}

void AdMediation::DestroyBanner(const std::string& unitId) {
    Unit* unit = Find(unitId);
    if (!unit || unit->kind != AdKind::Banner) return;
    if (unit->bannerObject) Destroy(unit->bannerObject.get());
    // Drops the whole unit, including its colour; notes already queued hold their own copy of the
    // id.
    m_Units.erase(unitId);
}

bool AdMediation::IsBannerVisible(const std::string& unitId) const {
    auto it = m_Units.find(unitId);
    return it != m_Units.end() && it->second.bannerObject && it->second.bannerObject->activeInHierarchy();
}

std::optional<BannerPosition> AdMediation::bannerPosition(const std::string& unitId) const {
    auto it = m_Units.find(unitId);
    if (it == m_Units.end() || !it->second.bannerObject) return std::nullopt;
    return it->second.position;
}

void AdMediation::Tick() {
    const double now = Time::unscaledTime();
    if (!m_Settings.manual) {
        // CompleteLoad only changes flags and queues a note, so the map is not altered during this
        // walk.
        for (auto& [id, unit] : m_Units)
            if (unit.loading && now >= unit.loadDue) CompleteLoad(id);
        // With the default 5 seconds, an advert shown at 10.0 gets here on the first tick at or
        // after 15.0. m_CloseOffered keeps it from happening again on later ticks.
        if (!m_Showing.empty() && !m_CloseOffered && now - m_ShownAt >= m_Settings.advertSeconds) {
            const std::string unit = m_Showing;
            Reward(unit);
            ShowCloseControl();
        }
    }
    // The overlay destroyed from outside counts as closed by the user.
    if (!m_Showing.empty() && !m_Overlay) {
        // A copy is needed: Close clears m_Showing before it captures the id for the Hidden note.
        const std::string unit = m_Showing;
        Close(unit);
    }
    // The queue is moved out first, so notes queued by a listener wait for the next Tick and
    // cannot disturb this loop. Notes queued earlier in this same Tick are delivered now.
    auto due = std::move(m_Queue);
    m_Queue.clear();
    for (auto& note : due)
        note();
}

} // namespace Engine
