/*
 * Collects the bytes of the photo port into lines and decodes each line by its first letter: 'h'
 * for counts, 's' for status, 't' for time. Counts go to variant.store, the other two into
 * photo_status. The line being built is kept in pdata between calls, so a record may arrive in
 * pieces and through either SerialReadData_sim or passToReader.
 */
#include "link/records.h"

#include <cctype>
#include <string>
#include <utility>

#include "host/console.h"
#include "link/box_run.h"
#include "link/hex.h"
#include "link/serial_port.h"
#include "link/status.h"
#include "link/status_box.h"
#include "link/variant.h"

namespace photometer::link {
namespace {

constexpr std::size_t kLongestLine = 63;  // far beyond any record
constexpr std::size_t kTickDigits = 8;
constexpr std::size_t kCountDigits = 6;

std::string pdata;  // the line so far
DataGroup recev_data;

bool isRecordLetter(char byte) {
    return byte == 'h' || byte == 's' || byte == 't';
}

// A tick of the box's clock lasts 0.2048 ms; the result is rounded up.
int ticksToMilliseconds(std::string_view digits) {
    // Adding 9999 before the division rounds up: 5 ticks are 1.024 ms, and (10240 + 9999) / 10000
    // gives 2. Eight digits times 2048 need the 64-bit product.
    return static_cast<int>((std::uint64_t{hexValue(digits)} * 2048 + 9999) / 10000);
}

// 'h', two code characters, the counts with the last channel first, and the clock.
bool CounterData(std::string_view line) {
    if (std::ssize(line) != 3 + 2 * PackLenght || !isHex(line.substr(3))) return false;
    const int code = line[variant.filterSource] - '0';
    if (code < 0 || code >= kWheelPositions) return false;

    // `at` walks back from the clock. With three channels the clock starts at 21 and the counts at
    // 15, 9 and 3, for activ_channel_index 0, 1 and 2.
    std::size_t at = line.size() - kTickDigits;
    recev_data = {static_cast<DataWord>(ticksToMilliseconds(line.substr(at)) + photo_status.syncTime)};
    for (int k = 0; k < Nchanel; ++k) {
        const int channel = activ_channel_index[k];
        const int filter =
            variant.filterSource == Variant::kWheelPosition ? filter_mask[channel][code] : code;
        at -= kCountDigits;
        recev_data[1 + k] = dataWord(curveId(channel, filter), hexValue(line.substr(at, kCountDigits)));
    }
    variant.store(recev_data);
    return true;
}

bool StatusData(std::string_view line) {
    if (line.size() != 26 || !isHex(line.substr(1))) return false;
    const auto field = [line](std::size_t at, std::size_t digits) {
        return static_cast<int>(hexValue(line.substr(at, digits)));
    };
    photo_status.instruction = field(1, 2);
    photo_status.errorCode = field(3, 4);
    photo_status.prism = field(7, 1);
    // In the record the B wheel's digit stands before the A wheel's.
    photo_status.apertures = {.a = field(9, 1), .b = field(8, 1)};
    photo_status.filters = {.a = field(11, 1), .b = field(10, 1)};
    photo_status.dacLevel = field(16, 2);  // the four digits before it mean nothing to the programs
    photo_status.elapsed = ticksToMilliseconds(line.substr(18));
    photo_status.statusArrived = true;
    // Must follow the fields above, because noteStatus reads the error code from photo_status.
    noteStatus(line);
    return true;
}

bool TimeData(std::string_view line) {
    if (line.size() != 1 + kTickDigits || !isHex(line.substr(1))) return false;
    photo_status.elapsed = ticksToMilliseconds(line.substr(1));
    photo_status.timeArrived = true;
    return true;
}

// Stray bytes between records, such as an answer that nobody waited for, are not worth a word.
void dropLine(std::string line) {
    if (line.empty() || !isRecordLetter(line.front())) return;
    // The mask keeps the argument in the range that isprint accepts, since a plain char may be
    // negative.
    for (char& byte : line) byte = std::isprint(byte & 0xFF) != 0 ? byte : '?';
    host::report("garbled record dropped: " + line);
}

// True when the byte completed a counter record, which has been stored.
bool takeByte(char byte) {
    // None of the three letters is a hex digit, so one that arrives in mid-line means that the
    // record before it was cut short. That rest is dropped and the letter begins a new line.
    if (isRecordLetter(byte)) dropLine(std::exchange(pdata, {}));
    if (byte != '\n') {
        // Further bytes of an overlong line are lost, and the line then fails the decoders' length
        // checks.
        if (pdata.size() < kLongestLine) pdata += byte;
        return false;
    }

    std::string line = std::exchange(pdata, {});
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with('h') && CounterData(line)) return true;
    const bool decoded =
        (line.starts_with('s') && StatusData(line)) || (line.starts_with('t') && TimeData(line));
    if (!decoded) dropLine(line);
    return false;
}

}  // namespace

bool SerialReadData_sim(DataGroup* buffer) {
    while (const int byte = PhotomAnswer(&photo)) {
        // A 'y' that ends neither a run nor a series goes on to takeByte like any other byte.
        const Answered answered = byte == 'y' ? answerCame() : Answered::kNoOrder;
        if (answered == Answered::kRunEnds) {
            for (const int hertz : {3000, 1500, 500}) host::tone(hertz, 100);
            if (variant.endOfRunEndsReading) return false;
        } else if (answered == Answered::kSeriesEnds) {
            for (const int hertz : {3000, 1500}) host::tone(hertz, 100);
            return false;
        } else if (takeByte(static_cast<char>(byte)) && buffer != nullptr) {
            *buffer = recev_data;
            return true;
        }
    }
    return false;
}

// One call may return early, at a NUL or at the end of a run or series, so the ring's own count
// decides when to stop. Each call takes at least one byte, so the loop moves on.
void takeWaitingRecords() {
    while (photo.waiting > 0) SerialReadData_sim();
}

void passToReader(char byte) {
    takeByte(byte);
}

void forgetPartialRecord() {
    pdata.clear();
}

}  // namespace photometer::link
