/*
 * Compares a camera read-out with its drawing against the least it could cost: the same number of
 * bare port accesses plus one copy of a screen-sized bitmap. The nearer the ratio is to 1, the
 * less time goes elsewhere.
 */
#include "camera/picture.h"
#include "camera/sensor.h"
#include "host/ports.h"
#include "kit/drawing.h"
#include "workbench.h"

namespace photometer::bench {
namespace {

// One read_ccd sends 4 + 7 * 2 + 192 * 5 + 12 * 6 = 1050 bytes a row; 165 rows and the first and
// last byte make 173,252. Each pixel is read in two halves: 165 * 192 * 2 = 63,360.
constexpr int kWrites = 173252;
constexpr int kReads = 63360;

void bareAccesses() {
    for (int i = 0; i < kWrites; ++i) host::outportb(host::kParallelAddress, 0);
    for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(host::inportb(host::kParallelAddress + 1));
}

// The simulated sensor makes up its picture during the read-out, and that counts against us.
void CameraReadOut(benchmark::State& state) {
    const kit::Bitmap whole = kit::blankBitmap(host::kScreenWidth, host::kScreenHeight, kit::kFace);
    camera::wake_ccd();
    for ([[maybe_unused]] const auto once : state) {
        const double readOut = secondsFor([] {
            camera::read_ccd({});
            camera::DispPicture();
        });
        const double screenCopy = secondsFor([&whole] { kit::drawBitmap(screen, whole.get(), {0, 0}); });
        state.counters["times_ports_and_copy"] = readOut / (secondsFor(bareAccesses) + screenCopy);
    }
}
BENCHMARK(CameraReadOut)->Apply(runOnce);

}  // namespace
}  // namespace photometer::bench
