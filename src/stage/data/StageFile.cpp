/*
 * Turns a chapter, stage and scene name into parsed scene data. The scene name is checked before
 * it becomes part of a path; Read then tries that path and asks the loader for the same asset name
 * only when no regular file is there. Both routes end in StageData::FromJson.
 */
#include "stage/data/StageFile.h"

#include "core/Format.h"
#include "core/app/GamePath.h"
#include "core/log/Log.h"
#include "core/utility/TextFile.h"
#include "engine/assets/Asset.h"
#include "services/resources/ResLoader.h"
#include "stage/data/StageData.h"

#include <algorithm>
#include <system_error>

std::string StageFile::AssetName(int chapter, int stageID, std::string_view scene) {
    return Vantrel::Format("StageData{0}_{1}_{2}", chapter, stageID, scene);
}

// Two dots are refused anywhere, so "a..b" fails even without a separator, while an empty name
// passes.
bool StageFile::IsSafeSceneName(std::string_view scene) {
    const bool control = std::any_of(scene.begin(), scene.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    return !control && scene.find_first_of("/\\") == std::string_view::npos &&
           scene.find("..") == std::string_view::npos;
}

std::filesystem::path StageFile::PathOf(int chapter, int stageID, std::string_view scene) {
    if (!IsSafeSceneName(scene)) return {};
    return std::filesystem::path(Vantrel::GamePath::StageReadPath()) /
           (AssetName(chapter, stageID, scene) + ".json");
}

std::shared_ptr<StageData> StageFile::Read(Vantrel::ResLoader& loader, int chapter, int stageID,
                                           const std::string& scene) {
    const std::filesystem::path path = PathOf(chapter, stageID, scene);
    std::error_code error;
    // The error_code form makes a failed query count as no file instead of throwing, so the loader
    // is asked next.
    if (!path.empty() && std::filesystem::is_regular_file(path, error)) {
        std::shared_ptr<StageData> data;
        try {
            data = StageData::FromJson(Vantrel::ReadTextFile(path));
        } catch (const std::system_error& e) {
            Vantrel::Log::E("StageData unreadable: {0}", e.what());
            return nullptr;
        }
        if (!data) Vantrel::Log::E("StageData unreadable: {0}", path.string());
        return data;
    }
    const Engine::AssetPtr asset = loader.LoadSync(AssetName(chapter, stageID, scene));
    const auto text = asset ? asset->As<Engine::TextAsset>() : nullptr;
    return text ? StageData::FromJson(text->text()) : nullptr;
}
