// rcdesign: the one header a host includes. It brings the class-library
// stand-in and every exported class and function of the library.
#pragma once

#include "platform/afx/afx.h"

#include "util/ConcreteValues.h"
#include "util/DPoint.h"
#include "util/DPointArray.h"
#include "util/DoubleArchive.h"
#include "util/DoubleArray.h"
#include "util/GuardItems.h"
#include "util/Intersections.h"
#include "util/NumberHelpers.h"
#include "util/NumberMarks.h"
#include "util/NumberText.h"
#include "util/OwnPtrArray.h"
#include "util/PlaneTransforms.h"
#include "util/Polygons.h"
#include "util/RebarValues.h"
#include "util/Rounding.h"
#include "util/StationText.h"
#include "util/TextItems.h"
#include "util/Units.h"
#include "util/Vector.h"
#include "util/VectorArray.h"

#include "model/ColumnForce.h"
#include "model/ColumnForceArray.h"
#include "model/ConcBasic.h"
#include "model/Factor.h"
#include "model/RecordCodes.h"

#include "column/Column.h"
