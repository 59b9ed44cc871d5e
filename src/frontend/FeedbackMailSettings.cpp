/*
 * Builds the mail settings from one file, putting a usable default in place of each number that is
 * absent or out of range.
 */
#include "frontend/FeedbackMailSettings.h"

#include "core/log/Log.h"
#include "frontend/SettingsFile.h"

namespace {

long Positive(long value, long fallback) {
    return value > 0 ? value : fallback;
}

} // namespace

FeedbackMailSettings FeedbackMailSettings::Load() {
    const SettingsFile file(kFile);
    FeedbackMailSettings settings;
    settings.smtp.host = file.Text("Host");
    // An absent port and a written 0 both leave the client's default without a message; -1 or
    // 70000 is logged and leaves it too.
    const long port = file.Number("Port", 0);
    if (port > 0 && port <= 65535)
        settings.smtp.port = static_cast<int>(port);
    else if (port != 0)
        Vantrel::Log::E("Settings/{0}: \"Port\" is not a port number; ignored", kFile);
    settings.smtp.username = file.Text("Account");
    settings.smtp.password = file.Text("Password");
    settings.smtp.caFile = file.Text("CaFile");
    // Absent, zero and negative time-outs all end as the constant.
    settings.smtp.connectTimeoutMs = Positive(file.Number("ConnectTimeoutMs", 0), kConnectTimeoutMs);
    settings.smtp.timeoutMs = Positive(file.Number("TimeoutMs", 0), kTimeoutMs);
    settings.address = file.Text("Address");
    return settings;
}
