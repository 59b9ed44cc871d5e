#include "core/id/TimeInfo.h"

#include <ctime>
#include <utility>

namespace Vantrel {

namespace {

std::shared_ptr<TimeInfo>& Holder() {
    static std::shared_ptr<TimeInfo> instance;
    return instance;
}

constexpr DateTime kEpoch1970{std::chrono::local_days{std::chrono::year{1970} / 1 / 1}};

} // namespace

TimeInfo& TimeInfo::Instance() {
    return *InstanceHandle();
}

std::shared_ptr<TimeInfo> TimeInfo::InstanceHandle() {
    std::shared_ptr<TimeInfo>& instance = Holder();
    if (!instance) instance = std::make_shared<TimeInfo>();
    return instance;
}

void TimeInfo::Dispose() {
    Holder().reset();
}

std::int64_t TimeInfo::SystemClientNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto utcMs = duration_cast<milliseconds>(now.time_since_epoch()).count();
    return utcMs + static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

TimeInfo::TimeInfo(Clock clientNow) : clientNow(std::move(clientNow)), dt1970(kEpoch1970), dt(kEpoch1970) {
    FrameTime = ClientNow();
}

std::int64_t TimeInfo::ClientNow() const {
    return clientNow();
}

std::int64_t TimeInfo::ServerNow() const {
    return ClientNow() + Instance().ServerMinusClientTime;
}

std::int64_t TimeInfo::ServerFrameTime() const {
    return FrameTime + Instance().ServerMinusClientTime;
}

DateTime TimeInfo::ToDateTime(std::int64_t timeStamp) const {
    return dt + std::chrono::milliseconds(timeStamp);
}

std::int64_t TimeInfo::Transition(DateTime date) const {
    return (date - dt).count();
}

void TimeInfo::SetTimeZone(int hours) {
    timeZone = hours;
    dt = dt1970 + std::chrono::hours(hours);
}

void TimeInfo::Update() {
    FrameTime = ClientNow();
}

} // namespace Vantrel
