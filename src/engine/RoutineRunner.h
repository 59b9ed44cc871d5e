#pragma once
// RoutineRunner: the App's host of routines. Each frame it resumes, in start order, every routine whose wait
// is over; routines of destroyed owners are dropped first.
#include "engine/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

class RoutineRunner {
public:
    RoutineId Start(Object* owner, Routine routine, std::int64_t frame);
    bool Stop(RoutineId id);
    void StopAll(const Object* owner);
    void Tick(std::int64_t frame);
    std::size_t count() const { return m_Entries.size(); }
    void Clear();

private:
    struct Entry {
        RoutineId id = 0;
        const Object* owner = nullptr;
        std::shared_ptr<ObjectLife> life;
        Routine routine;
        bool finished = false;
        bool running = false;
    };
    void Prune();
    void RunStep(Entry& entry, std::int64_t frame, bool first);

    std::vector<std::unique_ptr<Entry>> m_Entries;
    RoutineId m_NextId = 1;
    int m_Depth = 0; // nesting of Tick/Start calls; pruning waits until 0
};

} // namespace Engine
