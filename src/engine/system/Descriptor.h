/// File descriptors that close themselves.
#pragma once

#include <unistd.h>

#include <utility>

namespace mw {

/// Owns a file descriptor of the operating system.
class Descriptor {
public:
    /// A negative number, as a failed open gives, owns nothing.
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() { close(); }

    explicit operator bool() const { return number_ >= 0; }
    [[nodiscard]] int get() const { return number_; }

    /// False, with errno set, when the system reports a late write error.
    bool close() { return number_ < 0 || ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

} // namespace mw
