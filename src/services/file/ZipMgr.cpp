/*
 * Each UnZip call gets a worker whose thread extracts the archive while Update polls it and runs
 * the callbacks on the calling side. The two sides meet only in the worker's atomics and in the
 * error text, which is written before its flag. The UnZipData overloads use no worker and do their
 * work before they return.
 */
#include "services/file/ZipMgr.h"

#include "engine/assets/ZipArchive.h"

#include <exception>

namespace Vantrel {

ZipMgr::ZipWorker::ZipWorker(std::string zipFilePath, std::string outDirPath, OnZipFinished finished,
                             OnZipError error, OnZipProgress progress)
    : m_ZipFilePath(std::move(zipFilePath)), m_OutDirPath(std::move(outDirPath)),
      m_OnZipFinished(std::move(finished)), m_OnZipError(std::move(error)),
      m_OnZipProgress(std::move(progress)) {
}

ZipMgr::ZipWorker::~ZipWorker() {
    // Destroying a joinable std::thread would terminate the program, and the thread uses this
    // object's members until it ends.
    if (m_Thread.joinable()) m_Thread.join();
}

void ZipMgr::ZipWorker::Start() {
    m_Thread = std::thread([this] { Run(); });
}

void ZipMgr::ZipWorker::Run() {
    std::string error;
    bool ok = false;
    // An exception leaving a thread function would terminate the program, so a standard one is
    // turned into the error text.
    try {
        if (auto archive = Engine::ZipArchive::OpenFile(m_ZipFilePath, &error)) {
            m_FileTotalCount.store(static_cast<std::int64_t>(archive->Entries().size()));
            Engine::ZipExtractProgress progress;
            progress.onFileDone = [this](const std::string&) { m_FileCompletedCount.fetch_add(1); };
            progress.onBytes = [this](std::uint64_t processed, std::uint64_t total) {
                m_CurFileProcessByteCount.store(static_cast<std::int64_t>(processed));
                // An unknown size of 0 is replaced by the bytes done so far, which makes the ratio
                // in Percent 1 rather than a division by zero.
                m_CurFileTotalByteCount.store(static_cast<std::int64_t>(total > 0 ? total : processed));
            };
            ok = archive->ExtractAll(m_OutDirPath, progress, &error);
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!ok) {
        // Written before the release store below, so a reader that sees the flag through an
        // acquire load also sees the whole text.
        m_ErrorMsg = error.empty() ? "cannot unpack " + m_ZipFilePath : error;
        m_IsError.store(true, std::memory_order_release);
    }
    m_IsFinish.store(true, std::memory_order_release);
}

float ZipMgr::ZipWorker::Percent() const {
    const std::int64_t total = m_FileTotalCount.load();
    // With one entry the file count could only jump from 0 to 1, so bytes are used: 512 of 2048
    // gives 0.25. With four entries, three done give 0.75.
    if (total == 1) {
        const std::int64_t processed = m_CurFileProcessByteCount.load();
        if (processed == 0) return 0.0f;
        const std::int64_t bytes = m_CurFileTotalByteCount.load();
        return bytes == 0 ? 1.0f : static_cast<float>(processed) / static_cast<float>(bytes);
    }
    const std::int64_t completed = m_FileCompletedCount.load();
    if (completed == 0) return 0.0f;
    return total == 0 ? 1.0f : static_cast<float>(completed) / static_cast<float>(total);
}

void ZipMgr::ZipWorker::Report() {
    // Callbacks get copies: one may forget this worker (Clean) while it runs.
    const std::string zip = m_ZipFilePath;
    const std::string out = m_OutDirPath;
    if (m_IsError.load(std::memory_order_acquire)) {
        const OnZipError error = std::move(m_OnZipError);
        const std::string message = m_ErrorMsg;
        // A moved-from std::function has an unspecified state, so the members are cleared
        // explicitly; a second Report then calls nothing.
        m_OnZipFinished = nullptr;
        m_OnZipError = nullptr;
        m_OnZipProgress = nullptr;
        if (error) error(zip, out, message);
        return;
    }
    const bool finished = isFinish();
    const OnZipFinished done = finished ? std::move(m_OnZipFinished) : nullptr;
    // While the work goes on the callback is copied, because the next frame needs it again.
    const OnZipProgress progress = finished ? std::move(m_OnZipProgress) : m_OnZipProgress;
    if (finished) {
        m_OnZipFinished = nullptr;
        m_OnZipError = nullptr;
        m_OnZipProgress = nullptr;
    }
    // Percent() is evaluated before the callback starts, and nothing after that touches a member,
    // so the callback may destroy this worker.
    if (progress) progress(zip, out, Percent());
    if (done) done(zip, out);
}

void ZipMgr::UnZip(const std::string& zipFilePath, const std::string& outDirPath, OnZipFinished finished,
                   OnZipError error, OnZipProgress progress) {
    auto worker = std::make_unique<ZipWorker>(zipFilePath, outDirPath, std::move(finished), std::move(error),
                                              std::move(progress));
    // The thread holds a raw pointer to the worker. The worker lives on the heap, so growth of the
    // list moves only its owning pointer.
    worker->Start();
    m_ZipWorkerList.push_back(std::move(worker));
}

bool ZipMgr::UnZipData(const std::vector<std::uint8_t>& inputData, const std::string& outDirPaht) {
    auto archive = Engine::ZipArchive::OpenMemory(inputData);
    return archive && archive->ExtractAll(outDirPaht);
}

std::optional<std::vector<std::uint8_t>> ZipMgr::UnZipData(const std::vector<std::uint8_t>& inputData) {
    auto archive = Engine::ZipArchive::OpenMemory(inputData);
    if (!archive || archive->Entries().empty()) return std::nullopt;
    return archive->Read(0);
}

void ZipMgr::Clean() {
    m_ZipWorkerList.clear();
}

void ZipMgr::Update() {
    // Going backwards keeps the remaining indices valid after an erase; workers added by a
    // callback land behind the index and wait for the next Update.
    for (std::size_t i = m_ZipWorkerList.size(); i-- > 0;) {
        if (i >= m_ZipWorkerList.size()) continue;
        ZipWorker* worker = m_ZipWorkerList[i].get();
        // Read before Report: if the thread ends in between, the worker stays one more frame, when
        // its cleared callbacks report nothing, and is then dropped.
        const bool finished = worker->isFinish();
        worker->Report();
        // The callback may have emptied or changed the list, so the worker is compared by address
        // only and not dereferenced again.
        if (finished && i < m_ZipWorkerList.size() && m_ZipWorkerList[i].get() == worker)
            m_ZipWorkerList.erase(m_ZipWorkerList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace Vantrel
