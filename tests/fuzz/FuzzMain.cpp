// Runs one fuzz target over its seed corpus and then over mutants of it, for a number of runs or seconds.
//   quorvane_fuzz --list
//   quorvane_fuzz --dict TARGET          (the target's dictionary in libFuzzer's format)
//   quorvane_fuzz TARGET CORPUS_DIR [--runs N] [--seconds S] [--seed N] [--crash-dir DIR] [--also DIR]
//                 [--max-size BYTES] [--memory-limit-mb MB]
// Inputs of an --also folder (missing is fine) are run before the corpus and never mutated.
// Mutants grow up to --max-size (1 MiB by default). An input during which the live heap grows past
// --memory-limit-mb (256 by default, 0 for none; counted where the sanitizer's hooks exist) is a fault.
// A failing input is written to "<crash-dir>/crash-<target>" (also when a sanitizer stops the process).
#include "engine/Console.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutator.h"
#include "support/AllocationMeter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

struct Options {
    std::string target;
    std::filesystem::path corpus;
    std::uint64_t runs = 0;
    double seconds = 0;
    std::uint64_t seed = 1;
    std::filesystem::path crashDir = ".";
    std::size_t maxSize = 1u << 20;
    std::size_t memoryLimitMb = 256;
    std::filesystem::path also;
};

const Fuzz::Bytes* g_Current = nullptr;
std::filesystem::path g_CrashFile;

void KeepCurrentInput() {
    if (g_Current == nullptr) return;
    std::ofstream out(g_CrashFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(g_Current->data()),
              static_cast<std::streamsize>(g_Current->size()));
    std::fprintf(stderr, "failing input (%zu bytes) kept as %s\n", g_Current->size(), g_CrashFile.c_str());
}

std::vector<Fuzz::Bytes> ReadCorpus(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Fuzz::Bytes> corpus;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return corpus;
}

int Usage() {
    std::cerr << "usage: quorvane_fuzz --list | --dict TARGET | TARGET CORPUS_DIR [--runs N] [--seconds S] "
                 "[--seed N] [--crash-dir DIR] [--also DIR] [--max-size BYTES] [--memory-limit-mb MB]\n";
    return 2;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    if (argc < 3) return false;
    options.target = argv[1];
    options.corpus = argv[2];
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--runs")
            options.runs = std::stoull(value);
        else if (key == "--seconds")
            options.seconds = std::stod(value);
        else if (key == "--seed")
            options.seed = std::stoull(value);
        else if (key == "--crash-dir")
            options.crashDir = value;
        else if (key == "--max-size")
            options.maxSize = std::stoull(value);
        else if (key == "--memory-limit-mb")
            options.memoryLimitMb = std::stoull(value);
        else if (key == "--also")
            options.also = value;
        else
            return false;
    }
    return (argc - 3) % 2 == 0 && (options.runs > 0 || options.seconds > 0);
}

// Stops the run from inside the allocation that went past the memory limit.
void OverMemoryLimit(std::size_t liveBytes) {
    std::fprintf(stderr, "out of memory: %zu bytes live during one input\n", liveBytes);
    KeepCurrentInput();
    std::_Exit(1);
}

// Runs one input; false when the target let an exception escape.
bool RunOne(Fuzz::FuzzTarget& target, const Fuzz::Bytes& input, TestSupport::AllocationMeter& meter) {
    g_Current = &input;
    meter.Restart();
    try {
        target.Run(input);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "uncaught exception: %s\n", error.what());
        KeepCurrentInput();
        return false;
    } catch (...) {
        std::fprintf(stderr, "uncaught exception of unknown type\n");
        KeepCurrentInput();
        return false;
    }
    g_Current = nullptr;
    return true;
}

// One dictionary line: the token quoted, with quotes, backslashes and bytes outside printable ASCII escaped.
std::string DictionaryLine(const std::string& token) {
    std::string line = "\"";
    for (const char c : token) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            line += escaped;
        } else {
            line += c;
        }
    }
    return line + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto& entry : Fuzz::AllTargets())
            std::cout << entry.name << '\n';
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--dict") {
        const Fuzz::FuzzTargetEntry* entry = Fuzz::FindTarget(argv[2]);
        if (entry == nullptr) return Usage();
        for (const std::string& token : entry->make()->Dictionary())
            if (!token.empty()) std::cout << DictionaryLine(token) << '\n';
        return 0;
    }
    Options options;
    try {
        if (!ParseOptions(argc, argv, options)) return Usage();
    } catch (const std::exception&) {
        return Usage();
    }
    const Fuzz::FuzzTargetEntry* found = Fuzz::FindTarget(options.target);
    if (found == nullptr) {
        std::cerr << "unknown target " << options.target << '\n';
        return 2;
    }
    const std::vector<Fuzz::Bytes> corpus = ReadCorpus(options.corpus);
    if (corpus.empty()) {
        std::cerr << "no seed inputs in " << options.corpus << '\n';
        return 2;
    }
    g_CrashFile = options.crashDir / ("crash-" + options.target);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&KeepCurrentInput);
#endif
    // The readers log every rejection; a run has millions of them.
    Engine::ConsoleSink previousSink = Engine::SetConsoleSink([](Engine::ConsoleLevel, std::string_view) {});

    if (options.memoryLimitMb > 0 && !TestSupport::AllocationMeter::available())
        std::cerr << "no allocation hooks in this build: the memory limit is not enforced\n";
    int status = 0;
    std::uint64_t done = 0;
    {
        std::unique_ptr<Fuzz::FuzzTarget> target = found->make();
        Fuzz::Mutator mutator(options.seed, target->Dictionary(), options.maxSize);
        TestSupport::AllocationMeter meter(options.memoryLimitMb << 20, &OverMemoryLimit);
        const auto start = std::chrono::steady_clock::now();
        const auto inTime = [&] {
            return options.seconds <= 0 ||
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
                       options.seconds;
        };
        const auto inRuns = [&] { return options.runs == 0 || done < options.runs; };
        for (const Fuzz::Bytes& kept : ReadCorpus(options.also))
            if (!RunOne(*target, kept, meter)) status = 1;
        for (const Fuzz::Bytes& seed : corpus) {
            if (!RunOne(*target, seed, meter)) status = 1;
            ++done;
        }
        while (status == 0 && inRuns() && inTime()) {
            const Fuzz::Bytes& input = corpus[mutator.Below(corpus.size())];
            const Fuzz::Bytes& other = corpus[mutator.Below(corpus.size())];
            if (!RunOne(*target, mutator.Mutate(input, other), meter)) status = 1;
            ++done;
        }
    }
    Engine::SetConsoleSink(std::move(previousSink));
    std::cout << options.target << ": " << done << " inputs, " << (status == 0 ? "no fault" : "FAULT")
              << '\n';
    return status;
}
