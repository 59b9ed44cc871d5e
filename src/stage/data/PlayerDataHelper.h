#pragma once
// The clock the save needs but does not store: the network time of this run (fetched once from the "Date"
// header of a public web page), the HP regained while the game was not running, and the countdown to the
// next HP point during play.
#include "core/singleton/Singleton.h"
#include "engine/net/HttpRequest.h"
#include "stage/data/DateTimeTicks.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The network time of a finished web request: its "Date" header as UTC ticks (the header name compared
// ignoring case), or the smallest time when there is none or it does not read as a date.
int64_t HandleDateData(const HttpHeaders& headers);
int64_t HandleDateData(const Engine::HttpRequest& request);

class PlayerDataHelper : public Vantrel::Singleton<PlayerDataHelper> {
public:
    // The page whose answer carries the network time; a setting ("Settings/NetworkTime.json"), fetched over
    // HTTPS only. Empty: no network time is asked for, as when the request fails.
    static inline std::string NetworkTimeUrl;
    // One HP point per this span while HP is below the maximum.
    static constexpr int64_t HpSpan = 10 * DateTimeTicks::PerMinute;

    // Local clock ticks when the play time was last added to recorderTime.
    int64_t gamingTime = 0;
    // The network time of this run in ticks; the smallest time until it is known.
    int64_t nowTime = 0;
    // Time left until the next HP point, in ticks.
    int64_t residueTimeSpan = 0;
    bool bCounting = false;

    // Ticks of the device's clock; replaceable so tests can step it.
    std::function<int64_t()> localClock;

    bool bFirstLogin() const;

    // Starts the network time check (once per run, after the save has loaded).
    void CheckOutlineTimeSpan();
    void OnGetNowTime(bool success, const Engine::HttpRequest& request);
    void OnGetNowTime(bool success, const HttpHeaders& headers);

    // Adds the time played since the last call to recorderTime (never backwards).
    void RecordGamingTime();
    // Sets a new regeneration reference when none is set and starts the countdown while HP is below the
    // maximum.
    void CheckHpNum();
    // One tick of the countdown; grants a point when the span has run out.
    void OnCountTimeChangHp();

private:
    friend class Vantrel::Singleton<PlayerDataHelper>;
    PlayerDataHelper();

    void ApplyNowTime(int64_t time);
};
