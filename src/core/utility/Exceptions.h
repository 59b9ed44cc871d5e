// Error kinds of the framework's own operations; each carries the exact message its thrower gives.
#pragma once

#include "core/utility/SourceLocation.h"
#include "engine/StackTrace.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Vantrel {

// The base of the framework's own errors: a std::runtime_error that also remembers where it was raised (its
// source line and the call stack), which the log writes with it.
class TracedError : public std::runtime_error {
public:
    explicit TracedError(const std::string& what, SourceLocation where = SourceLocation::current())
        : std::runtime_error(what), m_Where(where),
          m_Stack(std::make_shared<const Engine::StackTrace>(Engine::StackTrace::Capture(1))) {}

    const SourceLocation& where() const { return m_Where; }
    const Engine::StackTrace& stack() const { return *m_Stack; }

private:
    SourceLocation m_Where;
    // Shared, so that copying the error cannot throw.
    std::shared_ptr<const Engine::StackTrace> m_Stack;
};

// A missing object where one is required.
class NullReferenceException : public TracedError {
public:
    using TracedError::TracedError;
};

// An operation the object does not support in its current state.
class NotSupportedException : public TracedError {
public:
    using TracedError::TracedError;
};

// An operation that is not valid for the object's current state.
class InvalidOperationException : public TracedError {
public:
    using TracedError::TracedError;
};

// An argument the operation cannot use.
class ArgumentException : public TracedError {
public:
    using TracedError::TracedError;
};

} // namespace Vantrel
