#pragma once
// Paths: the persistent data folder, the streaming-assets folder and the application data folder. Set from
// the entry point's options when the App starts; the game only reads them.
#include <string>

namespace Engine {

class Paths {
public:
    Paths(std::string persistent, std::string streamingAssets, std::string data)
        : m_Persistent(std::move(persistent)), m_StreamingAssets(std::move(streamingAssets)),
          m_Data(std::move(data)) {}

    const std::string& persistent() const { return m_Persistent; }
    const std::string& streamingAssets() const { return m_StreamingAssets; }
    const std::string& data() const { return m_Data; }

    // The running App's folders (empty without an App).
    static std::string persistentDataPath();
    static std::string streamingAssetsPath();
    static std::string dataPath();

    // The default persistent folder: $XDG_DATA_HOME/Quorvane, else ~/.local/share/Quorvane, else ./userdata.
    static std::string DefaultPersistentPath();

private:
    std::string m_Persistent;
    std::string m_StreamingAssets;
    std::string m_Data;
};

} // namespace Engine
