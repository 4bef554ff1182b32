#pragma once

#include "camera/sensor.h"
#include "support/night.h"

namespace photometer::test {

using camera::image_buffer;

class CameraNight : public Night {
protected:
    // The screen's place for a pixel of the picture.
    static Point onPicture(int column, int row) {
        return inPelsin() ? Point{416 + column, 21 + row} : Point{432 + column, 12 + row};
    }

    // How many pixels on the screen are not those of image_buffer.
    static int pixelsDiffering() {
        int count = 0;
        for (int i = 0; i < 165 * 192; ++i) {
            count += pixelAt(onPicture(i % 192, i / 192)) != 64 + image_buffer[i] / 4;
        }
        return count;
    }

    void fillIn(Point field, const std::string& text) {
        click(field);
        type(text);
    }
};

}  // namespace photometer::test
