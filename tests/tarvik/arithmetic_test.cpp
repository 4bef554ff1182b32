/*
 * Feeds hand-made counts to the statistics, the stop rules and the table maker, and compares what
 * comes out with numbers worked out beforehand. The code under test keeps its state in globals,
 * which `use` fills from a set of settings and clears of old counts. `count` then hands over data
 * words as a box would send them, and the checks read `statistics`, `setup` or the rows of
 * MakeInstructions. Calling `use` again begins a new case within the same test.
 */
#include "common/data_ring.h"
#include "common/preference_fields.h"
#include "common/sensitivity.h"
#include "link/status.h"
#include "tarvik/accuracy.h"
#include "tarvik/instructions.h"
#include "tarvik/preferences.h"
#include "tarvik/setup.h"
#include "tarvik/statistics.h"
#include "tarvik_night.h"

namespace photometer::test {
namespace {

using namespace tarvik;
using link::kCh1;
using link::kCh3;

// Half a unit of the sixth decimal, because the expected values are rounded to six.
constexpr double kSixDecimals = 5e-7;

// No program runs here.
class TarvikArithmetic : public TarvikNight {
protected:
    // Acc is put back after the load, so that the accuracy targets stay the built-in ones whatever
    // LoadPreferencis has read. deriveSetup has to come after that, since it works `setup` out
    // from the loaded marks and fields.
    static void use(const Settings& settings) {
        prefer(settings);
        const auto builtInTargets = Acc;
        LoadPreferencis();
        Acc = builtInTargets;
        deriveSetup();
        ClearAll();
        common::sensitiv = {1, 1, 1};
    }

    // Every number becomes a data word, and so an exposure, of its own: {110, 90} adds two
    // exposures to the sums.
    static void count(int channel, int filter, std::initializer_list<int> counts) {
        common::qplot.channels = 1;
        for (const int each : counts) GetValues({0, link::dataWord(link::curveId(channel, filter), each)});
    }

