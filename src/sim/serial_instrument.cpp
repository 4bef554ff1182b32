/*
 * Plays a device on its own clock, now_, between two wires. send() puts the computer's bytes on
 * inbound_, and say() puts the device's answers on outbound_. advanceTo() steps the clock through
 * tasks and arriving bytes in order of time, so whatever they set off is stamped with their own
 * moment.
 */
#include "sim/serial_instrument.h"

#include <algorithm>

namespace photometer::sim {

std::optional<std::string> SerialInstrument::open() {
    open_ = true;
    return std::nullopt;
}

void SerialInstrument::close() {
    open_ = false;
    // Bytes still due are taken too, so none of them turns up after the next open().
    const std::string underWay = outbound_.take(Duration::max());
    if (onCutOff) onCutOff(underWay);
}

void SerialInstrument::setSpeed(int baud) {
    inbound_.setSpeed(baud);
    outbound_.setSpeed(baud);
}

std::size_t SerialInstrument::send(std::string_view bytes) {
    if (open_) inbound_.put(bytes, now_);
    return bytes.size();
}

std::string SerialInstrument::receive() {
    return outbound_.take(now_);
}

// What nobody hears takes its time on the line all the same.
void SerialInstrument::say(std::string_view bytes) {
    if (silent || !open_) return outbound_.occupy(std::ssize(bytes), now_);
    outbound_.put(bytes, now_);
}

void SerialInstrument::at(Duration moment, std::function<void()> task) {
    // A moment already past becomes now_, so the clock never runs back.
    agenda_.emplace(std::max(moment, now_), std::move(task));
}

std::optional<Duration> SerialInstrument::nextTask() const {
    return agenda_.empty() ? std::nullopt : std::optional(agenda_.begin()->first);
}

void SerialInstrument::advanceTo(Duration now) {
    while (true) {
        const auto next = earlier(nextTask(), inbound_.nextByte());
        if (!next || *next > now) break;
        now_ = *next;
        // When both fall on the same moment, the task runs before the byte is heard.
        if (next == nextTask()) {
            // The task leaves the agenda before it runs, so it may add tasks or call clearAgenda()
            // without destroying itself.
            agenda_.extract(agenda_.begin()).mapped()();
        } else {
            for (const char byte : inbound_.take(now_)) hear(byte);
        }
    }
    now_ = std::max(now_, now);
}

std::optional<Duration> SerialInstrument::nextEvent() const {
    return earlier(nextTask(), earlier(inbound_.nextWholeMessage(), outbound_.nextWholeMessage()));
}

}  // namespace photometer::sim
