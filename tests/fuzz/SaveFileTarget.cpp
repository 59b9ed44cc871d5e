// The player save as read from its file: Base64 text of the AES cipher text of the JSON. An input starting
// with '{' is taken as the JSON itself and enciphered first, so that mutants reach the JSON reader. A save
// read must write text that reads back to the same save.
#include "core/utility/Json.h"
#include "fuzz/FuzzTarget.h"
#include "services/save/Encrypt.h"
#include "stage/data/PlayerData.h"

#include <stdexcept>
#include <string_view>

namespace Fuzz {
namespace {

// The shipped key texts.
constexpr std::string_view KeyText = "qtrmvbkzlowpa";
constexpr std::string_view IvText = "kelwopmiruz";

class SaveFileTarget : public FuzzTarget {
public:
    void Run(std::span<const std::uint8_t> bytes) override {
        std::string file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!file.empty() && file.front() == '{') file = Vantrel::Encrypt::AesStr(file, KeyText, IvText);
        PlayerData save;
        try {
            Vantrel::FromJson(save, std::string_view(Vantrel::Encrypt::UnAesStr(file, KeyText, IvText)));
        } catch (const Vantrel::CryptoError&) {
            return;
        } catch (const Vantrel::JsonError&) {
            return;
        }
        const std::string written = Vantrel::ToJson(save);
        const std::string deciphered =
            Vantrel::Encrypt::UnAesStr(Vantrel::Encrypt::AesStr(written, KeyText, IvText), KeyText, IvText);
        if (deciphered != written) throw std::logic_error("a save does not decipher to its own text");
        PlayerData again;
        Vantrel::FromJson(again, std::string_view(deciphered));
        if (Vantrel::ToJson(again) != written) throw std::logic_error("a written save reads back changed");
    }

    std::vector<std::string> Dictionary() const override {
        return JsonDictionary({"1e999", "9223372036854775808", "0.5", "\"Exp\"", "\"MainStageData\"",
                               "\"Version\"", "\"recorderTime\"", "=", "==", "+", "/"});
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakeSaveFileTarget() {
    return std::make_unique<SaveFileTarget>();
}

} // namespace Fuzz
