#pragma once
// Stand-in for an ad-mediation SDK: interstitial, rewarded and banner units that load, report ready, show
// and hide, with per-kind notifications (loaded, load failed, displayed, clicked, reward, hidden, display
// failed, revenue) delivered on the main thread one frame after what caused them. A shown advert is a
// visible full-screen overlay: after its advert time (real seconds) a rewarded one grants its reward and
// the close control appears. In manual mode (tests) nothing advances by itself: the test completes loads
// and plays the user's part with Reward, Click and Close.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/fx/Listeners.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

enum class AdKind { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter, TopLeft, TopRight, BottomLeft, BottomRight };

struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string adFormat; // "BANNER", "INTER" or "REWARDED"
    double revenue = 0.0; // US dollars

    // The advert's description, as the SDK prints it.
    std::string ToString() const;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct AdNotifications {
    Listeners<const std::string&, const AdInfo&> Loaded;
    Listeners<const std::string&, const std::string&> LoadFailed; // unit id, error description
    Listeners<const std::string&, const AdInfo&> Displayed;
    Listeners<const std::string&, const AdInfo&> Clicked;
    Listeners<const std::string&, const AdReward&, const AdInfo&> RewardReceived;
    Listeners<const std::string&, const AdInfo&> Hidden;
    Listeners<const std::string&, const std::string&, const AdInfo&> DisplayFailed;
    Listeners<const std::string&, const AdInfo&> RevenuePaid;
};

class AdMediation {
public:
    struct Settings {
        bool manual = false;
        float loadSeconds = 1.0f;   // until a load reports loaded
        float advertSeconds = 5.0f; // until the reward and the close control
        double revenuePerImpression = 0.002;
        std::string networkName = "StandIn";
    };

    AdMediation();
    ~AdMediation();
    static AdMediation& Current();

    Settings& settings() { return m_Settings; }

    Listeners<> SdkInitialized;
    void SetSdkKey(std::string key) { m_SdkKey = std::move(key); }
    void SetUserId(std::string id) { m_UserId = std::move(id); }
    const std::string& sdkKey() const { return m_SdkKey; }
    const std::string& userId() const { return m_UserId; }
    // Loads are accepted at once; SdkInitialized follows on the next frame.
    void InitializeSdk();

    AdNotifications& banner() { return m_Notes[0]; }
    AdNotifications& interstitial() { return m_Notes[1]; }
    AdNotifications& rewarded() { return m_Notes[2]; }

    void LoadInterstitial(const std::string& unitId) { Load(AdKind::Interstitial, unitId); }
    bool IsInterstitialReady(const std::string& unitId) const {
        return IsReady(AdKind::Interstitial, unitId);
    }
    void ShowInterstitial(const std::string& unitId) { Show(AdKind::Interstitial, unitId); }
    void LoadRewardedAd(const std::string& unitId) { Load(AdKind::Rewarded, unitId); }
    bool IsRewardedAdReady(const std::string& unitId) const { return IsReady(AdKind::Rewarded, unitId); }
    void ShowRewardedAd(const std::string& unitId, const std::string& placement = {},
                        const std::string& customData = {}) {
        Show(AdKind::Rewarded, unitId);
    }

    // A banner exists hidden until shown.
    void CreateBanner(const std::string& unitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& unitId, const Color& color);
    void ShowBanner(const std::string& unitId);
    void HideBanner(const std::string& unitId);
    void DestroyBanner(const std::string& unitId);
    bool IsBannerVisible(const std::string& unitId) const;
    // Where the unit's banner is anchored; empty when no banner was created for it.
    std::optional<BannerPosition> bannerPosition(const std::string& unitId) const;

    // The user's part and the network's answers; false when the unit is in no state for it.
    bool CompleteLoad(const std::string& unitId);
    bool FailLoad(const std::string& unitId, const std::string& error);
    bool Reward(const std::string& unitId);
    bool Click(const std::string& unitId);
    bool Close(const std::string& unitId);
    bool FailDisplay(const std::string& unitId, const std::string& error);

    // The unit whose advert is on screen, or empty.
    const std::string& showingUnit() const { return m_Showing; }
    GameObject* overlay() const { return m_Overlay.get(); }

    void Tick();

private:
    struct Unit {
        AdKind kind = AdKind::Interstitial;
        bool loading = false;
        bool ready = false;
        double loadDue = 0.0;
        bool rewarded = false;
        BannerPosition position = BannerPosition::BottomCenter;
        Color background = Color::white();
        Ref<GameObject> bannerObject;
    };

    void Load(AdKind kind, const std::string& unitId);
    bool IsReady(AdKind kind, const std::string& unitId) const;
    void Show(AdKind kind, const std::string& unitId);
    AdInfo InfoOf(const std::string& unitId, AdKind kind) const;
    AdNotifications& NotesOf(AdKind kind) { return m_Notes[static_cast<int>(kind)]; }
    void Later(std::function<void()> note) { m_Queue.push_back(std::move(note)); }
    void OpenOverlay(const std::string& unitId);
    void CloseOverlay();
    void ShowCloseControl();
    Unit* Find(const std::string& unitId);

    Settings m_Settings;
    std::string m_SdkKey;
    std::string m_UserId;
    AdNotifications m_Notes[3];
    std::map<std::string, Unit> m_Units;
    std::vector<std::function<void()>> m_Queue;
    std::string m_Showing;
    double m_ShownAt = 0.0;
    bool m_CloseOffered = false;
    Ref<GameObject> m_Overlay;
    Ref<GameObject> m_CloseButton;
};

} // namespace Engine