    static std::vector<std::string> rows() {
        const auto table = MakeInstructions();
        return {table.begin(), table.end()};
    }
};

TEST_F(TarvikArithmetic, MeanAndScatter) {
    use({.exposure = "1.0"});
    const ChannelSums& sums = statistics.channels[kCh1][0];
    count(kCh1, 0, {100});
    EXPECT_EQ(sums.relativ_sigma, 0);
    // The squares are divided by n, not by n - 1: sqrt((0 + 100 + 100) / 3) = 8.164966.
    count(kCh1, 0, {110, 90});
    EXPECT_EQ(sums.Average, 100);
    EXPECT_NEAR(sums.sigma, 8.164966, kSixDecimals);
    EXPECT_NEAR(sums.relativ_sigma, 0.081650, kSixDecimals);

    // A mean of zero allows no division, and 100 stands for the relative scatter instead.
    count(kCh1, 1, {0});
    EXPECT_EQ(statistics.channels[kCh1][1].relativ_sigma, 100);
}

TEST_F(TarvikArithmetic, AVarianceThatRoundsBelowZeroIsNoNaN) {
    use({.exposure = ".3"});
    for (int i = 0; i < 100; ++i) {
        count(kCh1, 0, {1001});
        // A NaN compares false with any number, so it would fail here as well.
        ASSERT_LT(statistics.channels[kCh1][0].relativ_sigma, 1e-6) << i;
    }
}

TEST_F(TarvikArithmetic, TheStarLessTheSky) {
    struct Case {
        std::initializer_list<int> star, sky;
        double ratio;
        int net;
        double accuracy;
    };
    // The sky is scaled by the ratio and by the exposures of star over sky. In the second case
    // 10000 - 2500 * 2 = 5000, with an error of sqrt(10000 + 2500 * 2 * 2) / 5000 = 0.028284. The
    // net count is cut towards zero, so 10 - 9 * 1.5 = -3.5 gives -3. A star that is not above
    // zero has the accuracy 9999.
    for (const Case& each :
         {Case{{10000}, {2500}, 1, 7500, 0.014907}, Case{{5000, 5000}, {2500}, 1, 5000, 0.028284},
          Case{{10000}, {}, 1, 10000, 0.010000},
          Case{{10000}, {2500}, 2, 5000, 0.024495},  // the ratio is not squared
          Case{{10}, {7}, 1.5, 0, 9999}, Case{{10}, {9}, 1.5, -3, 9999}, Case{{0}, {}, 1, 0, 9999}}) {
        use({.mode = 'S'});
        common::sensitiv[kCh3] = each.ratio;
        count(kCh1, 0, each.star);
        count(kCh3, 0, each.sky);
        EXPECT_EQ(statistics.star[0].SumaStar, each.net);
        EXPECT_NEAR(statistics.star[0].statistic_accuracy, each.accuracy, kSixDecimals) << each.net;
    }
}

TEST_F(TarvikArithmetic, ASeriesNeedsEveryUsedFilterAtItsTargetAndCountsOnlyTheirTime) {
    use({.mode = 'S', .exposure = "1"});
    count(kCh1, 0, {10000, 0, 0, 0, 0, 0});
    EXPECT_TRUE(ContinueAsquicition(setup.Nmax)) << "F2 was not measured";
    // 9999 counts give 1 / sqrt(9999) = 0.0100005, just short of the target that 10000 counts
    // reach below.
    count(kCh1, 1, {9999, 0, 0, 0});
    EXPECT_TRUE(ContinueAsquicition(setup.Nmax));
    EXPECT_FALSE(ContinueAsquicition(setup.nmax));
    // F3 is not in use. F1 and F2 have 6 + 4 = 10 s, which does not exceed the limit of 10; with
    // this exposure counted it would.
    count(kCh1, 2, {1});
    EXPECT_THAT(Timeout(1, 10), testing::FieldsAre(true, false));

    count(kCh1, 1, {1});
    EXPECT_FALSE(ContinueAsquicition(setup.Nmax));
    EXPECT_THAT(Timeout(1, 10), testing::FieldsAre(true, true));
    EXPECT_THAT(Timeout(11, 20), testing::FieldsAre(false, false));
}

TEST_F(TarvikArithmetic, RepetitionsAreSharedOutWithinTheirBounds) {
    struct Case {
        int each, least, most, rateOfF1;
        int forF1, forF2;
    };
    // The sum of the repetitions is shared out in inverse proportion to the rates and rounded up.
    // Rates of 100 and 400 split 20 into 16 and 4; 130 and 400 into 15.09 and 4.91, hence 16 and
    // 5. The upper bound wins over the lower one, no result exceeds 255 or falls below 0, and a
    // filter without counts keeps its own number.
    for (const Case& c : {Case{10, 0, 99, 100, 16, 4}, Case{10, 5, 12, 100, 12, 5}, Case{10, 9, 3, 100, 3, 3},
                          Case{10, 0, 99, 130, 16, 5}, Case{10, 0, 99, 0, 10, 20},
                          Case{250, 0, 999, 100, 255, 100}, Case{10, -9, -2, 100, 0, 0}}) {
        use({.repetitions = {c.each, c.each},
             .exposure = "1",
             .leastRepetitions = c.least,
             .mostRepetitions = c.most});
        count(kCh1, 0, {c.rateOfF1});
        count(kCh1, 1, {400});
        NewNumberOfExposure(setup.Nmax);
        EXPECT_EQ(std::pair(new_exposure_S[0], new_exposure_S[1]), std::pair(c.forF1, c.forF2));
    }
}

TEST_F(TarvikArithmetic, TheSkyGetsTheRepetitionsThatItsBrightnessAsksFor) {
    use({.mode = 'S', .repetitions = {1}, .exposure = "1"});
    count(kCh1, 0, {100});
    // Until the sky has counts of its own it gets as many repetitions as the star.
    EXPECT_EQ(DefineBackground(0, 16), 16);
    count(kCh3, 0, {25});
    EXPECT_EQ(DefineBackground(0, 16), 2);
    EXPECT_EQ(DefineBackground(0, 17), 3);

    new_exposure_S = {16};
    ChangeMicroExposure();
    EXPECT_EQ(rows().at(1), "01000200001312d001i");
    EXPECT_EQ(rows().at(3), "01001000001312d003i");
}

// The tables of two filters in modes S and P are checked where the box hears them.
TEST_F(TarvikArithmetic, TheShortestAndTheLongestTable) {
    // The exposure is written in ticks of 0.8 us: 1717.98 s are 2147475000 of them, 7fffde38 in
    // hexadecimal, just below 2^31. The 255 repetitions are the ff.
    use({.repetitions = {255}, .exposure = "1717.98"});
    EXPECT_FALSE(objectionToSetup());
    EXPECT_THAT(rows(), ElementsAre("000100000000000000i", "0100ff007fffde3801i", "0100ff007fffde3802i",
                                    "000100000000000003i"));

    // An eighth of a tick is raised to one whole tick.
    use({.mode = 'D', .channels = "2", .repetitions = std::vector(10, 10), .exposure = "0.0000001"});
    ASSERT_EQ(rows().size(), 40);
    EXPECT_EQ(rows()[1], "01000a000000000101i");
    EXPECT_EQ(rows()[2], "028000000002318602i");
    EXPECT_EQ(rows()[39], "000100000000000027i");
}

TEST_F(TarvikArithmetic, ModeSGoesRoundToPositionZeroForTheSkyOfF10) {
    use({.mode = 'S', .repetitions = {}, .exposure = "1.0"});
    common::filterMarks[2].state = common::filterMarks[9].state = 1;
    deriveSetup();
    // F3 and F10 need their own positions 2 and 9 and the next ones, 3 and (9 + 1) mod 10 = 0. The
    // second list holds each position less one, again modulo 10, so that 0 becomes 9.
    EXPECT_THAT(setup.activ_filter_index, ElementsAre(0, 2, 3, 9));
    EXPECT_THAT(setup.activ_filter_wr, ElementsAre(9, 1, 2, 8));
    EXPECT_EQ(rows().at(2), "023300000004ac4a02i") << "245 ms from 9 to 3";
    EXPECT_THAT(link::photo_status.exposureTicks,
                ElementsAre(1250000, 0, 1250000, 1250000, 0, 0, 0, 0, 0, 1250000));
}

}  // namespace
}  // namespace photometer::test
