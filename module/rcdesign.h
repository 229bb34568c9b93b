// rcdesign: the one header a host includes. It brings the class-library
// stand-in and every exported class and function of the library.
#pragma once

#include "platform/afx/afx.h"

#include "util/Alignment.h"
#include "util/Angles.h"
#include "util/ArcMeasures.h"
#include "util/DPoint.h"
#include "util/DPointArray.h"
#include "util/DRect.h"
#include "util/DoubleArray.h"
#include "util/Intersections.h"
#include "util/OwnPtrArray.h"
#include "util/PlaneTransforms.h"
#include "util/Polygons.h"
#include "util/Rounding.h"
#include "util/TriangleStrip.h"
#include "util/Units.h"
#include "util/Vector.h"
#include "util/VectorArray.h"
