// The source line a call was made from: std::source_location where the standard library has it, otherwise the
// same interface built on the compiler's builtins (clang 14 with libstdc++ lacks it).
#pragma once

#include <cstdint>
#include <version>

#ifdef __cpp_lib_source_location
#include <source_location>
#endif

namespace Vantrel {

#ifdef __cpp_lib_source_location
using SourceLocation = std::source_location;
#else
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            std::uint_least32_t line = __builtin_LINE()) noexcept {
        SourceLocation where;
        where.m_File = file;
        where.m_Function = function;
        where.m_Line = line;
        return where;
    }

    constexpr const char* file_name() const noexcept { return m_File; }
    constexpr const char* function_name() const noexcept { return m_Function; }
    constexpr std::uint_least32_t line() const noexcept { return m_Line; }
    // Column 0: the builtins give none.
    constexpr std::uint_least32_t column() const noexcept { return 0; }

private:
    const char* m_File = "";
    const char* m_Function = "";
    std::uint_least32_t m_Line = 0;
};
#endif

} // namespace Vantrel
