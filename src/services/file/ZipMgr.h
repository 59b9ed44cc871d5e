// ZipMgr: unpacks zip archives into folders on background threads and reports progress, the end or a failure
// on the main thread, one frame at a time. Entries whose names would leave the output folder are refused.
#pragma once

#include "core/singleton/MonoSingleton.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel {

class ZipMgr : public MonoSingleton<ZipMgr> {
public:
    using OnZipFinished = std::function<void(const std::string& zipFilePath, const std::string& outDirPath)>;
    using OnZipError = std::function<void(const std::string& zipFilePath, const std::string& outDirPath,
                                          const std::string& errorMsg)>;
    using OnZipProgress =
        std::function<void(const std::string& zipFilePath, const std::string& outDirPath, float percent)>;

    // One archive being unpacked on its own thread. The thread writes the flags and counters, which the main
    // thread reads; the error text is stored before the error flag, and the finished flag is set last.
    class ZipWorker {
    public:
        ZipWorker(std::string zipFilePath, std::string outDirPath, OnZipFinished finished, OnZipError error,
                  OnZipProgress progress);
        ZipWorker(const ZipWorker&) = delete;
        ZipWorker& operator=(const ZipWorker&) = delete;
        // Waits for the thread to end.
        ~ZipWorker();

        void Start();
        bool isFinish() const { return m_IsFinish.load(std::memory_order_acquire); }
        // Calls the error callback, or the progress and then (once finished) the finished callback; a
        // callback that has reported the end is dropped with the other two.
        void Report();
        // 0 to 1: of the single file's bytes for an archive of one entry, else of the files.
        float Percent() const;

    private:
        void Run();

        std::string m_ZipFilePath;
        std::string m_OutDirPath;
        OnZipFinished m_OnZipFinished;
        OnZipError m_OnZipError;
        OnZipProgress m_OnZipProgress;
        std::thread m_Thread;
        std::atomic<bool> m_IsFinish{false};
        std::atomic<bool> m_IsError{false};
        std::string m_ErrorMsg;
        std::atomic<std::int64_t> m_FileTotalCount{0};
        std::atomic<std::int64_t> m_FileCompletedCount{0};
        std::atomic<std::int64_t> m_CurFileProcessByteCount{0};
        std::atomic<std::int64_t> m_CurFileTotalByteCount{0};
    };

    ZipMgr() = default;
    ZipMgr(const ZipMgr&) = delete;
    ZipMgr& operator=(const ZipMgr&) = delete;

    // Starts unpacking the archive file into the folder, overwriting files there.
    void UnZip(const std::string& zipFilePath, const std::string& outDirPath, OnZipFinished finished,
               OnZipError error, OnZipProgress progress);
    // Unpacks the archive held in the bytes into the folder (overwriting files, making empty folders); false
    // on any failure.
    bool UnZipData(const std::vector<std::uint8_t>& inputData, const std::string& outDirPaht);
    // The whole content of the archive's first entry; nothing on any failure.
    std::optional<std::vector<std::uint8_t>> UnZipData(const std::vector<std::uint8_t>& inputData);
    // Forgets every worker; one still running finishes its archive first.
    void Clean();

    const std::vector<std::unique_ptr<ZipWorker>>& workers() const { return m_ZipWorkerList; }

protected:
    // Reports each worker, from the last to the first, and drops those that have finished.
    void Update() override;

private:
    std::vector<std::unique_ptr<ZipWorker>> m_ZipWorkerList;
};

} // namespace Vantrel
