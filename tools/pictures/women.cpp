#include "women.h"

namespace pelkora {
namespace {

// Skin tones.
constexpr QRgb kPorcelain = 0xFFF6DCCB, kFair = 0xFFF1CFB4, kLightWarm = 0xFFEDC2A0, kPeach = 0xFFE6B592,
               kLightOlive = 0xFFDAAE88, kOlive = 0xFFC99C72, kMediumTan = 0xFFC38B62, kTan = 0xFFB47A52,
               kBrown = 0xFF956043, kDeepBrown = 0xFF7A4A32, kDeep = 0xFF5E3A28;
// Hair.
constexpr QRgb kBlack = 0xFF221D1F, kBlueBlack = 0xFF1C1D2A, kDarkBrown = 0xFF3D2A21, kChestnut = 0xFF6E3F25,
               kAuburn = 0xFF8C3B23, kCopper = 0xFFB4552B, kLightBrown = 0xFF8D6A4B, kHoney = 0xFFC79E62,
               kGolden = 0xFFDDB673, kPlatinum = 0xFFE9DDBF, kAsh = 0xFFB9A78C, kStrawberry = 0xFFD1915F;
// Eyes.
constexpr QRgb kBrownEyes = 0xFF6A4226, kDarkEyes = 0xFF3E2818, kHazel = 0xFF7D6B36, kGreen = 0xFF4F8048,
               kBlue = 0xFF4A7DB0, kGrey = 0xFF6F808E, kAmber = 0xFFA06C2C, kTeal = 0xFF3D8282;
// Lips.
constexpr QRgb kRose = 0xFFC9707C, kCoral = 0xFFD8786A, kBerry = 0xFFA24A5E, kNude = 0xFFC28878, kRed = 0xFFB9353F,
               kPlum = 0xFF8C3A50, kPink = 0xFFD8868F;

using H = HairStyle;
using O = Outfit;
using A = Accessory;
using S = Scene;
using P = Pose;

}  // namespace

// clang-format off
constexpr std::array<Woman, kPortraitCount> kWomen = {{
    // skin        face  jaw   chin eyes        size  tilt  lips    smile hair            colour       part  outfit        clothes     accent      accessory     acc. colour earrings scene          v  width  x     pose
    {kFair,        1.00, 0.95, 0.55, kBlue,      1.08, 0.06, kRose,  0.55, H::longWavy,     kGolden,     0.0, O::dress,      0xFF7FB3DA, 0xFFFFFFFF, A::necklace,  0xFFE8C66A, true,  S::seaside,      0, 400, 0.50, P::clasped},
    {kDeepBrown,   1.04, 1.00, 0.70, kDarkEyes,  1.05, 0.05, kBerry, 0.70, H::curly,        kBlack,      0.0, O::blouse,     0xFFE9806A, 0xFFF3C35A, A::none,      0xFF000000, true,  S::park,         0, 450, 0.42, P::flowers},
    {kLightWarm,   0.96, 0.92, 0.40, kDarkEyes,  1.00, 0.12, kRed,   0.30, H::bob,          kBlueBlack,  0.0, O::turtleneck, 0xFFF1E6D2, 0xFFFFFFFF, A::none,      0xFF000000, true,  S::nightCity,    0, 380, 0.50, P::clasped},
    {kPeach,       1.00, 0.98, 0.60, kGreen,     1.05, 0.04, kCoral, 0.60, H::sideSwept,    kAuburn,     0.7, O::cardigan,   0xFF8FAF86, 0xFFF6EEDB, A::hairClip,  0xFFE8C66A, false, S::library,      0, 420, 0.55, P::book},
    {kTan,         1.02, 1.02, 0.65, kHazel,     1.00, 0.08, kNude,  0.80, H::ponytail,     kDarkBrown,  0.3, O::tshirt,     0xFFF7F4EE, 0xFF5C7FB8, A::none,      0xFF000000, true,  S::meadow,       0, 500, 0.40, P::flowers},
    {kPorcelain,   0.97, 0.90, 0.45, kGrey,      1.10, 0.03, kPink,  0.45, H::longStraight, kPlatinum,   0.0, O::sweater,    0xFFB9A6D6, 0xFFFFFFFF, A::headband,  0xFF6F5BA0, false, S::garden,       1, 357, 0.50, P::clasped},
    {kBrown,       1.03, 1.00, 0.60, kBrownEyes, 1.02, 0.10, kPlum,  0.65, H::braids,       kBlack,      0.0, O::shirt,      0xFFD9A93E, 0xFFFFFFFF, A::none,      0xFF000000, true,  S::autumnForest, 0, 470, 0.45, P::clasped},
    {kOlive,       0.98, 0.94, 0.50, kAmber,     1.00, 0.10, kRose,  0.40, H::bun,          kChestnut,   0.0, O::jacket,     0xFF2F3E66, 0xFFF4F1EA, A::none,      0xFF000000, true,  S::gallery,      0, 430, 0.58, P::clasped},
    {kFair,        1.00, 0.96, 0.65, kGreen,     1.04, 0.02, kCoral, 0.75, H::bangsLob,     kCopper,     0.0, O::coat,       0xFFC49A6C, 0xFFC23B3B, A::scarf,     0xFFC23B3B, false, S::winterStreet, 0, 390, 0.50, P::cup},
    {kMediumTan,   1.01, 0.97, 0.55, kBrownEyes, 1.03, 0.07, kNude,  0.50, H::wavyLob,      kHoney,     -0.6, O::dress,      0xFF2E8A66, 0xFFE8C66A, A::none,      0xFF000000, true,  S::mountains,    1, 520, 0.38, P::clasped},

    {kLightOlive,  0.97, 0.92, 0.40, kBrownEyes, 1.12, 0.09, kRose,  0.85, H::pixie,        kDarkBrown,  0.6, O::tshirt,     0xFF3F9C9A, 0xFFFFFFFF, A::none,      0xFF000000, true,  S::park,         1, 370, 0.50, P::clasped},
    {kFair,        1.02, 0.98, 0.70, kBlue,      1.00, 0.00, kPink,  0.55, H::longStraight, kLightBrown, 0.5, O::sweater,    0xFFEDE3CF, 0xFFFFFFFF, A::glasses,   0xFF5A3B2A, false, S::library,      1, 440, 0.60, P::book},
    {kDeep,        1.05, 1.02, 0.70, kDarkEyes,  1.04, 0.06, kBerry, 0.90, H::bun,          kBlack,      0.0, O::blouse,     0xFFF2C94C, 0xFFFFFFFF, A::headband,  0xFFD2553A, true,  S::cafe,         0, 410, 0.45, P::cup},
    {kPeach,       1.00, 0.95, 0.60, kBlue,      1.06, 0.02, kCoral, 0.70, H::braids,       kStrawberry, 0.0, O::cardigan,   0xFFE39AAE, 0xFFFFFFFF, A::flower,    0xFFF4F1F4, false, S::garden,       0, 380, 0.50, P::flowers},
    {kTan,         0.99, 0.95, 0.50, kHazel,     1.02, 0.11, kNude,  0.60, H::longWavy,     kBlack,     -0.5, O::jacket,     0xFF5F82AE, 0xFFF7F4EE, A::none,      0xFF000000, true,  S::seaside,      1, 500, 0.42, P::clasped},
    {kPorcelain,   0.96, 0.90, 0.45, kGrey,      1.05, 0.05, kRose,  0.35, H::bangsLob,     kAsh,        0.0, O::turtleneck, 0xFF8A2E3E, 0xFFFFFFFF, A::beret,     0xFF2A2A30, false, S::winterStreet, 1, 360, 0.50, P::clasped},
    {kBrown,       1.02, 0.98, 0.55, kAmber,     1.06, 0.10, kPlum,  0.80, H::ponytail,     kDarkBrown, -0.4, O::tshirt,     0xFFB7A3DE, 0xFFFFFFFF, A::none,      0xFF000000, true,  S::meadow,       1, 460, 0.56, P::clasped},
    {kLightWarm,   1.00, 0.97, 0.60, kGreen,     1.00, 0.04, kRose,  0.60, H::sideSwept,    kChestnut,  -0.7, O::shirt,      0xFFDCE6F2, 0xFFFFFFFF, A::glasses,   0xFF2B2B33, false, S::cafe,         1, 420, 0.52, P::cup},
    {kMediumTan,   1.04, 1.00, 0.65, kBrownEyes, 1.02, 0.06, kBerry, 0.75, H::curly,        kAuburn,     0.0, O::sweater,    0xFFE08A3C, 0xFFFFFFFF, A::none,      0xFF000000, true,  S::autumnForest, 1, 390, 0.50, P::clasped},
    {kFair,        0.98, 0.93, 0.55, kBlue,      1.08, 0.03, kPink,  0.80, H::wavyLob,      kGolden,     0.4, O::coat,       0xFFC8373F, 0xFFF4F1EA, A::knitHat,   0xFFF1ECE2, false, S::winterStreet, 2, 440, 0.48, P::clasped},

    {kOlive,       0.97, 0.92, 0.40, kDarkEyes,  1.00, 0.15, kRed,   0.25, H::longStraight, kBlueBlack,  0.0, O::jacket,     0xFF26262B, 0xFFB9353F, A::none,      0xFF000000, true,  S::nightCity,    1, 480, 0.40, P::clasped},
    {kPorcelain,   0.95, 0.88, 0.35, kBlue,      1.04, 0.12, kRed,   0.30, H::pixie,        kPlatinum,  -0.6, O::turtleneck, 0xFF222228, 0xFFFFFFFF, A::none,      0xFF000000, true,  S::gallery,      1, 370, 0.50, P::clasped},
    {kDeepBrown,   1.00, 0.95, 0.50, kDarkEyes,  1.02, 0.14, kPlum,  0.35, H::curly,        kBlack,      0.0, O::dress,      0xFFC9962E, 0xFF2A2A2A, A::necklace,  0xFFF0D78A, true,  S::nightCity,    2, 420, 0.55, P::clasped},
    {kLightOlive,  0.98, 0.92, 0.45, kGreen,     1.02, 0.13, kBerry, 0.30, H::wavyLob,      kBlueBlack,  0.6, O::blouse,     0xFFF7F4F0, 0xFF222222, A::none,      0xFF000000, true,  S::cafe,         2, 400, 0.50, P::cup},
    {kLightWarm,   0.99, 0.94, 0.50, kHazel,     1.05, 0.12, kRed,   0.40, H::longWavy,     kCopper,     0.5, O::dress,      0xFF2A2630, 0xFFD9B45A, A::none,      0xFF000000, true,  S::lake,         0, 510, 0.40, P::clasped},
    {kTan,         0.97, 0.94, 0.40, kBrownEyes, 1.00, 0.16, kRed,   0.30, H::bun,          kBlack,      0.0, O::coat,       0xFF2B2B2F, 0xFFD9B45A, A::scarf,     0xFFD9B45A, true,  S::mountains,    0, 360, 0.50, P::clasped},
    {kPeach,       0.98, 0.92, 0.45, kGrey,      1.03, 0.14, kPlum,  0.35, H::sideSwept,    kAsh,       -0.7, O::jacket,     0xFFF3F0EA, 0xFF26262B, A::none,      0xFF000000, true,  S::seaside,      2, 460, 0.55, P::clasped},
    {kBrown,       1.00, 0.95, 0.45, kAmber,     1.00, 0.13, kBerry, 0.30, H::ponytail,     kDarkBrown,  0.0, O::turtleneck, 0xFFB3303A, 0xFFFFFFFF, A::glasses,   0xFF1E1E22, true,  S::library,      2, 430, 0.45, P::book},
    {kPorcelain,   0.98, 0.92, 0.50, kTeal,      1.06, 0.10, kRed,   0.40, H::longStraight, kAuburn,    -0.5, O::dress,      0xFF1F6B55, 0xFFE8C66A, A::necklace,  0xFFE8C66A, false, S::garden,       2, 390, 0.50, P::flowers},
    {kMediumTan,   1.00, 0.96, 0.50, kHazel,     1.02, 0.12, kRed,   0.45, H::wavyLob,      kDarkBrown,  0.5, O::jacket,     0xFF7A2436, 0xFF26262B, A::beret,     0xFF7A2436, true,  S::lake,         1, 530, 0.36, P::clasped},
}};
// clang-format on
static_assert(kWomen.back().pictureWidth > 0, "a row for every portrait");

}  // namespace pelkora
