#pragma once
// The changed flag of one tree of saved data, and the base of every saved record that raises it.
#include <memory>

namespace Vantrel {

class DataDirtyRecorder {
public:
    void SetDirty(bool dirty) { m_BDirty = dirty; }
    bool GetDirty() const { return m_BDirty; }

private:
    bool m_BDirty = false;
};

// Records of one tree share one recorder; the recorder is never part of the saved text.
class DataDirtyHandler {
public:
    virtual ~DataDirtyHandler() = default;

    void SetRecorder(std::shared_ptr<DataDirtyRecorder> recorder) { m_Recorder = std::move(recorder); }
    const std::shared_ptr<DataDirtyRecorder>& GetRecorder() const { return m_Recorder; }

    // Raises the tree's flag; does nothing while no recorder is set.
    void SetDirty() {
        if (m_Recorder) m_Recorder->SetDirty(true);
    }
    bool GetDirty() const { return m_Recorder && m_Recorder->GetDirty(); }
    void ResetDataDirty() {
        if (m_Recorder) m_Recorder->SetDirty(false);
    }

protected:
    std::shared_ptr<DataDirtyRecorder> m_Recorder;
};

} // namespace Vantrel
