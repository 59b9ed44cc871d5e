/*
 * Starts a routine with its first step at once and resumes it on later Ticks. Both paths use
 * RunStep, which flags an entry finished when it ends, throws or has lost its owner; Stop and
 * StopAll set the same flag. Prune frees flagged entries only when m_Depth is back at 0, so no
 * loop loses an entry under it.
 */
#include "engine/RoutineRunner.h"

#include "engine/Console.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Engine {

RoutineId RoutineRunner::Start(Object* owner, Routine routine, std::int64_t frame) {
    auto entry = std::make_unique<Entry>();
    entry->id = m_NextId++;
    entry->owner = owner;
    entry->life = owner ? owner->life() : nullptr;
    entry->routine = std::move(routine);
    // Entries live on the heap, so raw stays valid if the first step starts other routines and
    // m_Entries reallocates.
    Entry* raw = entry.get();
    m_Entries.push_back(std::move(entry));
    ++m_Depth;
    RunStep(*raw, frame, true);
    --m_Depth;
    // Read before Prune, which frees the entry if its first step finished it.
    const RoutineId id = raw->id;
    Prune();
    return id;
}

void RoutineRunner::RunStep(Entry& entry, std::int64_t frame, bool first) {
    if (entry.finished) return;
    if (entry.life && !entry.life->alive) {
        entry.finished = true;
        return;
    }
    entry.running = true;
    // Stays false when the step throws, so a failing routine is dropped like one that has ended.
    bool more = false;
    try {
        more = first ? entry.routine.Begin(frame) : entry.routine.Tick(frame);
    } catch (const std::exception& e) {
        ConsoleWrite(ConsoleLevel::Error, std::string("Exception in routine: ") + e.what());
    } catch (...) {
        ConsoleWrite(ConsoleLevel::Error, "Exception in routine");
    }
    entry.running = false;
    if (!more) entry.finished = true;
}

bool RoutineRunner::Stop(RoutineId id) {
    for (auto& entry : m_Entries) {
        if (entry->id != id) continue;
        if (entry->finished) return false;
        entry->finished = true;
        Prune();
        return true;
    }
    return false;
}

void RoutineRunner::StopAll(const Object* owner) {
    for (auto& entry : m_Entries)
        if (entry->owner == owner) entry->finished = true;
    Prune();
}

void RoutineRunner::Tick(std::int64_t frame) {
    ++m_Depth;
    // The size is read again each turn: a step may append entries, and those are ticked in this
    // same pass.
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        Entry& entry = *m_Entries[i];
        if (entry.life && !entry.life->alive) entry.finished = true;
        RunStep(entry, frame, false);
    }
    --m_Depth;
    Prune();
}

void RoutineRunner::Prune() {
    if (m_Depth > 0) return;
    // Releasing a coroutine frame can run destructors that stop or start routines; take the dead ones out
    // first.
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& entry : m_Entries)
        if (entry->finished && !entry->running) dead.push_back(std::move(entry));
    std::erase_if(m_Entries, [](const auto& e) { return !e; });
    // Keeps a Stop or Start made by a destructor from pruning again during the clear.
    ++m_Depth;
    dead.clear();
    --m_Depth;
}

void RoutineRunner::Clear() {
    for (auto& entry : m_Entries)
        entry->finished = true;
    while (!m_Entries.empty()) {
        std::vector<std::unique_ptr<Entry>> dead = std::move(m_Entries);
        m_Entries.clear();
        dead.clear();
    }
}

} // namespace Engine
