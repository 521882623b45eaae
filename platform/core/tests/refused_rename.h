#pragma once
// Linked into a test, this replaces the C library's rename() for the whole process, Qt
// included: while a RefusedRename lives every call fails with its error, as on a disk that
// refuses to replace the file at the last step of a save.
class RefusedRename {
public:
    explicit RefusedRename(int error);
    ~RefusedRename();
    RefusedRename(const RefusedRename &) = delete;
    RefusedRename &operator=(const RefusedRename &) = delete;

    // The calls refused so far.
    int refusals() const;
};
