// SendEmailHelper: sends the player's feedback as one plain-text mail from and to the feedback address, over
// SMTP with TLS required, synchronously on the calling thread.
#pragma once

#include <string>

class SendEmailHelper {
public:
    // Returns once the server has accepted the mail, after logging "send email success". Any failure (no
    // settings, no connection, a refused login, a certificate not valid) is thrown as Engine::SmtpError.
    static void SendEmail(const std::string& subject, const std::string& body);
};
