// Reading and writing a stage scene file of 300 objects; one iteration is one whole scene. Beside them, as a
// reference, a general JSON library's document parse and dump of the same text.
#include "stage/data/StageData.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

// 300 objects in 30 groups of a parent and nine children, each with the entries a typical object has.
std::string SceneText() {
    StageData scene;
    scene.Chapter = 1;
    scene.StageID = 1;
    scene.Scene = "Enter";
    for (int i = 0; i < 300; ++i) {
        const int id = scene.AddData();
        // The id from AddData is the key in all the maps below, so the entries of one object share
        // it.
        BaseData& object = scene.BaseDataMap[id];
        if (id % 10 != 0) {
            // Rounding down to a multiple of ten gives the parent: id 37 goes under 30, and 30
            // itself stays a root. The link is stored on both sides, here and in the parent's
            // child list.
            object.parentObjectID = id - id % 10;
            scene.BaseDataMap[object.parentObjectID].childObjectIDList.push_back(id);
        }
        scene.ImageDataMap[id].AllImageDataMap[0].ImageName = "Item_" + std::to_string(id);
        scene.ImageDataMap[id].AllImageDataMap[1].ImageName = "Item_" + std::to_string(id) + "_Open";
        scene.ImageDataMap[id].AllImageDataMap[1].StateIndex = 1;
        // Multiples of 1.25 are exact in binary; the 0.1f and 3.3f of the tween below are not, so
        // the text holds floats of both kinds.
        scene.PosDataMap[id].AllPosDataMap[0].Position = {id * 2.5f, id * -1.25f, 0.0f};
        CLickData click;
        click.StateIndex = 0;
        click.SelfTargetState = 1;
        scene.ClickDataMap[id].AllClickDataMap[0] = click;
        TweenData tween;
        tween.EndVec = {id * 0.1f, 3.3f, 0.0f};
        tween.DuringTime = 0.35f;
        tween.StateIndex = 1;
        scene.TweenDataMap[id].AllTweenDataMap[0] = tween;
        TriggerOtherData link;
        // The links form a ring: id 5 targets 6, and 299 wraps round to 0.
        link.TriggerID = (id + 1) % 300;
        link.TargetIndex = 1;
        link.StateIndex = 1;
        scene.TriggerOtherDataMap[id].AllTriggerOtherDataMap[0] = link;
    }
    // Both calls come after the loop, when the maps hold their final entries, and before the text
    // is made.
    scene.SetMaxStateIndex();
    scene.Sort();
    return scene.ToJson();
}

// The text is made before the loop, so the time covers FromJson and the release of the scene at
// the end of the loop body.
void BM_StageDataRead(benchmark::State& state) {
    const std::string text = SceneText();
    for (auto _ : state) {
        auto scene = StageData::FromJson(text);
        benchmark::DoNotOptimize(scene);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel("one 300-object scene per iteration");
}
BENCHMARK(BM_StageDataRead)->Unit(benchmark::kMicrosecond);

// The scene is read back from the text first, so building and reading it stay outside the timing.
// The length of the last text stands for the others when the bytes are added up.
void BM_StageDataWrite(benchmark::State& state) {
    const auto scene = StageData::FromJson(SceneText());
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = scene->ToJson();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.SetLabel("one 300-object scene per iteration");
}
BENCHMARK(BM_StageDataWrite)->Unit(benchmark::kMicrosecond);

void BM_ReferenceDomParse(benchmark::State& state) {
    const std::string text = SceneText();
    for (auto _ : state) {
        auto document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel("document tree of the scene text, no objects made");
}
BENCHMARK(BM_ReferenceDomParse)->Unit(benchmark::kMicrosecond);

// dump without arguments writes compact JSON, whose length may differ from that of the scene text,
// so the rate is worked out from the dumped bytes.
void BM_ReferenceDomDump(benchmark::State& state) {
    const std::string text = SceneText();
    const auto document = nlohmann::json::parse(text);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string dumped = document.dump();
        bytes = dumped.size();
        benchmark::DoNotOptimize(dumped);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.SetLabel("text of the scene's document tree");
}
BENCHMARK(BM_ReferenceDomDump)->Unit(benchmark::kMicrosecond);

} // namespace
