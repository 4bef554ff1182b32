/*
 * Gives a test the master end of a pseudo-terminal and passes raw bytes through it. The descriptor
 * does not block, so receive() returns at once, while send() sleeps and tries again until
 * everything is taken.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace photometer::test {

// A serial cable: the program opens `device()`, and the test holds the other end.
class PseudoTerminal {
public:
    PseudoTerminal() : descriptor_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
        // The other end cannot be opened before it is unlocked.
        unlockpt(descriptor_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    ~PseudoTerminal() { unplug(); }

    std::string device() const { return ptsname(descriptor_); }

    void unplug() {
        if (descriptor_ >= 0) close(descriptor_);
        // Marks the cable as unplugged, so that the destructor does not close the descriptor a
        // second time.
        descriptor_ = -1;
    }

    void send(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t taken = write(descriptor_, bytes.data(), bytes.size());
            if (taken > 0) {
                bytes.remove_prefix(taken);
            } else {
                usleep(1000);
            }
        }
    }

    std::string receive() const {
        std::array<char, 4096> bytes;
        const ssize_t count = read(descriptor_, bytes.data(), bytes.size());
        // Nothing waiting and a failed read both give an empty string.
        return {bytes.data(), count > 0 ? static_cast<std::size_t>(count) : 0};
    }

private:
    int descriptor_;
};

}  // namespace photometer::test
