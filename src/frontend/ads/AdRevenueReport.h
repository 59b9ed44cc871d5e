// AdRevenueReport: an advert's paid impression, reported straight to the app-analytics service: one
// "ad_impression" event, and a "Total_Ads_Revenue_001" event each time the revenue not yet reported reaches
// one cent. That revenue is kept in the save between impressions and runs.
#pragma once

#include "engine/sdk/AdMediation.h"

class AdRevenueReport {
public:
    static constexpr double kReportStep = 0.01; // US dollars

    static void Report(const Engine::AdInfo& info);
};
