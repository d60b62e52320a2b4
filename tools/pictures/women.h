#pragma once

#include <QRgb>

#include <array>

namespace pelkora {

enum class HairStyle { longStraight, longWavy, bob, pixie, ponytail, bun, braids, curly, sideSwept, bangsLob, wavyLob };
enum class Outfit { sweater, turtleneck, blouse, tshirt, coat, cardigan, dress, jacket, shirt };
enum class Accessory { none, glasses, beret, headband, flower, necklace, knitHat, scarf, hairClip };
enum class Scene { park, seaside, library, nightCity, winterStreet, cafe, garden, mountains, lake, autumnForest, meadow, gallery };
enum class Pose { clasped, book, cup, flowers };

// One woman of the gallery: her portrait and her full-size picture are drawn from this row.
struct Woman {
    QRgb skin;
    double faceWidth;  // about 1: cheekbones
    double jaw;        // about 1: width at the jaw
    double chin;       // 0 pointed .. 1 round
    QRgb eyes;
    double eyeSize;    // about 1
    double eyeTilt;    // outer corners up when positive
    QRgb lips;
    double smile;      // 0 calm .. 1 broad
    HairStyle hair;
    QRgb hairColour;
    double part;       // -1 left .. 1 right, 0 in the middle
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

extern const std::array<Woman, 30> kWomen;

}  // namespace pelkora
