/*
 * Appends analytics events to a file, serves remote configuration values and passes push messages
 * to listeners. Calls that return an operation queue it under m_Lock; Tick takes the queues over
 * and completes the operations after releasing the lock. Remote values go from the file into
 * m_Fetched on a fetch and into m_Active on the Tick after ActivateAsync, and GetValue falls back
 * from there to m_Defaults. An operation that no Tick reaches stays unfinished until the
 * destructor cancels it.
 */
#include "engine/sdk/AppAnalytics.h"

#include "engine/Console.h"
#include "engine/Paths.h"
#include "engine/assets/AppService.h"
#include "engine/assets/AssetName.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Engine {

namespace {

std::int64_t NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Strings lose their JSON quotes and other values keep their JSON text, so the number 5 becomes
// "5" and true becomes "true", which RemoteValue can then interpret.
std::string ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

} // namespace

std::string DependencyStatusName(int status) {
    // Indexed by the status number, so the order must follow DependencyStatus: 6 gives
    // "UnavailableUpdateRequired", while 8 or -1 fails the range check and comes back as "8" or
    // "-1".
    static constexpr std::array<std::string_view, 8> names = {
        "Available",
        "UnavailableDisabled",
        "UnavailableInvalid",
        "UnavailableMissing",
        "UnavailablePermission",
        "UnavailableUpdating",
        "UnavailableUpdateRequired",
        "UnavailableOther",
    };
    if (status < 0 || status >= static_cast<int>(names.size())) return std::to_string(status);
    return std::string(names[static_cast<std::size_t>(status)]);
}

bool RemoteValue::AsBool() const {
    std::string v = ToLowerAscii(text);
    return v == "true" || v == "1" || v == "yes" || v == "on";
}

double RemoteValue::AsDouble() const {
    try {
        // std::stod reads a leading number and ignores what follows, so "12px" gives 12; text
        // without a number, or with one out of range, throws and ends as 0.
        return std::stod(text);
    } catch (const std::exception&) {
        return 0.0;
    }
}

AppAnalytics::AppAnalytics() = default;

AppAnalytics::~AppAnalytics() {
    // Both queues are gathered, because an activation waits in m_Activating and not in
    // m_Completing.
    std::vector<std::shared_ptr<AsyncOperationBase>> pending = std::move(m_Completing);
    pending.insert(pending.end(), m_Activating.begin(), m_Activating.end());
    for (const auto& op : pending)
        if (!op->isDone()) {
            op->SetError(std::make_exception_ptr(AsyncCancelled()));
            op->Complete();
        }
}

AppAnalytics& AppAnalytics::Current() {
    return AppService<AppAnalytics>();
}

std::string AppAnalytics::eventsFile() const {
    return (std::filesystem::path(Paths::persistentDataPath()) / "analytics_events.jsonl").string();
}

std::string AppAnalytics::remoteConfigFile() const {
    return (std::filesystem::path(Paths::persistentDataPath()) / "remote_config.json").string();
}

std::shared_ptr<AsyncOperation<int>> AppAnalytics::CheckAndFixDependenciesAsync() {
    std::lock_guard lock(m_Lock);
    auto op = std::make_shared<AsyncOperation<int>>();
    // The status is taken at the time of the call; changing the settings before the next Tick does
    // not alter this result.
    op->SetValue(m_Settings.dependencyStatus);
    return CompleteNextFrame(op);
}

void AppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(m_Lock);
    m_Collecting = enabled;
}

bool AppAnalytics::collectionEnabled() const {
    std::lock_guard lock(m_Lock);
    return m_Collecting;
}

void AppAnalytics::LogEvent(const std::string& name, const std::string& parameter, double value) {
    // Forwards without locking: std::mutex is not recursive, and the overload called here takes
    // m_Lock itself.
    LogEvent(name, std::vector<AnalyticsParameter>{{parameter, value}});
}

void AppAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    LogEvent(name, std::vector<AnalyticsParameter>{{parameter, value}});
}

void AppAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::lock_guard lock(m_Lock);
    if (!m_Collecting) return;
    nlohmann::ordered_json line;
    line["time"] = NowMillis();
    line["name"] = name;
    // Made an object explicitly, since a default-constructed value would be written as null
    // instead of {} for an event without parameters.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    line["params"] = std::move(params);
    std::ofstream out(eventsFile(), std::ios::app);
    if (!out) {
        ConsoleWrite(ConsoleLevel::Error, "Analytics events cannot be written to " + eventsFile());
        return;
    }
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw out of LogEvent. Line breaks inside strings are escaped, so each event stays on
    // one line.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

std::shared_ptr<AsyncOperation<void>>
AppAnalytics::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    std::lock_guard lock(m_Lock);
    // Replaces the whole earlier set, and GetValue sees the new defaults at once, before the
    // operation completes.
    m_Defaults = std::move(defaults);
    return CompleteNextFrame(std::make_shared<AsyncOperation<void>>());
}

std::shared_ptr<AsyncOperation<void>> AppAnalytics::FetchAsync(double) {
    std::lock_guard lock(m_Lock);
    // The fetch itself runs during this call with the lock held; just the completion waits for
    // Tick.
    return CompleteNextFrame(Fetch());
}

