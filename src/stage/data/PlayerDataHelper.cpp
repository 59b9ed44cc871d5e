/*
 * Turns elapsed time into HP. After a load, CheckOutlineTimeSpan requests the network time, and
 * the answer goes through OnGetNowTime to ApplyNowTime, which credits the time away and moves
 * recorderTime forward. During play, CheckHpNum starts a one-second ticker and OnCountTimeChangHp
 * grants a point when the span is used up. That grant calls ChangeHp, which calls CheckHpNum
 * again, so the countdown restarts until BaseHp reaches the maximum.
 */
#include "stage/data/PlayerDataHelper.h"

#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "core/timer/TimeCountMgr.h"
#include "services/config/tables/ConstTable.h"
#include "services/web/WebRequestComponent.h"
#include "stage/data/DateTimeTicks.h"
#include "stage/data/PlayerData.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsDateHeader(std::string_view name) {
    constexpr std::string_view date = "date";
    // The sizes are compared first because this form of std::equal reads as many characters from
    // the second range as the first one has. The cast is needed because std::tolower is undefined
    // for negative char values.
    return name.size() == date.size() &&
           std::equal(name.begin(), name.end(), date.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool IsHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    return url.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The HP countdown's ticker callback; a plain function, so it never outlives the helper it calls.
void OnHpTick() {
    PlayerDataHelper::S().OnCountTimeChangHp();
}

int CommonMaxHP() {
    const auto constants = ConstTable::S();
    // Without the table the maximum is 0, so CheckHpNum sees HP as full and starts no countdown.
    return constants ? constants->CommonMaxHP : 0;
}

} // namespace

int64_t HandleDateData(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
        if (!IsDateHeader(name)) continue;
        if (const auto time = DateTimeTicks::ParseHttpDate(value)) return *time;
        Vantrel::Log::W("Date header does not read as a time: {0}", value);
        // The first date header decides; later ones are not tried when it is unreadable.
        return DateTimeTicks::MinValue;
    }
    return DateTimeTicks::MinValue;
}

int64_t HandleDateData(const Engine::HttpRequest& request) {
    return HandleDateData(request.responseHeaders());
}

PlayerDataHelper::PlayerDataHelper() : localClock(&DateTimeTicks::UtcNow) {
}

bool PlayerDataHelper::bFirstLogin() const {
    return PlayerData::S == nullptr || PlayerData::S->recorderTime == 0;
}

void PlayerDataHelper::CheckOutlineTimeSpan() {
    // Set before the early returns below, so play time is measured from here even when no network
    // time is requested.
    gamingTime = localClock();
    nowTime = DateTimeTicks::MinValue;
    if (NetworkTimeUrl.empty()) {
        Vantrel::Log::I("Network time address not set: offline time is not counted");
        return;
    }
    if (!IsHttps(NetworkTimeUrl)) {
        Vantrel::Log::E("Network time address is not an https address: {0}", NetworkTimeUrl);
        return;
    }
    if (Vantrel::WebRequestComponent::S == nullptr) {
        Vantrel::Log::E("Network time: no web request service");
        return;
    }
    Vantrel::WebRequestComponent::S->Send(Vantrel::WebType::Get, NetworkTimeUrl,
                                          [](bool success, const Engine::HttpRequest& request) {
                                              PlayerDataHelper::S().OnGetNowTime(success, request);
                                          });
}

void PlayerDataHelper::OnGetNowTime(bool success, const Engine::HttpRequest& request) {
    OnGetNowTime(success, request.responseHeaders());
}

void PlayerDataHelper::OnGetNowTime(bool success, const HttpHeaders& headers) {
    if (!success) return;
    nowTime = HandleDateData(headers);
    // Without a network time the save stays as it is: no HP for time away and no first login
    // recorded.
    if (nowTime == DateTimeTicks::MinValue) return;
    ApplyNowTime(nowTime);
}

void PlayerDataHelper::ApplyNowTime(int64_t time) {
    PlayerData* data = PlayerData::S;
    if (data == nullptr) return;
    const auto constants = ConstTable::S();
    if (bFirstLogin()) {
        // Happens while recorderTime is 0; the assignment to recorderTime below ends that state,
        // so later answers take the other branch.
        data->SevenDayData.RecordFirstLogicTime(time);
    } else if (time > data->recorderTime) {
        const int64_t span = time - data->recorderTime;
        Vantrel::Log::I("----OutlineSpan----" + DateTimeTicks::TimeSpanText(span));
        const int maxRegain = constants ? constants->OutLineRevertMaxHP : 0;
        // One point per full ten minutes: 47 minutes give 4 points, or 3 if OutLineRevertMaxHP is
        // 3.
        int64_t points = span / DateTimeTicks::PerMinute / 10;
        if (points > maxRegain) {
            residueTimeSpan = 0;
            // The cap is applied in 64 bits, before the cast to int, so a very long absence cannot
            // overflow.
            points = maxRegain;
        }
        data->ChangeHp(static_cast<int>(points), false);
        CheckHpNum();
    }
    if (time - data->addHpRecorderTime > DateTimeTicks::PerDay) data->ShopData.Reset();
    // A network time behind the stored one must not turn recorderTime back, or the same time away
    // would be credited twice.
    data->recorderTime = std::max(data->recorderTime, time);
    data->SetDirty();
    Vantrel::Log::I("nowTime:" + DateTimeTicks::DateTimeText(time));
}

void PlayerDataHelper::RecordGamingTime() {
    PlayerData* data = PlayerData::S;
    // Before the first login recorderTime must stay 0. Adding play time would make bFirstLogin
    // false, and ApplyNowTime would then skip recording the first login.
    if (data == nullptr || bFirstLogin()) return;
    const int64_t now = localClock();
    // A device clock that was set back adds nothing. Its new reading still becomes the base, so
    // the next call measures from there.
    data->recorderTime += std::max<int64_t>(now - gamingTime, 0);
    gamingTime = now;
    data->SetDirty();
}

void PlayerDataHelper::CheckHpNum() {
    PlayerData* data = PlayerData::S;
    if (data == nullptr) return;
    RecordGamingTime();
    if (data->addHpRecorderTime == 0) {
        data->addHpRecorderTime = data->recorderTime;
        residueTimeSpan = HpSpan;
    }
    // bCounting keeps the tick from being registered twice. The test uses BaseHp and not Hp(), so
    // purchased points do not stop regeneration.
    if (bCounting || data->BaseHp >= CommonMaxHP()) return;
    bCounting = true;
    Vantrel::EventSystem::S().Send(Vantrel::GEID::StartCountHPTime);
    Vantrel::TimeCountMgr::S().Register(TimeID::Hp, &OnHpTick, 1.0f);
}

void PlayerDataHelper::OnCountTimeChangHp() {
    // The ticker runs with a period of one second, so a full HpSpan takes 600 ticks.
    residueTimeSpan -= DateTimeTicks::PerSecond;
    if (residueTimeSpan > 0) return;
    Vantrel::TimeCountMgr::S().UnRegister(TimeID::Hp, &OnHpTick);
    // This and the zeroed reference must come before ChangeHp: its CheckHpNum call starts the next
    // countdown only when none is running, and refills residueTimeSpan only when the reference is
    // 0.
    bCounting = false;
    if (PlayerData* data = PlayerData::S) {
        data->addHpRecorderTime = 0;
        data->ChangeHp(1, false);
    }
}
