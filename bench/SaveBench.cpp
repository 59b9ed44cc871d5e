// Enciphering and writing the player save with a whole chapter in progress: every stage of the chapter
// reached and the stage being played holding five scenes of 60 objects each.
#include "core/utility/Json.h"
#include "engine/Console.h"
#include "services/save/Encrypt.h"
#include "services/save/SaveSetting.h"
#include "services/save/SavedClass.h"
#include "stage/data/PlayerData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Key texts of this benchmark only; the cost does not depend on them.
constexpr const char* KeyText = "benchmark-key-text";
constexpr const char* IvText = "benchmark-iv-text";

// One scene of 60 objects, each with an image, a position, a click and a trigger link, so that the
// JSON has nested maps and lists to write.
std::shared_ptr<StageData> Scene(const std::string& name) {
    auto scene = std::make_shared<StageData>();
    scene->Chapter = 1;
    scene->StageID = 12;
    scene->Scene = name;
    for (int i = 0; i < 60; ++i) {
        const int id = scene->AddData();
        BaseData& object = scene->BaseDataMap[id];
        // Objects are grouped under ids divisible by six, and the link is stored on both sides: id
        // 13 gets parent 12, and 12 lists 13 as a child.
        if (id % 6 != 0) {
            object.parentObjectID = id - id % 6;
            scene->BaseDataMap[object.parentObjectID].childObjectIDList.push_back(id);
        }
        scene->ImageDataMap[id].AllImageDataMap[0].ImageName = name + "_Item_" + std::to_string(id);
        scene->PosDataMap[id].AllPosDataMap[0].Position = {id * 2.5f, id * -1.25f, 0.0f};
        CLickData click;
        click.SelfTargetState = 1;
        scene->ClickDataMap[id].AllClickDataMap[0] = click;
        TriggerOtherData link;
        // Wraps round so that targets stay within 0 to 59: id 58 links to 59, and id 59 to 0.
        link.TriggerID = (id + 1) % 60;
        link.TargetIndex = 1;
        scene->TriggerOtherDataMap[id].AllTriggerOtherDataMap[0] = link;
    }
    scene->SetMaxStateIndex();
    scene->Sort();
    return scene;
}

// A save in which stages 1 to 11 of chapter 1 are finished and stage 12 is being played, with 5 x
// 60 = 300 objects in its scenes.
std::unique_ptr<PlayerData> ChapterInProgress() {
    auto save = std::make_unique<PlayerData>();
    save->GoldCoin = 1250;
    save->BaseHp = 5;
    save->recorderTime = 639'000'000'000'000'000;
    MainStageData& progress = save->MainStageData;
    // The chapter's entry has to exist before the loop below, which writes through it.
    progress.SavedStageDataMap.Add(1);
    for (int stage = 1; stage <= 12; ++stage) {
        SingleMainStageData record(1, stage);
        record.Finished = stage < 12;
        record.Scene = "Enter";
        progress.SavedStageDataMap[1]->insert_or_assign(stage, record);
    }
    // The same chapter and stage number that Scene() puts in each scene it builds.
    progress.NewestStageData = {1, 12};
    for (const char* name : {"Enter", "Hall", "Study", "Cellar", "Garden"})
        progress.CurStageDataMap.insert_or_assign(name, Scene(name));
    // Must be one of the five names added to the map above.
    progress.CurScene = "Study";
    return save;
}

// Times serialising and enciphering together, with no disk involved. The save is built once,
// before the loop.
void BM_SaveEncipher(benchmark::State& state) {
    const std::unique_ptr<PlayerData> save = ChapterInProgress();
    size_t bytes = 0;
    for (auto _ : state) {
        // Both steps are repeated on the unchanged save, so every iteration handles the same
        // content.
        std::string text = Vantrel::Encrypt::AesStr(Vantrel::ToJson(*save), KeyText, IvText);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    // Throughput counts the enciphered text, not the JSON. The last size stands for all iterations
    // because the input never changes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.SetLabel("JSON text and cipher of one save per iteration");
}
BENCHMARK(BM_SaveEncipher)->Unit(benchmark::kMicrosecond);

void BM_SaveWrite(benchmark::State& state) {
    // The write call below takes no key, so the two texts are put in the shared settings first.
    // They stay set after the benchmark ends.
    Vantrel::SaveSetting::m_AESKeyValue = KeyText;
    Vantrel::SaveSetting::m_AESIvValue = IvText;
    // The process id keeps two runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorvane-savebench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::unique_ptr<PlayerData> save = ChapterInProgress();
    const Vantrel::SavedClass saved = Vantrel::SavedClass::Of<PlayerData>();
    // Each write logs a line; the console is not what is measured.
    Engine::ConsoleSink previousSink = Engine::SetConsoleSink([](Engine::ConsoleLevel, std::string_view) {});
    for (auto _ : state)
        Vantrel::JsonWriteWithPW(*save, saved, folder.string(), Vantrel::EncryptType::AES);
    // The sink is process-wide, so the previous one is put back for whatever runs next.
    Engine::SetConsoleSink(std::move(previousSink));
    state.SetLabel("one enciphered save written to disk per iteration");
    // Runs after the loop, so the clean-up is not timed.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

} // namespace
