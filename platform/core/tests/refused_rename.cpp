#include "refused_rename.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>

namespace {
std::atomic<int> gError{0};
std::atomic<int> gRefusals{0};
} // namespace

extern "C" int rename(const char *from, const char *to) noexcept
{
    if (const int error = gError.load()) {
        ++gRefusals;
        errno = error;
        return -1;
    }
    using Rename = int (*)(const char *, const char *);
    static const auto next = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}

RefusedRename::RefusedRename(int error)
{
    gRefusals = 0;
    gError = error;
}

RefusedRename::~RefusedRename()
{
    gError = 0;
}

int RefusedRename::refusals() const
{
    return gRefusals;
}
