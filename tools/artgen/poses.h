// The key poses of the prayer and the poses of the 44 frames built from them.
#pragma once

#include "tools/artgen/figure.h"

// Where a posed figure stands in its picture.
static const double kRoomFloorY = 118.0;   // scene units: the line the figure rests on
static const double kRoomToeX = 44.0;      // scene units: the near toes, fixed through a prayer

// Key poses, each with its contacts worked out for a figure on the floor.
Pose StandingPose();            // upright, arms at the sides
Pose HandsFoldedPose(bool woman);   // standing, hands folded on the chest (higher for a woman)
Pose HandsRaisedPose(bool woman);   // standing, hands raised beside the ears (to the shoulders)
Pose KneelingPose();            // kneeling upright, toes tucked under
Pose BowPose();                 // back level, hands on the knees
Pose WomanBowPose();            // a shallower bow, the knees a little bent, hands resting on them
Pose ProstrationPose();         // forehead, nose, palms, knees and toes on the floor
Pose WomanProstrationPose();    // the same gathered: belly on the thighs, arms close to the body
Pose SittingPose(bool pointing);   // sitting on the heels, hands on the thighs
Pose WomanSittingPose(bool pointing);   // sitting low, both feet laid flat under her
Pose SupplicationPose();        // sitting, palms up before the face

// Pose of animation frame k (0..24, 34..43), in-betweens blended from the key poses.
Pose AnimationFramePose(int k);
