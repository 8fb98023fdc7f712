// All of the platform's math in one include. Space is left-handed: x right, y up, z forward.
// Angles are in degrees unless a name says otherwise.
#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Noise.h"
#include "platform/math/Plane.h"
#include "platform/math/Pose.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rand.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
