#pragma once

#include <unistd.h>

namespace Tessarune {

/// Closes an open file when it goes. A negative number stands for a file that failed to open.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : _number(number) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen()) close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int number() const { return _number; }

private:
    int _number;
};

}  // namespace Tessarune
