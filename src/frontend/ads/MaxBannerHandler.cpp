/*
 * Drives one banner through the SDK and records each step in m_ADState, which decides what is
 * allowed next. DoInitAD subscribes to revenue and creates the banner; DoShowAD sets Showing, the
 * state that hiding and refreshing require. Showing and destroying ask just for a unit id.
 */
#include "frontend/ads/MaxBannerHandler.h"

#include "frontend/ads/AdRevenueReport.h"

#include <string>

using Engine::BannerPosition;

std::optional<BannerPosition> MaxBannerHandler::AnchorOf(ADPosition position) {
    // CustomDefine shares the top anchor and Center the bottom one. A number with no case, such as
    // 7, leaves the switch and gives nullopt.
    switch (position) {
    case ADPosition::Top:
    case ADPosition::CustomDefine:
        return BannerPosition::TopCenter;
    case ADPosition::Bottom:
    case ADPosition::Center:
        return BannerPosition::BottomCenter;
    case ADPosition::TopLeft:
        return BannerPosition::TopLeft;
    case ADPosition::TopRight:
        return BannerPosition::TopRight;
    case ADPosition::BottomLeft:
        return BannerPosition::BottomLeft;
    case ADPosition::BottomRight:
        return BannerPosition::BottomRight;
    }
    return std::nullopt;
}

void MaxBannerHandler::DoInitAD() {
    // Subscribed before the banner is created, so that no revenue notification of it is missed.
    m_Link.Subscribe(m_Link.sdk().banner().RevenuePaid,
                     [](const std::string&, const Engine::AdInfo& info) { AdRevenueReport::Report(info); });
    CreateBanner();
}

void MaxBannerHandler::CreateBanner() {
    const std::string unit = m_ADParams.adUnitId();
    if (const std::optional<BannerPosition> anchor = AnchorOf(m_ADParams.adPosition))
        m_Link.sdk().CreateBanner(unit, *anchor);
    m_Link.sdk().SetBannerBackgroundColor(unit, Engine::Color::white());
}

bool MaxBannerHandler::DoShowAD() {
    if (m_ADParams.adUnitId().empty()) return false;
    m_Link.sdk().ShowBanner(m_ADParams.adUnitId());
    m_ADState = ADState::Showing;
    return true;
}

bool MaxBannerHandler::DoHideAD() {
    // A second hide in a row returns false, because the first one has already moved the state from
    // Showing to Hide.
    if (m_ADParams.adUnitId().empty() || m_ADState != ADState::Showing) return false;
    m_Link.sdk().HideBanner(m_ADParams.adUnitId());
    m_ADState = ADState::Hide;
    return true;
}

bool MaxBannerHandler::DoRefreshAD() {
    if (m_ADState != ADState::Showing) return false;
    // Leaving Showing means that a hide or another refresh returns false until the state is
    // Showing again, as DoShowAD sets it.
    m_ADState = ADState::Loading;
    CreateBanner();
    return true;
}

bool MaxBannerHandler::DoDestoryAD() {
    if (m_ADParams.adUnitId().empty()) return false;
    m_Link.sdk().DestroyBanner(m_ADParams.adUnitId());
    m_ADState = ADState::Destory;
    return true;
}
