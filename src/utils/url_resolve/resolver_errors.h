#pragma once
// The failures a resolver raises, and the flag that abandons a resolution under way.

#include <atomic>
#include <memory>
#include <stdexcept>

namespace tesselo {

// This resolver cannot handle the URL: the next candidate is tried.
class NoResolverPlugin : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The URL cannot be played: the resolution fails.
class BadURLException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The stream exists but is not broadcasting now: the resolution fails.
class StreamOfflineError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An extractor that is missing, too slow, too talkative or was stopped.
class ExtractorError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The resolution was abandoned (its block reset or closed); nobody waits for its answer.
class ResolutionCancelled : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Set once by the owner of a resolution; the extractor processes and HTTP requests of that
// resolution poll it and stop.
using CancelFlag = std::shared_ptr<std::atomic_bool>;
inline CancelFlag make_cancel_flag()
{
    return std::make_shared<std::atomic_bool>(false);
}
inline bool is_cancelled(const CancelFlag &flag)
{
    return flag && flag->load();
}

} // namespace tesselo
