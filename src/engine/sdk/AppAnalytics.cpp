#include "engine/sdk/AppAnalytics.h"

#include "engine/Console.h"
#include "engine/Paths.h"
#include "engine/assets/AppService.h"
#include "engine/assets/AssetName.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

namespace Engine {

namespace {

std::int64_t NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

} // namespace

bool RemoteValue::AsBool() const {
    std::string v = ToLowerAscii(text);
    return v == "true" || v == "1" || v == "yes" || v == "on";
}

double RemoteValue::AsDouble() const {
    try {
        return std::stod(text);
    } catch (const std::exception&) {
        return 0.0;
    }
}

AppAnalytics::AppAnalytics() = default;
AppAnalytics::~AppAnalytics() = default;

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
    auto op = std::make_shared<AsyncOperation<int>>();
    op->SetValue(m_Settings.dependencyStatus);
    return CompleteNextFrame(op);
}

void AppAnalytics::LogEvent(const std::string& name, const std::string& parameter, double value) {
    LogEvent(name, std::vector<AnalyticsParameter>{{parameter, value}});
}

void AppAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    LogEvent(name, std::vector<AnalyticsParameter>{{parameter, value}});
}

void AppAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!m_Collecting) return;
    nlohmann::ordered_json line;
    line["time"] = NowMillis();
    line["name"] = name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    line["params"] = std::move(params);
    std::ofstream out(eventsFile(), std::ios::app);
    if (!out) {
        ConsoleWrite(ConsoleLevel::Error, "Analytics events cannot be written to " + eventsFile());
        return;
    }
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

std::shared_ptr<AsyncOperation<void>>
AppAnalytics::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    m_Defaults = std::move(defaults);
    return CompleteNextFrame(std::make_shared<AsyncOperation<void>>());
}

std::shared_ptr<AsyncOperation<void>> AppAnalytics::FetchAsync(double) {
    auto op = std::make_shared<AsyncOperation<void>>();
    std::ifstream in(remoteConfigFile(), std::ios::binary);
    std::string why;
    if (!in) {
        why = "no remote configuration at " + remoteConfigFile();
    } else {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto root = nlohmann::json::parse(text, nullptr, false);
        if (!root.is_object()) {
            why = "remote configuration " + remoteConfigFile() + " is not a JSON object";
            ConsoleWrite(ConsoleLevel::Error, why);
        } else {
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
    return CompleteNextFrame(op);
}

std::shared_ptr<AsyncOperation<bool>> AppAnalytics::ActivateAsync() {
    auto op = std::make_shared<AsyncOperation<bool>>();
    const bool changed = !m_Fetched.empty() || !m_Active.empty();
    m_Active = m_Fetched;
    op->SetValue(changed);
    return CompleteNextFrame(op);
}

RemoteValue AppAnalytics::GetValue(const std::string& key) const {
    if (auto it = m_Active.find(key); it != m_Active.end()) return {it->second, true};
    if (auto it = m_Defaults.find(key); it != m_Defaults.end()) return {it->second, true};
    return {};
}

void AppAnalytics::Tick() {
    auto due = std::move(m_Completing);
    m_Completing.clear();
    for (auto& op : due)
        op->Complete();
    if (!m_TokenSent && !TokenReceived.empty()) {
        m_TokenSent = true;
        std::random_device random;
        static const char digits[] = "0123456789abcdef";
        for (int i = 0; i < 32; ++i)
            m_Token += digits[random() & 15u];
        TokenReceived.Invoke(m_Token);
    }
}

} // namespace Engine
