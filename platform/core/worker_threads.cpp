#include "worker_threads.h"

#include <atomic>
#include <system_error>

namespace {

std::atomic<int> gForcedFailures{0};

} // namespace

void worker_threads_detail::FailIfForced()
{
    if (gForcedFailures.load() > 0)
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "thread not started");
}

std::optional<std::thread> TryStartThread(std::function<void()> work)
{
    try {
        worker_threads_detail::FailIfForced();
        return std::thread(std::move(work));
    } catch (const std::system_error &) {
        return std::nullopt;
    }
}

ThreadStartsFail::ThreadStartsFail()
{
    ++gForcedFailures;
}

ThreadStartsFail::~ThreadStartsFail()
{
    --gForcedFailures;
}
