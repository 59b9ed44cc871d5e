#pragma once
// A fuzz target: one reader fed arbitrary bytes. Any crash, sanitizer report or escaping exception
// other than the reader's documented rejection of bad input is a fault.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;
    virtual void Run(std::span<const std::uint8_t> bytes) = 0;
    // Tokens the mutator splices in, to reach past the reader's first checks.
    virtual std::vector<std::string> Dictionary() const { return {}; }
};

// The JSON punctuation and literals every JSON reader's dictionary starts with, followed by `words`.
inline std::vector<std::string> JsonDictionary(std::initializer_list<std::string> words) {
    std::vector<std::string> tokens = {"{", "}", "[", "]", ",", ":", "\"", "null", "true"};
    tokens.insert(tokens.end(), words);
    return tokens;
}

struct FuzzTargetEntry {
    std::string_view name;
    std::unique_ptr<FuzzTarget> (*make)();
};

// Every target, in the order scripts and ctest run them.
const std::vector<FuzzTargetEntry>& AllTargets();
// The target of that name, or null.
const FuzzTargetEntry* FindTarget(std::string_view name);

std::unique_ptr<FuzzTarget> MakeTableCodecTarget();
std::unique_ptr<FuzzTarget> MakeAssetTableTarget();
std::unique_ptr<FuzzTarget> MakeStageSceneTarget();
std::unique_ptr<FuzzTarget> MakeSaveFileTarget();
std::unique_ptr<FuzzTarget> MakePrefabLayoutTarget();
std::unique_ptr<FuzzTarget> MakeHttpDateTarget();
std::unique_ptr<FuzzTarget> MakePreferenceStoreTarget();
std::unique_ptr<FuzzTarget> MakeBundleManifestTarget();
std::unique_ptr<FuzzTarget> MakeZipArchiveTarget();
std::unique_ptr<FuzzTarget> MakeSkeletonFileTarget();
std::unique_ptr<FuzzTarget> MakeParticleFileTarget();
std::unique_ptr<FuzzTarget> MakeHotFixModuleTarget();
std::unique_ptr<FuzzTarget> MakeDialogueTextTarget();

} // namespace Fuzz
