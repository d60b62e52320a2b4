#pragma once

#include "game/game_view.h"

#include <QRgb>

#include <array>
#include <cstddef>

namespace pelkora {

// Each count follows its enum's last value; the drawing tables indexed by an enum are checked against it.
enum class HairStyle { longStraight, longWavy, bob, pixie, ponytail, bun, braids, curly, sideSwept, bangsLob, wavyLob };
inline constexpr std::size_t kHairStyleCount = static_cast<std::size_t>(HairStyle::wavyLob) + 1;
enum class Outfit { sweater, turtleneck, blouse, tshirt, coat, cardigan, dress, jacket, shirt };
inline constexpr std::size_t kOutfitCount = static_cast<std::size_t>(Outfit::shirt) + 1;
enum class Accessory { none, glasses, beret, headband, flower, necklace, knitHat, scarf, hairClip };
inline constexpr std::size_t kAccessoryCount = static_cast<std::size_t>(Accessory::hairClip) + 1;
enum class Scene {
    park,
    seaside,
    library,
    nightCity,
    winterStreet,
    cafe,
    garden,
    mountains,
    lake,
    autumnForest,
    meadow,
    gallery
};
inline constexpr std::size_t kSceneCount = static_cast<std::size_t>(Scene::gallery) + 1;
enum class Pose { clasped, book, cup, flowers };
inline constexpr std::size_t kPoseCount = static_cast<std::size_t>(Pose::flowers) + 1;

// One woman of the gallery: her portrait and her full-size picture are drawn from this row.
struct Woman {
    QRgb skin;
    double faceWidth;  // about 1: cheekbones
    double jaw;        // about 1: width at the jaw
    double chin;       // 0 pointed .. 1 round
    QRgb eyes;
    double eyeSize;  // about 1
    double eyeTilt;  // outer corners up when positive
    QRgb lips;
    double smile;  // 0 calm .. 1 broad
    HairStyle hair;
    QRgb hairColour;
    double part;  // -1 left .. 1 right, 0 in the middle
    Outfit outfit;
    QRgb clothes;
    QRgb accent;
    Accessory accessory;
    QRgb accessoryColour;
    bool earrings;
    Scene scene;
    int variant;       // the scene's time of day: 0 day, 1 golden hour, 2 evening
    int pictureWidth;  // 357 .. 530
    double figureX;    // where she stands across the picture, 0 .. 1
    Pose pose;
};

// One row for each portrait of the game.
extern const std::array<Woman, kPortraitCount> kWomen;

}  // namespace pelkora
