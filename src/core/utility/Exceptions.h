// Error kinds of the framework's own operations; each carries the exact message its thrower gives.
#pragma once

#include <stdexcept>

namespace Vantrel {

// A missing object where one is required.
class NullReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation the object does not support in its current state.
class NotSupportedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation that is not valid for the object's current state.
class InvalidOperationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument the operation cannot use.
class ArgumentException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Vantrel
