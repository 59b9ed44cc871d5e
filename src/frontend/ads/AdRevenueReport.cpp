/*
 * Logs an impression, then adds its revenue to the amount carried in PlayerData and either reports
 * that total or carries it on.
 */
#include "frontend/ads/AdRevenueReport.h"

#include "core/log/Log.h"
#include "engine/sdk/AppAnalytics.h"
#include "frontend/analytics/AnaDefine.h"
#include "stage/data/PlayerData.h"

#include <string>

void AdRevenueReport::Report(const Engine::AdInfo& info) {
    Engine::AppAnalytics& analytics = Engine::AppAnalytics::Current();
    analytics.LogEvent(AnaDefine::AD_IMPRESSION, {{"ad_platform", std::string("AppLovin")},
                                                  {"ad_source", info.networkName},
                                                  {"ad_unit_name", info.adUnitIdentifier},
                                                  {"ad_format", info.adFormat},
                                                  {"value", info.revenue},
                                                  {"currency", std::string("USD")}});
    PlayerData* player = PlayerData::S;
    // With 0.004 kept and 0.007 earned the sum 0.011 passes 0.01, so the whole 0.011 is reported
    // and 0 is kept. With 0.004 and 0.003, the 0.007 is kept and no total is sent.
    const float sum = static_cast<float>(info.revenue + (player ? player->TaichiTroasValue : 0.0f));
    const bool reached = static_cast<double>(sum) >= kReportStep;
    if (reached)
        analytics.LogEvent(AnaDefine::Total_Ads_Revenue_001,
                           {{"value", static_cast<double>(sum)}, {"currency", std::string("USD")}});
    // Without a save the sum is this impression's revenue alone: it can still reach the step, but
    // a smaller amount is not carried over.
    if (player == nullptr) {
        Vantrel::Log::W("No save to keep the advert revenue in");
        return;
    }
    player->SetTaichiTroasValue(reached ? 0.0f : sum);
}
