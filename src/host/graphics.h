#pragma once

#include <allegro.h>

#include <memory>

// The graphics library, for the files that draw.
namespace photometer::host {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

struct BitmapDeleter {
    void operator()(BITMAP* bitmap) const {
        // A static bitmap outlives the library, which can then no longer free it.
        if (system_driver != nullptr) destroy_bitmap(bitmap);
    }
};

using Bitmap = std::unique_ptr<BITMAP, BitmapDeleter>;

}  // namespace photometer::host
