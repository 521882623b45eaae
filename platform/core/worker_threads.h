#pragma once
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <type_traits>

// Every worker thread of the programs is started here. A system with no thread to give (a user's
// process limit, a loaded machine) makes starting one throw; the callers then do the work on
// their own thread, or go without it, and carry on.

// `work` on a new thread; nothing, and `work` not run, when no thread can be started.
std::optional<std::thread> TryStartThread(std::function<void()> work);

namespace worker_threads_detail {
// Throws what starting a thread throws when the system has none, while a ThreadStartsFail lives.
void FailIfForced();
} // namespace worker_threads_detail

// `work` on a new thread, or, when none can be started, on the thread that first waits for its
// result. The future's destructor waits for the work, as std::async's does.
template <class Work>
std::future<std::invoke_result_t<Work>> RunOnWorker(Work work)
{
    try {
        worker_threads_detail::FailIfForced();
        // A copy: std::async has taken what it is given when starting the thread fails.
        return std::async(std::launch::async, work);
    } catch (const std::system_error &) {
        return std::async(std::launch::deferred, std::move(work));
    }
}

// For tests: while one lives, starting a thread fails everywhere, as under a process limit.
class ThreadStartsFail {
public:
    ThreadStartsFail();
    ~ThreadStartsFail();
    ThreadStartsFail(const ThreadStartsFail &) = delete;
    ThreadStartsFail &operator=(const ThreadStartsFail &) = delete;
};
