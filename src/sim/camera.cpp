#include "sim/camera.h"

#include <algorithm>
#include <cmath>

namespace photometer::sim {
namespace {

constexpr int kDarkPixels = 7;  // at the head of the serial register
constexpr float kBias = 2;
constexpr float kSkyGlow = 3;  // a dark sky, against which the crosshair stands out

void addStar(std::vector<float>& light, double x, double y, double peak) {
    constexpr int kReach = 8;
    constexpr double kSeeing = 4.5;
    const int firstRow = std::max(0, static_cast<int>(y) - kReach);
    const int firstColumn = std::max(0, static_cast<int>(x) - kReach);
    for (int row = firstRow; row < std::min(Camera::kHeight, firstRow + 2 * kReach); ++row) {
        for (int column = firstColumn; column < std::min(Camera::kWidth, firstColumn + 2 * kReach);
             ++column) {
            const double distance = std::hypot(column - x, row - y);
            light[row * Camera::kWidth + column] +=
                static_cast<float>(peak * std::exp(-distance * distance / kSeeing));
        }
    }
}

}  // namespace

// The field is the same every night; only the noise follows the seed.
Camera::Camera(std::uint32_t seed) : random_(seed), light_(kWidth * kHeight, kSkyGlow) {
    std::minstd_rand field;
    std::uniform_real_distribution<double> share;
    addStar(light_, 96, 83, 600);
    for (int star = 0; star < 45; ++star) {
        const double x = share(field) * kWidth;
        const double y = share(field) * kHeight;
        addStar(light_, x, y, 15 + 220 * std::pow(share(field), 3));
    }
}

void Camera::writeData(std::uint8_t value, host::Duration now) {
    ++traffic.writes;
    lastWrites_ = lastWrites_ << 8 | value;
    awake_ = awake_ || value == 0x30;

    if (value == 0x33) {
        // Charge that was not shifted out stays, and adds to the next picture.
        if (rowsShifted_ >= kHeight) exposureBegan_ = now;
        integrating_ = true;
    } else if (value == 0x02 && integrating_) {
        exposure_ = now - exposureBegan_;
        integrating_ = developed_ = false;
        rowsShifted_ = 0;
    } else if (lastWrites_ == 0x06070302) {
        ++rowsShifted_;
        pixelsShifted_ = 0;
    } else if (lastWrites_ == 0x00010002) {
        shiftPixelOut();
    } else if ((lastWrites_ & 0xFFFF) == 0x0302) {
        ++pixelsShifted_;
    } else if ((lastWrites_ & 0xFFFF) == 0xB2F2) {
        ++traffic.antibloomingPulses;
    }
}

void Camera::shiftPixelOut() {
    if (!developed_) develop();
    const int row = rowsShifted_ - 1;
    const int column = pixelsShifted_++ - kDarkPixels;
    const bool onSensor = row >= 0 && row < kHeight && column >= 0 && column < kWidth;
    output_ = awake_ && onSensor ? picture_[row * kWidth + column] : 0;
}

void Camera::develop() {
    const float seconds = std::chrono::duration<float>(exposure_).count();
    std::normal_distribution<float> noise;
    std::ranges::transform(light_, picture_.begin(), [&](float light) {
        const float level = kBias + light * seconds;
        return static_cast<std::uint8_t>(
            std::clamp(level + noise(random_) * std::sqrt(level) / 2, 0.0F, 255.0F));
    });
    developed_ = true;
}

// Half a pixel on the upper four lines, of which the port inverts the topmost. The others float high.
std::uint8_t Camera::readStatus() {
    ++traffic.reads;
    const int half = (lastWrites_ & 0xFF) == 0x0A ? output_ >> 4 : output_ & 0x0F;
    return static_cast<std::uint8_t>((half << 4 | 0x0F) ^ 0x80);
}

}  // namespace photometer::sim
