#include "app/play_transform.h"

#include "core/transforms.h"

namespace {

struct TransformSteps {
    void (*board)();               // the played board with its ball sets and codes
    void (*balls)(BallSet& balls);  // the same map on a single set, for the history
};

TransformSteps stepsOf(PlayTransform kind)
{
    switch (kind) {
    case PlayTransform::FlipX: return {flipX, flipBallsX};
    case PlayTransform::FlipY: return {flipY, flipBallsY};
    case PlayTransform::Rotate: break;
    }
    return {rotate, rotateBalls};
}

}  // namespace

void transformBoard(PlayTransform kind) { stepsOf(kind).board(); }

StateCode transformedPosition(PlayTransform kind, StateCode position)
{
    BallSet balls{};
    decodeState(position, balls);
    stepsOf(kind).balls(balls);
    return encodeState(balls);
}
