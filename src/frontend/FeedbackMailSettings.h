// FeedbackMailSettings: where the player's feedback mail goes, read from "Settings/FeedbackMail.json" at each
// send: the SMTP server's host and port (0 for the client's default), the account and its password, the
// feedback address (sender and recipient alike), the time-outs, and a CA file that tests set to trust their
// own server. The package ships it empty.
#pragma once

#include "engine/sdk/SmtpMail.h"

#include <string>

struct FeedbackMailSettings {
    static constexpr const char* kFile = "FeedbackMail.json";
    // Milliseconds; the frame waits for the server while a mail is sent, so both stay short.
    static constexpr long kConnectTimeoutMs = 5000;
    static constexpr long kTimeoutMs = 15000;

    Engine::SmtpSettings smtp;
    std::string address;

    static FeedbackMailSettings Load();
};
