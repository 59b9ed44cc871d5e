#pragma once
// Routes stage play's analytics events (taps, dialogue skips, stage entry and passing) to the analytics service.
void ConnectStageAnalytics();
