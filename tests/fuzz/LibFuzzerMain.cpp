// The libFuzzer entry points for every fuzz target. The target is named by "--target=NAME" among the
// program's arguments (libFuzzer passes over flags that start with "--") or by QUORVANE_FUZZ_TARGET.
//   quorvane_libfuzzer --target=stage_scene [libFuzzer flags] CORPUS_DIR...
// An exception escaping a target is a fault: it is reported and the input kept by libFuzzer's abort path.
#include "engine/Console.h"
#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

Fuzz::FuzzTarget* g_Target = nullptr;

std::string_view TargetName(int argc, char** argv) {
    constexpr std::string_view flag = "--target=";
    for (int i = 1; i < argc; ++i)
        if (const std::string_view argument = argv[i]; argument.starts_with(flag))
            return argument.substr(flag.size());
    const char* fromEnvironment = std::getenv("QUORVANE_FUZZ_TARGET");
    return fromEnvironment != nullptr ? fromEnvironment : "";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string_view name = TargetName(*argc, *argv);
    const Fuzz::FuzzTargetEntry* entry = Fuzz::FindTarget(name);
    if (entry == nullptr) {
        std::fprintf(stderr, "unknown fuzz target \"%.*s\"; name one with --target=NAME\n",
                     static_cast<int>(name.size()), name.data());
        std::exit(2);
    }
    // The readers log every rejection; a run has millions of them.
    Engine::SetConsoleSink([](Engine::ConsoleLevel, std::string_view) {});
    // Lives to the end of the process: libFuzzer leaves through exit() from any input.
    g_Target = entry->make().release();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        g_Target->Run({data, size});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "uncaught exception: %s\n", error.what());
        std::abort();
    } catch (...) {
        std::fprintf(stderr, "uncaught exception of unknown type\n");
        std::abort();
    }
    return 0;
}
