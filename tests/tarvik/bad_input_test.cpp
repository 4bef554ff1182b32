/*
 * Types extreme or senseless numbers into the dialogs of a running program and checks that a run
 * is either refused or leaves complete, finite results. `apply` takes a text through a dialog into
 * the settings; GO, the box's commands and the saved files then show what became of it.
 */
#include "support/extremes.h"
#include "tarvik/preferences.h"
#include "tarvik_night.h"

namespace photometer::test {
namespace {

class TarvikBadInput : public TarvikNight {
protected:
    // `dialog` is its key in the Photometer menu.
    void apply(char dialog, std::initializer_list<Point> fields, const std::string& text) {
        // The fields take effect with Alt+A, so it must be pressed before the menu closes.
        choose('p', dialog);
        for (const Point field : fields) enter(field, text);
        press(altKey('a'));
        closeMenu();
    }
};

TEST_F(TarvikBadInput, AnExposureMustLastOneTickOfTheBoxAndFitItsRow) {
    constexpr Point kExposure{100, 150};
    // One tick lasts 0.8 us: 7e-7 falls short of it, while 8e-7 is accepted further down.
    const std::pair<const char*, const char*> refusals[] = {
        {"1e-320", "too short"}, {"7e-7", "too short"}, {"-0", "must be above 0"}, {"1e308", "too long"}};
    prepare();
    for (const auto& [text, reason] : refusals) {
        apply('p', {kExposure}, text);
        press('g');
        waitForToast(reason);
    }
    // A refused GO must not have sent the box anything.
    EXPECT_THAT(commands, testing::IsEmpty());

    apply('p', {kExposure}, "8e-7");
    go();
    waitForRecords(4);
    pause();
    save();
    expectOnlyFiniteNumbers("tarvik.dat");
}

class TarvikExtremes : public TarvikBadInput, public testing::WithParamInterface<std::string> {};

TEST_P(TarvikExtremes, AsBoundsTargetsAndRatiosLeaveTheCountsAlone) {
    prepare({.repetitions = {1}, .exposure = ".02", .automatic = true});
    apply('p', {{130, 335}, {320, 335}}, GetParam());
    apply('a', {{130, 100}, {250, 250}, {250, 275}}, GetParam());
    apply('s', {{250, 125}}, GetParam());
    go();
    wait(8s);
    // Depending on the text, the run may have ended by itself within the 8 s or may still be
    // counting. It is paused only in the second case, and saving is asked for only if the question
    // is not on the screen yet.
    if (box.isCounting()) pause();
    if (!shows(kSaveQuestion)) choose('f', 's');
    answer('y');
    waitUntilSaved();
    expectAllSaved({0});
    expectOnlyFiniteNumbers("tarvik.dat");

    tarvik::SavePreferencis();
    expectOnlyFiniteNumbers("tarvik.ini");
}

INSTANTIATE_TEST_SUITE_P(Typed, TarvikExtremes, testing::ValuesIn(kExtremes));

}  // namespace
}  // namespace photometer::test
