/*
 * Names the folder by process id, clock and counter, so that test programs running side by side do
 * not share one.
 */
#include "support/TempDir.h"

#include <atomic>
#include <chrono>
#include <unistd.h>

namespace TestSupport {

TempDir::TempDir() {
    // Keeps two objects apart even when they read the same clock value.
    static std::atomic<int> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    m_Path = std::filesystem::temp_directory_path() /
             ("quorvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" +
              std::to_string(counter++));
    std::filesystem::create_directories(m_Path);
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, which would end the program
    // in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

} // namespace TestSupport