// The caller must hold m_Lock, as this changes m_Fetched and m_FetchInfo without locking. A
// failure is stored in the operation, not thrown, and leaves the values fetched earlier in place.
std::shared_ptr<AsyncOperation<void>> AppAnalytics::Fetch() {
    auto op = std::make_shared<AsyncOperation<void>>();
    if (m_Settings.scriptedFetch) {
        const RemoteFetchInfo& script = *m_Settings.scriptedFetch;
        m_FetchInfo.lastFetchStatus = script.lastFetchStatus;
        m_FetchInfo.lastFetchFailureReason = script.lastFetchFailureReason;
        m_FetchInfo.throttledEndTime = script.throttledEndTime;
        if (script.lastFetchStatus == FetchStatus::Success) m_FetchInfo.fetchTime = NowMillis();
        if (script.lastFetchStatus == FetchStatus::Failure)
            op->SetError(std::make_exception_ptr(std::runtime_error("remote configuration fetch failed")));
        return op;
    }
    std::ifstream in(remoteConfigFile(), std::ios::binary);
    std::string why;
    if (!in) {
        why = "no remote configuration at " + remoteConfigFile();
    } else {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // With exceptions turned off, malformed text yields a discarded value, which is not an
        // object either, so bad syntax and a wrong top-level type share the branch below.
        auto root = nlohmann::json::parse(text, nullptr, false);
        if (!root.is_object()) {
            why = "remote configuration " + remoteConfigFile() + " is not a JSON object";
            ConsoleWrite(ConsoleLevel::Error, why);
        } else {
            // Cleared only once the file has parsed, so keys gone from the file disappear while an
            // unusable file costs nothing.
            m_Fetched.clear();
            for (const auto& [key, value] : root.items())
                m_Fetched[key] = ValueText(value);
            m_FetchInfo.lastFetchStatus = FetchStatus::Success;
            m_FetchInfo.fetchTime = NowMillis();
        }
    }
    if (!why.empty()) {
        m_FetchInfo.lastFetchStatus = FetchStatus::Failure;
        m_FetchInfo.lastFetchFailureReason = FetchFailureReason::Error;
        op->SetError(std::make_exception_ptr(std::runtime_error(why)));
    }
    return op;
}

std::shared_ptr<AsyncOperation<bool>> AppAnalytics::ActivateAsync() {
    std::lock_guard lock(m_Lock);
    auto op = std::make_shared<AsyncOperation<bool>>();
    // Kept apart from m_Completing because Tick must first copy the fetched values and set the
    // result.
    m_Activating.push_back(op);
    return op;
}

RemoteFetchInfo AppAnalytics::fetchInfo() const {
    std::lock_guard lock(m_Lock);
    return m_FetchInfo;
}

RemoteValue AppAnalytics::GetValue(const std::string& key) const {
    std::lock_guard lock(m_Lock);
    // Activated values hide defaults of the same key; values fetched but not yet activated are not
    // consulted.
    if (auto it = m_Active.find(key); it != m_Active.end()) return {it->second, true};
    if (auto it = m_Defaults.find(key); it != m_Defaults.end()) return {it->second, true};
    return {};
}

void AppAnalytics::ContinueOnMainThread(std::shared_ptr<AsyncOperationBase> operation,
                                        std::function<void()> callback) {
    std::lock_guard lock(m_Lock);
    m_Continuations.push_back({std::move(operation), std::move(callback)});
}

int AppAnalytics::SubscribeTokenReceived(std::function<void(const std::string&)> listener) {
    std::lock_guard lock(m_Lock);
    return m_TokenReceived.Add(std::move(listener));
}

int AppAnalytics::SubscribeMessageReceived(std::function<void(const PushMessage&)> listener) {
    std::lock_guard lock(m_Lock);
    return m_MessageReceived.Add(std::move(listener));
}

void AppAnalytics::DeliverMessage(PushMessage message) {
    std::lock_guard lock(m_Lock);
    m_Messages.push_back(std::move(message));
}

void AppAnalytics::Tick() {
    // Everything is moved or copied into locals under the lock and used after its release.
    // Callbacks may then call back into this object without deadlocking on m_Lock, and what they
    // queue waits for the next Tick.
    std::vector<Continuation> continuations;
    std::vector<std::shared_ptr<AsyncOperationBase>> due;
    std::vector<std::shared_ptr<AsyncOperation<bool>>> activated;
    std::vector<PushMessage> messages;
    Listeners<const std::string&> tokenListeners;
    Listeners<const PushMessage&> messageListeners;
    bool sendToken = false;
    {
        std::lock_guard lock(m_Lock);
        continuations = std::exchange(m_Continuations, {});
        due = std::exchange(m_Completing, {});
        activated = std::exchange(m_Activating, {});
        if (!activated.empty()) {
            const bool changed = !m_Fetched.empty() || !m_Active.empty();
            // Copied, not moved, so that a later activation without a new fetch still finds the
            // same values. One copy serves all the activations queued for this frame.
            m_Active = m_Fetched;
            for (const auto& op : activated)
                op->SetValue(changed);
        }
        messages = std::exchange(m_Messages, {});
        if (!m_TokenSent && !m_TokenReceived.empty()) {
            // Set under the lock so the token is generated a single time. Each digit comes from
            // the low four bits of a random number: 13 picks 'd'.
            m_TokenSent = sendToken = true;
            std::random_device random;
            static const char digits[] = "0123456789abcdef";
            for (int i = 0; i < 32; ++i)
                m_Token += digits[random() & 15u];
        }
        tokenListeners = m_TokenReceived;
        messageListeners = m_MessageReceived;
    }
    // Attached before the operations below complete, so a callback registered for an operation due
    // in this frame is already in place when it finishes.
    for (auto& continuation : continuations)
        continuation.operation->OnCompleted(std::move(continuation.callback));
    for (auto& op : due)
        op->Complete();
    for (auto& op : activated)
        op->Complete();
    // m_Token can be read without the lock here, because m_TokenSent keeps later Ticks from
    // changing it.
    if (sendToken) tokenListeners.Invoke(m_Token);
    for (const PushMessage& message : messages)
        messageListeners.Invoke(message);
}

} // namespace Engine
