#include "kit/messages.h"

#include "host/console.h"
#include "kit/countdown.h"
#include "kit/dialog.h"

namespace photometer::kit {
namespace {

Window output_plateMS = plate({50, 50, 350, 130});
Window* const wms[] = {&output_plateMS};
std::array<Button, 3> key_ms;
Button* const bms[] = {&key_ms[0], &key_ms[1], &key_ms[2]};
Answer MSvalue = kNoAnswer;

Window output_plateWW = plate({100, 10, 200, 60});
Window* const ww[] = {&output_plateWW};
SavedArea shadow;

int ButtonMS(Button* button) {
    const Pressed look{*button};
    MSvalue = static_cast<Answer>(button->value);
    goPlate1 = false;
    return 1;
}

void MessageTime(KeyCode /*code*/) {
    if (WaitYtimer() == 0) goPlate1 = false;
}

ButtonList MessageOptions(const ButtonSet& set) {
    const auto count = static_cast<int>(std::ranges::count_if(set.choices, &ButtonSet::Choice::label));
    for (int i = 0; i < count; ++i) {
        const int left = 200 - 40 * count + 85 * i;
        key_ms[i] = {.hotKey = set.choices[i].hotKey,
                     .value = i,
                     .area = {left, 100, left + 80, 120},
                     .label = set.choices[i].label,
                     .callback = ButtonMS};
    }
    return ButtonList(bms).first(count);
}

}  // namespace

bool wait_on = false;

Answer MessageBoX(const std::string& line1, const std::string& line2, const std::string& line3,
                  const ButtonSet& set) {
    const HiddenPointer hidden;
    // A long path runs over the plate's edges, where it can still be read, and must not stay there.
    SavedArea beneathLines({0, 65, host::kScreenWidth - 1, 85 + hght - 1});
    const OpenDialog box({wms, MessageOptions(set)});
    drawCentredText(screen, line1, {200, 65}, kBlack);
    drawCentredText(screen, line2, {200, 75}, kBlack);
    drawCentredText(screen, line3, {200, 85}, kBlack);

    MSvalue = kNoAnswer;
    SetYtimer(set.timeOut != 0 ? set.timeOut : kNeverExpires);
    box.run(MessageTime);
    beneathLines.restore();
    return MSvalue;
}

Answer askAreYouSure(const ButtonSet& set) {
    return MessageBoX(" ", "Are you sure?", " ", set);
}

void Message(const std::string& text) {
    const HiddenPointer hidden;
    const Rect area{200, 200, 200 + wdth * static_cast<int>(text.size()) + 19, 249};
    SavedArea beneath(area);
    fill(screen, area, kRed);
    outline(screen, area, kBlack);
    drawText(screen, text, {area.x1 + 10, area.y1 + 20}, kBlack);
    {
        const ShownPointer shown;
        waitSeconds(2);
    }
    beneath.restore();
}

void PutMessage(const char* text) {
    if (wait_on) return;
    const HiddenPointer hidden;
    shadow = DrawShadow(&output_plateWW);
    draw_plate1(ww, {});
    drawCentredText(screen, text, {151, 36}, kShade);
    drawCentredText(screen, text, {150, 35}, kBlack);
    wait_on = true;
}

void DeleteMessage() {
    if (!wait_on) return;
    drawLight(shadow);
    wait_on = false;
}

void BellBell(int count) {
    for (int i = 0; i < count; ++i) {
        host::tone(3000, 100);
        host::tone(1500, 100);
    }
}

}  // namespace photometer::kit
