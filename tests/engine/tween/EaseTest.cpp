/*
 * Runs one parameterised test over a table of eases, checking EvaluateEase at the start, the
 * middle and the end, and beyond both ends.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/tween/Ease.h"

using namespace Engine;

namespace {

struct EaseCase {
    Ease ease;
    // Also becomes the suffix of the generated test's name, so it must be unique in the table and
    // hold only characters GoogleTest accepts there.
    const char* name;
    float half;  // value at 0.5
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EaseCase; without it a failure would show the parameter's raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

class Eases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Eases, StartHalfEnd) {
    const EaseCase& c = GetParam();
    EXPECT_FLOAT_EQ(EvaluateEase(c.ease, 0), 0);
    // The table's values are rounded decimals, hence a wider tolerance than at the ends.
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 1e-5f);
    EXPECT_FLOAT_EQ(EvaluateEase(c.ease, 1), 1);
    // Outside 0..1 the progress is clamped.
    EXPECT_FLOAT_EQ(EvaluateEase(c.ease, -1), 0);
    EXPECT_FLOAT_EQ(EvaluateEase(c.ease, 2), 1);
}

// An Out ease mirrors its In ease, so their halves add up to 1: InCubic gives 0.5^3 = 0.125 and
// OutCubic 0.875. The InOut eases meet at 0.5. Back and Elastic overshoot, so their halves may lie
// below 0 or above 1.
INSTANTIATE_TEST_SUITE_P(
    All, Eases,
    ::testing::Values(
        EaseCase{Ease::Linear, "Linear", 0.5f}, EaseCase{Ease::InSine, "InSine", 0.2928932f},
        EaseCase{Ease::OutSine, "OutSine", 0.7071068f}, EaseCase{Ease::InOutSine, "InOutSine", 0.5f},
        EaseCase{Ease::InQuad, "InQuad", 0.25f}, EaseCase{Ease::OutQuad, "OutQuad", 0.75f},
        EaseCase{Ease::InOutQuad, "InOutQuad", 0.5f}, EaseCase{Ease::InCubic, "InCubic", 0.125f},
        EaseCase{Ease::OutCubic, "OutCubic", 0.875f}, EaseCase{Ease::InOutCubic, "InOutCubic", 0.5f},
        EaseCase{Ease::InQuart, "InQuart", 0.0625f}, EaseCase{Ease::OutQuart, "OutQuart", 0.9375f},
        EaseCase{Ease::InOutQuart, "InOutQuart", 0.5f}, EaseCase{Ease::InQuint, "InQuint", 0.03125f},
        EaseCase{Ease::OutQuint, "OutQuint", 0.96875f}, EaseCase{Ease::InOutQuint, "InOutQuint", 0.5f},
        EaseCase{Ease::InExpo, "InExpo", 0.03125f}, EaseCase{Ease::OutExpo, "OutExpo", 0.96875f},
        EaseCase{Ease::InOutExpo, "InOutExpo", 0.5f}, EaseCase{Ease::InCirc, "InCirc", 0.1339746f},
        EaseCase{Ease::OutCirc, "OutCirc", 0.8660254f}, EaseCase{Ease::InOutCirc, "InOutCirc", 0.5f},
        EaseCase{Ease::InBack, "InBack", -0.0876975f}, EaseCase{Ease::OutBack, "OutBack", 1.0876975f},
        EaseCase{Ease::InOutBack, "InOutBack", 0.5f}, EaseCase{Ease::InElastic, "InElastic", -0.015625f},
        EaseCase{Ease::OutElastic, "OutElastic", 1.015625f},
        EaseCase{Ease::InOutElastic, "InOutElastic", 0.5f}, EaseCase{Ease::InBounce, "InBounce", 0.234375f},
        EaseCase{Ease::OutBounce, "OutBounce", 0.765625f}, EaseCase{Ease::InOutBounce, "InOutBounce", 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

}  // namespace
