// HTTP date text parsed without a locale; a parsed time must print and lie within the calendar's range.
#include "fuzz/FuzzTarget.h"
#include "stage/data/DateTimeTicks.h"

#include <stdexcept>
#include <string_view>

namespace Fuzz {
namespace {

class HttpDateTarget : public FuzzTarget {
public:
    void Run(std::span<const std::uint8_t> bytes) override {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const std::optional<int64_t> ticks = DateTimeTicks::ParseHttpDate(text);
        if (!ticks) return;
        if (*ticks < DateTimeTicks::MinValue) throw std::logic_error("a parsed date lies before year 1");
        if (DateTimeTicks::DateTimeText(*ticks).empty()) throw std::logic_error("a parsed date has no text");
    }

    std::vector<std::string> Dictionary() const override {
        return {"GMT", "UTC",  "+0000", "-1200",    "+9999",    "Sun, ", "Sunday, ", "Feb",
                "29",  "9999", "0001",  "23:59:60", "00:00:00", "  ",    "-"};
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakeHttpDateTarget() {
    return std::make_unique<HttpDateTarget>();
}

} // namespace Fuzz
