/*
 * Each call loads the settings and sends one mail; a throw from the send skips the success line.
 */
#include "frontend/SendEmailHelper.h"

#include "core/log/Log.h"
#include "frontend/FeedbackMailSettings.h"

void SendEmailHelper::SendEmail(const std::string& subject, const std::string& body) {
    const FeedbackMailSettings settings = FeedbackMailSettings::Load();
    Engine::SendMail(settings.smtp, {settings.address, {settings.address}, subject, body});
    Vantrel::Log::I("send email success");
}
